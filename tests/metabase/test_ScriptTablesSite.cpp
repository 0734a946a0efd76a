// The script of the site's data tables, run on a MariaDB server of the test's own, from a real
// new project: the tables and columns made, the records with accents and quotes, and the
// visitors' rows kept when it runs again.
#include "metabase/ScriptTablesSite.h"
#include "platform/files/FichierTexte.h"
#include "tests/metabase/ArticlesDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "webutils/WebUtils.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace {

// One MariaDB server serves the whole suite, while SetUp gives each test an empty "site" database
// and a fresh project. A test fills the project with sql(), calls publier() to run the generated
// script on the server, then reads the outcome with serveur().
class ScriptTablesSiteTest : public ArticlesDeTest
{
protected:
    static void SetUpTestSuite() { s_mariadb = std::make_unique<ServeurMariaDbDeTest>("site", "web", "secret"); }
    static void TearDownTestSuite() { s_mariadb.reset(); }

    void SetUp() override
    {
        // A failed assertion leaves SetUp at once, so nothing below runs against a server that
        // didn't start.
        ASSERT_TRUE(s_mariadb->Demarre()) << s_mariadb->Erreur().toStdString();
        ArticlesDeTest::SetUp();
        // DROP has no IF EXISTS: the database must already be there, from the server's start or
        // the previous test.
        s_mariadb->Sql("DROP DATABASE site; CREATE DATABASE site;");
        // The backtick in the column name makes every published statement that uses it depend on
        // correct identifier quoting.
        CreerArticles("Prix`HT");
    }

    // The script as publishing sends it: written to a file, its bytes run on the site's base.
    void publier()
    {
        // The folder is deleted when this function returns, so the script has to be read and run
        // before then.
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("tables.sql"));
        ScriptTablesSite::Ecrire(con(), fichier);
        // The bytes go to the server undecoded, so an encoding mistake in the file would show up
        // in the rows. A failure here ends only publier(); the calling test carries on.
        ASSERT_TRUE(s_mariadb->Script("USE site;\n" + FichierTexte::LireOctets(fichier))) << s_mariadb->Erreur().toStdString();
    }

    // Rows of a query on the site's base, their values tab-separated, read back in UTF-8.
    QStringList serveur(const QString& requete)
    {
        // Both settings are sent with each request, ahead of the query. Skipping empty parts drops
        // the piece after the last newline, but it would also drop a row made of a single empty
        // value.
        return s_mariadb->Sql(QStringLiteral("SET NAMES utf8mb4; USE site; ") + requete)
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static inline std::unique_ptr<ServeurMariaDbDeTest> s_mariadb;
};

