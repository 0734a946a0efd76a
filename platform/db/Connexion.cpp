#include "platform/db/Connexion.h"

#include "platform/db/ErreurBase.h"
#include "platform/db/sql/FonctionsAccess.h"
#include "platform/db/LiaisonSqlite.h"
#include "platform/db/Recordset.h"
#include "platform/db/sql/TraducteurSql.h"
#include "platform/db/TypeChamp.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace {

// Translations kept per connection: one per statement shape, since values are bound and never
// written into the text. The bound only guards against callers that still splice them.
constexpr int TailleMaxCacheTraductions = 4096;

// Prepared statements kept per connection: enough for the statements of a loop and those
// around it, few enough that the memory they hold stays small.
constexpr int TailleMaxCacheInstructions = 64;
// Kibibytes of database pages a connection keeps in memory (SQLite keeps 2,000 by default).
constexpr int TailleCachePagesKo = 64 * 1024;

// Bit of the database's user_version: its indexes were built with the ACCESS collation that
// tells accents apart. Indexes of older files were ordered with accents folded away.
constexpr qint64 IndexSensiblesAuxAccents = 0x1;

// SQLite's optimizer switches (sqliteInt.h) for the Bloom filters of joins. A Bloom filter
// hashes the bytes of a key, not its value under the column's collation: texts equal for the
// ACCESS collation but written with other bytes could be dropped from a join.
constexpr unsigned OptimisationFiltreBloom = 0x00080000;
constexpr unsigned OptimisationFiltreBloomDescendu = 0x00100000;

// The text without its leading blanks, without copying a long statement.
QStringView debutSql(const QString& sql)
{
    QStringView v(sql);
    qsizetype i = 0;
    while (i < v.size() && v.at(i).isSpace())
        ++i;
    return v.mid(i);
}

bool estDefinition(const QString& sql)
{
    const QStringView debut = debutSql(sql);
    return debut.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive)
        || debut.startsWith(QLatin1String("DROP"), Qt::CaseInsensitive)
        || debut.startsWith(QLatin1String("ALTER"), Qt::CaseInsensitive);
}

// A query that only reads: it may run while record sets are being walked.
bool estLecture(const InstructionSqlite& statement)
{
    return sqlite3_stmt_readonly(statement.Handle())
        && debutSql(statement.Sql()).startsWith(QLatin1String("select"), Qt::CaseInsensitive);
}

// Gives a taken statement back to its connection however the run ends.
class InstructionPrise
{
public:
    InstructionPrise(Connexion& con, const QString& sql) : m_con(con), m_statement(con.Prendre(sql)) {}
    ~InstructionPrise() { m_con.Rendre(std::move(m_statement)); }
    InstructionPrise(const InstructionPrise&) = delete;
    InstructionPrise& operator=(const InstructionPrise&) = delete;
    InstructionSqlite& operator*() const { return *m_statement; }
    InstructionSqlite* operator->() const { return m_statement.get(); }
    // Finalized rather than kept: a statement that changed the schema is not run again.
    void Abandonner() { m_statement.reset(); }

private:
    Connexion& m_con;
    std::unique_ptr<InstructionSqlite> m_statement;
};

} // namespace

Connexion::Connexion()
    : m_translator(std::make_unique<TraducteurSql>(this))
{
}

Connexion::~Connexion()
{
    Close();
}

void Connexion::Open(const QString& path, bool create)
{
    Close();
    if (!create && !QFileInfo::exists(path))
        throw Erreur(3024, QStringLiteral("Impossible de trouver le fichier «\u00a0%1\u00a0».").arg(path));
    sqlite3* db = nullptr;
    // One user-interface thread uses a connection: no per-call locking.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const Erreur e = ErreurBase::DepuisSqlite(db, rc);
        sqlite3_close(db);
        throw e;
    }
    m_db = db;
    m_path = path;
    try {
        sqlite3_extended_result_codes(m_db, 1);
        FonctionsAccess::Enregistrer(m_db);
        SetCommandTimeout(CommandTimeout);
        sqlite3_test_control(SQLITE_TESTCTRL_OPTIMIZATIONS, m_db, OptimisationFiltreBloom | OptimisationFiltreBloomDescendu);
        // Reading the schema here tells a file that is not a database at once.
        executerSqlite(QStringLiteral("PRAGMA foreign_keys = ON"));
        // A generation reads the whole project once per run: with SQLite's 2 MB of pages, a
        // project of thousands of pages is read from the file again for every page it writes.
        // Pages are kept as they are read, up to this bound.
        executerSqlite(QStringLiteral("PRAGMA cache_size = -%1").arg(TailleCachePagesKo));
        executerSqlite(QStringLiteral("PRAGMA schema_version"));
        reconstruireIndexAnciens();
    } catch (...) {
        Close();
        throw;
    }
}

