/*
 * Checks the translation of Access SQL into SQLite SQL at two levels. The first tests use a
 * translator without a schema and compare its output text, or its error, with tables of expected
 * pairs. The others build a small SQLite database for each test, let the translator read table and
 * column facts from it, and compare either the translated text or the rows that the translated
 * statements return. The custom functions and collation must be registered on the connection
 * before the tables are created, and the translator must be released before the schema it points
 * to.
 */
#include "platform/base/Erreur.h"
#include "platform/db/sql/FonctionsAccess.h"
#include "platform/db/SchemaInfo.h"
#include "platform/db/sql/TraducteurSql.h"
#include "tests/support/ImpressionQt.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

// Gives a std::string so that a failed comparison prints the SQL as plain text. The database
// fixture has a member of the same name, which reaches this one through "::".
std::string traduire(const TraducteurSql& traducteur, const char* sql)
{
    return traducteur.Traduire(QString::fromUtf8(sql)).toStdString();
}

// An input and what is expected from it. The error test reuses the second field for the expected
// message instead of SQL.
struct Traduction {
    const char* access;
    const char* sqlite;
};

// ---------------------------------------------------------------------------------------------
// Rules that need no schema

TEST(TraducteurSql, StringsAndNames)
{
    // Without a schema no column is known to be yes/no, so none of the cases here can depend on
    // column types.
    const TraducteurSql traducteur;
    // Bracketed names come out in double quotes, with an inner double quote doubled. Bare Case and
    // Table are reserved words in SQLite, so they are quoted where they stand for a table, before
    // a dot too, and "case" or "CASE" both become "Case". Other bare names keep their spelling.
    const Traduction cas[] = {
        {"SELECT * FROM Page WHERE NomPage = \"l'été\"", "SELECT * FROM Page WHERE NomPage = 'l''été'"},
        {"SELECT 'a''b', \"dit \"\"oui\"\"\"", "SELECT 'a''b', 'dit \"oui\"'"},
        // Text inside strings is never touched: no keyword, wildcard, date or & rule applies.
        {"SELECT 'True & Case #1/2/2006# *?' FROM T", "SELECT 'True & Case #1/2/2006# *?' FROM T"},
        {"SELECT [Nom de page], [Case].[NumLigne] FROM [Case]", "SELECT \"Nom de page\", \"Case\".\"NumLigne\" FROM \"Case\""},
        {"SELECT [a\"b] FROM T", "SELECT \"a\"\"b\" FROM T"},
        {"select * from case where Case.NumLigne = 3", "select * from \"Case\" where \"Case\".NumLigne = 3"},
        {"UPDATE CASE SET TexteCase = 'x'", "UPDATE \"Case\" SET TexteCase = 'x'"},
        {"DELETE FROM Case WHERE NumCase = 1", "DELETE FROM \"Case\" WHERE NumCase = 1"},
        {"SELECT * FROM Table WHERE Table.Nom = 'a'", "SELECT * FROM \"Table\" WHERE \"Table\".Nom = 'a'"},
        {"CREATE TABLE Table (Nom TEXT)", "CREATE TABLE \"Table\" (Nom TEXT)"},
        {"DROP TABLE Case", "DROP TABLE \"Case\""},
        {"SELECT * FROM Page WHERE NumPage = ? AND NomPage LIKE ?", "SELECT * FROM Page WHERE NumPage = ? AND NomPage LIKE ?"},
    };
    for (const Traduction& c : cas)
        EXPECT_EQ(traduire(traducteur, c.access), c.sqlite) << c.access;
}

TEST(TraducteurSql, LiteralsAndOperators)
{
    const TraducteurSql traducteur;
    // Each slash gains "* 1.0" because SQLite divides two integers as integers: 2 / 4 would give 0
    // and not 0.5. The blank in "x- -1" matters as well, since "x--1" would start a comment. In
    // dates the month comes first, so 1/2/2006 is 2 January, but 31/12/2006 is read day first
    // because 31 cannot be a month. A time alone falls on 1899-12-30. A chain of & becomes one
    // acc_concat call, and COLLATE ACCESS follows it because a function result carries no
    // collation of its own in SQLite.
    const Traduction cas[] = {
        {"SELECT * FROM T WHERE Visible = True OR Actif = false", "SELECT * FROM T WHERE Visible = -1 OR Actif = 0"},
        {"SELECT 7 Mod 3", "SELECT 7 % 3"},
        {"SELECT a / 4, (a + 1)/b FROM T", "SELECT a * 1.0 / 4, (a + 1)* 1.0 /b FROM T"},
        {"SELECT x-True FROM T", "SELECT x- -1 FROM T"},
        {"SELECT @@IDENTITY", "SELECT last_insert_rowid()"},
        {"SELECT DISTINCTROW NomPage FROM Page", "SELECT DISTINCT NomPage FROM Page"},
        {"SELECT * FROM T WHERE d >= #12/31/2006# AND d < #2007-01-15 10:30#",
         "SELECT * FROM T WHERE d >= '2006-12-31 00:00:00' AND d < '2007-01-15 10:30:00'"},
        {"SELECT #31/12/2006#, #1/2/2006 2:05:09 PM#, #12:00 AM#, #10:30#",
         "SELECT '2006-12-31 00:00:00', '2006-01-02 14:05:09', '1899-12-30 00:00:00', '1899-12-30 10:30:00'"},
        // & reads Null as an empty text and binds looser than arithmetic.
        {"SELECT Nom & ' ' & Prenom AS NomComplet FROM T", "SELECT acc_concat(Nom, ' ', Prenom) COLLATE ACCESS AS NomComplet FROM T"},
        {"SELECT 'n° ' & 1 + 2, x FROM T", "SELECT acc_concat('n° ', 1 + 2) COLLATE ACCESS, x FROM T"},
        {"SELECT * FROM T WHERE a = 'x' & Left(b, 2) & [c] ORDER BY a",
         "SELECT * FROM T WHERE a = acc_concat('x', acc_left(b, 2) COLLATE ACCESS, \"c\") COLLATE ACCESS ORDER BY a"},
        {"SELECT Mid(a & b, 2) FROM T", "SELECT acc_mid(acc_concat(a, b) COLLATE ACCESS, 2) COLLATE ACCESS FROM T"},
    };
    for (const Traduction& c : cas)
        EXPECT_EQ(traduire(traducteur, c.access), c.sqlite) << c.access;
}

