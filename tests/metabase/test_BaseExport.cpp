// The export database of the designed tables, an SQLite file, and the transfer of the project's
// records into it, on a real new project.
#include "metabase/WebMetaBase.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "tests/metabase/ArticlesDeTest.h"
#include "tests/support/LignesSqlite.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using LignesExport = std::vector<std::string>;

// Each test starts from a project with the two designed tables and a path in a temporary directory
// where no export exists yet. It has CreerBaseExportObjet build the export from the design,
// sometimes twice, then opens the file through a Connexion of its own and compares rows as text.
// The transfer test goes on to hand that open connection to TransfertDonneesProduits, which needs
// the export's tables to be there already.
class BaseExportTest : public ArticlesDeTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because CreerArticles writes its rows and physical tables
        // into the project.
        ArticlesDeTest::SetUp();
        // A failed ASSERT leaves SetUp at once and the test body is not run, so no test works with
        // an empty path.
        ASSERT_TRUE(export_.isValid());
        chemin = export_.filePath(QStringLiteral("Objets.mdb"));
        CreerArticles("Prix");
    }

    // The columns of a table of the export database: name, declared type, required, default.
    LignesExport colonnes(const std::string& table)
    {
        Connexion base;
        base.Open(chemin);
        // The name is pasted into the SQL, so it must hold no quote. A column reads
        // "name|type|notnull|default": "numUtilisateur|INTEGER|1|-1" is a required integer that
        // defaults to -1.
        return LignesSqlite(base, "SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info('" + table + "')");
    }

    WebMetaBase meta;
    QTemporaryDir export_;
    QString chemin;
};

const LignesExport ColonnesArticles{"num|INTEGER|0|NULL",
                              "TypeObjet|VARCHAR(255)|0|NULL",
                              "NumPage|INTEGER|0|NULL",
                              "NumLigne|INTEGER|0|NULL",
                              "NomPage|VARCHAR(255)|0|NULL",
                              "EtatProduit|VARCHAR(255)|0|NULL",
                              "numUtilisateur|INTEGER|1|-1",
                              "Designation|VARCHAR(255)|0|NULL",
                              "Prix|VARCHAR(255)|0|NULL",
                              "Photo|VARCHAR(255)|0|NULL"};