void Connexion::Close()
{
    if (!m_db)
        return;
    AvantEcriture();
    viderInstructions();
    // A statement still prepared here is one this layer lost track of: say so, and let SQLite
    // free the file once that statement is finalized.
    if (sqlite3_close(m_db) != SQLITE_OK) {
        qWarning("Connexion::Close: %s", sqlite3_errmsg(m_db));
        sqlite3_close_v2(m_db);
    }
    m_db = nullptr;
    m_transactionLevel = 0;
    SchemaModifie();
}

void Connexion::SetCommandTimeout(int seconds)
{
    CommandTimeout = seconds;
    if (m_db)
        sqlite3_busy_timeout(m_db, seconds * 1000);
}

void Connexion::executerSqlite(const QString& sql)
{
    InstructionSqlite statement(m_db, sql);
    while (statement.Avancer()) {
    }
}

void Connexion::reconstruireIndexAnciens()
{
    InstructionSqlite lecture(m_db, QStringLiteral("PRAGMA user_version"));
    const qint64 version = lecture.Avancer() ? lecture.Entier(0) : 0;
    lecture.Reinitialiser();
    // A file that cannot be written keeps its indexes: nothing can change them either.
    if ((version & IndexSensiblesAuxAccents) || sqlite3_db_readonly(m_db, "main") == 1)
        return;
    // Once per file, in one transaction with the mark. A pragma takes no bound value: the
    // number is ours.
    executerSqlite(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        executerSqlite(QStringLiteral("REINDEX ACCESS"));
        executerSqlite(QStringLiteral("PRAGMA user_version = %1").arg(version | IndexSensiblesAuxAccents));
        executerSqlite(QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

QString Connexion::Traduire(const QString& accessSql)
{
    const auto found = m_translations.constFind(accessSql);
    if (found != m_translations.constEnd())
        return found.value();
    const QString translated = m_translator->Traduire(accessSql);
    if (m_translations.size() >= TailleMaxCacheTraductions)
        m_translations.clear();
    m_translations.insert(accessSql, translated);
    return translated;
}

int Connexion::Execute(const QString& sql, const QVariantList& parameters)
{
    if (!m_db)
        throw Erreur(3704, QStringLiteral("L'opération n'est pas autorisée si l'objet est fermé."));
    const QString translated = Traduire(sql);
    InstructionPrise statement(*this, translated);
    if (!m_streams.isEmpty() && !estLecture(*statement))
        AvantEcriture();
    statement->Lier(parameters);
    while (statement->Avancer()) {
    }
    const int changes = sqlite3_changes(m_db);
    if (estDefinition(translated)) {
        statement.Abandonner();
        SchemaModifie();
    }
    return changes;
}

// Nested levels are savepoints of one name: RELEASE and ROLLBACK TO find the innermost.
int Connexion::BeginTrans()
{
    if (!m_db)
        throw Erreur(3704, QStringLiteral("L'opération n'est pas autorisée si l'objet est fermé."));
    if (!m_streams.isEmpty())
        AvantEcriture();
    executerSqlite(m_transactionLevel == 0 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT niveau"));
    return ++m_transactionLevel;
}

void Connexion::CommitTrans()
{
    if (m_transactionLevel == 0)
        throw Erreur(3034, QStringLiteral("Vous avez tenté de valider ou d'annuler une transaction sans l'avoir démarrée."));
    if (!m_streams.isEmpty())
        AvantEcriture();
    executerSqlite(m_transactionLevel == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE niveau"));
    --m_transactionLevel;
}

void Connexion::RollbackTrans()
{
    if (m_transactionLevel == 0)
        throw Erreur(3034, QStringLiteral("Vous avez tenté de valider ou d'annuler une transaction sans l'avoir démarrée."));
    if (!m_streams.isEmpty())
        AvantEcriture();
    if (m_transactionLevel == 1) {
        executerSqlite(QStringLiteral("ROLLBACK"));
    } else {
        executerSqlite(QStringLiteral("ROLLBACK TO niveau"));
        executerSqlite(QStringLiteral("RELEASE niveau"));
    }
    --m_transactionLevel;
    // Tables created or altered inside the transaction are gone again.
    SchemaModifie();
}

std::unique_ptr<InstructionSqlite> Connexion::Prendre(const QString& sqliteSql)
{
    if (!m_db)
        throw Erreur(3704, QStringLiteral("L'opération n'est pas autorisée si l'objet est fermé."));
    const auto found = m_statementIndex.constFind(sqliteSql);
    if (found != m_statementIndex.constEnd()) {
        const auto place = found.value();
        std::unique_ptr<InstructionSqlite> statement = std::move(place->second);
        m_statementIndex.erase(found);
        m_statements.erase(place);
        return statement;
    }
    return std::make_unique<InstructionSqlite>(m_db, sqliteSql, true);
}

void Connexion::Rendre(std::unique_ptr<InstructionSqlite> statement)
{
    if (!statement)
        return;
    // A statement of a connection since closed, or a second one for a text already kept, is
    // finalized here.
    if (statement->Base() != m_db || m_statementIndex.contains(statement->Sql()))
        return;
    statement->Effacer();
    const QString sql = statement->Sql();
    m_statements.emplace_front(sql, std::move(statement));
    m_statementIndex.insert(sql, m_statements.begin());
    if (int(m_statements.size()) > TailleMaxCacheInstructions) {
        m_statementIndex.remove(m_statements.back().first);
        m_statements.pop_back();
    }
}

void Connexion::viderInstructions()
{
    m_statementIndex.clear();
    m_statements.clear();
}

void Connexion::SchemaModifie()
{
    m_schemaLoaded = false;
    m_tables.clear();
    m_translations.clear();
    // SQLite prepares a statement again when the schema changed; the ones kept for tables now
    // gone would only hold memory.
    viderInstructions();
}

void Connexion::chargerSchema() const
{
    m_tables.clear();
    m_schemaLoaded = true;
    if (!m_db)
        return;
    InstructionSqlite list(m_db, QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND substr(name, 1, 7) <> 'sqlite_'"));
    while (list.Avancer()) {
        InfoTable info;
        info.name = list.Texte(0);
        m_tables.insert(info.name.toLower(), info);
    }
}

const Connexion::InfoTable* Connexion::infoTable(const QString& table, bool colonnes) const
{
    if (!m_schemaLoaded)
        chargerSchema();
    const auto found = m_tables.find(table.toLower());
    if (found == m_tables.end())
        return nullptr;
    // A project has some eighty tables and a statement names a few: each one's columns are read
    // when first asked for.
    InfoTable& info = found.value();
    if (colonnes && !info.colonnesLues) {
        info.colonnesLues = true;
        InstructionSqlite columns(m_db, QStringLiteral("SELECT * FROM pragma_table_info(?)"));
        columns.Lier({info.name});
        while (columns.Avancer()) {
            const QString column = columns.Texte(1);
            info.columns.append(column);
            if (TypesChamp::DepuisDeclaration(columns.Texte(2)) == TypeChamp::OuiNon)
                info.yesNoColumns.append(column.toLower());
        }
    }
    return &info;
}

bool Connexion::EstTable(const QString& table) const
{
    // The statements' translation asks it of each name they hold: the columns wait for a
    // question about them.
    return infoTable(table, false) != nullptr;
}

QStringList Connexion::Colonnes(const QString& table) const
{
    const InfoTable* info = infoTable(table);
    return info ? info->columns : QStringList();
}

bool Connexion::EstOuiNon(const QString& table, const QString& colonne) const
{
    const InfoTable* info = infoTable(table);
    return info && info->yesNoColumns.contains(colonne.toLower());
}

void Connexion::Inscrire(Recordset* recordset)
{
    m_streams.append(recordset);
}

void Connexion::Desinscrire(Recordset* recordset)
{
    m_streams.removeOne(recordset);
}

void Connexion::AvantEcriture()
{
    // Each set leaves the list as it reads its rows.
    while (!m_streams.isEmpty())
        m_streams.first()->LireTout();
}
