/*
 * Gives a cursor over the rows of a table or query. Open prepares the statement, then takes one of
 * two ways: an updatable set stores its rows at once, while a read-only set reads fields from the
 * running statement until a move other than forward, a count, a search or a coming write makes
 * exigerStockee store everything. Changes gather in an edit buffer, are written through the hidden
 * row id, and are read back into m_changedRows, which overlays the stored rows. Deleted rows are
 * only flagged, so positions never shift. Field names resolve through recent names, then a hash
 * index.
 */
#include "platform/db/Recordset.h"

#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/ErreurBase.h"
#include "platform/db/sql/FonctionsAccess.h"
#include "platform/db/sql/LexiqueSql.h"
#include "platform/db/LiaisonSqlite.h"
#include "platform/base/TexteAccess.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <sqlite3.h>

namespace {

// lireColonnes knows the added row id by this alias and keeps it out of the visible columns.
const char* const ColonneRowid = "__ovx_rowid";

// Doubling inner quotes keeps a name one identifier: a"b becomes "a""b".
QString entreGuillemets(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// ---- Names found without regard to case, without building a QString for each lookup.

inline char16_t replierUnite(char16_t c)
{
    // Folding works unit by unit, so a folded name has as many UTF-16 units as the original;
    // egalReplieUtf16 relies on that when it compares sizes first.
    if (c < 128)
        return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

inline uint32_t etapeHachage(uint32_t h, char16_t c)
{
    // Unsigned arithmetic wraps modulo 2^32. Index building and lookup must go through this same
    // step, or a stored name would not be found again.
    return (h ^ c) * 16777619u;
}

constexpr uint32_t BaseHachage = 2166136261u;

uint32_t hachageReplieUtf16(QStringView name)
{
    uint32_t h = BaseHachage;
    for (QChar c : name)
        h = etapeHachage(h, replierUnite(c.unicode()));
    return h;
}

// Names in the code are ASCII literals: their common path reads bytes and builds nothing.
uint32_t hachageReplie(QAnyStringView name)
{
    // Both branches must give the hash that hachageReplieUtf16 gives for the same name, because
    // the index keys are hashed from UTF-16.
    return name.visit([](auto view) -> uint32_t {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView>) {
            return hachageReplieUtf16(view);
        } else {
            uint32_t h = BaseHachage;
            for (char c : view) {
                // A byte from 128 up is part of a longer UTF-8 sequence or a Latin-1 letter, so
                // the hash starts over on the decoded text and the partial h is dropped.
                if (uchar(c) >= 128) {
                    if constexpr (std::is_same_v<View, QLatin1StringView>)
                        return hachageReplieUtf16(QString(view));
                    else
                        return hachageReplieUtf16(QString::fromUtf8(view.data(), view.size()));
                }
                h = etapeHachage(h, replierUnite(char16_t(c)));
            }
            return h;
        }
    });
}

bool egalReplieUtf16(QStringView name, const QString& foldedKey)
{
    if (name.size() != foldedKey.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (replierUnite(name.at(i).unicode()) != foldedKey.at(i).unicode())
            return false;
    return true;
}

bool egalReplie(QAnyStringView name, const QString& foldedKey)
{
    return name.visit([&](auto view) -> bool {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView>) {
            return egalReplieUtf16(view, foldedKey);
        } else {
            // One Latin-1 byte is one UTF-16 unit, so different sizes settle it. In UTF-8 "é"
            // takes two bytes for one unit, so the sizes are compared again after decoding.
            if (view.size() != foldedKey.size()) {
                if constexpr (std::is_same_v<View, QLatin1StringView>)
                    return false;
                else
                    return egalReplieUtf16(QString::fromUtf8(view.data(), view.size()), foldedKey);
            }
            for (qsizetype i = 0; i < view.size(); ++i) {
                const char c = view.data()[i];
                if (uchar(c) >= 128) {
                    if constexpr (std::is_same_v<View, QLatin1StringView>)
                        return egalReplieUtf16(QString(view), foldedKey);
                    else
                        return egalReplieUtf16(QString::fromUtf8(view.data(), view.size()), foldedKey);
                }
                if (replierUnite(char16_t(c)) != foldedKey.at(i).unicode())
                    return false;
            }
            return true;
        }
    });
}

QString replie(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name)
        out.append(QChar(replierUnite(c.unicode())));
    return out;
}

// ---- A light reading of SQLite SQL: enough to find the first table of the outer FROM.

// The tokens of the text (no blanks), each with its depth of parentheses.
struct JetonProfond {
    JetonSql jeton;
    int depth;
};

std::vector<JetonProfond> jetonsProfonds(const QString& sql)
{
    std::vector<JetonProfond> out;
    int depth = 0;
    for (JetonSql& j : LexiqueSql::DecouperSansBlancs(sql, LexiqueSql::Dialecte::Sqlite)) {
        // The depth drops before a closing parenthesis is recorded and rises after an opening one,
        // so both carry the outer depth: in "f(a)" the depths are 0, 0, 1, 0.
        if (j.EstSymbole(u")"))
            --depth;
        const bool ouvrante = j.EstSymbole(u"(");
        out.push_back({std::move(j), depth});
        if (ouvrante)
            ++depth;
    }
    return out;
}

// The name a source made of one name alone gives ("Page", "[Page]"), or an empty text.
QString nomSeul(const QString& source)
{
    // A query has blanks: most sources are told apart without reading them.
    if (std::any_of(source.cbegin(), source.cend(), [](QChar c) { return c.isSpace(); }))
        return QString();
    try {
        const std::vector<JetonSql> t = LexiqueSql::Decouper(source, LexiqueSql::Dialecte::Sqlite);
        if (t.size() == 1 && (t[0].genre == JetonSql::Genre::Mot || t[0].genre == JetonSql::Genre::Nom))
            return t[0].Nom();
    } catch (const Erreur&) {
        // Not a name: the translator will say what is wrong with the text.
    }
    return QString();
}

bool estMot(const JetonSql& token, const char* word)
{
    return token.genre == JetonSql::Genre::Mot && token.valeur == QLatin1String(word);
}

// Adds the hidden row id of the first table of the outer FROM to a SELECT, so that rows can be
// written back. Returns the new text and the table, or an empty text when the query is not one
// whose rows belong to a table (DISTINCT, GROUP BY, UNION, no FROM).
QString avecRowid(const QString& sql, QString* table)
{
    // For "select Nom from Page" the result is: select Nom , "Page".rowid AS "__ovx_rowid" from
    // Page. Open uses it only when EstTable knows the table.
    const std::vector<JetonProfond> t = jetonsProfonds(sql);
    if (t.empty() || !estMot(t[0].jeton, "select"))
        return QString();
    // Only depth 0 counts: a DISTINCT or GROUP BY in a subquery does not stop the outer rows from
    // belonging to a table.
    for (const JetonProfond& j : t) {
        if (j.depth == 0
            && (estMot(j.jeton, "distinct") || estMot(j.jeton, "group") || estMot(j.jeton, "union")
                || estMot(j.jeton, "except") || estMot(j.jeton, "intersect")))
            return QString();
    }
    auto estNom = [](const JetonSql& j) { return j.genre == JetonSql::Genre::Mot || j.genre == JetonSql::Genre::Nom; };
    for (size_t i = 1; i < t.size(); ++i) {
        if (t[i].depth != 0 || !estMot(t[i].jeton, "from"))
            continue;
        size_t k = i + 1;
        while (k < t.size() && t[k].jeton.EstSymbole(u"("))
            ++k; // FROM ((a INNER JOIN b ...
        if (k >= t.size() || !estNom(t[k].jeton))
            return QString();
        QString ref = t[k].jeton.Nom();
        *table = ref;
        size_t a = k + 1;
        if (a < t.size() && estMot(t[a].jeton, "as"))
            ++a;
        static const char* const notAlias[] = {"where", "order", "group", "inner", "left", "right", "join", "on",
                                               "limit", "union", "having", "cross", "natural", "outer", "full"};
        // A name after the table is its alias unless it is one of the words that can follow a
        // source. The row id must then be qualified by the alias, since SQLite no longer accepts
        // the table's own name: "from Page p" needs "p".rowid. *table keeps the real name for the
        // writes.
        if (a < t.size() && estNom(t[a].jeton)) {
            bool alias = true;
            for (const char* w : notAlias)
                alias = alias && !estMot(t[a].jeton, w);
            if (alias)
                ref = t[a].jeton.Nom();
        }
        QString out = sql;
        // Inserting before FROM makes the row id the last column, so the positions of the query's
        // own columns do not move.
        out.insert(t[i].jeton.debut, QStringLiteral(", %1.rowid AS \"%2\" ").arg(entreGuillemets(ref), QLatin1String(ColonneRowid)));
        return out;
    }
    return QString();
}

// A text as a variant, moved in: copying it would count a reference up and down again.
QVariant variantTexte(const char* bytes, int length)
{
    QVariant variant(QMetaType::fromType<QString>());
    *static_cast<QString*>(variant.data()) = QString::fromUtf8(bytes, length);
    return variant;
}

// Inlined into the readers of rows: it runs for every field read.
[[gnu::always_inline]] inline QVariant convertirStockee(int type, int64_t entier, double reel, const char* bytes, int length, TypeChamp columnType)
{
    if (type == SQLITE_NULL)
        return QVariant();
    switch (columnType) {
    case TypeChamp::OuiNon:
        // A non-zero number is true, whether it was stored as -1 or 1.
        if (type == SQLITE_INTEGER)
            return QVariant(entier != 0);
        if (type == SQLITE_FLOAT)
            return QVariant(reel != 0);
        break;
    case TypeChamp::Octet:
    case TypeChamp::Entier:
    case TypeChamp::EntierLong:
        // A value beyond 32 bits comes out as qlonglong rather than cut: 3000000000 stays
        // 3000000000.
        if (type == SQLITE_INTEGER)
            return entier >= INT32_MIN && entier <= INT32_MAX ? QVariant(int(entier)) : QVariant(qlonglong(entier));
        if (type == SQLITE_FLOAT) {
            // A real written by SQL text into a whole-number column reads as the engine stored it:
            // rounded half to even.
            const double r = std::nearbyint(reel);
            return r >= INT32_MIN && r <= INT32_MAX ? QVariant(int(r)) : QVariant(qlonglong(r));
        }
        break;
    case TypeChamp::Monetaire:
    case TypeChamp::Simple:
    case TypeChamp::Double:
        if (type == SQLITE_INTEGER)
            return QVariant(double(entier));
        if (type == SQLITE_FLOAT)
            return QVariant(reel);
        break;
    case TypeChamp::DateHeure:
        if (type == SQLITE_TEXT) {
            bool ok = false;
            const QDateTime dt = LiaisonSqlite::DateDepuisTexte(QString::fromUtf8(bytes, length), &ok);
            // A text that is not a date falls through to the switch below and is returned as text,
            // so the stored value still shows.
            if (ok)
                return QVariant(dt);
        }
        break;
    case TypeChamp::Texte:
    case TypeChamp::Memo:
        if (type == SQLITE_TEXT)
            return variantTexte(bytes, length);
        if (type == SQLITE_INTEGER)
            return QVariant(QString::number(entier));
        if (type == SQLITE_FLOAT)
            return QVariant(QString::number(reel, 'g', 15));
        break;
    case TypeChamp::Ole:
        if (type == SQLITE_BLOB || type == SQLITE_TEXT)
            return QVariant(QByteArray(bytes, length));
        break;
    case TypeChamp::Inconnu:
        break;
    }
    // An expression, or a value SQLite kept in another class than the column's.
    switch (type) {
    case SQLITE_INTEGER:
        return entier >= INT32_MIN && entier <= INT32_MAX ? QVariant(int(entier)) : QVariant(qlonglong(entier));
    case SQLITE_FLOAT:
        return QVariant(reel);
    case SQLITE_TEXT:
        return variantTexte(bytes, length);
    default:
        return QVariant(QByteArray(bytes, length));
    }
}

// One value of the current row of a statement. The column's value is read once and then its
// parts: each sqlite3_column_* call checks the statement again. The value is unprotected, which
// only matters when several threads share the connection; ours is one thread's (NOMUTEX).
// A text of the walked row into the column's own buffer, when no one holds that buffer any more
// (the text read from the row before was let go): most texts read row after row then cost no
// allocation. Plain ASCII only; the rest, or a buffer still held, gets a text of its own.
QVariant texteDansTampon(QString* tampon, const char* bytes, int length)
{
    // Once no variant shares the buffer it can be overwritten in place; a shared one would be
    // detached first, costing the allocation this avoids.
    if (tampon->isDetached()) {
        tampon->resize(length);
        char16_t* sortie = reinterpret_cast<char16_t*>(tampon->data());
        uchar ou = 0;
        for (int k = 0; k < length; ++k) {
            ou |= uchar(bytes[k]);
            sortie[k] = char16_t(uchar(bytes[k]));
        }
        // ou gathers the bits of all the bytes. If one of them is 128 or more, the units just
        // written are wrong, and the decoding below replaces them.
        if (ou < 0x80)
            return QVariant(*tampon);
    }
    *tampon = QString::fromUtf8(bytes, length);
    return QVariant(*tampon);
}

[[gnu::always_inline]] inline QVariant valeurInstruction(sqlite3_stmt* stmt, int i, TypeChamp columnType,
                                                         QString* tampon = nullptr)
{
    // Pointers obtained from this value last only until the statement moves or is reset, so the
    // results returned are copies.
    sqlite3_value* value = sqlite3_column_value(stmt, i);
    const int type = sqlite3_value_type(value);
    if (tampon && type == SQLITE_TEXT && (columnType == TypeChamp::Texte || columnType == TypeChamp::Memo)) {
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return texteDansTampon(tampon, p, sqlite3_value_bytes(value));
    }
    switch (type) {
    case SQLITE_INTEGER:
        return convertirStockee(type, sqlite3_value_int64(value), 0, nullptr, 0, columnType);
    case SQLITE_FLOAT:
        return convertirStockee(type, 0, sqlite3_value_double(value), nullptr, 0, columnType);
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        // The pointer is taken before the byte count, the order SQLite asks for.
        const char* p = type == SQLITE_TEXT ? reinterpret_cast<const char*>(sqlite3_value_text(value))
                                            : static_cast<const char*>(sqlite3_value_blob(value));
        return convertirStockee(type, 0, 0, p, sqlite3_value_bytes(value), columnType);
    }
    default:
        return QVariant();
    }
}