TEST(TraducteurSql, TopDeleteStarAndLikePatterns)
{
    const TraducteurSql traducteur;
    // TOP n leaves the head of its SELECT and returns as LIMIT n at the end of that same SELECT,
    // before a closing parenthesis or a final semicolon. Wildcards change only in the pattern of a
    // LIKE: '*' becomes '%' and '?' becomes '_', also in the literals of a pattern built with &,
    // while a literal compared with = or passed as another argument of IIf stays as written. A '%'
    // already in the pattern passes through, so '50%*' gives '50%%'.
    const Traduction cas[] = {
        {"SELECT TOP 5 * FROM Page ORDER BY NumPage DESC", "SELECT * FROM Page ORDER BY NumPage DESC LIMIT 5"},
        {"SELECT DISTINCT TOP 2 NomPage FROM Page;  ", "SELECT DISTINCT NomPage FROM Page LIMIT 2;  "},
        {"SELECT * FROM Page WHERE NumPage IN (SELECT TOP 1 NumPage FROM Page ORDER BY NumPage) ORDER BY NumPage",
         "SELECT * FROM Page WHERE NumPage IN (SELECT NumPage FROM Page ORDER BY NumPage LIMIT 1) ORDER BY NumPage"},
        {"SELECT TOP 1 a & b FROM T ORDER BY a & b", "SELECT acc_concat(a, b) COLLATE ACCESS FROM T ORDER BY acc_concat(a, b) COLLATE ACCESS LIMIT 1"},
        {"delete * from Page where NumPage = 3", "delete from Page where NumPage = 3"},
        {"DELETE Page.* FROM Page", "DELETE FROM Page"},
        {"DELETE [Case].* FROM [Case] WHERE NumLigne = 2", "DELETE FROM \"Case\" WHERE NumLigne = 2"},
        {"SELECT * FROM Page WHERE NomPage Like 'A*' AND Code LIKE \"?b*\"",
         "SELECT * FROM Page WHERE NomPage Like 'A%' AND Code LIKE '_b%'"},
        {"SELECT '*?' FROM T WHERE a = '*' AND b NOT LIKE 'x*' OR c = '?'",
         "SELECT '*?' FROM T WHERE a = '*' AND b NOT LIKE 'x%' OR c = '?'"},
        {"SELECT * FROM T WHERE Nom Like '*' & [x] & '*'", "SELECT * FROM T WHERE Nom Like acc_concat('%', \"x\", '%') COLLATE ACCESS"},
        {"SELECT IIf(Nom Like 'a*', 'x*', 'y') FROM T", "SELECT acc_iif(Nom Like 'a%', 'x*', 'y') COLLATE ACCESS FROM T"},
        {"SELECT * FROM T WHERE (a LIKE '50%*') AND b = '*'", "SELECT * FROM T WHERE (a LIKE '50%%') AND b = '*'"},
    };
    for (const Traduction& c : cas)
        EXPECT_EQ(traduire(traducteur, c.access), c.sqlite) << c.access;
}

