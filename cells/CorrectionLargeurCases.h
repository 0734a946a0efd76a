#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// Brings the widths of a line's cells back to 100 % after a cell was added or given a new
// object. WebLigne::VerifLargeurCases calls it with the line's connection and number.
namespace CorrectionLargeurCases {

// Does nothing when numcasecour is -1 or the widths add up to 100 or less. Two cells of 100,
// three cells starting 50, 50 and four starting 33, 33, 33 become equal halves, thirds and
// quarters without a question; otherwise the installed ChoixCorrectionLargeur decides. Database
// errors reach the caller.
void VerifLargeurCases(Connexion& connexion, int32_t numligne, const QString& TypeObj,
                       int32_t numcasecour = -1);

} // namespace CorrectionLargeurCases
