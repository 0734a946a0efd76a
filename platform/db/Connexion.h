#pragma once

#include "platform/db/SchemaInfo.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <list>
#include <memory>
#include <utility>

struct sqlite3;
class InstructionSqlite;
class Recordset;
class TraducteurSql;

// One open database file. Every component that works on the file shares the one Connexion.
// SQL given to it is Access SQL, translated once per text (the translation is cached).
// Unsaved work is an open transaction, as in the studio's model: BeginTrans / CommitTrans /
// RollbackTrans, nested levels being savepoints.
class Connexion : public SchemaInfo
{
public:
    Connexion();
    ~Connexion() override;
    Connexion(const Connexion&) = delete;
    Connexion& operator=(const Connexion&) = delete;

    // Opens (and with create, creates) the SQLite file; raises Erreur when it cannot.
    void Open(const QString& path, bool create = false);
    void Close();
    bool EstOuvert() const { return m_db != nullptr; }
    const QString& Fichier() const { return m_path; }

    // Runs one statement that returns no rows; returns the number of rows it changed.
    // Values bound to '?' parameters never change what the statement does.
    int Execute(const QString& sql, const QVariantList& parameters = {});

    // Transactions; the return value of BeginTrans is the new nesting level (1 for the first).
    int BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    int NiveauTransaction() const { return m_transactionLevel; }

    // Seconds a statement waits for a database locked by another process before it fails.
    int CommandTimeout = 30;
    void SetCommandTimeout(int seconds);

    // The SQLite text for an Access SQL text (cached).
    QString Traduire(const QString& accessSql);
    // Texts in the cache: one per statement shape, values being bound.
    int TraductionsEnCache() const { return int(m_translations.size()); }

    // Prepared statements kept for the SQLite texts run again, the least recently used going
    // first. A statement taken is the taker's alone (a text in use twice gets a second one)
    // until given back, reset and with its values unbound. Prendre raises Erreur as preparing does.
    std::unique_ptr<InstructionSqlite> Prendre(const QString& sqliteSql);
    void Rendre(std::unique_ptr<InstructionSqlite> statement);
    int InstructionsEnCache() const { return int(m_statements.size()); }

    // Forgets what it knows of tables and columns; called after every change of the schema.
    void SchemaModifie();

    // SchemaInfo, read from the database and cached until the schema changes.
    bool EstTable(const QString& table) const override;
    QStringList Colonnes(const QString& table) const override;
    bool EstOuiNon(const QString& table, const QString& colonne) const override;

    // For the layers of this folder (record sets, schema building).
    sqlite3* Handle() const { return m_db; }

    // Record sets still reading their rows from SQLite. Before anything is written, they read
    // the rest of their rows, so that a write never changes a set being walked.
    void Inscrire(Recordset* recordset);
    void Desinscrire(Recordset* recordset);
    void AvantEcriture();

private:
    struct InfoTable {
        QString name;
        bool colonnesLues = false;
        QStringList columns;
        QStringList yesNoColumns; // lower case
    };
    // The table of that name, whatever its case; with `colonnes`, its columns read too.
    const InfoTable* infoTable(const QString& table, bool colonnes = true) const;
    void chargerSchema() const;
    // SQLite SQL of our own, not translated (and so not cached).
    void executerSqlite(const QString& sql);
    // Rebuilds, once per file, the indexes made before the ACCESS collation told accents apart.
    void reconstruireIndexAnciens();
    void viderInstructions();

    sqlite3* m_db = nullptr;
    QString m_path;
    int m_transactionLevel = 0;
    std::unique_ptr<TraducteurSql> m_translator;
    QHash<QString, QString> m_translations;
    // Most recently given back first; the index finds a text's place in the list.
    using InstructionsEnCacheListe = std::list<std::pair<QString, std::unique_ptr<InstructionSqlite>>>;
    InstructionsEnCacheListe m_statements;
    QHash<QString, InstructionsEnCacheListe::iterator> m_statementIndex;
    mutable bool m_schemaLoaded = false;
    mutable QHash<QString, InfoTable> m_tables; // key: lower-case name
    QList<Recordset*> m_streams;
};