TEST(TraducteurSql, AccessFunctionsAreCalledUnderTheirRegisteredNames)
{
    const TraducteurSql traducteur;
    // A known name is renamed when it is called, that is, followed by a parenthesis, even after a
    // blank as in "Trim (d)". This keeps LEFT JOIN and the bare Date argument out. The parenthesis
    // alone is not enough: "T.Left(x)" is qualified and "INSERT INTO Date (a)" names a table, so
    // both stay. Functions that can return text get COLLATE ACCESS after the call; those giving
    // numbers or dates, such as acc_instr, acc_val or acc_now, do not.
    const Traduction cas[] = {
        {"SELECT Left$(NomPage, 2), mid(NomPage, 2, 3), UCase$(x), IIf(a > 1, 'o', 'n'), Format(d, \"yyyy\") FROM Page",
         "SELECT acc_left(NomPage, 2) COLLATE ACCESS, acc_mid(NomPage, 2, 3) COLLATE ACCESS, acc_ucase(x) COLLATE ACCESS, "
         "acc_iif(a > 1, 'o', 'n') COLLATE ACCESS, acc_format(d, 'yyyy') COLLATE ACCESS FROM Page"},
        {"SELECT Nz(a, 0), InStr(1, a, 'x'), Val(b), CLng(c), Trim (d), Date(), Now() FROM T",
         "SELECT acc_nz(a, 0) COLLATE ACCESS, acc_instr(1, a, 'x'), acc_val(b), acc_clng(c), acc_trim (d) COLLATE ACCESS, "
         "acc_date(), acc_now() FROM T"},
        {"SELECT DateAdd('d', 1, Date), DateDiff('d', a, b), Replace(a, 'x', 'y') FROM T",
         "SELECT acc_dateadd('d', 1, Date), acc_datediff('d', a, b), acc_replace(a, 'x', 'y') COLLATE ACCESS FROM T"},
        // Other calls, and names that only look like functions, are left alone.
        {"SELECT Count(*), Max(NumPage), Sum(x), Coalesce(a, b), price$ FROM Page",
         "SELECT Count(*), Max(NumPage), Sum(x), Coalesce(a, b), price$ FROM Page"},
        {"SELECT * FROM a LEFT JOIN b ON a.x = b.x", "SELECT * FROM a LEFT JOIN b ON a.x = b.x"},
        {"SELECT T.Left(x) FROM T", "SELECT T.Left(x) FROM T"},
        {"INSERT INTO Date (a) VALUES (1)", "INSERT INTO Date (a) VALUES (1)"},
    };
    for (const Traduction& c : cas)
        EXPECT_EQ(traduire(traducteur, c.access), c.sqlite) << c.access;
}

TEST(TraducteurSql, UnterminatedLiteralsRaiseError3075)
{
    const TraducteurSql traducteur;
    // The second field holds the full message here. For an unterminated literal the quoted
    // fragment runs from its opening mark to the end of the statement; for an invalid date it is
    // just the literal. In the second case the doubled quote counts as an escaped quote, so the
    // string swallows " FROM T" and never closes. The marks « and » are padded with no-break
    // spaces, which an ordinary blank would not match.
    const Traduction cas[] = {
        {"SELECT * FROM T WHERE a = 'abc", "Erreur de syntaxe dans l'expression : chaîne non terminée dans «\u00a0'abc\u00a0»."},
        {"SELECT \"abc\"\" FROM T", "Erreur de syntaxe dans l'expression : chaîne non terminée dans «\u00a0\"abc\"\" FROM T\u00a0»."},
        {"SELECT [Nom FROM T", "Erreur de syntaxe dans l'expression : crochet non fermé dans «\u00a0[Nom FROM T\u00a0»."},
        {"SELECT * FROM T WHERE d > #12/31/2006", "Erreur de syntaxe dans l'expression : date non terminée dans «\u00a0#12/31/2006\u00a0»."},
        {"SELECT #13/13/2006#", "Erreur de syntaxe dans l'expression : date non valide dans «\u00a0#13/13/2006#\u00a0»."},
        {"SELECT #demain#", "Erreur de syntaxe dans l'expression : date non valide dans «\u00a0#demain#\u00a0»."},
    };
    for (const Traduction& c : cas) {
        try {
            traducteur.Traduire(QString::fromUtf8(c.access));
            // Reached only when no exception was thrown; without it a statement accepted by
            // mistake would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.access;
        } catch (const Erreur& e) {
            EXPECT_EQ(e.Number(), 3075) << c.access;
            EXPECT_EQ(e.Description().toStdString(), c.sqlite) << c.access;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// A real database

// What the translator needs to know, read from SQLite itself: a column declared BOOLEAN is a
// yes/no column.
class SchemaSqlite : public SchemaInfo
{
public:
    // Borrows the connection: the object neither opens nor closes it, so it must not be used after
    // the connection is closed.
    explicit SchemaSqlite(sqlite3* db) : m_db(db) {}

    // NOCASE lets "case" or "CASE" find the table "Case". The filter on type leaves views and
    // indexes out of the answer.
    bool EstTable(const QString& table) const override
    {
        sqlite3_stmt* requete = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                           -1, &requete, nullptr);
        const QByteArray nom = table.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes, so the statement does not
        // depend on the lifetime of the local buffer.
        sqlite3_bind_text(requete, 1, nom.constData(), int(nom.size()), SQLITE_TRANSIENT);
        const bool existe = sqlite3_step(requete) == SQLITE_ROW;
        sqlite3_finalize(requete);
        return existe;
    }

    QStringList Colonnes(const QString& table) const override
    {
        QStringList noms;
        for (const auto& colonne : colonnes(table))
            noms << colonne.first;
        return noms;
    }

    // The declared type decides, not the stored values: SQLite has no boolean storage and keeps -1
    // and 0 as integers. A column that is not found, or a table without columns to list, gives
    // false.
    bool EstOuiNon(const QString& table, const QString& colonne) const override
    {
        for (const auto& c : colonnes(table))
            if (c.first.compare(colonne, Qt::CaseInsensitive) == 0)
                return c.second.compare(QLatin1String("BOOLEAN"), Qt::CaseInsensitive) == 0;
        return false;
    }

private:
    // Pairs of column name and declared type, in table order, which matters for an INSERT without
    // a column list. The schema is read again on each call, so it follows tables created or
    // altered meanwhile. An unknown table yields no rows and so an empty list.
    std::vector<std::pair<QString, QString>> colonnes(const QString& table) const
    {
        std::vector<std::pair<QString, QString>> resultat;
        sqlite3_stmt* requete = nullptr;
        const QByteArray sql = QStringLiteral("PRAGMA table_info(\"%1\")").arg(table).toUtf8();
        sqlite3_prepare_v2(m_db, sql.constData(), -1, &requete, nullptr);
        // Columns 1 and 2 of table_info are the name and the declared type. Both are converted to
        // QString at once, since SQLite's text pointers do not survive the next step.
        while (sqlite3_step(requete) == SQLITE_ROW)
            resultat.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(requete, 1))),
                                  QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(requete, 2))));
        sqlite3_finalize(requete);
        return resultat;
    }

    // Not owned; the fixture closes it.
    sqlite3* m_db;
};

