/*
 * Wraps one prepared statement: the text is compiled, values are bound, rows are stepped, then the
 * statement is reset for another run. Binding chooses SQLite's storage class from the variant's
 * type, and failures to bind or step are raised through ErreurBase with the SQL text. A column
 * description can be parked on the statement and is handed back only while SQLite has not
 * recompiled it. A separate helper reads stored date texts.
 */
#include "platform/db/LiaisonSqlite.h"

#include "platform/db/DescriptionColonnes.h"
#include "platform/db/ErreurBase.h"
#include "platform/db/sql/FonctionsAccess.h"

#include <QDateTime>
#include <QStringEncoder>
#include <sqlite3.h>

InstructionSqlite::InstructionSqlite(sqlite3* db, const QString& sql, bool persistent)
    : m_db(db), m_sql(sql)
{
    // tail will point into this buffer, so it has to outlive the scan below.
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()),
                                      persistent ? SQLITE_PREPARE_PERSISTENT : 0, &m_stmt, &tail);
    if (rc != SQLITE_OK)
        throw ErreurBase::DepuisSqlite(db, rc, sql);
    // SQLite returns success with no statement for a text holding only blanks or comments.
    if (!m_stmt)
        throw Erreur(3075, QStringLiteral("Erreur de syntaxe : instruction SQL vide."));
    // One statement per text: anything after it but blanks and ';' is refused, so that a value
    // pasted into the text can never add a statement of its own.
    for (const char* p = tail; p && *p; ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != ';') {
            // A constructor that throws gets no destructor call, so the statement is freed by
            // hand.
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            throw Erreur(3142, QStringLiteral("Caractères trouvés après la fin de l'instruction SQL. [%1]").arg(sql));
        }
    }
}

InstructionSqlite::~InstructionSqlite()
{
    sqlite3_finalize(m_stmt);
}

std::shared_ptr<const DescriptionColonnes> InstructionSqlite::Description() const
{
    // The counter is read with a reset flag of 0, so it keeps growing. A description taken at
    // count 0 is refused once the count is 1.
    if (m_description && sqlite3_stmt_status(m_stmt, SQLITE_STMTSTATUS_REPREPARE, 0) == m_preparationsDescription)
        return m_description;
    return nullptr;
}

void InstructionSqlite::DefinirDescription(std::shared_ptr<const DescriptionColonnes> description)
{
    m_description = std::move(description);
    m_preparationsDescription = sqlite3_stmt_status(m_stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
}

void InstructionSqlite::Lier(const QVariantList& values)
{
    // SQLite numbers parameters from 1. Too many values raise Erreur (index out of range);
    // parameters left without a value keep what they had, NULL on a fresh or cleared statement.
    for (int i = 0; i < values.size(); ++i)
        Lier(i + 1, values.at(i));
}

void InstructionSqlite::Lier(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.typeId()) {
        // The common types are read in place, without QVariant's conversions.
        case QMetaType::QString:
            rc = lierTexte(index, *static_cast<const QString*>(value.constData()));
            break;
        case QMetaType::Int:
            rc = sqlite3_bind_int64(m_stmt, index, *static_cast<const int*>(value.constData()));
            break;
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(m_stmt, index, *static_cast<const qlonglong*>(value.constData()));
            break;
        case QMetaType::Bool:
            // True is stored as -1, the form Recordset writes to yes/no columns.
            rc = sqlite3_bind_int(m_stmt, index, value.toBool() ? -1 : 0);
            break;
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // bytes dies at the end of this case, before the statement is stepped, so SQLite must
            // take its own copy.
            rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime:
        case QMetaType::QDate: {
            const QByteArray text = FonctionsAccess::TexteDate(value.toDateTime()).toUtf8();
            rc = sqlite3_bind_text64(m_stmt, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(m_stmt, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        throw ErreurBase::DepuisSqlite(m_db, rc, m_sql);
}

void InstructionSqlite::LierEntier(int index, qint64 value)
{
    const int rc = sqlite3_bind_int64(m_stmt, index, value);
    if (rc != SQLITE_OK)
        throw ErreurBase::DepuisSqlite(m_db, rc, m_sql);
}

void InstructionSqlite::LierUtf8(int index, QByteArrayView utf8)
{
    const int rc = sqlite3_bind_text64(m_stmt, index, utf8.data(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK)
        throw ErreurBase::DepuisSqlite(m_db, rc, m_sql);
}

int InstructionSqlite::lierTexte(int index, QStringView text)
{
    // Encoded straight into memory that SQLite takes over: no copy on either side.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    // The extra byte keeps the request above zero for an empty text: sqlite3_malloc64(0) returns
    // null and would look like a lack of memory.
    char* buffer = static_cast<char*>(sqlite3_malloc64(sqlite3_uint64(utf8.requiredSpace(text.size())) + 1));
    if (!buffer)
        return SQLITE_NOMEM;
    const char* end = utf8.appendToBuffer(buffer, text);
    // SQLite frees the buffer with sqlite3_free even when the bind fails, so no path here releases
    // it.
    return sqlite3_bind_text64(m_stmt, index, buffer, sqlite3_uint64(end - buffer), sqlite3_free, SQLITE_UTF8);
}

bool InstructionSqlite::Avancer()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw ErreurBase::DepuisSqlite(m_db, rc, m_sql);
}

void InstructionSqlite::Reinitialiser()
{
    // The result only repeats the error of the last step, already raised by Avancer. Bound values
    // survive a reset; Effacer also drops them.
    sqlite3_reset(m_stmt);
}

void InstructionSqlite::Effacer()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int InstructionSqlite::NombreColonnes() const
{
    return sqlite3_column_count(m_stmt);
}

QString InstructionSqlite::Texte(int column) const
{
    // The text is asked for before its byte count, since the conversion to UTF-8 settles the
    // length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)) : QString();
}

qint64 InstructionSqlite::Entier(int column) const
{
    // NULL reads as 0 here, so a caller that must tell them apart asks EstNull.
    return sqlite3_column_int64(m_stmt, column);
}

bool InstructionSqlite::EstNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

namespace LiaisonSqlite {

QDateTime DateDepuisTexte(const QString& text, bool* ok)
{
    // "2024-03-05 14:30:00" matches at once; "2024-03-05" fails here and becomes midnight of that
    // day below. A text in neither form gives an invalid date.
    QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    if (ok)
        *ok = dt.isValid();
    return dt;
}

} // namespace LiaisonSqlite
