#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// How the table and grouping dialog writes its row in the project database. A name that
// another row bears is refused, as is an empty one, each with its message; a refusal writes
// nothing.
namespace EnregistrementType {

// What the dialog shows of a table's default catalogue line.
struct LigneModele {
    int32_t Numero = -1; // -1: none chosen; SansCatalogue: the table's catalogue line removed
    QString Nom;
};
// [Table].NumLigneModele of a table whose catalogue line the user removed: the design's
// application leaves it without one until "Créer" makes one again.
constexpr int32_t SansCatalogue = -2;
LigneModele LireLigneModele(Connexion& con, int32_t numTable);
QString TexteSansLigneModele();

enum class Refus { Aucun, NomVide, NomPris };

struct Resultat {
    Refus refus = Refus::Aucun;
    int32_t Numero = -1; // the table's or grouping's number once written
};

// Writes a new table (numTable -1) or renames one in grouping nomGroupement, with its default
// line, its catalogue row and, for a new one, its hidden field. avecCodeSQL writes the table's
// identifier as well (OK does; the save made for the rights does not).
Resultat EnregistreTable(Connexion& con, const QString& nomGroupement, const QString& nom, int32_t numTable,
                         int32_t ligneModele, bool avecCodeSQL);

// Writes a new grouping (numGroupement -1) or renames one.
Resultat EnregistreGroupement(Connexion& con, const QString& nom, int32_t numGroupement);

// Shows the message of a refusal.
void MontrerRefus(Refus refus, bool groupement);

} // namespace EnregistrementType