// A criterion of Find: "Column op value", op one of = <> < > <= >= LIKE, value a number,
// 'text' or #date#, read by the lexer of Access SQL.
struct Critere {
    QString colonne;
    QString operateur; // upper case
    enum Genre { Nombre, Texte, Date } genre = Nombre;
    QVariant valeur;
};

Critere lireCritere(const QString& texte)
{
    // Built first so that each refusal below can throw it. An accepted example: "Page.Ordre >= -3"
    // gives column "Page.Ordre", operator ">=" and the number -3.
    const Erreur incorrect(3001, QStringLiteral("Critère de recherche incorrect : %1").arg(texte));
    std::vector<JetonSql> t;
    try {
        t = LexiqueSql::DecouperSansBlancs(texte, LexiqueSql::Dialecte::Access);
    } catch (const Erreur&) {
        throw incorrect;
    }
    Critere critere;
    // The column: a name, qualified or not.
    size_t i = 0;
    auto estNom = [&](size_t k) {
        return k < t.size() && (t[k].genre == JetonSql::Genre::Mot || t[k].genre == JetonSql::Genre::Nom);
    };
    if (!estNom(i))
        throw incorrect;
    critere.colonne = t[i++].Nom();
    // A dot is followed only if a name comes after it, and the parts are joined again with dots,
    // the form under which the index holds Table.Column.
    while (i + 1 < t.size() && t[i].EstSymbole(u".") && estNom(i + 1)) {
        critere.colonne += QLatin1Char('.') + t[i + 1].Nom();
        i += 2;
    }
    if (i >= t.size())
        throw incorrect;
    static const QStringView operateurs[] = {u"=", u"<>", u"<", u">", u"<=", u">="};
    for (QStringView op : operateurs)
        if (t[i].EstSymbole(op))
            critere.operateur = op.toString();
    if (t[i].EstMot(u"like"))
        critere.operateur = QStringLiteral("LIKE");
    if (critere.operateur.isEmpty())
        throw incorrect;
    ++i;
    // The value, alone at the end.
    const bool negatif = i < t.size() && t[i].EstSymbole(u"-");
    if (negatif)
        ++i;
    // Exactly one token must remain, so "Nom = 'a' and Ordre = 2" is refused.
    if (i + 1 != t.size())
        throw incorrect;
    const JetonSql& valeur = t[i];
    // A minus is accepted before a number only; one before a text or a date ends in the refusal
    // below.
    if (valeur.genre == JetonSql::Genre::Chaine && !negatif) {
        critere.genre = Critere::Texte;
        critere.valeur = valeur.valeur;
    } else if (valeur.genre == JetonSql::Genre::Date && !negatif) {
        critere.genre = Critere::Date;
        // The stored form is tried first. Failing that, the month is read before the day: 3/4/2024
        // is 4 March 2024.
        QDateTime dt = LiaisonSqlite::DateDepuisTexte(valeur.valeur);
        if (!dt.isValid())
            dt = QDateTime(QDate::fromString(valeur.valeur, QStringLiteral("M/d/yyyy")), QTime(0, 0));
        critere.valeur = dt;
    } else if (valeur.genre == JetonSql::Genre::Nombre) {
        bool ok = false;
        const double nombre = valeur.brut.toDouble(&ok);
        if (!ok)
            throw incorrect;
        critere.valeur = negatif ? -nombre : nombre;
    } else {
        throw incorrect;
    }
    return critere;
}