// GoogleTest builds a new fixture for each test, so each one starts from a fresh directory and the
// rows inserted below, and tests that delete or update cannot disturb the others.
class TraducteurSqlBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        // SQLite does not look at the extension, so the .mdb name still holds an SQLite database.
        // sqlite3_open expects its path in UTF-8.
        const QByteArray chemin = m_dossier.filePath(QStringLiteral("VezuzIde.mdb")).toUtf8();
        ASSERT_EQ(sqlite3_open(chemin.constData(), &m_db), SQLITE_OK);
        // Comes before the script: the tables declare COLLATE ACCESS, and SQLite refuses to create
        // a column whose collation is unknown to the connection.
        FonctionsAccess::Enregistrer(m_db);
        m_schema = std::make_unique<SchemaSqlite>(m_db);
        // The translator gets a raw pointer, so m_schema must outlive it.
        m_traducteur = std::make_unique<TraducteurSql>(m_schema.get());
        // Written directly in SQLite's dialect, so the starting data does not depend on the
        // translator under test. Yes/no columns hold -1 or 0 as Access does. The page names mix
        // case and accents on purpose: 'été' and 'ÉTÉ' differ only in case, and page 8 has a NULL
        // name. Expected rows in the tests below are worked out from these values, so changing one
        // means checking them all.
        executerSqlite(R"(
            CREATE TABLE "Page" ("NumPage" INTEGER PRIMARY KEY AUTOINCREMENT, "NomPage" VARCHAR(50) COLLATE ACCESS,
                                 "VisibleMenuPage" BOOLEAN, "Ordre" SMALLINT, "DateCreation" DATETIME);
            CREATE TABLE "Ligne" ("NumLigne" INTEGER PRIMARY KEY AUTOINCREMENT, "NumPage" INTEGER, "Actif" BOOLEAN);
            CREATE TABLE "Case" ("NumCase" INTEGER PRIMARY KEY AUTOINCREMENT, "NumLigne" INTEGER,
                                 "TexteCase" LONGTEXT COLLATE ACCESS, "Visible" BOOLEAN);
            CREATE TABLE "Table" ("NumTable" INTEGER PRIMARY KEY AUTOINCREMENT, "Nom" VARCHAR(50) COLLATE ACCESS);
            INSERT INTO "Page" VALUES (1, 'Accueil', -1, 1, '2006-12-31 00:00:00');
            INSERT INTO "Page" VALUES (2, 'été', 0, 2, '2007-01-15 10:30:00');
            INSERT INTO "Page" VALUES (3, 'ÉTÉ', -1, 3, '2007-02-01 08:00:00');
            INSERT INTO "Page" VALUES (4, 'école', -1, 4, NULL);
            INSERT INTO "Page" VALUES (5, 'Zèbre', 0, 5, NULL);
            INSERT INTO "Page" VALUES (6, 'abri', -1, 6, NULL);
            INSERT INTO "Page" VALUES (7, 'Ébène', 0, 7, NULL);
            INSERT INTO "Page" VALUES (8, NULL, 0, 8, NULL);
            INSERT INTO "Ligne" VALUES (1, 1, -1), (2, 1, 0), (3, 2, -1);
            INSERT INTO "Case" VALUES (1, 1, 'Texte un', -1), (2, 1, NULL, 0), (3, 3, 'trois', -1);
            INSERT INTO "Table" VALUES (1, 'Première');
        )");
    }

    void TearDown() override
    {
        // Released in reverse order of dependency: the translator points to the schema, and the
        // schema to the connection. The temporary directory is a member and goes later still, once
        // the database file is closed.
        m_traducteur.reset();
        m_schema.reset();
        sqlite3_close(m_db);
    }

    void executerSqlite(const char* sql)
    {
        char* message = nullptr;
        // A failed ASSERT returns from this function alone and not from its caller, so code placed
        // after a call would still run. The message is streamed only on failure; on success it is
        // null.
        ASSERT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, &message), SQLITE_OK) << message;
    }

    // The "::" is required: inside the class, this member hides the free function of the same
    // name.
    std::string traduire(const char* access) const { return ::traduire(*m_traducteur, access); }

    // The rows of an Access SQL text run on the database, each row its columns joined by '|'.
    std::vector<std::string> lignes(const char* access)
    {
        // Translation comes first and may throw an Erreur; the result is then prepared and run as
        // SQLite SQL.
        const QByteArray sql = m_traducteur->Traduire(QString::fromUtf8(access)).toUtf8();
        sqlite3_stmt* requete = nullptr;
        std::vector<std::string> resultat;
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &requete, nullptr) != SQLITE_OK) {
            // The empty result returned next would look like success to a test that expects no
            // rows, so the failure is recorded here.
            ADD_FAILURE() << sql.constData() << ": " << sqlite3_errmsg(m_db);
            return resultat;
        }
        int code;
        // Statements that write finish on the first step with SQLITE_DONE and so return an empty
        // list. The last code is kept because the loop also stops on an error.
        while ((code = sqlite3_step(requete)) == SQLITE_ROW) {
            std::string ligne;
            for (int c = 0; c < sqlite3_column_count(requete); ++c) {
                if (c > 0)
                    ligne += '|';
                // SQLite converts numbers to text here, so 0.5 reads "0.5" and -1 reads "-1". A
                // null pointer stands for SQL NULL and is shown as the word NULL.
                const auto* texte = reinterpret_cast<const char*>(sqlite3_column_text(requete, c));
                ligne += texte ? texte : "NULL";
            }
            resultat.push_back(ligne);
        }
        // Tells a normal end from an execution error, which would otherwise pass for a shorter
        // result.
        if (code != SQLITE_DONE)
            ADD_FAILURE() << sql.constData() << ": " << sqlite3_errmsg(m_db);
        sqlite3_finalize(requete);
        return resultat;
    }

    // An Access statement with its expected rows, in order and in the '|' form that lignes()
    // produces. An empty list means that no row may come back.
    struct Requete {
        const char* access;
        std::vector<std::string> attendu;
    };

    // On a mismatch the message shows both the Access text and its translation, which helps to
    // tell a wrong rewrite from wrong data. The rows are compared in order, so a query returning
    // several needs an ORDER BY.
    void verifier(std::initializer_list<Requete> requetes)
    {
        for (const Requete& r : requetes)
            EXPECT_EQ(lignes(r.access), r.attendu) << r.access << "\n -> " << traduire(r.access);
    }

    QTemporaryDir m_dossier;
    sqlite3* m_db = nullptr;
    std::unique_ptr<SchemaSqlite> m_schema;
    std::unique_ptr<TraducteurSql> m_traducteur;
};

