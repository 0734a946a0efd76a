// Text comparison on a project database: without regard to case, with regard to accents, on
// columns and on the results of the text functions alike, whatever plan SQLite chooses; and
// indexes of databases made before accents were told apart are rebuilt once at the open.
#include "platform/base/TexteAccess.h"
#include "platform/db/Connexion.h"
#include "tests/support/BaseDeTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// One query and the full list of rows it must give. The lists are compared whole, so the order of
// the rows counts, and a query that gives several rows needs an ORDER BY. A row of several fields
// is written with '|' between them, as in "1|2".
struct Cas {
    const char* sql;
    QStringList attendu;
};

// Runs the cases one after the other. EXPECT rather than ASSERT lets the later cases run after a
// mismatch, and the SQL is printed with it because the cases share this one source line.
void verifier(BaseDeTest& base, std::initializer_list<Cas> cas)
{
    for (const Cas& c : cas)
        EXPECT_EQ(base.Lignes(QString::fromUtf8(c.sql)), c.attendu) << c.sql;
}

// Labels that differ by case only, by accents only, and by both.
class ComparaisonTexte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The place in this list is the NumPage the tests expect: 1 to 3 are "été", 4 and 5 "ete",
        // 6 and 8 "secret", 7 "sécret", 9 to 12 serve the ordering, 13 and 14 differ by case and
        // outer spaces, 15 to 17 by their endings. A name put in the middle would shift the
        // numbers written in the queries; add new ones at the end.
        const char* const noms[] = {"été",    "ÉTÉ",    "Été",   "Ete",         "ete",        "secret",
                                    "sécret", "SECRET", "eau",   "Escalier",    "étage",      "Façade",
                                    "contact", " Contact ", "CATALOGUE d'été", "Catalogue", "catalogué"};
        int numero = 1;
        for (const char* nom : noms)
            m_base.Con().Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage) VALUES (?, ?)"),
                                 {numero++, QString::fromUtf8(nom)});
    }

    // Belongs to the fixture, which GoogleTest builds anew for each test, so the rows one test
    // adds to Categorie or Ligne are not seen by the next.
    BaseDeTest m_base{{QStringLiteral("Page"), QStringLiteral("Categorie"), QStringLiteral("Ligne")}};
};

// Equality, IN and LIKE must follow the same rule. NOT IN ('ete', 'sécret') over pages 1 to 8
// removes 4, 5 and 7; LIKE 'é*' takes 1, 2, 3 and 11 but not "Escalier"; '*catalogu?' takes 16 and
// 17, the '?' standing for e or é, but not 15, which has more text after that letter.
TEST_F(ComparaisonTexte, ColumnsCompareWithoutCaseButWithAccents)
{
    verifier(m_base, {
        {"SELECT NumPage FROM Page WHERE NomPage = 'été' ORDER BY NumPage", {"1", "2", "3"}},
        {"SELECT NumPage FROM Page WHERE NomPage = 'ETE' ORDER BY NumPage", {"4", "5"}},
        {"SELECT NumPage FROM Page WHERE NomPage = 'Secret' ORDER BY NumPage", {"6", "8"}},
        {"SELECT NumPage FROM Page WHERE NomPage = 'SÉCRET' ORDER BY NumPage", {"7"}},
        {"SELECT NumPage FROM Page WHERE NomPage <> 'été' AND NumPage <= 5 ORDER BY NumPage", {"4", "5"}},
        {"SELECT NumPage FROM Page WHERE NomPage IN ('ÉtÉ', 'secret') ORDER BY NumPage", {"1", "2", "3", "6", "8"}},
        {"SELECT NumPage FROM Page WHERE NomPage NOT IN ('ete', 'sécret') AND NumPage <= 8 ORDER BY NumPage",
         {"1", "2", "3", "6", "8"}},
        {"SELECT NumPage FROM Page WHERE NomPage LIKE 'é*' ORDER BY NumPage", {"1", "2", "3", "11"}},
        {"SELECT NumPage FROM Page WHERE NomPage LIKE 'E?E' ORDER BY NumPage", {"4", "5"}},
        {"SELECT NumPage FROM Page WHERE NomPage LIKE 'SEC*' ORDER BY NumPage", {"6", "8"}},
        {"SELECT NumPage FROM Page WHERE NomPage LIKE '*catalogu?' ORDER BY NumPage", {"16", "17"}},
    });
}