Erreur nonOuvert()
{
    return Erreur(3704, QStringLiteral("L'opération n'est pas autorisée si l'objet est fermé."));
}

} // namespace

// ---------------------------------------------------------------------------------------------

void Recordset::Open(const QString& source, Connexion* connexion, Mode mode, const QVariantList& parameters)
{
    // The set is emptied before any check, so a failed Open leaves it closed instead of showing
    // earlier rows.
    Close();
    if (!connexion || !connexion->EstOuvert())
        throw nonOuvert();
    m_connexion = connexion;
    m_mode = mode;

    const QString trimmed = source.trimmed();
    const QString table = nomSeul(trimmed);
    // Only a single name that is a table becomes a SELECT * written here; anything else goes
    // through Traduire.
    const bool tableName = !table.isEmpty() && connexion->EstTable(table);
    QString sql = tableName ? QStringLiteral("SELECT * FROM %1").arg(entreGuillemets(table)) : connexion->Traduire(trimmed);
    std::unique_ptr<InstructionSqlite> statement;
    if (mode == MiseAJour) {
        QString table;
        const QString withId = avecRowid(sql, &table);
        if (!withId.isEmpty() && connexion->EstTable(table)) {
            try {
                // sql and m_baseTable change only once the longer text has been prepared. If it
                // fails, the plain query is opened instead and m_baseTable stays empty, which is
                // what makes exigerModifiable refuse writes.
                statement = connexion->Prendre(withId);
                sql = withId;
                m_baseTable = table;
            } catch (const Erreur&) {
                // A view, or a query whose rows are not a table's, has no row id: it cannot write.
            }
        }
    }
    if (!statement)
        statement = connexion->Prendre(sql);

    statement->Lier(parameters);
    // Columns are read after the first step: a statement kept prepared is made again there
    // when the schema changed since, and "*" then names the columns of today.
    const bool premiere = statement->Avancer();
    m_sql = sql;
    m_parameters = parameters;
    lireColonnes(*statement);
    m_open = true;
    m_position = 0;
    m_rows.Definir(m_description->colonnesStockees);
    if (mode == MiseAJour) {
        // The statement already stands on its first row, so that row is added before the next
        // step; stepping first would lose it.
        for (bool ligne = premiere; ligne; ligne = statement->Avancer())
            m_rows.Ajouter(statement->Handle());
        connexion->Rendre(std::move(statement));
        lignesStockees();
        return;
    }
    if (premiere) {
        // The set stays on the live statement. m_rowCount and m_liveRows count only the rows
        // reached so far, and Inscrire lets the connection have the rest read before a write.
        m_stream = std::move(statement);
        m_flux = m_stream->Handle();
        m_tampons.assign(m_description->colonnes.size(), QString());
        m_rowCount = 1;
        m_liveRows = 1;
        m_connexion->Inscrire(this);
    } else {
        connexion->Rendre(std::move(statement));
        lignesStockees();
    }
}

