#pragma once

#include "platform/db/schema/DefinitionColonne.h"
#include "platform/db/schema/DefinitionRelation.h"

#include <QList>
#include <QString>
#include <QStringList>

class Connexion;

// A table as the program declares it in SQLite: its columns and its relations. ToSql writes one
// regular CREATE TABLE text, and DepuisSql reads such a text back, so that what the database
// holds (rules, defaults, relation names) survives a rebuild of the table.
class DefinitionTable
{
public:
    QString Nom;
    QList<DefinitionColonne> Colonnes;
    QList<DefinitionRelation> Relations;

    // CREATE TABLE "Nom" (...), the columns in the order of their ordinal numbers.
    QString ToSql() const;
    // The same table created under another name (a rebuild creates it beside the old one).
    QString ToSql(const QString& nomCreation) const;

    // The columns in the order in which the table declares them.
    QList<DefinitionColonne> ColonnesDansLOrdre() const;

    // Columns and relations found by name without regard to case; nullptr or -1 when absent.
    DefinitionColonne* Colonne(const QString& nom);
    const DefinitionColonne* Colonne(const QString& nom) const;
    const DefinitionColonne* ColonneCompteur() const;
    int IndiceRelation(const QString& nom) const;

    // Reads a CREATE TABLE text. Raises Erreur 3075 for a text it cannot read, and for what the
    // program never declares (a constraint it could not write back), rather than lose it.
    static DefinitionTable DepuisSql(const QString& createTable);

    // The table of the database; raises Erreur 3078 when there is none.
    static DefinitionTable Lire(Connexion& connexion, const QString& table);

    // The name of the table as stored, found as SQLite finds names; empty when there is none.
    static QString NomExact(Connexion& connexion, const QString& table);
    // The tables of the database (not SQLite's own), in the order they were created.
    static QStringList Tables(Connexion& connexion);

    // A name as an SQL identifier: "Nom", inner quotes doubled.
    static QString Identifiant(const QString& nom);
};
