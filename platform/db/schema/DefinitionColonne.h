#pragma once

#include "platform/db/TypeChamp.h"

#include <QString>

// One column of a table as the program declares it in SQLite. Texts compare without regard to
// case (COLLATE ACCESS); a counter is the table's INTEGER PRIMARY KEY AUTOINCREMENT.
class DefinitionColonne
{
public:
    QString Nom;
    TypeChamp Type = TypeChamp::Inconnu;
    int Taille = 0;        // length of a text column; 0 reads as the default length
    bool Requis = false;   // NOT NULL
    bool Compteur = false;
    QString ValeurDefaut;  // SQLite expression of the DEFAULT, empty for none
    QString Regle;         // SQLite condition of the CHECK, empty for none
    int Ordinal = 0;       // the column's place in the table; ties keep the order of definition

    // "VARCHAR(50)", "SMALLINT", ...
    QString Declaration() const;
    // The column's definition inside CREATE TABLE.
    QString ToSql() const;
    // Same type and, for a text, same length: the stored values need no conversion.
    bool MemeType(const DefinitionColonne& autre) const;
    int TailleTexte() const;
};