Recordset::Recordset() = default;

Recordset::~Recordset()
{
    Close();
}

void Recordset::LireTout()
{
    exigerStockee();
}

void Recordset::exigerStockee()
{
    // Rows already stored are left alone. A set whose walk has ended is open yet not stored, so
    // moving back in it runs the query again here.
    if (m_stored || !m_open)
        return;
    // Reading the query again from its start gives the rows already walked too: nothing was
    // written on the connection since the walk began, or this would have run before the write.
    finirFlux();
    std::unique_ptr<InstructionSqlite> statement = m_connexion->Prendre(m_sql);
    statement->Lier(m_parameters);
    m_rows.Definir(m_description->colonnesStockees);
    while (statement->Avancer())
        m_rows.Ajouter(statement->Handle());
    m_connexion->Rendre(std::move(statement));
    lignesStockees();
}

void Recordset::lignesStockees()
{
    m_rowCount = m_rows.Lignes();
    m_liveRows = m_rowCount;
    m_deleted.assign(size_t(m_rowCount), false);
    // The position survives the switch to stored rows, so the caller stays on the same row; the
    // minimum only bounds it if the second run gave fewer rows.
    m_position = std::min(m_position, m_rowCount);
    m_stored = true;
}

int Recordset::RecordCount()
{
    // A set being walked knows only the rows reached so far, so a count costs reading the rest.
    exigerStockee();
    return m_liveRows;
}

void Recordset::finirFlux()
{
    // m_stream is empty for stored, ended and closed sets, so a repeated call does nothing.
    if (!m_stream)
        return;
    // Given back reset: the next run of the same text starts from its first row.
    m_connexion->Rendre(std::move(m_stream));
    m_flux = nullptr;
    m_tampons.clear();
    m_connexion->Desinscrire(this);
}

void Recordset::Close()
{
    // The statement goes back first, while m_connexion is still known.
    finirFlux();
    m_stored = false;
    m_sql.clear();
    m_parameters.clear();
    m_open = false;
    m_connexion = nullptr;
    m_baseTable.clear();
    // An empty shared description rather than null, so m_description can be read without a test.
    m_description = DescriptionColonnes::Vide();
    m_rows.Vider();
    m_rowCount = 0;
    m_changedRows.clear();
    m_deleted.clear();
    m_liveRows = 0;
    m_position = -1;
    // Recent names hold column positions of this statement and could point at wrong columns after
    // another Open.
    m_recentsUtilises = 0;
    m_recentSuivant = 0;
    m_edit = Edition::Aucune;
    m_editValues.clear();
    m_editSet.clear();
}

void Recordset::lireColonnes(InstructionSqlite& statement)
{
    if (std::shared_ptr<const DescriptionColonnes> connue = statement.Description()) {
        m_description = std::move(connue);
        return;
    }
    auto* stmt = statement.Handle();
    auto description = std::make_shared<DescriptionColonnes>();
    const int count = sqlite3_column_count(stmt);
    description->colonnesStockees = count;
    for (int i = 0; i < count; ++i) {
        Colonne c;
        c.name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        if (c.name == QLatin1String(ColonneRowid)) {
            description->colonneRowid = i;
            continue;
        }
        const char* table = sqlite3_column_table_name(stmt, i);
        const char* origin = sqlite3_column_origin_name(stmt, i);
        // An expression has neither table nor origin: its originTable stays empty, which makes
        // SetField refuse it, and its type is Inconnu.
        c.originTable = table ? QString::fromUtf8(table) : QString();
        c.originName = origin ? QString::fromUtf8(origin) : c.name;
        const char* declared = sqlite3_column_decltype(stmt, i);
        c.type = declared ? TypesChamp::DepuisDeclaration(QString::fromUtf8(declared), &c.length) : TypeChamp::Inconnu;
        // The counter flag is looked up only for long-integer columns of a real table; SetField
        // refuses to write a column that has it.
        if (table && origin && c.type == TypeChamp::EntierLong) {
            int autoinc = 0;
            sqlite3_table_column_metadata(m_connexion->Handle(), nullptr, table, origin, nullptr, nullptr, nullptr,
                                          nullptr, &autoinc);
            c.counter = autoinc != 0;
        }
        description->colonnes.push_back(c);
    }
    // The row id is always the last column of the statement, so visible positions are the same.
    construireIndexNoms(*description);
    statement.DefinirDescription(description);
    m_description = std::move(description);
}