TEST_F(ScriptTablesSiteTest, TablesColumnsAndRows)
{
    // The text is bound as a parameter, so the project holds it exactly. Its quote, backslash and
    // "DROP TABLE" must reach the site as plain data.
    sql("INSERT INTO Table1 (num, Designation, [Prix`HT], Photo) VALUES (4, ?, '12,50 €', 'chaise.jpg')",
        {QStringLiteral("Chaise « l'été » \\ 1'); DROP TABLE Table2; --")});
    // Null and an empty string must stay distinct: the price comes back as NULL and the photo as
    // an empty last column.
    sql("INSERT INTO Table1 (num, Designation, [Prix`HT], Photo) VALUES (7, 'Table', Null, '')");
    sql("INSERT INTO Table2 (num, Designation) VALUES (3, 'Orvane')");
    sql("INSERT INTO Produits (NumTable, NomTable, NumPage, NumLigne) VALUES (4, 'Table1', 6, 31)");
    // Number 7 exists in Table1 but this row names Table2. Record 7 of Table1 must therefore keep
    // -1 for page and line, which shows that the match needs both the number and the table name.
    sql("INSERT INTO Produits (NumTable, NomTable, NumPage, NumLigne) VALUES (7, 'Table2', 8, 40)");
    publier();

    // Seven columns common to both tables come first, then the project's own fields as text.
    // MariaDB reports a string default with its quotes, hence '' for EtatProduit.
    EXPECT_EQ(serveur("SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, EXTRA "
                      "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = 'site' ORDER BY TABLE_NAME, ORDINAL_POSITION"),
              (QStringList{"Table1\tnum\tint(11)\tNO\tNULL\tauto_increment",
                           "Table1\tTypeObjet\tvarchar(255)\tYES\tNULL\t",
                           "Table1\tNumPage\tint(11)\tNO\t-1\t",
                           "Table1\tNumLigne\tint(11)\tNO\t-1\t",
                           "Table1\tNomPage\tvarchar(255)\tYES\tNULL\t",
                           "Table1\tEtatProduit\tvarchar(255)\tNO\t''\t",
                           "Table1\tnumUtilisateur\tint(11)\tNO\t-1\t",
                           "Table1\tDesignation\ttext\tYES\tNULL\t",
                           "Table1\tPrix`HT\ttext\tYES\tNULL\t",
                           "Table1\tPhoto\ttext\tYES\tNULL\t",
                           "Table2\tnum\tint(11)\tNO\tNULL\tauto_increment",
                           "Table2\tTypeObjet\tvarchar(255)\tYES\tNULL\t",
                           "Table2\tNumPage\tint(11)\tNO\t-1\t",
                           "Table2\tNumLigne\tint(11)\tNO\t-1\t",
                           "Table2\tNomPage\tvarchar(255)\tYES\tNULL\t",
                           "Table2\tEtatProduit\tvarchar(255)\tNO\t''\t",
                           "Table2\tnumUtilisateur\tint(11)\tNO\t-1\t",
                           "Table2\tDesignation\ttext\tYES\tNULL\t"}));
    // The client writes a backslash as two.
    EXPECT_EQ(serveur("SELECT num, NumPage, NumLigne, EtatProduit, numUtilisateur, Designation, `Prix``HT`, Photo "
                      "FROM Table1 ORDER BY num"),
              (QStringList{"4\t6\t31\tAncien\t-1\tChaise « l'été » \\\\ 1'); DROP TABLE Table2; --\t12,50 €\tchaise.jpg",
                           "7\t-1\t-1\tAncien\t-1\tTable\tNULL\t"}));
    EXPECT_EQ(serveur("SELECT num, NumPage, NumLigne, EtatProduit, numUtilisateur, Designation FROM Table2"),
              QStringList{"3\t-1\t-1\tAncien\t-1\tOrvane"});
}

TEST_F(ScriptTablesSiteTest, RunAgainItKeepsTheVisitorsRows)
{
    sql("INSERT INTO Table1 (num, Designation, [Prix`HT]) VALUES (4, 'Chaise', '12')");
    publier();
    // On the site: a visitor's new record, a record changed, one deleted.
    serveur("INSERT INTO Table1 (Designation, numUtilisateur, EtatProduit) VALUES ('du site', 5, 'Ancien')");
    // Record 4 belongs to the project, so the next publication must put back both its text and its
    // state.
    serveur("UPDATE Table1 SET Designation = 'changée', EtatProduit = 'Modifier' WHERE num = 4");
    // In the studio: a new record under the project's next number, a new field.
    sql("INSERT INTO Table1 (num, Designation, [Prix`HT]) VALUES (5, 'Banc', '3')");
    critere(4, "Couleur", "Couleur");
    champ(1, 4, 2, 3);
    // The new field needs its design rows, added just above, as well as a real column in the
    // project's table to hold its values.
    sql("ALTER TABLE Table1 ADD COLUMN Couleur VARCHAR(255)");
    sql("UPDATE Table1 SET Couleur = 'bleu' WHERE num = 5");
    publier();
    // The second run finds the Couleur column and all the project's records already on the site,
    // and must neither fail nor duplicate them.
    publier();

    // The visitor's row was inserted without a number and got 100000000, far above the project's
    // numbers. That is why the project's new record 5 doesn't collide with it. The row keeps its
    // user 5 and has NULL in the column added later.
    EXPECT_EQ(serveur("SELECT num, EtatProduit, numUtilisateur, Designation, `Prix``HT`, Couleur FROM Table1 ORDER BY num"),
              (QStringList{"4\tAncien\t-1\tChaise\t12\tNULL", "5\tAncien\t-1\tBanc\t3\tbleu",
                           "100000000\tAncien\t5\tdu site\tNULL\tNULL"}));
}