TEST_F(BaseExportTest, TheFileIsCreatedThenOnlyCompleted)
{
    meta.CreerBaseExportObjet(&con(), chemin);
    {
        Connexion base;
        base.Open(chemin);
        EXPECT_EQ(LignesSqlite(base, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
                  (LignesExport{"Table1", "Table2"}));
    }
    EXPECT_EQ(colonnes("Table1"), ColonnesArticles);
    // Marques has one field, so its columns are the seven fixed ones and Designation, the first
    // eight of the list.
    EXPECT_EQ(colonnes("Table2"), LignesExport(ColonnesArticles.begin(), ColonnesArticles.begin() + 8));

    // Again: nothing added. A column of another type under a fixed name stays as it is.
    {
        Connexion base;
        base.Open(chemin);
        ExecuterSqlite(base, "DROP TABLE Table2");
        // Both the table and its two columns differ in case from the names the export uses, so
        // completing it has to match names without regard to case.
        ExecuterSqlite(base, "CREATE TABLE table2 (NUM INTEGER, etatproduit INTEGER DEFAULT 0)");
    }
    meta.CreerBaseExportObjet(&con(), chemin);
    EXPECT_EQ(colonnes("Table1"), ColonnesArticles);
    // The two existing columns keep their place, spelling and type; the five missing fixed ones
    // and Designation are appended after them.
    EXPECT_EQ(colonnes("Table2"),
              (LignesExport{"NUM|INTEGER|0|NULL", "etatproduit|INTEGER|0|0", "TypeObjet|VARCHAR(255)|0|NULL",
                      "NumPage|INTEGER|0|NULL", "NumLigne|INTEGER|0|NULL", "NomPage|VARCHAR(255)|0|NULL",
                      "numUtilisateur|INTEGER|1|-1", "Designation|VARCHAR(255)|0|NULL"}));

    // A criterion added to the design is added; one removed keeps its column.
    critere(4, "Réf'", "Ref_");
    // Position 3 puts the field after Photo, at 2. The column takes the criterion's SQL code,
    // Ref_, not its displayed name.
    champ(1, 4, 2, 3);
    // Only the field row goes; the criterion and the project's physical column remain.
    sql("DELETE FROM Champs WHERE NumTable = 1 AND NumCritere = 2");
    meta.CreerBaseExportObjet(&con(), chemin);
    LignesExport attendu = ColonnesArticles;
    attendu.push_back("Ref_|VARCHAR(255)|0|NULL");
    EXPECT_EQ(colonnes("Table1"), attendu);
}

TEST_F(BaseExportTest, WithoutObjectRowNoTable)
{
    // The [Table], Champs and Critere rows stay, so the missing Objet row alone accounts for the
    // empty export.
    sql("DELETE FROM Objet");
    meta.CreerBaseExportObjet(&con(), chemin);
    Connexion base;
    base.Open(chemin);
    EXPECT_EQ(LignesSqlite(base, "SELECT name FROM sqlite_master WHERE type = 'table'"), LignesExport());
}

TEST_F(BaseExportTest, TheTransferReplacesTheRowsWithTheProjectsOnes)
{
    sql("INSERT INTO Table1 (num, Designation, Prix, Photo) VALUES (4, 'Chaise l''été', '12,50', 'Photo.JPG')");
    sql("INSERT INTO Table1 (num, Designation, Prix, Photo) VALUES (7, 'Table', Null, '../secret.jpg')");
    sql("INSERT INTO Table1 (num, Designation, Prix, Photo) VALUES (9, 'Banc', '3', 'sous/banc.jpg')");
    sql("INSERT INTO Table2 (num, Designation) VALUES (2, 'Orvane')");
    sql("INSERT INTO Produits (NumTable, NomTable, NumPage, NumLigne) VALUES (4, 'Table1', 6, 31)");
    // Number 7 is also a record of Table1, but this row names Table2. Record 7 of Table1 must
    // therefore come out with -1 and -1, which fails if the lookup goes by number alone.
    sql("INSERT INTO Produits (NumTable, NomTable, NumPage, NumLigne) VALUES (7, 'Table2', 8, 40)");
    // The project's picture, and what lies outside its donnees.
    const QString projet = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"));
    QDir().mkpath(Chemin::Joindre(projet, QStringLiteral("donnees/sous")));
    FichierTexte::EcrireOctets(Chemin::Joindre(projet, QStringLiteral("donnees/Photo.JPG")), "jpeg");
    // From donnees, '../secret.jpg' leads to this file. It exists, so its absence from the copies
    // can't be put down to a missing source.
    FichierTexte::EcrireOctets(Chemin::Joindre(projet, QStringLiteral("secret.jpg")), "secret");
    FichierTexte::EcrireOctets(Chemin::Joindre(projet, QStringLiteral("donnees/sous/banc.jpg")), "banc");
    QTemporaryDir generation;
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), generation.path());

    meta.CreerBaseExportObjet(&con(), chemin);
    Connexion base;
    base.Open(chemin);
    // Row 4 shares its number with a project record and must lose these values; row 12 has no
    // counterpart and must disappear.
    ExecuterSqlite(base, "INSERT INTO Table1 (num, EtatProduit, numUtilisateur, Designation) VALUES (4, 'Modifier', 3, 'changé')");
    ExecuterSqlite(base, "INSERT INTO Table1 (num, EtatProduit, numUtilisateur, Designation) VALUES (12, 'Ancien', 5, 'du site')");
    meta.TransfertDonneesProduits(&con(), &base);

    // Pictures that are not copied still keep their text in Photo, and a Null price stays NULL.
    EXPECT_EQ(LignesSqlite(base, "SELECT num, TypeObjet, NumPage, NumLigne, NomPage, EtatProduit, numUtilisateur, "
                                 "Designation, Prix, Photo FROM Table1 ORDER BY num"),
              (LignesExport{"4|NULL|6|31|NULL|Ancien|-1|Chaise l'été|12,50|Photo.JPG",
                      "7|NULL|-1|-1|NULL|Ancien|-1|Table|NULL|../secret.jpg",
                      "9|NULL|-1|-1|NULL|Ancien|-1|Banc|3|sous/banc.jpg"}));
    EXPECT_EQ(LignesSqlite(base, "SELECT num, NumPage, NumLigne, EtatProduit, numUtilisateur, Designation FROM Table2"),
              (LignesExport{"2|-1|-1|Ancien|-1|Orvane"}));
    // Only the bare name of donnees was copied, under its name in lower case.
    EXPECT_EQ(QDir(Chemin::Joindre(generation.path(), QStringLiteral("fichiers"))).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{"photo.jpg"});
    EXPECT_EQ(FichierTexte::LireOctets(Chemin::Joindre(generation.path(), QStringLiteral("fichiers/photo.jpg"))), "jpeg");
    // The project is not changed.
    EXPECT_EQ(lignes("SELECT num, Designation FROM Table1 ORDER BY num"),
              (QStringList{"4|Chaise l'été", "7|Table", "9|Banc"}));
}

TEST_F(BaseExportTest, ATableTheExportLacksEndsTheTransferAtItsFirstRow)
{
    sql("INSERT INTO Table1 (num, Designation) VALUES (1, 'Chaise')");
    sql("INSERT INTO Table2 (num, Designation) VALUES (1, 'Orvane')");
    meta.CreerBaseExportObjet(&con(), chemin);
    Connexion base;
    base.Open(chemin);
    ExecuterSqlite(base, "DROP TABLE Table2");
    base.SchemaModifie();
    // Table1 is transferred before Table2, whose single record is enough to raise the error.
    EXPECT_THROW(meta.TransfertDonneesProduits(&con(), &base), Erreur);
    // What came before stays.
    EXPECT_EQ(LignesSqlite(base, "SELECT num, Designation FROM Table1"), (LignesExport{"1|Chaise"}));
}

} // namespace
