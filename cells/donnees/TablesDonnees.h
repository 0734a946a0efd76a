#pragma once

#include <QString>
#include <cstdint>

// The rules by which everything that reads or writes the designed data tables names them: the
// designer that makes them, the data-table object that shows them, the texts bound to them.
namespace TablesDonnees {

// The physical table of designed table `numTable`, also its name in Produits and DroitTable:
// "Table" followed by the number (Table12).
QString NomTable(int32_t numTable);

// A column or table name as the site's MariaDB reads it: between backticks, inner backticks
// doubled.
QString IdentifiantSite(const QString& nom);

// The NumTypeData of each data type a field can take (the fixed rows of TypeData).
enum TypeDonnee : int16_t {
    NumeroAuto = 1,
    Texte = 2,
    ListeDeroulante = 3,
    OuiNon = 4,
    Relation = 5,
    ObjetStudio = 6,
    ListeDeRelation = 7,
    FichierImage = 8,
    FichierAutre = 9,
};

// Where a field shows (Champs.checkchamp): the search form, the input form, both, neither.
enum UsageChamp : int16_t {
    Recherche = 0,
    Saisie = 1,
    RechercheEtSaisie = 2,
    Aucun = 3,
};

} // namespace TablesDonnees