void Recordset::construireIndexNoms(DescriptionColonnes& description)
{
    std::vector<Colonne>& colonnes = description.colonnes;
    // Two columns with one name (a SELECT * over a join) are shown as Table.Column, as the
    // original engine showed them; the bare name still finds the first of them.
    QHash<QString, int> uses;
    // Counted before any renaming, because columns that share a name must all be seen under it to
    // be qualified.
    for (const Colonne& c : colonnes)
        ++uses[replie(c.name)];
    for (Colonne& c : colonnes)
        if (uses.value(replie(c.name)) > 1 && !c.originTable.isEmpty())
            c.name = c.originTable + QLatin1Char('.') + c.name;

    std::vector<std::pair<QString, int>> keys;
    for (int i = 0; i < int(colonnes.size()); ++i) {
        // Each column can be found by its shown name, by Table.Column and by its bare origin name,
        // so an alias does not hide the column's own name.
        keys.emplace_back(replie(colonnes[i].name), i);
        if (!colonnes[i].originTable.isEmpty())
            keys.emplace_back(replie(colonnes[i].originTable + QLatin1Char('.') + colonnes[i].originName), i);
        keys.emplace_back(replie(colonnes[i].originName), i);
    }
    size_t capacity = 16;
    // The size is a power of two, so a mask replaces a modulo, and at least twice the number of
    // keys, so every probe meets an empty slot and ends. Three table columns give nine keys; 16 is
    // under 18, hence 32 slots.
    while (capacity < keys.size() * 2)
        capacity *= 2;
    description.index.assign(capacity, DescriptionColonnes::EntreeNom{0, -1});
    description.cles.assign(capacity, QString());
    for (const auto& [key, column] : keys) {
        const uint32_t h = hachageReplieUtf16(key);
        size_t slot = h & (capacity - 1);
        bool present = false;
        while (description.index[slot].column >= 0) {
            if (description.index[slot].hash == h && description.cles[slot] == key) {
                present = true; // the first column of a name keeps it
                break;
            }
            // A taken slot sends the key to the next one, wrapping at the end; chercherColonne
            // must probe in the same order.
            slot = (slot + 1) & (capacity - 1);
        }
        if (!present) {
            description.index[slot] = DescriptionColonnes::EntreeNom{h, column};
            description.cles[slot] = key;
        }
    }
}

