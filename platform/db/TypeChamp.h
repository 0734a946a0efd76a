#pragma once

#include <QString>

// The column types of the database engine the program was designed for, with the codes that
// the schema scripts and the program use, and how each is declared in SQLite. The declared
// names keep the type recoverable from the schema and give SQLite the right affinity.
enum class TypeChamp : int {
    Inconnu = 0,
    OuiNon = 1,      // BOOLEAN, stored -1 / 0
    Octet = 2,       // TINYINT
    Entier = 3,      // SMALLINT, 16 bits
    EntierLong = 4,  // INTEGER, 32 bits (a counter is an INTEGER PRIMARY KEY AUTOINCREMENT)
    Monetaire = 5,   // CURRENCY
    Simple = 6,      // FLOAT
    Double = 7,      // DOUBLE
    DateHeure = 8,   // DATETIME, stored as "yyyy-MM-dd HH:mm:ss"
    Texte = 10,      // VARCHAR(n)
    Ole = 11,        // BLOB
    Memo = 12,       // LONGTEXT
};

namespace TypesChamp {

// The SQLite declaration of a column of this type ("VARCHAR(50)" for a text of 50).
QString Declaration(TypeChamp type, int taille);

// The type of a declared SQLite column; taille receives a text column's length.
// Declarations not written by the program map to the nearest type by SQLite's affinity rules.
TypeChamp DepuisDeclaration(const QString& declaration, int* taille = nullptr);

// The field size that the original engine reports (2 for a 16-bit integer, n for a text of n).
int Taille(TypeChamp type, int tailleTexte = 0);

// Text types: those that take a length, allow empty strings and compare without regard to case.
inline bool EstTexte(TypeChamp type) { return type == TypeChamp::Texte || type == TypeChamp::Memo; }

// Default length of a text column declared without one.
constexpr int TailleTexteParDefaut = 255;

} // namespace TypesChamp
