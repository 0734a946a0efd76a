#pragma once

#include "platform/db/schema/DefinitionColonne.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class Connexion;

// The columns of one table of a database, changed on the open connection inside its
// transaction (SQLite's ALTER TABLE needs no rebuild for them). The columns are read once and
// kept in step with the changes, so that a table of many columns is not read again after each.
// A table that does not exist yet gathers the columns added and is created by Creer, all at once.
// The connection is told that its schema changed when the object goes.
class StructureTable
{
public:
    StructureTable(Connexion& con, const QString& nom);
    ~StructureTable();
    StructureTable(const StructureTable&) = delete;
    StructureTable& operator=(const StructureTable&) = delete;

    bool Existe() const { return m_existe; }
    // The columns in their order (the ones gathered, for a table still to create).
    const QStringList& Colonnes() const { return m_colonnes; }

    // Adds a column: at once to an existing table, otherwise to the table to create. A counter
    // added to an existing table rebuilds it (SQLite adds no key column in place).
    void Ajouter(const DefinitionColonne& colonne);
    // Renames the column at `position` in Colonnes(); its data stay.
    void Renommer(int position, const QString& nom);
    void Supprimer(const QString& nom);
    // Creates the table with the columns gathered; nothing when it exists.
    void Creer();

    // True when `colonnes` holds `nom`, without regard to case; `position` counts the columns
    // looked at before the match.
    static bool Contient(const QStringList& colonnes, const QString& nom, int16_t& position);

private:
    void executer(const QString& sql);
    void reconstruireAvec(const DefinitionColonne& colonne);

    Connexion& m_con;
    QString m_nom;
    bool m_existe = false;
    bool m_modifie = false;
    QStringList m_colonnes;
    QList<DefinitionColonne> m_aCreer;
};