// Pages 1 to 8 make four groups in collation order: "ete" with 2 rows, "été" with 3, "secret" with
// 2 and "sécret" with 1, hence the counts 2, 3, 2, 1. In the ordering, "étage" stands between
// "Escalier" and "Façade" because é is placed as an e first; by bytes it would come after the F.
TEST_F(ComparaisonTexte, GroupingDistinctAndOrdering)
{
    verifier(m_base, {
        {"SELECT Count(*) FROM Page WHERE NumPage <= 8 GROUP BY NomPage ORDER BY NomPage", {"2", "3", "2", "1"}},
        {"SELECT Count(*) FROM (SELECT DISTINCT NomPage FROM Page WHERE NumPage <= 8)", {"4"}},
        {"SELECT NomPage FROM Page WHERE NumPage IN (9, 10, 11, 12) ORDER BY NomPage",
         {"eau", "Escalier", "étage", "Façade"}},
        {"SELECT NomPage FROM Page WHERE NumPage IN (9, 10, 11, 12) ORDER BY NomPage DESC",
         {"Façade", "étage", "Escalier", "eau"}},
        // Accents come after the letters: "ete" < "été" < "etre", and without accent first.
        {"SELECT NomPage FROM Page WHERE NumPage IN (1, 5, 6, 7) ORDER BY NomPage", {"ete", "été", "secret", "sécret"}},
    });
}

// SQLite gives a function's result no collation of its own and would compare it byte by byte, so
// these cases fail if the column's collation is lost on the way through a function. Left(NomPage,
// 9) = 'catalogue' keeps 15 and 16 but not 17, whose ninth letter is é. The literal is also tried
// on the left, since the side must not matter. Mid(NomPage, 2) turns "sécret" into "écret", so
// 'ÉCRET' finds page 7 alone.
TEST_F(ComparaisonTexte, TextFunctionResultsCompareLikeColumns)
{
    verifier(m_base, {
        {"SELECT NumPage FROM Page WHERE Left(NomPage, 9) = 'catalogue' ORDER BY NumPage", {"15", "16"}},
        {"SELECT NumPage FROM Page WHERE 'catalogue' = Left$(NomPage, 9) ORDER BY NumPage", {"15", "16"}},
        {"SELECT NumPage FROM Page WHERE UCase(NomPage) = 'contact' ORDER BY NumPage", {"13"}},
        {"SELECT NumPage FROM Page WHERE LCase(NomPage) = 'ÉTÉ' ORDER BY NumPage", {"1", "2", "3"}},
        {"SELECT NumPage FROM Page WHERE LCase(NomPage) <> 'ÉTÉ' AND NumPage <= 5 ORDER BY NumPage", {"4", "5"}},
        {"SELECT NumPage FROM Page WHERE Mid(NomPage, 2) = 'TE' ORDER BY NumPage", {"4", "5"}},
        {"SELECT NumPage FROM Page WHERE Trim(NomPage) = 'CONTACT' ORDER BY NumPage", {"13", "14"}},
        {"SELECT NumPage FROM Page WHERE UCase(NomPage) IN ('écret', 'ETE') ORDER BY NumPage", {"4", "5"}},
        {"SELECT NumPage FROM Page WHERE Mid(NomPage, 2) IN ('ÉCRET', 'tÉ') ORDER BY NumPage", {"1", "2", "3", "7"}},
        {"SELECT NumPage FROM Page WHERE UCase(NomPage) LIKE 'cat*' ORDER BY NumPage", {"15", "16", "17"}},
        {"SELECT NumPage FROM Page WHERE Trim(NomPage) LIKE 'c?ntact' ORDER BY NumPage", {"13", "14"}},
        {"SELECT NumPage FROM Page WHERE NomPage & '' = 'SÉCRET'", {"7"}},
        {"SELECT Count(*) FROM Page WHERE NumPage <= 8 GROUP BY UCase(NomPage) ORDER BY UCase(NomPage)",
         {"2", "3", "2", "1"}},
        {"SELECT Count(*) FROM (SELECT DISTINCT Trim(NomPage) FROM Page WHERE NumPage IN (13, 14))", {"1"}},
        {"SELECT UCase(NomPage) FROM Page WHERE NumPage IN (9, 10, 11, 12) ORDER BY LCase(NomPage)",
         {"EAU", "ESCALIER", "ÉTAGE", "FAÇADE"}},
    });
}