using Lignes = std::vector<std::string>;
// Numbers of the pages whose VisibleMenuPage is -1 in the SetUp script; the list below has those
// at 0. Together they cover the eight pages.
const Lignes PagesVisibles = {"1", "3", "4", "6"};
const Lignes PagesCachees = {"2", "5", "7", "8"};

TEST_F(TraducteurSqlBase, YesNoComparisonsAreRewrittenFromTheSchema)
{
    // True, 1 and -1 all mean yes, so "= 1" becomes "<> 0" and "<> True" becomes "= 0", with the
    // operands in either order. The column is looked up in the tables of the statement: Page has
    // no Actif, so "Page.Actif = 1" stays while "Ligne.Actif = 1" changes. In SET and VALUES the
    // equals sign or position means storing, so a plain 1 becomes -1. Without a column list,
    // position decides: in (10, 1, True) only the third value falls on Actif. A computed value
    // such as the IIf is left as it is.
    const Traduction cas[] = {
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage = True", "SELECT NumPage FROM Page WHERE VisibleMenuPage <> 0"},
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage = 1", "SELECT NumPage FROM Page WHERE VisibleMenuPage <> 0"},
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage=-1", "SELECT NumPage FROM Page WHERE VisibleMenuPage <> 0"},
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage = False", "SELECT NumPage FROM Page WHERE VisibleMenuPage = 0"},
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage <> True", "SELECT NumPage FROM Page WHERE VisibleMenuPage = 0"},
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage <> 0", "SELECT NumPage FROM Page WHERE VisibleMenuPage <> 0"},
        {"SELECT NumPage FROM Page WHERE (1 = [VisibleMenuPage])", "SELECT NumPage FROM Page WHERE (\"VisibleMenuPage\" <> 0)"},
        {"SELECT p.NumPage FROM Page AS p WHERE p.VisibleMenuPage = 1 AND Ordre = 1",
         "SELECT p.NumPage FROM Page AS p WHERE p.VisibleMenuPage <> 0 AND Ordre = 1"},
        {"SELECT NumCase FROM Case WHERE Case.Visible = True", "SELECT NumCase FROM \"Case\" WHERE \"Case\".Visible <> 0"},
        {"SELECT IIf(VisibleMenuPage = 1, 'o', 'n') FROM Page", "SELECT acc_iif(VisibleMenuPage <> 0, 'o', 'n') COLLATE ACCESS FROM Page"},
        // Not a whole comparison with a truth value, or not a yes/no column of the statement's tables.
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage = 1 + Ordre", "SELECT NumPage FROM Page WHERE VisibleMenuPage = 1 + Ordre"},
        {"SELECT NumPage FROM Page WHERE Ordre + VisibleMenuPage = 1", "SELECT NumPage FROM Page WHERE Ordre + VisibleMenuPage = 1"},
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage = 10", "SELECT NumPage FROM Page WHERE VisibleMenuPage = 10"},
        {"SELECT NumLigne FROM Ligne WHERE VisibleMenuPage = 1", "SELECT NumLigne FROM Ligne WHERE VisibleMenuPage = 1"},
        {"SELECT * FROM Page, Ligne WHERE Page.Actif = 1 AND Ligne.Actif = 1",
         "SELECT * FROM Page, Ligne WHERE Page.Actif = 1 AND Ligne.Actif <> 0"},
        // Assignments and inserted values.
        {"UPDATE Page SET VisibleMenuPage = 1, Ordre = 1 WHERE NumPage = 2",
         "UPDATE Page SET VisibleMenuPage = -1, Ordre = 1 WHERE NumPage = 2"},
        {"UPDATE Page SET VisibleMenuPage = IIf(Ordre = 1, 1, 0) WHERE VisibleMenuPage = 1",
         "UPDATE Page SET VisibleMenuPage = acc_iif(Ordre = 1, 1, 0) COLLATE ACCESS WHERE VisibleMenuPage <> 0"},
        {"INSERT INTO Page (NomPage, VisibleMenuPage, Ordre) VALUES ('x', 1, 1)",
         "INSERT INTO Page (NomPage, VisibleMenuPage, Ordre) VALUES ('x', -1, 1)"},
        {"INSERT INTO Ligne VALUES (10, 1, True)", "INSERT INTO Ligne VALUES (10, 1, -1)"},
        {"INSERT INTO [Case] (NumLigne, Visible) VALUES (1, 1), (2, 0)",
         "INSERT INTO \"Case\" (NumLigne, Visible) VALUES (1, -1), (2, 0)"},
        // A table definition keeps its constraints as written.
        {"CREATE TABLE X (b BOOLEAN CHECK (b = -1 OR b = 0))", "CREATE TABLE X (b BOOLEAN CHECK (b = -1 OR b = 0))"},
    };
    for (const Traduction& c : cas)
        EXPECT_EQ(traduire(c.access), c.sqlite) << c.access;
}