TEST_F(ScriptTablesSiteTest, CriteriaTheSiteCannotHoldAreLeftOut)
{
    // A stored design from before such names were refused: criteria named like the site's own
    // columns, in any case, and one longer than the server takes.
    const QByteArray long_ = "Remarque" + QByteArray(57, 'x');
    critere(4, "num", "num");
    critere(5, "NumPage", "NumPage");
    critere(6, "etatproduit", "etatproduit");
    // The name has 8 + 57 = 65 characters, one more than MariaDB's limit of 64 for a column name.
    critere(7, long_.constData(), long_.constData());
    for (int32_t c = 4; c <= 7; ++c)
        champ(1, c, 2, c);
    // Only three columns are added for the four criteria, since Table1 already has num.
    sql(QStringLiteral("ALTER TABLE Table1 ADD COLUMN NumPage VARCHAR(255)"));
    sql(QStringLiteral("ALTER TABLE Table1 ADD COLUMN etatproduit VARCHAR(255)"));
    sql(QStringLiteral("ALTER TABLE Table1 ADD COLUMN [%1] VARCHAR(255)").arg(QString::fromLatin1(long_)));
    // The values 'p. 12' and 'neuf' differ from what the site's own columns should hold, so a
    // mix-up between the two would be visible below.
    sql(QStringLiteral("INSERT INTO Table1 (num, Designation, NumPage, etatproduit, [%1]) VALUES (4, 'Chaise', 'p. 12', "
                       "'neuf', 'longue')")
            .arg(QString::fromLatin1(long_)));
    sql("INSERT INTO Produits (NumTable, NomTable, NumPage, NumLigne) VALUES (4, 'Table1', 6, 31)");
    publier();

    // The list is the same as without the four criteria: each is left out and the rest of the
    // table is still made.
    EXPECT_EQ(serveur("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = 'site' "
                      "AND TABLE_NAME = 'Table1' ORDER BY ORDINAL_POSITION"),
              (QStringList{"num", "TypeObjet", "NumPage", "NumLigne", "NomPage", "EtatProduit", "numUtilisateur",
                           "Designation", "Prix`HT", "Photo"}));
    EXPECT_EQ(serveur("SELECT num, NumPage, NumLigne, EtatProduit, Designation FROM Table1"),
              QStringList{"4\t6\t31\tAncien\tChaise"});
}

TEST(ScriptTablesSite, NamesAndValuesForMariaDb)
{
    // A backtick inside a name is doubled, then the whole name is wrapped in backticks.
    EXPECT_EQ(WebUtils::IdentifiantMariaDb("Prix`HT"), "`Prix``HT`");
    EXPECT_EQ(WebUtils::IdentifiantMariaDb("Table12"), "`Table12`");
    // An invalid QVariant gives NULL, but a null QString inside one gives an empty string. Numbers
    // are quoted too. For a\'b the backslash and the quote are each doubled, and a zero character
    // becomes a backslash followed by 0, so it doesn't cut the text short.
    const struct {
        QVariant valeur;
        const char* attendu;
    } cas[] = {
        {QVariant(), "NULL"},
        {QString(), "''"},
        {QStringLiteral("l'été"), "'l''été'"},
        {QStringLiteral("a\\'b"), "'a\\\\''b'"},
        {QString(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")), "'a\\0b'"},
        {12, "'12'"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ScriptTablesSite::Valeur(c.valeur), QString::fromUtf8(c.attendu)) << c.attendu;
}

} // namespace
