#pragma once

#include <QList>
#include <QString>

class Connexion;

// An index of a table, as SQLite keeps it.
class DefinitionIndex
{
public:
    struct Champ {
        QString Nom;
        bool Descendant = false;
    };

    QString Nom;
    QString Table;
    bool Unique = false;
    QList<Champ> Champs;

    // CREATE [UNIQUE] INDEX "Nom" ON "Table" ("a" ASC, "b" DESC)
    QString ToSql() const;

    // True when the index's columns are exactly these names, in any order (the way SQLite
    // matches a referenced key to a unique index).
    bool Couvre(const QStringList& colonnes) const;

    // The named indexes of a table (not the ones SQLite makes for its own constraints).
    static QList<DefinitionIndex> Lire(Connexion& connexion, const QString& table);
};