// Two and three tables joined on labels: the same letters whatever their case match, other
// accents do not.
TEST_F(ComparaisonTexte, JoinsOfTwoAndThreeTables)
{
    Connexion& con = m_base.Con();
    // Categories are numbered here by position: 1 "ÉTÉ", 2 "ETE", 3 "Secret", 4 "Façade".
    int numero = 1;
    for (const char* libelle : {"ÉTÉ", "ETE", "Secret", "Façade"})
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (?, ?)"),
                    {numero++, QString::fromUtf8(libelle)});
    for (const char* nom : {"été", "sécret", "FAÇADE"})
        con.Execute(QStringLiteral("INSERT INTO Ligne (nomligne) VALUES (?)"), {QString::fromUtf8(nom)});
    verifier(m_base, {
        {"SELECT Page.NumPage, Categorie.NumCategorie FROM Page INNER JOIN Categorie "
         "ON Page.NomPage = Categorie.Libellecategorie ORDER BY Page.NumPage, Categorie.NumCategorie",
         {"1|1", "2|1", "3|1", "4|2", "5|2", "6|3", "8|3", "12|4"}},
        {"SELECT Page.NumPage, Ligne.numligne FROM Page, Ligne WHERE Ligne.nomligne = Page.NomPage "
         "ORDER BY Page.NumPage",
         {"1|1", "2|1", "3|1", "7|2", "12|3"}},
        {"SELECT Page.NumPage, Categorie.NumCategorie, Ligne.numligne FROM (Page INNER JOIN Categorie "
         "ON Page.NomPage = Categorie.Libellecategorie) INNER JOIN Ligne ON Ligne.nomligne = Categorie.Libellecategorie "
         "ORDER BY Page.NumPage",
         {"1|1|1", "2|1|1", "3|1|1", "12|4|3"}},
        {"SELECT Categorie.NumCategorie FROM Categorie INNER JOIN Page ON UCase(Page.NomPage) = Categorie.Libellecategorie "
         "WHERE Page.NumPage = 5",
         {"2"}},
    });
}

// Texts equal for the collation but of other bytes (a decomposed accent, the Kelvin sign that
// folds to k) join the same way with an automatic index and without one.
TEST_F(ComparaisonTexte, JoinResultsDoNotDependOnThePlan)
{
    Connexion& con = m_base.Con();
    con.BeginTrans();
    // Filler that matches no page, there to make the table large enough for an automatic index to
    // be worth building. Numbers 1001 to 1300 stay clear of categories 1 and 2 below.
    for (int i = 1; i <= 300; ++i)
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (?, ?)"),
                    {1000 + i, QStringLiteral("Rubrique %1").arg(i)});
    con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (1, ?)"),
                {QStringLiteral("e\u0301te\u0301")});
    con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (2, ?)"),
                {QStringLiteral("\u212Aiosque")});
    con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage) VALUES (100, 'kiosque')"));
    con.CommitTrans();
    // The join can find category 1 for pages 1 to 3 only if the collation holds the two spellings
    // equal, so the test stops here if it does not.
    ASSERT_EQ(TexteAccess::Comparer(u"e\u0301te\u0301", u"ÉTÉ"), 0);

    const QString jointure = QStringLiteral(
        "SELECT Page.NumPage, Categorie.NumCategorie FROM Page INNER JOIN Categorie "
        "ON Categorie.Libellecategorie = Page.NomPage ORDER BY Page.NumPage");
    // Pages 4 and 5 are absent: "ete" has no accent and category 1 has two. Page 100 meets
    // category 2 through the Kelvin sign.
    const QStringList attendu{"1|1", "2|1", "3|1", "100|2"};
    for (bool automatique : {true, false}) {
        con.Execute(automatique ? QStringLiteral("PRAGMA automatic_index = ON")
                                : QStringLiteral("PRAGMA automatic_index = OFF"));
        // SQLite writes AUTOMATIC in the plan when it builds a temporary index for the join.
        // Checking it proves that the two rounds really take different plans; otherwise equal
        // results would show nothing.
        const QString plan = m_base.Lignes(QStringLiteral("EXPLAIN QUERY PLAN ") + jointure).join(QLatin1Char('\n'));
        EXPECT_EQ(plan.contains(QLatin1String("AUTOMATIC")), automatique) << plan.toStdString();
        EXPECT_EQ(m_base.Lignes(jointure), attendu) << (automatique ? "automatic index" : "no automatic index");
    }
}