namespace {

template<typename Mot>
inline Mot charger(const char* p)
{
    Mot mot;
    // memcpy reads a word at any address; reading through a cast pointer would need alignment.
    std::memcpy(&mot, p, sizeof(Mot));
    return mot;
}

// Short byte names compared in place with whole words, the last one overlapping the one before:
// a call to memcmp, or a loop over the last bytes, costs more than the comparison.
[[gnu::always_inline]] inline bool memesOctets(const char* a, const char* b, qsizetype n)
{
    // For 11 bytes the loop compares bytes 0 to 7 and the last word bytes 3 to 10. For exactly 8
    // the loop does not run.
    if (n >= 8) {
        for (qsizetype i = 0; i + 8 < n; i += 8)
            if (charger<uint64_t>(a + i) != charger<uint64_t>(b + i))
                return false;
        return charger<uint64_t>(a + n - 8) == charger<uint64_t>(b + n - 8);
    }
    // Two overlapping words cover 4 to 7 bytes: for 5, bytes 0 to 3 and 1 to 4.
    if (n >= 4)
        return charger<uint32_t>(a) == charger<uint32_t>(b) && charger<uint32_t>(a + n - 4) == charger<uint32_t>(b + n - 4);
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace

[[gnu::always_inline]] inline bool Recordset::estNomRecent(const NomRecent& recent, QAnyStringView name) const
{
    // The address is a quick test, not a proof: the same memory may later hold another name of the
    // same size, so the bytes are compared too.
    return recent.data == name.data() && recent.size == name.size()
           && memesOctets(recent.bytes, static_cast<const char*>(name.data()), name.size());
}

// The names read row after row are found among the recent names, most often at the entry
// expected next; the rest is found in the index, out of line.
[[gnu::always_inline]] inline int Recordset::trouverColonne(QAnyStringView name) const
{
    const bool bytes = name.visit([](auto view) { return !std::is_same_v<decltype(view), QStringView>; });
    // When a loop reads A, B and C on each row, the expected entry goes 0, 1, 2 and back to 0, so
    // a lookup costs one comparison. UTF-16 names are not kept and go to the index.
    if (bytes && m_recentSuivant < m_recentsUtilises && estNomRecent(m_recent[m_recentSuivant], name)) {
        const int column = m_recent[m_recentSuivant].column;
        m_recentSuivant = m_recentSuivant + 1 == m_recentsUtilises ? 0 : m_recentSuivant + 1;
        return column;
    }
    return chercherColonne(name, bytes);
}

int Recordset::chercherColonne(QAnyStringView name, bool bytes) const
{
    // The copy kept in an entry has a fixed size; longer names are found through the index each
    // time.
    const bool gardable = bytes && name.size() <= qsizetype(sizeof(NomRecent::bytes));
    if (gardable) {
        for (int i = 0; i < m_recentsUtilises; ++i) {
            if (estNomRecent(m_recent[i], name)) {
                // A name read out of the usual order makes the entry after it the next one
                // expected.
                m_recentSuivant = i + 1 == m_recentsUtilises ? 0 : i + 1;
                return m_recent[i].column;
            }
        }
    }
    // The empty description has no slots, and size - 1 would wrap round.
    if (m_description->index.empty())
        return -1;
    int found = -1;
    const uint32_t h = hachageReplie(name);
    const size_t mask = m_description->index.size() - 1;
    for (size_t slot = h & mask; m_description->index[slot].column >= 0; slot = (slot + 1) & mask) {
        // The hash is compared first to spare the text comparison; two names can share a hash, so
        // the text decides.
        if (m_description->index[slot].hash == h && egalReplie(name, m_description->cles[slot])) {
            found = m_description->index[slot].column;
            break;
        }
    }
    // Kept while there is room: the names of one loop come first.
    if (gardable && found >= 0 && m_recentsUtilises < int(std::size(m_recent))) {
        NomRecent& recent = m_recent[m_recentsUtilises++];
        recent.data = name.data();
        recent.size = name.size();
        recent.column = found;
        std::memcpy(recent.bytes, name.data(), size_t(name.size()));
        // The loop starts again with its first name.
        m_recentSuivant = 0;
    }
    return found;
}

[[gnu::always_inline]] inline int Recordset::colonneOuErreur(QAnyStringView name) const
{
    // Tested first so that a closed set raises 3704 and not the missing-column error, which
    // AfficherErreurChargement shows as a wrong file format.
    if (!m_open)
        throw nonOuvert();
    const int column = trouverColonne(name);
    if (column < 0)
        throw Erreur::Standard(Erreur::ElementIntrouvable, name.toString());
    return column;
}

QVariant Recordset::valeurCellule(const StockageLignes::Cellule& cell, TypeChamp type) const
{
    const bool bytes = cell.type == SQLITE_TEXT || cell.type == SQLITE_BLOB;
    // The cell's members are read only for the storage class it says it has; the others are passed
    // as zero or null.
    return convertirStockee(cell.type, cell.type == SQLITE_INTEGER ? cell.entier : 0,
                         cell.type == SQLITE_FLOAT ? cell.reel : 0, bytes ? cell.octets : nullptr,
                         int(cell.longueur), type);
}

QVariant Recordset::valeurStockee(int row, int column) const
{
    // Three sources, in order: the live statement for the current row of a walked set, then the
    // values read back after a write, then the rows as first stored. A row added later exists only
    // in m_changedRows.
    if (m_flux && row == m_position)
        return valeurInstruction(m_flux, column,
                              column < int(m_description->colonnes.size()) ? m_description->colonnes[size_t(column)].type : TypeChamp::Inconnu);
    if (!m_changedRows.isEmpty()) {
        const auto changed = m_changedRows.constFind(row);
        if (changed != m_changedRows.constEnd())
            return changed.value().at(column);
    }
    // The hidden row id comes after the visible columns.
    const TypeChamp type = column < int(m_description->colonnes.size()) ? m_description->colonnes[size_t(column)].type : TypeChamp::Inconnu;
    return valeurCellule(m_rows.At(row, column), type);
}

int Recordset::ligneCourante() const
{
    if (!m_open)
        throw nonOuvert();
    // m_deleted is consulted only for stored rows, since it is not filled while a set is being
    // walked.
    if (m_position < 0 || m_position >= m_rowCount || (m_stored && m_deleted[size_t(m_position)]))
        throw ErreurBase::AucunEnregistrement();
    return m_position;
}

QString Recordset::FieldName(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw Erreur::Standard(Erreur::ElementIntrouvable, QString::number(index));
    return m_description->colonnes[size_t(index)].name;
}

TypeChamp Recordset::FieldType(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw Erreur::Standard(Erreur::ElementIntrouvable, QString::number(index));
    return m_description->colonnes[size_t(index)].type;
}

QVariant Recordset::Field(QAnyStringView name) const
{
    // A set read as it is walked is open, read-only and always on a row: the common case, read
    // here from the statement.
    if (m_flux) {
        // A name not found here falls through to colonneOuErreur, which raises the error.
        const int column = trouverColonne(name);
        if (column >= 0)
            return valeurInstruction(m_flux, column, m_description->colonnes[size_t(column)].type, &m_tampons[size_t(column)]);
    }
    return Field(colonneOuErreur(name));
}

QVariant Recordset::Field(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw Erreur::Standard(Erreur::ElementIntrouvable, QString::number(index));
    // While an edit is pending, its own values win. In a modification the other columns show the
    // current row; in an addition they are Null, because the new row does not exist yet.
    if (m_edit != Edition::Aucune && m_editSet[size_t(index)])
        return m_editValues.at(index);
    if (m_edit == Edition::Ajout)
        return QVariant();
    return valeurStockee(ligneCourante(), index);
}

// ---- Moving

void Recordset::MoveFirst()
{
    if (!m_open)
        throw nonOuvert();
    // Moves and Find save a pending edit, so leaving a row without CancelUpdate writes it.
    enregistrerEdition();
    exigerStockee();
    m_position = 0;
    // When every row is deleted, or there is none, this stops at m_rowCount, past the last row;
    // MoveLast ends there too.
    while (m_position < m_rowCount && m_deleted[size_t(m_position)])
        ++m_position;
}

void Recordset::MoveLast()
{
    if (!m_open)
        throw nonOuvert();
    enregistrerEdition();
    exigerStockee();
    m_position = m_rowCount - 1;
    while (m_position >= 0 && m_deleted[size_t(m_position)])
        --m_position;
    if (m_position < 0)
        m_position = m_rowCount;
}

void Recordset::MoveNext()
{
    if (!m_open)
        throw nonOuvert();
    if (Eof())
        throw ErreurBase::AucunEnregistrement();
    if (m_edit != Edition::Aucune)
        enregistrerEdition();
    if (m_stream) {
        if (m_stream->Avancer()) {
            // From row 0 this gives position 1 and a count of 2: the count stays one ahead of the
            // position during a walk.
            m_rowCount = ++m_position + 1;
            m_liveRows = m_rowCount;
        } else {
            // The walk is over; the rows are not kept, a move back reads them again.
            finirFlux();
            m_position = m_rowCount;
            m_deleted.assign(size_t(m_rowCount), false);
        }
        return;
    }
    ++m_position;
    while (m_position < m_rowCount && m_deleted[size_t(m_position)])
        ++m_position;
}

void Recordset::MovePrevious()
{
    if (!m_open)
        throw nonOuvert();
    if (Bof())
        throw ErreurBase::AucunEnregistrement();
    enregistrerEdition();
    exigerStockee();
    --m_position;
    while (m_position >= 0 && m_deleted[size_t(m_position)])
        --m_position;
}

// ---- Writing

void Recordset::exigerModifiable() const
{
    if (!m_open)
        throw nonOuvert();
    // Each condition shuts out a case: a read-only open, a query without a table to write to, and
    // a statement without the row id that UPDATE and DELETE need.
    if (m_mode != MiseAJour || m_baseTable.isEmpty() || m_description->colonneRowid < 0)
        throw ErreurBase::LectureSeule();
}

QVariant Recordset::convertirPourColonne(const QVariant& value, const Colonne& column) const
{
    if (Basic::IsNull(value))
        return QVariant();
    switch (column.type) {
    case TypeChamp::OuiNon:
        // -1 and 0 are the stored forms of yes and no; convertirStockee turns them back into a
        // bool.
        return QVariant(qlonglong(Basic::CBool(value) ? -1 : 0));
    case TypeChamp::Octet:
        return QVariant(qlonglong(Basic::CByte(value)));
    case TypeChamp::Entier:
        return QVariant(qlonglong(Basic::CInt(value)));
    case TypeChamp::EntierLong:
        return QVariant(qlonglong(Basic::CLng(value)));
    case TypeChamp::Monetaire:
        // Money keeps four decimals: 1.23456 times 10000 is 12345.6, rounded to 12346 and stored
        // as 1.2346.
        return QVariant(std::nearbyint(Basic::CDbl(value) * 10000.0) / 10000.0);
    case TypeChamp::Simple:
        // Passing through float drops the digits a single-precision column cannot hold: 0.1
        // becomes about 0.10000000149.
        return QVariant(double(float(Basic::CDbl(value))));
    case TypeChamp::Double:
        return QVariant(Basic::CDbl(value));
    case TypeChamp::DateHeure: {
        if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
            return QVariant(FonctionsAccess::TexteDate(value.toDateTime()));
        const QString text = value.toString().trimmed();
        static const char* const formats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "dd/MM/yyyy HH:mm:ss",
                                              "dd/MM/yyyy HH:mm", "dd/MM/yyyy"};
        // The day comes before the month in the slash forms: "05/03/2024" is 5 March. A text
        // matching no format raises a type error rather than being stored as it is.
        for (const char* format : formats) {
            const QDateTime dt = QDateTime::fromString(text, QLatin1String(format));
            if (dt.isValid())
                return QVariant(FonctionsAccess::TexteDate(dt));
        }
        throw Erreur::Standard(Erreur::TypeIncompatible);
    }
    case TypeChamp::Texte: {
        const QString text = Basic::CStr(value);
        // A length of 0 sets no limit; the size compared counts UTF-16 units.
        if (column.length > 0 && text.size() > column.length)
            throw Erreur(Erreur::ChampTropPetit,
                         QStringLiteral("Le champ «\u00a0%1\u00a0» est trop petit pour accepter la quantité de données "
                                        "que vous avez tenté d'ajouter.").arg(column.originName));
        return QVariant(text);
    }
    case TypeChamp::Memo:
        return QVariant(Basic::CStr(value));
    case TypeChamp::Ole:
        return QVariant(value.toByteArray());
    case TypeChamp::Inconnu:
        break;
    }
    return value;
}

void Recordset::SetField(QAnyStringView name, const QVariant& value)
{
    const int column = colonneOuErreur(name);
    exigerModifiable();
    const Colonne& c = m_description->colonnes[size_t(column)];
    // A column of another joined table is refused because the row id belongs to m_baseTable alone.
    // An expression is refused as well: its originTable is empty and so differs from m_baseTable.
    if (c.counter || c.originTable.compare(m_baseTable, Qt::CaseInsensitive) != 0)
        throw Erreur(3164, QStringLiteral("Le champ «\u00a0%1\u00a0» ne peut pas être mis à jour.").arg(c.name));
    // Converted before the edit begins, so a value that cannot be converted leaves the set as it
    // was.
    const QVariant converted = convertirPourColonne(value, c);
    if (m_edit == Edition::Aucune) {
        ligneCourante(); // a change needs a current row
        m_edit = Edition::Modification;
        m_editValues = QVector<QVariant>(int(m_description->colonnesStockees));
        m_editSet.assign(size_t(m_description->colonnesStockees), false);
    }
    m_editValues[column] = converted;
    m_editSet[size_t(column)] = true;
}

void Recordset::AddNew()
{
    exigerModifiable();
    enregistrerEdition();
    m_edit = Edition::Ajout;
    m_editValues = QVector<QVariant>(int(m_description->colonnesStockees));
    m_editSet.assign(size_t(m_description->colonnesStockees), false);
}

void Recordset::CancelUpdate()
{
    m_edit = Edition::Aucune;
    m_editValues.clear();
    m_editSet.clear();
}

void Recordset::Update()
{
    exigerModifiable();
    enregistrerEdition();
}

void Recordset::enregistrerEdition()
{
    if (m_edit == Edition::Aucune)
        return;
    QStringList names;
    QVariantList values;
    for (int i = 0; i < FieldCount(); ++i) {
        // Only columns given a value are written; the rest keep their stored value or take the
        // table's default.
        if (m_editSet[size_t(i)]) {
            names.append(entreGuillemets(m_description->colonnes[size_t(i)].originName));
            values.append(m_editValues.at(i));
        }
    }
    const Edition edit = m_edit;
    m_connexion->AvantEcriture();
    sqlite3* db = m_connexion->Handle();
    if (edit == Edition::Ajout) {
        QString sql;
        // An INSERT cannot have an empty column list, so a row with no value set needs this form.
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(entreGuillemets(m_baseTable));
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks.append(QStringLiteral("?"));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(entreGuillemets(m_baseTable), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        // Statements of writes are kept by the connection too: a run saving many rows of one
        // table writes them all with the same few.
        std::unique_ptr<InstructionSqlite> insert = m_connexion->Prendre(sql);
        insert->Lier(values);
        insert->Avancer();
        // Taken at once: another insert on the connection would replace it.
        const int64_t rowid = sqlite3_last_insert_rowid(db);
        m_connexion->Rendre(std::move(insert));
        // If the insert throws, this is not reached: the edit stays pending and can be corrected
        // or cancelled.
        CancelUpdate();
        const int row = m_rowCount++;
        m_deleted.push_back(false);
        // m_rows has no such row, so an empty one is placed first for relireLigne to fill; with 3
        // rows the new one has index 3.
        m_changedRows.insert(row, QVector<QVariant>(m_description->colonnesStockees));
        ++m_liveRows;
        m_position = row;
        relireLigne(row, rowid);
    } else {
        const int row = ligneCourante();
        const int64_t rowid = valeurStockee(row, m_description->colonneRowid).toLongLong();
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString& n : names)
                sets.append(n + QStringLiteral(" = ?"));
            std::unique_ptr<InstructionSqlite> update = m_connexion->Prendre(
                QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(entreGuillemets(m_baseTable), sets.join(QStringLiteral(", "))));
            // This fills the last '?', after those of SET: with two columns set, it is the third
            // value.
            values.append(QVariant(qlonglong(rowid)));
            update->Lier(values);
            update->Avancer();
            m_connexion->Rendre(std::move(update));
        }
        CancelUpdate();
        relireLigne(row, rowid);
    }
}

