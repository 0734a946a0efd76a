#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class Connexion;

// Rules that every kind of page object follows for its numbers, names and deletion.
namespace NomsObjets {

// The name an editor stores on confirmation: `nom` when no other object of the table bears it,
// else `nom` + "_" + (count of the others + 1). An empty name is returned as it is.
QString NomUnique(Connexion& connexion, const QString& table, const QString& colonneNumero,
                  const QString& colonneNom, const QString& nom, int32_t numero);

// Name of a copy made by Copie: "Copie de " + name + "_" + number, or name + "_" + number when
// the name already begins with "Copie de".
QString NomCopie(const QString& nomSource, int32_t numeroCopie);
// Name of a copy made by CopieTo into another project: name + "_" + number.
QString NomCopieTo(const QString& nomSource, int32_t numeroCopie);

// Deletes the cells that show object `numero` of kind `type`, all but cell `numcaseEpargnee` when
// it is not -1. The lines that lose cells get their remaining cells renumbered 1, 2, 3... in
// order and the pages holding them are marked modified (ModifPage), so they are generated again.
// Returns the number of cells deleted.
int SupprimerCasesObjet(Connexion& connexion, const QString& type, int32_t numero, int32_t numcaseEpargnee = -1);

// The lines that hold the cells SupprimerCasesObjet would delete.
QList<int32_t> LignesMontrantObjet(Connexion& connexion, const QString& type, int32_t numero,
                                   int32_t numcaseEpargnee = -1);
// Renumbers the cells of each line 1, 2, 3... in their order and marks the pages holding the
// lines modified (ModifPage).
void ReordonnerLignes(Connexion& connexion, const QList<int32_t>& lignes);

// The number in `destination` of style `numStyle` of `source`: a style of `destination` equal to it
// in every column but the number, else a copy of its Style row under a number free there. 0 and -1
// (no style) are returned as they are, and a style missing from the source gives -1, so that
// nothing points back at the source project.
int32_t CopierStyleVers(Connexion& source, int32_t numStyle, Connexion& destination);

} // namespace NomsObjets