TEST_F(TraducteurSqlBase, YesNoColumnsStoredMinusOneMatchTrueMinusOneAndOne)
{
    verifier({
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage = True ORDER BY NumPage", PagesVisibles},
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage = -1 ORDER BY NumPage", PagesVisibles},
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage = 1 ORDER BY NumPage", PagesVisibles},
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage ORDER BY NumPage", PagesVisibles},
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage = False ORDER BY NumPage", PagesCachees},
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage = 0 ORDER BY NumPage", PagesCachees},
        {"SELECT NumPage FROM Page WHERE VisibleMenuPage <> True ORDER BY NumPage", PagesCachees},
        {"SELECT NumPage FROM Page WHERE Not VisibleMenuPage = 1 ORDER BY NumPage", PagesCachees},
        {"SELECT Page.NumPage, Ligne.NumLigne FROM Page INNER JOIN Ligne ON Page.NumPage = Ligne.NumPage "
         "AND Ligne.Actif = 1 ORDER BY Ligne.NumLigne",
         {"1|1", "2|3"}},
        {"SELECT NumPage, IIf(VisibleMenuPage = 1, 'oui', 'non') FROM Page WHERE NumPage < 3 ORDER BY NumPage",
         {"1|oui", "2|non"}},
        {"SELECT Count(*) FROM Page GROUP BY VisibleMenuPage HAVING VisibleMenuPage = 1", {"4"}},
    });
}

TEST_F(TraducteurSqlBase, UpdateAndInsertStoreMinusOne)
{
    // Covers the ways a yes can be written: 1 and True in SET, 1 in VALUES with a column list, and
    // 1 by position without one. The last statement checks that 0 is stored unchanged.
    for (const char* sql : {"UPDATE Page SET VisibleMenuPage = 1 WHERE NumPage = 2",
                            "UPDATE Page SET VisibleMenuPage = True WHERE NumPage = 5",
                            "INSERT INTO Page (NumPage, NomPage, VisibleMenuPage) VALUES (9, 'neuf', 1)",
                            "INSERT INTO Ligne VALUES (10, 9, 1)",
                            "UPDATE Page SET VisibleMenuPage = 0 WHERE NumPage = 1"}) {
        // Empty is the normal result of a write; errors are reported inside lignes() itself.
        EXPECT_TRUE(lignes(sql).empty());
    }
    // Selecting the raw column, without a condition on it, shows what was stored. A comparison
    // would not, as its rewritten form accepts both 1 and -1.
    verifier({
        {"SELECT NumPage, VisibleMenuPage FROM Page WHERE NumPage IN (1, 2, 5, 9) ORDER BY NumPage",
         {"1|0", "2|-1", "5|-1", "9|-1"}},
        {"SELECT Actif FROM Ligne WHERE NumLigne = 10", {"-1"}},
    });
}