void Recordset::relireLigne(int row, int64_t rowid)
{
    // Reads the row back so that defaults, the new counter and the stored forms show.
    QVector<QVariant> values(m_description->colonnesStockees);
    // Values already known are copied first because the SELECT below rereads only the base table's
    // columns; those of joined tables would otherwise become Null.
    if (!m_changedRows.contains(row)) {
        for (int i = 0; i < m_description->colonnesStockees; ++i)
            values[i] = valeurStockee(row, i);
    } else {
        values = m_changedRows.value(row);
    }
    QStringList names;
    std::vector<int> positions;
    for (int i = 0; i < FieldCount(); ++i) {
        if (m_description->colonnes[size_t(i)].originTable.compare(m_baseTable, Qt::CaseInsensitive) == 0) {
            names.append(entreGuillemets(m_description->colonnes[size_t(i)].originName));
            positions.push_back(i);
        }
    }
    // This also keeps the column list from being empty when no visible column comes from the base
    // table.
    names.append(QStringLiteral("rowid"));
    std::unique_ptr<InstructionSqlite> select = m_connexion->Prendre(
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(names.join(QStringLiteral(", ")), entreGuillemets(m_baseTable)));
    select->Lier(1, QVariant(qlonglong(rowid)));
    if (select->Avancer()) {
        for (size_t k = 0; k < positions.size(); ++k)
            values[positions[k]] = valeurInstruction(select->Handle(), int(k), m_description->colonnes[size_t(positions[k])].type);
    }
    m_connexion->Rendre(std::move(select));
    // The hidden column is not in positions, so it is set by hand; the next UPDATE or DELETE of
    // this row reads it there.
    values[m_description->colonneRowid] = QVariant(qlonglong(rowid));
    m_changedRows.insert(row, values);
}

