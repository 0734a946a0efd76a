#pragma once

#include <QString>

class Connexion;
class DefinitionTable;

// SQLite cannot change a column in place: a table is rebuilt. The new table is created under a
// temporary name, the rows are copied by column name (converted where the type changes), the old
// table is dropped and the new one takes its name. Its indexes, the views and triggers of the
// database and its counter's next value are kept. A column the old table lacks starts Null in
// every row, as a column added to existing rows does, except a yes/no column, which is never
// Null and starts at 0.
//
// Runs inside the caller's transaction, with foreign keys switched off by the caller before the
// transaction began (SQLite ignores that switch inside a transaction); otherwise dropping the old
// table would cascade into the tables that refer to it. Both are checked.
class ReconstructionTable
{
public:
    static void Reconstruire(Connexion& connexion, const DefinitionTable& nouvelle);

    // Raises Erreur 3201 when rows of the table break one of its relations, or rows of another
    // table break a relation that refers to it; and when a relation no longer finds the key it
    // refers to (the referenced columns lost their unique index).
    static void VerifierRelations(Connexion& connexion, const QString& table);

    // Foreign keys on or off, for the caller of Reconstruire (outside any transaction).
    static void ActiverRelations(Connexion& connexion, bool actives);
    static bool RelationsActives(Connexion& connexion);
};