TEST_F(TraducteurSqlBase, TextComparesWithoutRegardToCaseButWithAccents)
{
    // 'été' and 'ÉTÉ' are equal under the ACCESS collation, but 'ete' matches neither. Sorting
    // still places accented letters beside their base letter: Ébène comes before école because b
    // precedes c, and both lie between 'E' and 'F'. Equal names tie, so NumPage is the second sort
    // key that fixes their order. DISTINCT merges the two into one row.
    verifier({
        {"SELECT NumPage FROM Page WHERE NomPage = 'ÉTÉ' ORDER BY NumPage", {"2", "3"}},
        {"SELECT NumPage FROM Page WHERE NomPage = 'Été' ORDER BY NumPage", {"2", "3"}},
        {"SELECT NumPage FROM Page WHERE NomPage = 'ete' ORDER BY NumPage", {}},
        {"SELECT NumPage FROM Page WHERE NomPage IN ('ZÈBRE', 'École') ORDER BY NumPage", {"4", "5"}},
        {"SELECT NumPage FROM Page WHERE NomPage IN ('ZEBRE', 'Ecole') ORDER BY NumPage", {}},
        {"SELECT NomPage FROM Page WHERE NomPage Is Not Null ORDER BY NomPage, NumPage",
         {"abri", "Accueil", "Ébène", "école", "été", "ÉTÉ", "Zèbre"}},
        {"SELECT NomPage FROM Page WHERE NomPage > 'E' AND NomPage < 'F' ORDER BY NomPage DESC, NumPage",
         {"été", "ÉTÉ", "école", "Ébène"}},
        {"SELECT DISTINCT NomPage FROM Page WHERE NomPage Like 'ÉTÉ' ORDER BY NomPage", {"été"}},
        {"SELECT NumCase FROM Case WHERE TexteCase = 'TEXTE UN'", {"1"}},
    });
}

TEST_F(TraducteurSqlBase, LikeWildcardsOfAccess)
{
    // LIKE ignores case for accented letters too, yet keeps É apart from E. "Not Like 'É*'"
    // returns pages 1, 5 and 6 without page 8, because a NULL name makes the condition NULL and
    // not true. '?t?' needs exactly three characters, which fits pages 2 and 3.
    verifier({
        {"SELECT NumPage FROM Page WHERE NomPage Like 'A*' ORDER BY NumPage", {"1", "6"}},
        {"SELECT NumPage FROM Page WHERE NomPage Like \"é*\" ORDER BY NumPage", {"2", "3", "4", "7"}},
        {"SELECT NumPage FROM Page WHERE NomPage Like \"e*\" ORDER BY NumPage", {}},
        {"SELECT NumPage FROM Page WHERE NomPage Like '?t?' ORDER BY NumPage", {"2", "3"}},
        {"SELECT NumPage FROM Page WHERE NomPage Like '*B*' ORDER BY NumPage", {"5", "6", "7"}},
        {"SELECT NumPage FROM Page WHERE NomPage Not Like 'É*' ORDER BY NumPage", {"1", "5", "6"}},
        {"SELECT NumPage FROM Page WHERE NomPage Like 'Z' & '*' ORDER BY NumPage", {"5"}},
        {"SELECT NumPage FROM Page WHERE NomPage Like 'ab%' ORDER BY NumPage", {"6"}},
    });
}

TEST_F(TraducteurSqlBase, CaseAndTableAsTableNames)
{
    // Runs the quoted names against real tables, where a bare Case or Table would be a syntax
    // error in SQLite. Mixed forms such as [Case] in FROM and Case in ON must name the same table.
    verifier({
        {"Select * from Case where NumLigne = 1 ORDER BY NumCase", {"1|1|Texte un|-1", "2|1|NULL|0"}},
        {"SELECT Case.NumCase FROM Case WHERE Case.Visible = 1 ORDER BY Case.NumCase", {"1", "3"}},
        {"Select count(numCase) as cpte from Case where NumLigne = 1", {"2"}},
        {"SELECT [Case].NumCase FROM [Case] INNER JOIN Ligne ON Case.NumLigne = Ligne.NumLigne WHERE Ligne.Actif = True "
         "ORDER BY 1",
         {"1", "2", "3"}},
        {"SELECT Nom FROM Table WHERE Table.NumTable = 1", {"Première"}},
    });
    // The upper-case spelling must reach the same table; the query after it proves that the row
    // was changed.
    EXPECT_TRUE(lignes("UPDATE CASE SET TexteCase = 'deux' WHERE NumCase = 2").empty());
    verifier({{"SELECT TexteCase FROM Case WHERE NumCase = 2", {"deux"}}});
}

TEST_F(TraducteurSqlBase, DeleteStar)
{
    // Of the three cases only number 2 has Visible at 0, so 1 and 3 remain.
    EXPECT_TRUE(lignes("delete * from Case where Visible = False").empty());
    verifier({{"SELECT NumCase FROM Case ORDER BY NumCase", {"1", "3"}}});
    EXPECT_TRUE(lignes("DELETE Ligne.* FROM Ligne WHERE NumPage = 1").empty());
    verifier({{"SELECT NumLigne FROM Ligne", {"3"}}});
}

