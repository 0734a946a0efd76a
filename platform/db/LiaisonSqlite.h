#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

struct DescriptionColonnes;

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement, finalized with its owner. Failures raise Erreur.
class InstructionSqlite
{
public:
    // persistent: the statement is kept for many runs (SQLITE_PREPARE_PERSISTENT).
    InstructionSqlite(sqlite3* db, const QString& sql, bool persistent = false);
    ~InstructionSqlite();
    InstructionSqlite(const InstructionSqlite&) = delete;
    InstructionSqlite& operator=(const InstructionSqlite&) = delete;

    // Binds the values to the '?' parameters in order.
    void Lier(const QVariantList& values);
    void Lier(int index, const QVariant& value); // 1-based
    // For loops binding many rows: a number, and a text already in UTF-8 (copied by SQLite).
    void LierEntier(int index, qint64 value);
    void LierUtf8(int index, QByteArrayView utf8);

    // Steps once; true while a row is available.
    bool Avancer();
    void Reinitialiser();
    // Back to its start with every value unbound, as when just prepared.
    void Effacer();

    int NombreColonnes() const;
    QString Texte(int column) const;
    qint64 Entier(int column) const;
    bool EstNull(int column) const;

    sqlite3_stmt* Handle() const { return m_stmt; }
    const QString& Sql() const { return m_sql; }
    sqlite3* Base() const { return m_db; }

    // What a reader learnt of the columns, kept with the statement; none once SQLite has
    // prepared it again (a schema change can change its columns).
    std::shared_ptr<const DescriptionColonnes> Description() const;
    void DefinirDescription(std::shared_ptr<const DescriptionColonnes> description);

private:
    int lierTexte(int index, QStringView text);

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    std::shared_ptr<const DescriptionColonnes> m_description;
    int m_preparationsDescription = 0; // SQLite's count of new preparations when it was learnt
};

namespace LiaisonSqlite {

// A stored date text ("yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd") as a moment.
QDateTime DateDepuisTexte(const QString& text, bool* ok = nullptr);

} // namespace LiaisonSqlite