// ---- Databases made while the collation folded accents away

// The comparison those databases were built with: case and accents folded.
int collationSansAccents(void*, int la, const void* a, int lb, const void* b)
{
    // Decomposing first splits "É" into E and a combining mark; the mark is dropped and the letter
    // folded, leaving "e". The length is passed on because SQLite does not promise a terminating
    // zero to a collation.
    auto replie = [](const void* octets, int n) {
        QString t = QString::fromUtf8(static_cast<const char*>(octets), n).normalized(QString::NormalizationForm_D);
        QString r;
        for (QChar c : t)
            if (!c.isMark())
                r.append(c.toCaseFolded());
        return r;
    };
    const int c = replie(a, la).compare(replie(b, lb));
    return (c > 0) - (c < 0);
}

// Under the old folding the first four are one key, "ete", and so are the pairs "sécret"/"secret"
// and "Étage"/"etage". Equal keys lie in the index by row number, so "été" (row 1) comes before
// "Ete" (row 2), the reverse of the present order. These clashes are what makes an old index
// wrong; keep some if the list changes.
const char* const NomsAnciens[] = {"été", "Ete", "ÉTÉ", "eté", "sécret", "secret", "Étage", "etage", "eau", "Zèbre"};

// A Page table with an index on NomPage, filled under the old collation; user_version as given.
void creerAncienneBase(const QString& chemin, int userVersion)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(chemin).constData(), &db), SQLITE_OK);
    // The file stores just the collation's name, while the function belongs to this handle.
    // Another connection that registers ACCESS with a different comparison will read an index
    // sorted by this one. It has to be registered before the SQL below, which sorts the index with
    // it.
    sqlite3_create_collation(db, "ACCESS", SQLITE_UTF8, nullptr, collationSansAccents);
    std::string sql = "CREATE TABLE \"Page\" (\"NumPage\" INTEGER NOT NULL, \"NomPage\" VARCHAR(255) COLLATE ACCESS);"
                      "CREATE INDEX \"Page.IdxNom\" ON \"Page\" (\"NomPage\");";
    int numero = 1;
    // The names are pasted between quotes without escaping, so one containing an apostrophe would
    // break the SQL.
    for (const char* nom : NomsAnciens)
        sql += "INSERT INTO Page VALUES (" + std::to_string(numero++) + ", '" + nom + "');";
    sql += "PRAGMA user_version = " + std::to_string(userVersion) + ";";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// How many rows are found through the index by their own name, and what SQLite's check says.
std::pair<int, QString> lectureParIndex(Connexion& con)
{
    int trouves = 0;
    for (const char* nom : NomsAnciens) {
        sqlite3_stmt* requete = nullptr;
        // INDEXED BY makes SQLite use this index or fail to prepare. Left free, it could scan the
        // table and find the rows even with a badly sorted index.
        sqlite3_prepare_v2(con.Handle(), "SELECT NomPage FROM Page INDEXED BY \"Page.IdxNom\" WHERE NomPage = ?", -1,
                           &requete, nullptr);
        sqlite3_bind_text(requete, 1, nom, -1, SQLITE_STATIC);
        // A search may return several rows equal for the collation, such as "ÉTÉ" for "été".
        // Counting just the one with the same bytes gives at most one per name, so a sound index
        // gives exactly the number of names.
        while (sqlite3_step(requete) == SQLITE_ROW)
            trouves += std::string(reinterpret_cast<const char*>(sqlite3_column_text(requete, 0))) == nom ? 1 : 0;
        sqlite3_finalize(requete);
    }
    sqlite3_stmt* verification = nullptr;
    sqlite3_prepare_v2(con.Handle(), "PRAGMA integrity_check", -1, &verification, nullptr);
    // The check gives a single row "ok" when it finds nothing, otherwise rows describing the
    // problems; the first is enough to tell them apart.
    sqlite3_step(verification);
    // Copied into a QString before the finalize, which frees the text SQLite returned.
    const QString etat = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(verification, 0)));
    sqlite3_finalize(verification);
    return {trouves, etat};
}