TEST_F(TraducteurSqlBase, TopBecomesLimitOfItsOwnSelect)
{
    // The subquery case shows where the limit lands. Inside, it picks the visible pages 6 and 4,
    // which the outer query sorts as 4 and 6: école, abri. A limit on the outer query would
    // instead keep pages 1 and 3.
    verifier({
        {"SELECT TOP 2 NumPage FROM Page ORDER BY Ordre DESC", {"8", "7"}},
        {"SELECT NomPage FROM Page WHERE NumPage IN (SELECT TOP 2 NumPage FROM Page WHERE VisibleMenuPage = True "
         "ORDER BY NumPage DESC) ORDER BY NumPage",
         {"école", "abri"}},
        {"SELECT TOP 1 NomPage FROM Page WHERE NomPage Like 'é*' ORDER BY NomPage;", {"Ébène"}},
    });
}

TEST_F(TraducteurSqlBase, FunctionsDatesAndConcatenationOnRows)
{
    // Dates are stored as year-first text of fixed width, so comparing them as text follows time
    // order; this is why date literals are translated to the same form. DateAdd takes 2007-02-01
    // back to 2007-01-01, which leaves pages 2 and 3 after it. Count with Now() gives 3 because
    // rows with a NULL date fail the condition. InStr finds 'BR' in Zèbre and abri, so it ignores
    // case here, and UCase also raises è to È.
    verifier({
        {"SELECT IIf(VisibleMenuPage, 'oui', 'non'), Mid(NomPage, 2, 3), Left$(NomPage, 2), Nz(NomPage, '(vide)') "
         "FROM Page WHERE NumPage IN (1, 8) ORDER BY NumPage",
         {"oui|ccu|Ac|Accueil", "non|NULL|NULL|(vide)"}},
        // & keeps the other operands when one is Null; + of SQLite would not be asked for.
        {"SELECT NumPage & ': ' & NomPage FROM Page WHERE NumPage IN (1, 8) ORDER BY NumPage", {"1: Accueil", "8: "}},
        {"SELECT Format(DateCreation, 'dd/mm/yyyy'), Year(DateCreation) FROM Page WHERE NumPage = 2", {"15/01/2007|2007"}},
        {"SELECT NumPage FROM Page WHERE DateCreation >= #12/31/2006# AND DateCreation < #1/15/2007 10:31# ORDER BY 1",
         {"1", "2"}},
        {"SELECT NumPage FROM Page WHERE DateCreation = #2006-12-31#", {"1"}},
        {"SELECT NumPage FROM Page WHERE DateCreation > DateAdd('m', -1, #2007-02-01#) ORDER BY 1", {"2", "3"}},
        {"SELECT Count(*) FROM Page WHERE DateCreation < Now()", {"3"}},
        // Division gives reals, and CInt rounds them half to even: 2/4 -> 0, 6/4 -> 2, 10/4 -> 2.
        {"SELECT Ordre / 4, CInt(Ordre / 4) FROM Page WHERE NumPage IN (2, 6) ORDER BY NumPage", {"0.5|0", "1.5|2"}},
        {"SELECT CInt((Ordre + 4) / 4) FROM Page WHERE NumPage = 6", {"2"}},
        {"SELECT Ordre Mod 3 FROM Page WHERE NumPage = 5", {"2"}},
        {"SELECT UCase(NomPage) FROM Page WHERE InStr(NomPage, 'BR') > 0 ORDER BY NumPage", {"ZÈBRE", "ABRI"}},
    });
}

TEST_F(TraducteurSqlBase, IdentityAndParameters)
{
    // The script inserted row 1 into Table, so AUTOINCREMENT gives 2 here. The next query must run
    // on the same connection, because last_insert_rowid() is kept per connection.
    EXPECT_TRUE(lignes("INSERT INTO Table (Nom) VALUES ('Deuxième')").empty());
    verifier({{"SELECT @@IDENTITY", {"2"}}});

    // A '?' outside strings is a parameter; inside a string it is text.
    const QByteArray sql =
        m_traducteur->Traduire(QStringLiteral("SELECT NomPage FROM Page WHERE NumPage = ? AND NomPage <> '?'")).toUtf8();
    sqlite3_stmt* requete = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(m_db, sql.constData(), -1, &requete, nullptr), SQLITE_OK);
    // A count of 1 shows that the '?' between quotes was not taken for a parameter.
    EXPECT_EQ(sqlite3_bind_parameter_count(requete), 1);
    // Parameter numbers start at 1 in SQLite, while the column index read below starts at 0. Page
    // 6 is 'abri', which also differs from the text '?'.
    sqlite3_bind_int(requete, 1, 6);
    ASSERT_EQ(sqlite3_step(requete), SQLITE_ROW);
    // The text belongs to the statement, so it is compared before the finalize that releases it.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(requete, 0)), "abri");
    sqlite3_finalize(requete);
}

} // namespace
