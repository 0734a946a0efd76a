#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

class Connexion;

// The records of one designed table as the studio lists them for entry: the table's first
// fields as columns, one row per record in the order they were entered. Reading changes nothing.
class EnregistrementsTable
{
public:
    // How many fields the list shows, the first by their position in the table.
    static constexpr int ColonnesMontrees = 4;

    struct Enregistrement {
        int32_t num = 0;
        QStringList valeurs; // one per column: a yes/no field reads "Oui" or "Non"
    };

    // Reads designed table `numTable`: its name, the captions of its first fields (a relation
    // list, which stores nothing, is left out) and its records. A table whose design was not
    // applied yet has no records to read.
    void Charger(Connexion& con, int32_t numTable);

    QString NomTable;
    QStringList Colonnes;
    QVector<Enregistrement> Enregistrements;

    // Every value of every record of the table, to tell whether a window changed any.
    static QStringList Empreinte(Connexion& con, int32_t numTable);

    // Ties each record of the table that no Produits row names yet to the page that shows the
    // table's records (none: -1) and to no line of its own, as the catalogue lists its records.
    static void Lier(Connexion& con, int32_t numTable);
    // Deletes record `num` of the table and the Produits rows that name it.
    static void Supprimer(Connexion& con, int32_t numTable, int32_t num);
};