TEST(IndexAnciens, AreRebuiltOnceAtTheOpenAndFindEveryRow)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("ancien.mdb"));
    creerAncienneBase(chemin, 0);
    {
        Connexion con;
        con.Open(chemin);
        const auto [trouves, etat] = lectureParIndex(con);
        EXPECT_EQ(trouves, int(std::size(NomsAnciens)));
        EXPECT_EQ(etat, QStringLiteral("ok"));
        sqlite3_stmt* version = nullptr;
        sqlite3_prepare_v2(con.Handle(), "PRAGMA user_version", -1, &version, nullptr);
        sqlite3_step(version);
        // The lowest bit of user_version marks the rebuild as done; the test leaves the other bits
        // free.
        EXPECT_EQ(sqlite3_column_int(version, 0) & 1, 1);
        sqlite3_finalize(version);
    }

    // The same file marked as rebuilt already is left as it is: the check above is the rebuild's.
    const QString marque = dossier.filePath(QStringLiteral("marque.mdb"));
    // Same contents with the mark already set, so the open does not rebuild. This proves that the
    // old order does make the check and the searches fail, without which the first half could pass
    // with no rebuild at all.
    creerAncienneBase(marque, 1);
    Connexion con;
    con.Open(marque);
    const auto [trouves, etat] = lectureParIndex(con);
    EXPECT_NE(etat, QStringLiteral("ok"));
    EXPECT_LT(trouves, int(std::size(NomsAnciens)));
}

TEST(TexteAccess, OrderIsLettersThenAccentsAndEqualityIsFolding)
{
    // Chosen to clash: composed and decomposed accents, prefixes ("ab", "abc"), accents at
    // different places ("étage", "etagé") and the Kelvin sign.
    const QString textes[] = {QStringLiteral("abc"),  QStringLiteral("ABD"),     QStringLiteral("ab"),
                              QStringLiteral("été"),  QStringLiteral("Ete"),     QStringLiteral("e\u0301te\u0301"),
                              QStringLiteral("ÉTÉ"),  QStringLiteral("école"),   QStringLiteral("Zèbre"),
                              QStringLiteral("ab\u0301"), QStringLiteral(""),    QStringLiteral("zz"),
                              QStringLiteral("étage"), QStringLiteral("etagé"),  QStringLiteral("\u212Aa")};
    for (const QString& a : textes) {
        for (const QString& b : textes) {
            const int ab = TexteAccess::Comparer(a, b);
            // Swapping the texts must negate the result exactly, not just change its sign.
            EXPECT_EQ(ab, -TexteAccess::Comparer(b, a)) << a.toStdString() << " / " << b.toStdString();
            EXPECT_EQ(ab == 0, TexteAccess::Replier(a) == TexteAccess::Replier(b)) << a.toStdString() << " / " << b.toStdString();
            const QByteArray ua = a.toUtf8();
            const QByteArray ub = b.toUtf8();
            // The UTF-8 form must return the same value as the QString one, or the order in the
            // database and in the program would differ.
            EXPECT_EQ(TexteAccess::ComparerUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size())), ab)
                << a.toStdString() << " / " << b.toStdString();
            for (const QString& c : textes) {
                // The order must be transitive: a search in a sorted index discards whole branches
                // on that ground.
                if (ab < 0 && TexteAccess::Comparer(b, c) < 0) {
                    EXPECT_LT(TexteAccess::Comparer(a, c), 0) << a.toStdString() << " < " << c.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(TexteAccess::Replier(u"ÉtÉ Zèbre"), QStringLiteral("été zèbre"));
    // A decomposed text folds to the composed form, so both spellings give one key.
    EXPECT_EQ(TexteAccess::Replier(u"E\u0301TE\u0301"), QStringLiteral("été"));
    EXPECT_LT(TexteAccess::Comparer(u"Ete", u"été"), 0);
    // The letters decide before the accents: e comes before r in third place, whatever the accent
    // on the first letter.
    EXPECT_LT(TexteAccess::Comparer(u"été", u"etre"), 0);
}

} // namespace
