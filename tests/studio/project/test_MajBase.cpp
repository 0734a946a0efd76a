/*
 * Upgrades databases made from an older schema script to a newer one and checks the schema, the
 * rows, the recorded version and the messages shown. The fixture puts the scripts in the cfg
 * folder of a temporary program folder and makes databases in a temporary project folder. A test
 * fills its database through the shared connection, closes it, passes the path to MajBase or
 * ChangerTailleChamp, then opens it again to look. Tests of failure or of no effect compare a full
 * listing of the database, and often the bytes of its file, before and after.
 */
#include "platform/db/Connexion.h"
#include "studio/project/CreateBase.h"
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/InterpreteurSchema.h"
#include "studio/project/MajDataBase.h"
#include "tests/support/MessageRecorder.h"
#include "platform/files/Settings.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/LignesSqlite.h"
#include "tests/support/NumeroErreur.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Found from the path of this source file, so the source tree must be there when the tests run.
const QString FixturesMaj = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("fixtures"));

using Lignes = std::vector<std::string>;

class MajBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its program folder or with a script that could not be copied.
        ASSERT_TRUE(programme.isValid());
        for (const QString& fixture : QDir(FixturesMaj).entryList({QStringLiteral("maj_*.dat")}))
            ASSERT_TRUE(programme.Copier(QDir(FixturesMaj).filePath(fixture), QStringLiteral("cfg/") + fixture));
    }

    // A database made from a script, as a project gets it.
    QString creer(const QString& nom, const QString& script)
    {
        // CreerBase takes the name without its extension, and the path returned adds it: "Projet"
        // gives Projet.mdb in the project folder. Nothing is left open, so a test calls ouvrir
        // before it runs SQL.
        CreerBase(nom, projet.path(), QStringLiteral("\\cfg\\") + script);
        return projet.filePath(nom + QStringLiteral(".mdb"));
    }
    // Opened as the program opens it (the collation ACCESS, relations on); db is its handle.
    void ouvrir(const QString& chemin)
    {
        // The handle belongs to connexion and is only borrowed in db: it is good until fermer, and
        // every opening must take it anew.
        connexion.Open(chemin);
        db = connexion.Handle();
    }
    void fermer()
    {
        connexion.Close();
        db = nullptr;
    }
    void executer(const char* sql) { ExecuterSqlite(db, sql); }
    // Everything the database holds: its schema, the rows of every table and the counters.
    Lignes contenu(const QString& chemin)
    {
        // Opens and closes the database itself, so it must be called while the shared connection
        // is closed, and db is null afterwards.
        ouvrir(chemin);
        // Creation order is part of the listing, so an object dropped and made again can show up
        // even when its SQL is the same.
        Lignes tout = LignesSqlite(db, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid");
        // SQLite lists its own sqlite_sequence among the tables, which is how the counters get in.
        // The table name put before each row keeps equal rows of two tables apart.
        for (const std::string& table : LignesSqlite(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            for (const std::string& ligne : LignesSqlite(db, "SELECT * FROM \"" + table + "\" ORDER BY rowid"))
                tout.push_back(table + ": " + ligne);
        }
        fermer();
        return tout;
    }
    std::string type(const QString& chemin, const char* table, const char* colonne)
    {
        ouvrir(chemin);
        const Lignes resultat = LignesSqlite(db, std::string("SELECT type FROM pragma_table_info('") + table + "') WHERE name = '" + colonne + "'");
        fermer();
        return resultat.empty() ? std::string() : resultat.front();
    }

    DossierDeTest programme{DossierDeTest::Programme};
    // Made without a database: each test creates the one it needs, from the script it needs.
    ProjetStudioDeTest projet{ProjetStudioDeTest::Reglages{.base = false, .donnees = false}};
    // Declared after both folders, so it is destroyed before them and does not outlive the folder
    // of its database.
    Connexion connexion;
    sqlite3* db = nullptr;
};

TEST_F(MajBaseTest, UpgradeAddsColumnsTableIndexAndViewAndKeepsTheData)
{
    const QString base = creer(QStringLiteral("Projet"), QStringLiteral("maj_v1.dat"));
    ouvrir(base);
    // The three lines belong to pages 1, 1 and 2; the deletion at the end of the test relies on
    // this split.
    executer("INSERT INTO Page (NomPage, Titre) VALUES ('Accueil', 'Bienvenue'), ('Contacts', NULL);"
             "INSERT INTO Ligne (NumPage) VALUES (1), (1), (2);");
    fermer();

    InfoProjet projetInfo;
    projetInfo.VersionBase = QStringLiteral("3.20");
    ScopedMessageRecorder messages;
    // False comes here with a version moved on in projetInfo. The tests below get true when the
    // versions are equal and for VezuzIde, where projetInfo stays as it was.
    EXPECT_FALSE(MajBase(base, QStringLiteral("Projet"), QStringLiteral("\\cfg\\maj_v2.dat"), projetInfo));
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(projetInfo.VersionBase, QStringLiteral("3.21"));
    EXPECT_EQ(Settings::SchemaVersion(base, QStringLiteral("Projet")), QStringLiteral("3.21"));

    ouvrir(base);
    // The word notnull is quoted because SQLite reads it bare as an operator.
    EXPECT_EQ(LignesSqlite(db, "SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info('Page')"),
              (Lignes{"NumPage|INTEGER|0|NULL", "NomPage|VARCHAR(50)|1|NULL", "Titre|VARCHAR(100)|0|NULL", "Visible|BOOLEAN|0|-1",
                           "Note|SMALLINT|0|NULL", "PageNext|INTEGER|0|NULL"}));
    // Old rows keep their values; added columns start Null.
    EXPECT_EQ(LignesSqlite(db, "SELECT * FROM Page ORDER BY NumPage"),
              (Lignes{"1|Accueil|Bienvenue|NULL|NULL|NULL", "2|Contacts|NULL|NULL|NULL|NULL"}));
    // A row made after the upgrade takes the default -1 for Visible, where the two older rows hold
    // Null, and its number goes on from theirs.
    executer("INSERT INTO Page (NomPage) VALUES ('Aide')");
    EXPECT_EQ(LignesSqlite(db, "SELECT NumPage, Visible, Note FROM Page WHERE NomPage = 'Aide'"), Lignes{"3|-1|NULL"});
    // This row differs from the accepted 'Aide' only in its name and its Note of 11. Since it is
    // refused, no 'Plan' exists, and the next insertion cannot fail merely as a duplicate.
    EXPECT_NE(sqlite3_exec(db, "INSERT INTO Page (NomPage, Note) VALUES ('Plan', 11)", nullptr, nullptr, nullptr), SQLITE_OK);
    // The script gives Titre no rule piece any more: it keeps the one it had.
    EXPECT_NE(sqlite3_exec(db, "INSERT INTO Page (NomPage, Titre) VALUES ('Plan', 'Interdit')", nullptr, nullptr, nullptr), SQLITE_OK);
    // Differs from 'Aide' only by case: the names must be unique whatever their case.
    EXPECT_NE(sqlite3_exec(db, "INSERT INTO Page (NomPage) VALUES ('AIDE')", nullptr, nullptr, nullptr), SQLITE_OK);
    // The two older pages have Null in Visible, so the view leaves them out.
    EXPECT_EQ(LignesSqlite(db, "SELECT * FROM PagesVisibles"), Lignes{"Aide"});
    EXPECT_EQ(LignesSqlite(db, "SELECT name, type, dflt_value FROM pragma_table_info('Rubrique')"),
              (Lignes{"NumRubrique|INTEGER|NULL", "Libelle|VARCHAR(50)|'Nouvelle'"}));
    // The table the script does not list, and its relation, are as they were.
    EXPECT_EQ(LignesSqlite(db, "SELECT * FROM Ligne"), (Lignes{"1|1", "2|1", "3|2"}));
    executer("DELETE FROM Page WHERE NumPage = 1");
    EXPECT_EQ(LignesSqlite(db, "SELECT * FROM Ligne"), Lignes{"3|2"});
}

TEST_F(MajBaseTest, RunningTheSameUpgradeTwiceChangesNothing)
{
    const QString base = creer(QStringLiteral("Projet"), QStringLiteral("maj_v1.dat"));
    ouvrir(base);
    executer("INSERT INTO Page (NomPage, Titre) VALUES ('Accueil', 'Bienvenue'); INSERT INTO Ligne (NumPage) VALUES (1);");
    fermer();
    InfoProjet projetInfo;
    projetInfo.VersionBase = QStringLiteral("3.20");
    MajBase(base, QStringLiteral("Projet"), QStringLiteral("\\cfg\\maj_v2.dat"), projetInfo);
    const Lignes apresPremiere = contenu(base);
    // Read while the database is closed. Comparing bytes is stricter than comparing rows: it also
    // catches a rewrite that ends with the same contents.
    const QByteArray fichier = FichierTexte::LireOctets(base);

    // The first run moved the version to 3.21. Without this step the second call would stop at
    // equal versions and prove nothing about the schema comparison.
    projetInfo.VersionBase = QStringLiteral("3.20");
    EXPECT_FALSE(MajBase(base, QStringLiteral("Projet"), QStringLiteral("\\cfg\\maj_v2.dat"), projetInfo));
    EXPECT_EQ(contenu(base), apresPremiere);
    // Not a page written: no table rebuilt, no index or view made again.
    EXPECT_EQ(FichierTexte::LireOctets(base), fichier);
}

TEST_F(MajBaseTest, FailingUpgradeLeavesEverythingAsItWas)
{
    const QString base = creer(QStringLiteral("Projet"), QStringLiteral("maj_v1.dat"));
    ouvrir(base);
    executer("INSERT INTO Page (NomPage, Titre) VALUES ('Accueil', 'Bienvenue'); INSERT INTO Ligne (NumPage) VALUES (1);");
    fermer();
    const Lignes avant = contenu(base);
    const QByteArray fichier = FichierTexte::LireOctets(base);

    InfoProjet projetInfo;
    projetInfo.VersionBase = QStringLiteral("3.20");
    ScopedMessageRecorder messages;
    // One text serves for both the exception and the message shown, which must be identical down
    // to the no-break spaces inside the quotation marks.
    const QString message = QStringLiteral(
        "Le script de base «\u00a0maj_echec.dat\u00a0» est incorrect à la ligne 12 : la colonne «\u00a0Sommaire\u00a0» de l'index «\u00a0IdxResume\u00a0» "
        "n'existe pas dans la table «\u00a0Page\u00a0». La base «\u00a0Projet.mdb\u00a0» n'a pas été mise à jour.");
    try {
        MajBase(base, QStringLiteral("Projet"), QStringLiteral("\\cfg\\maj_echec.dat"), projetInfo);
        // FAIL returns from the test instead of throwing an Erreur, so the handler below does not
        // swallow it.
        FAIL() << "no error";
    } catch (const Erreur& erreur) {
        EXPECT_EQ(erreur.Number(), InterpreteurSchema::ErreurScript);
        EXPECT_EQ(erreur.Description(), message);
    }
    // Fatal on purpose: reading the first message needs one to be there.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages.at(0).texte, message);
    EXPECT_EQ(messages.Messages.at(0).titre, QStringLiteral("Erreur"));
    EXPECT_EQ(messages.Messages.at(0).icone, vbCritical);
    EXPECT_EQ(projetInfo.VersionBase, QStringLiteral("3.20"));
    // An empty text means that no version was recorded for this database; together with the
    // unchanged projetInfo, the upgrade still counts as not done.
    EXPECT_EQ(Settings::SchemaVersion(base, QStringLiteral("Projet")), QString());
    EXPECT_EQ(contenu(base), avant);
    EXPECT_EQ(FichierTexte::LireOctets(base), fichier);
}

TEST_F(MajBaseTest, EqualVersionsTouchNothing)
{
    InfoProjet projetInfo;
    projetInfo.VersionBase = QStringLiteral("3.21");
    // The database is not even opened.
    EXPECT_TRUE(MajBase(projet.filePath(QStringLiteral("Absente.mdb")), QStringLiteral("Absente"),
                        QStringLiteral("\\cfg\\maj_v2.dat"), projetInfo));
    EXPECT_EQ(projetInfo.VersionBase, QStringLiteral("3.21"));
    EXPECT_FALSE(QFileInfo::exists(Settings::SchemaVersionFile()));
    // "3.21 " is another version: versions compare as exact texts.
    projetInfo.VersionBase = QStringLiteral("3.21 ");
    // Error 3024, a database file not found, shows that the trailing space got the call past the
    // version check and on to the opening.
    EXPECT_EQ(NumeroErreur([&] {
                  MajBase(projet.filePath(QStringLiteral("Absente.mdb")), QStringLiteral("Absente"), QStringLiteral("\\cfg\\maj_v2.dat"),
                          projetInfo);
              }),
              3024);
    // Both the script and the database are absent here, and the error is 53, file not found,
    // rather than 3024: the script is read before the database is opened.
    EXPECT_EQ(NumeroErreur([&] {
                  MajBase(projet.filePath(QStringLiteral("Absente.mdb")), QStringLiteral("Absente"), QStringLiteral("\\cfg\\absent.dat"),
                          projetInfo);
              }),
              53);
    EXPECT_EQ(projetInfo.VersionBase, QStringLiteral("3.21 "));
}

TEST_F(MajBaseTest, VezuzIdeIsUpgradedWithoutTouchingTheRecord)
{
    const QString base = creer(QStringLiteral("VezuzIde"), QStringLiteral("maj_v1.dat"));
    InfoProjet projetInfo;
    projetInfo.VersionBase = QStringLiteral("3.20");
    // The schema is upgraded and its version recorded in the settings, but the caller's projetInfo
    // keeps 3.20 and the result is true.
    EXPECT_TRUE(MajBase(base, QStringLiteral("VezuzIde"), QStringLiteral("\\cfg\\maj_v2.dat"), projetInfo));
    EXPECT_EQ(projetInfo.VersionBase, QStringLiteral("3.20"));
    EXPECT_EQ(Settings::SchemaVersion(base, QStringLiteral("VezuzIde")), QStringLiteral("3.21"));
    EXPECT_EQ(type(base, "Page", "Note"), "SMALLINT");
}

TEST_F(MajBaseTest, OldProjectsGetTheirNumbersWidened)
{
    const QString base = creer(QStringLiteral("Projet"), QStringLiteral("maj_ancien.dat"));
    ouvrir(base);
    // 32767 is the largest signed 16-bit number, so the upper edge of the old type must survive
    // the widening. Case is an SQL keyword and has to be quoted.
    executer("INSERT INTO Page VALUES (1, 'Accueil'), (32767, 'Fin'); INSERT INTO \"Case\" (NumLigne) VALUES (7);"
             "INSERT INTO Texte (NumTexte) VALUES (3);");
    fermer();
    InfoProjet projetInfo; // version 3.01, as a project file without one reads
    EXPECT_FALSE(MajBase(base, QStringLiteral("Projet"), QStringLiteral("\\cfg\\maj_316.dat"), projetInfo));
    EXPECT_EQ(projetInfo.VersionBase, QStringLiteral("3.16"));

    ouvrir(base);
    EXPECT_EQ(LignesSqlite(db, "SELECT type FROM pragma_table_info('Page') WHERE name = 'NumPage'"), Lignes{"INTEGER"});
    EXPECT_EQ(LignesSqlite(db, "SELECT name, type FROM pragma_table_info('Case')"),
              (Lignes{"NumCase|INTEGER", "NumLigne|INTEGER", "NumObjetCase|INTEGER"}));
    EXPECT_EQ(LignesSqlite(db, "SELECT name, type, dflt_value FROM pragma_table_info('Texte') WHERE name = 'NumLienPage'"),
              Lignes{"NumLienPage|INTEGER|-1"});
    EXPECT_EQ(LignesSqlite(db, "SELECT * FROM Page ORDER BY NumPage"), (Lignes{"1|Accueil", "32767|Fin"}));
    // typeof looks at the stored value, not the declared type: the number must not have become
    // text on the way.
    EXPECT_EQ(LignesSqlite(db, "SELECT NumLigne, typeof(NumLigne) FROM \"Case\""), Lignes{"7|integer"});
    EXPECT_EQ(LignesSqlite(db, "SELECT NumLienPage FROM Texte"), Lignes{"-1"});
    // The unique index on NumPage must still be there after the widening; the last insertion, a
    // second page 1, checks that it still refuses duplicates.
    EXPECT_EQ(LignesSqlite(db, "SELECT name, \"unique\" FROM pragma_index_list('Page')"), Lignes{"Page.PrimaryKey|1"});
    EXPECT_EQ(LignesSqlite(db, "SELECT name FROM pragma_index_info('Page.PrimaryKey')"), Lignes{"NumPage"});
    executer("INSERT INTO Page VALUES (100000, 'Grand')");
    EXPECT_NE(sqlite3_exec(db, "INSERT INTO Page VALUES (1, 'Double')", nullptr, nullptr, nullptr), SQLITE_OK);
}

TEST_F(MajBaseTest, WideningDependsOnTheOldVersionAndNeverTouchesVezuzIde)
{
    // Versions rank as decimal numbers, not part by part: 3.1 comes before 3.16 and is widened,
    // while 3.2 and 3.5 come after it and are not. P4 already has the script's version, so nothing
    // is done. VezuzIde keeps SMALLINT even from 3.01, which widens P3.
    const struct {
        const char* version;
        const char* nom;
        const char* type;
    } cas[] = {
        {"3.15", "P1", "INTEGER"},  {"3.1", "P2", "INTEGER"},  {"3.01", "P3", "INTEGER"},      {"3.16", "P4", "SMALLINT"},
        {"3.2", "P5", "SMALLINT"}, {"3.5", "P6", "SMALLINT"}, {"3.01", "VezuzIde", "SMALLINT"},
    };
    for (const auto& c : cas) {
        const QString nom = QString::fromLatin1(c.nom);
        const QString base = creer(nom, QStringLiteral("maj_ancien.dat"));
        InfoProjet projetInfo;
        projetInfo.VersionBase = QString::fromLatin1(c.version);
        MajBase(base, nom, QStringLiteral("\\cfg\\maj_316.dat"), projetInfo);
        EXPECT_EQ(type(base, "Page", "NumPage"), c.type) << c.version << " " << c.nom;
        QFile::remove(base);
    }
}

TEST_F(MajBaseTest, FailedWideningIsShownAndUndone)
{
    const QString base = creer(QStringLiteral("Projet"), QStringLiteral("maj_ancien.dat"));
    // Rows that break a relation to Page (they cannot be made with relations on): rebuilding Page fails.
    ouvrir(base);
    executer("CREATE TABLE Enfant (NumPage INTEGER, FOREIGN KEY (NumPage) REFERENCES Page (NumPage));"
             "PRAGMA foreign_keys = OFF; INSERT INTO Page VALUES (1, 'Accueil'); INSERT INTO Enfant VALUES (1), (5);");
    fermer();
    // Taken after the bad row went in, so the comparison below expects that row to be still there.
    const Lignes avant = contenu(base);

    InfoProjet projetInfo;
    projetInfo.VersionBase = QStringLiteral("3.15");
    ScopedMessageRecorder messages;
    // The error is both shown and passed on to the caller, and the version stays at 3.15, so a
    // later call would try the upgrade again.
    EXPECT_EQ(NumeroErreur([&] { MajBase(base, QStringLiteral("Projet"), QStringLiteral("\\cfg\\maj_316.dat"), projetInfo); }), 3201);
    ASSERT_EQ(messages.Messages.size(), 1);
    // The text shown is the error number, its description and the name of the routine, on three
    // lines.
    EXPECT_EQ(messages.Messages.at(0).texte,
              QStringLiteral("3201\r\nDes lignes de la table «\u00a0Enfant\u00a0» n'ont pas de ligne correspondante dans la table «\u00a0Page\u00a0».\r\n"
                             "Change Field Size Routine"));
    EXPECT_EQ(messages.Messages.at(0).titre, QStringLiteral("Orvane Studio"));
    EXPECT_EQ(messages.Messages.at(0).icone, vbCritical);
    EXPECT_EQ(contenu(base), avant);
    EXPECT_EQ(projetInfo.VersionBase, QStringLiteral("3.15"));
    EXPECT_EQ(Settings::SchemaVersion(base, QStringLiteral("Projet")), QString());
}

TEST_F(MajBaseTest, ChangerTailleChampOnItsOwn)
{
    const QString base = creer(QStringLiteral("Projet"), QStringLiteral("maj_ancien.dat"));
    ScopedMessageRecorder messages;

    // Already four bytes: the file is not written.
    const QByteArray fichier = FichierTexte::LireOctets(base);
    // The last argument is a size in bytes: 4 stands for INTEGER, which this column already is.
    ChangerTailleChamp(base, QStringLiteral("Case"), QStringLiteral("NumObjetCase"), 4);
    EXPECT_EQ(FichierTexte::LireOctets(base), fichier);

    // Table and column are found whatever the case of their names.
    ChangerTailleChamp(base, QStringLiteral("page"), QStringLiteral("numpage"), 4);
    EXPECT_EQ(type(base, "Page", "NumPage"), "INTEGER");
    EXPECT_TRUE(messages.Messages.isEmpty());

    // An unknown column is reported by a message and the call returns normally; an exception would
    // end the test here.
    ChangerTailleChamp(base, QStringLiteral("Page"), QStringLiteral("Absente"), 4);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages.at(0).texte,
              QStringLiteral("3265\r\nÉlément introuvable dans cette collection : Absente\r\nChange Field Size Routine"));
    EXPECT_EQ(messages.Messages.at(0).titre, QStringLiteral("Orvane Studio"));
    EXPECT_EQ(messages.Messages.at(0).icone, vbCritical);
}

} // namespace
