#pragma once

#include <QString>
#include <cstdint>

// The PHP that reads, when the site's page is served, what its visitor may do on a designed
// table: the member of the session ($_SESSION['ovx_membre']), his group ($NumGroupe, -1 for
// none) from `utilisateur`, and his group's row of `droittable` for the table, whose `Droits`
// hold one character per right (add, modify, delete). A table without any row is open to every
// visitor; once it has rows, a visitor who is not logged in has no right.
// Each statement stands on its own line, the first one included.
namespace DroitsTablePhp {

// Sets $BoolAffDiv: true when the visitor may add records ("1" first).
QString Ajout(int32_t numtable);

// Sets the modify flags $BoolAffMod ("1": every record), $BoolAffModPro ("2": his own records),
// $BoolAffModGro ("3": the records of his group's members), and the delete flags $BoolAffSupp,
// $BoolAffSuppPro, $BoolAffSuppGro from the third character in the same way.
QString ModificationSuppression(int32_t numtable);

} // namespace DroitsTablePhp
