#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

// The rules by which everything that reads or writes the designed data tables names them: the
// designer that makes them, the data-table object that shows them, the texts bound to them.
class Connexion;

namespace TablesDonnees {

// The physical table of designed table `numTable`, also its name in Produits and DroitTable:
// "Table" followed by the number (Table12).
QString NomTable(int32_t numTable);

// The name under which the site's forms post a field of designed table `numTable`, and under
// which its checks and server pages read it back: the table number followed by the column code
// with its accents folded (12 and "Prénom" give "12Prenom").
QString NomChampFormulaire(int32_t numTable, const QString& codeCritereSql);

// The values a list field offers (its Valeur rows' CodeValeur), in the order they are stored; for
// a file field, the extensions it takes.
QStringList ValeursChamp(Connexion* con, int32_t numchamp);
// The same for every field of a table at once, by field number: one read for a whole form.
QHash<int32_t, QStringList> ValeursTable(Connexion* con, int32_t numTable);

// A file kind as a file field's checks read it and as the designer stores it: without the
// spaces around it nor its leading dots, in small letters (" .PDF" gives "pdf").
QString ExtensionFichier(const QString& saisie);
// The kinds file field `numchamp` takes, its values each read by ExtensionFichier, the empty
// ones left out; a value stored before that rule reads the same.
QStringList ExtensionsChamp(Connexion* con, int32_t numchamp);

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
