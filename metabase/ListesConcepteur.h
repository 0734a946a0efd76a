#pragma once

#include <QString>
#include <QVector>
#include <cstdint>

class Connexion;

// What the designer window's four lists show and how its commands keep a table's field order,
// on the project connection. A list entry is a text and the record number of its row.
namespace ListesConcepteur {

struct Entree {
    QString Texte;
    int32_t Numero = -1;
    bool operator==(const Entree&) const = default;
};

// The groupings, in the order the table gives them.
QVector<Entree> Groupements(Connexion& con);

// The tables of a grouping, by name.
QVector<Entree> Tables(Connexion& con, int32_t numGroupement);

// The criteria of a grouping, by name, that table numTable does not use (all of them for -1);
// criteria without a name are left out.
QVector<Entree> CriteresPossibles(Connexion& con, int32_t numGroupement, int32_t numTable);

// The fields of a table in their order: the criterion's name and the field's number.
QVector<Entree> ChampsUtilises(Connexion& con, int32_t numTable);

// Whether table numTable has a field of criterion numCritere.
bool CritereUtilise(Connexion& con, int32_t numTable, int32_t numCritere);

// Numbers the fields of a table 0, 1, 2... in the order of their criteria's names.
void TrierChamps(Connexion& con, int32_t numTable);

// Removes a field with its relation list, relation and values; the fields after it move up one
// place.
void RetireChamp(Connexion& con, int32_t numChamp);

// Exchanges a field with the one just above (numDessus) or below it (numDessous), their places
// being contiguous.
void MonteChamp(Connexion& con, int32_t numChamp, int32_t numDessus);
void DescendChamp(Connexion& con, int32_t numChamp, int32_t numDessous);

} // namespace ListesConcepteur