void Recordset::Delete()
{
    exigerModifiable();
    const int row = ligneCourante();
    // A pending edit is dropped here, where a move would have saved it.
    CancelUpdate();
    const int64_t rowid = valeurStockee(row, m_description->colonneRowid).toLongLong();
    m_connexion->AvantEcriture();
    std::unique_ptr<InstructionSqlite> remove =
        m_connexion->Prendre(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(entreGuillemets(m_baseTable)));
    remove->Lier(1, QVariant(qlonglong(rowid)));
    remove->Avancer();
    m_connexion->Rendre(std::move(remove));
    // The row keeps its place and stays the position, so reading a field now raises the "no
    // current record" error until a move. Of rows 0, 1 and 2 with 1 deleted, MoveNext goes on to
    // 2.
    m_deleted[size_t(m_position)] = true;
    --m_liveRows;
}

// ---- Searching

bool Recordset::Find(const QString& criterion, int skipRecords)
{
    if (!m_open)
        throw nonOuvert();
    // The criterion and its column are checked before the edit is saved or rows are read, so a
    // wrong text changes nothing.
    const Critere critere = lireCritere(criterion);
    const int column = colonneOuErreur(critere.colonne);
    const QString& op = critere.operateur;
    const auto kind = critere.genre;
    const QVariant& wanted = critere.valeur;

    enregistrerEdition();
    exigerStockee();
    // From position 2, skipRecords 0 tests row 2 itself and 1 starts at row 3, which is how a
    // search goes on to the next match.
    int p = std::max(0, m_position) + skipRecords;
    for (; p < m_rowCount; ++p) {
        if (m_deleted[size_t(p)])
            continue;
        const QVariant v = valeurStockee(p, column);
        // Null matches no criterion, not even "<>".
        if (Basic::IsNull(v))
            continue;
        int comparison = 0;
        if (op == QLatin1String("LIKE")) {
            QString pattern = wanted.toString();
            // Access wildcards become the ones passed to Semblable: "ab*" is tried as "ab%".
            pattern.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('_'));
            if (TexteAccess::Semblable(Basic::CStr(v), pattern))
                break;
            continue;
        }
        if (kind == Critere::Texte)
            comparison = TexteAccess::Comparer(Basic::CStr(v), wanted.toString());
        else if (kind == Critere::Date)
            comparison = v.toDateTime() < wanted.toDateTime() ? -1 : (v.toDateTime() > wanted.toDateTime() ? 1 : 0);
        else {
            double a = 0;
            try {
                // A value that cannot be read as a number does not match a numeric criterion; its
                // row is passed over.
                a = Basic::CDbl(v);
            } catch (const Erreur&) {
                continue;
            }
            const double b = wanted.toDouble();
            comparison = a < b ? -1 : (a > b ? 1 : 0);
        }
        const bool match = (op == QLatin1String("=") && comparison == 0) || (op == QLatin1String("<>") && comparison != 0)
                           || (op == QLatin1String("<") && comparison < 0) || (op == QLatin1String(">") && comparison > 0)
                           || (op == QLatin1String("<=") && comparison <= 0) || (op == QLatin1String(">=") && comparison >= 0);
        if (match)
            break;
    }
    // Without a match p has run past the last row, and the set is left there, not on the row it
    // started from.
    m_position = p;
    return p < m_rowCount;
}

QString Recordset::Texte(QAnyStringView name, const QString& defaut) const
{
    const QVariant valeur = Field(name);
    // The default replaces Null only; a missing column still raises through Field.
    return Basic::IsNull(valeur) ? defaut : Basic::CStr(valeur);
}

int32_t Recordset::Entier(QAnyStringView name, int32_t defaut) const
{
    const QVariant valeur = Field(name);
    return Basic::IsNull(valeur) ? defaut : Basic::CLng(valeur);
}

bool Recordset::OuiNon(QAnyStringView name, bool defaut) const
{
    const QVariant valeur = Field(name);
    return Basic::IsNull(valeur) ? defaut : Basic::CBool(valeur);
}
