/*
 * Builds databases from schema scripts and checks the result from the outside. A test puts a
 * script in the cfg folder of a private program folder, runs CreerBase through creer(), then opens
 * the file made and reads its schema, or tries statements against its constraints. Scripts that
 * must fail go through attendreEchec(), which checks the error, the message shown and that no file
 * stays behind. The order matters: script first, then creation, then ouvrir(), because the project
 * starts without a database.
 */
#include "platform/db/Connexion.h"
#include "studio/project/CreateBase.h"
#include "platform/db/schema/DefinitionTable.h"
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "studio/project/InterpreteurSchema.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/LignesSqlite.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The fixtures are found beside this source file through the path given to the compiler, so the
// source tree must still be there when the tests run.
const QString Fixtures = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("fixtures"));

using Lignes = std::vector<std::string>;

// True when SQLite accepts the statement (constraints are checked on the spot).
bool accepte(Connexion& connexion, const char* sql)
{
    // Any SQL error gives false, a misspelt column as much as a broken constraint, so a statement
    // expected to be refused must be correct in every other way. An accepted statement takes
    // effect, and its rows are there for the checks that follow.
    return sqlite3_exec(connexion.Handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Gives each test its own program folder and a project folder with no database in it, so that
// creation starts from nothing and the tests do not see one another's files.
class CreerBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programme.isValid());
        // Made beforehand for ecrireScript(), which writes straight to a path in this folder.
        QDir(programme.path()).mkpath(QStringLiteral("cfg"));
    }

    // The copy keeps the fixture's name, which is the name that creer() takes and that error
    // messages quote.
    void installer(const QString& fixture)
    {
        ASSERT_TRUE(programme.Copier(QDir(Fixtures).filePath(fixture), QStringLiteral("cfg/") + fixture));
    }
    void ecrireScript(const QString& nom, const QString& texte)
    {
        FichierTexte::Ecrire(programme.filePath(QStringLiteral("cfg/") + nom), texte);
    }

    // Runs the creation as the program calls it: the folder and the script written Windows' way.
    void creer(const QString& script)
    {
        // The checks in this file use "Database" and "cfg", whereas this call says "\database" and
        // "\CFG\". Where file names are case sensitive, it works only if both the separators and
        // the letter case are resolved.
        CreerBase(QStringLiteral("Projet"), projet.path() + QStringLiteral("\\database"), QStringLiteral("\\CFG\\") + script);
    }
    QString cheminBase() const { return projet.Base(); }
    // Opens the shared member and returns it, so a test may go on with either the reference or
    // connexion itself. It has to come after creer(), which makes the file.
    Connexion& ouvrir()
    {
        connexion.Open(cheminBase());
        return connexion;
    }

    // Creation that must fail: the message shown, the error raised, no file left.
    void attendreEchec(const QString& script, const QString& message)
    {
        // Local to this call, so the count below concerns this creation alone, even when a test
        // calls the helper many times.
        ScopedMessageRecorder messages;
        try {
            creer(script);
            // Records the failure without leaving the function, so the checks on the message and
            // the folder still run.
            ADD_FAILURE() << "no error for " << script.toStdString();
        } catch (const Erreur& erreur) {
            EXPECT_EQ(erreur.Number(), InterpreteurSchema::ErreurScript);
            EXPECT_EQ(erreur.Description().toStdString(), message.toStdString());
        }
        // Fatal on purpose: the lines below read entry 0, which must exist.
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages.at(0).texte.toStdString(), message.toStdString());
        EXPECT_EQ(messages.Messages.at(0).titre, QStringLiteral("Erreur"));
        EXPECT_EQ(messages.Messages.at(0).icone, vbCritical);
        // A script can fail after several tables were made. The folder must then hold no file at
        // all, neither a partial database nor a working file.
        EXPECT_EQ(QDir(projet.filePath(QStringLiteral("Database"))).entryList(QDir::Files), QStringList());
    }

    // The connection is declared after the two folders and is therefore destroyed before them,
    // while the database file it opened still exists.
    DossierDeTest programme{DossierDeTest::Programme};
    ProjetStudioDeTest projet{ProjetStudioDeTest::Reglages{.base = false, .donnees = false}};
    Connexion connexion;
};

TEST_F(CreerBaseTest, EveryTypeWithItsRulesAndDefaults)
{
    installer(QStringLiteral("types.dat"));
    creer(QStringLiteral("types.dat"));
    Connexion& base = ouvrir();
    // Each row reads name, type, required, default and key. "Quantite|INTEGER|1|1|0" is thus a
    // required column with default 1 that is not in the key, and the word NULL stands for a column
    // without a default.
    EXPECT_EQ(LignesSqlite(base, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('Essai')"),
              (Lignes{"NumEssai|INTEGER|0|NULL|1", "Actif|BOOLEAN|0|-1|0", "Visible|BOOLEAN|0|0|0", "Octet|TINYINT|0|NULL|0",
                           "Note|SMALLINT|0|NULL|0", "Quantite|INTEGER|1|1|0", "Prix|CURRENCY|0|0|0", "Poids|FLOAT|0|NULL|0",
                           "Volume|DOUBLE|0|NULL|0", "DateModif|DATETIME|0|acc_now()|0", "Nom|VARCHAR(50)|0|'Accueil'|0",
                           "Code|VARCHAR(255)|1|'a'|0", "Libelle|VARCHAR(255)|0|NULL|0", "Image|BLOB|0|NULL|0",
                           "Corps|LONGTEXT|0|NULL|0"}));
    // The rules as the script gives them, the column standing as the implied operand.
    const DefinitionTable essai = DefinitionTable::Lire(base, QStringLiteral("Essai"));
    // An optional column has its rule wrapped in "Is Null Or (...)", so that leaving it empty is
    // not refused. Code is required and keeps its bare rule, as the third check shows.
    EXPECT_EQ(essai.Colonne(QStringLiteral("Note"))->Regle, QStringLiteral("\"Note\" Is Null Or (\"Note\" >= 0 And \"Note\" <= 100)"));
    EXPECT_EQ(essai.Colonne(QStringLiteral("Nom"))->Regle, QStringLiteral("\"Nom\" Is Null Or ((\"Nom\" Like 'A%'))"));
    EXPECT_EQ(essai.Colonne(QStringLiteral("Code"))->Regle, QStringLiteral("\"Code\" In ('a','b')"));

    // Defaults on insert.
    const QDateTime avant = QDateTime::currentDateTime();
    // Inserting default values alone also proves that the defaults satisfy the rules: 'Accueil'
    // fits Like 'A%' and 'a' is in the list for Code.
    ASSERT_TRUE(accepte(base, "INSERT INTO Essai DEFAULT VALUES"));
    const QDateTime apres = QDateTime::currentDateTime();
    const Lignes ligne = LignesSqlite(base, "SELECT NumEssai, Actif, Visible, Quantite, Prix, Nom, Code, Note FROM Essai");
    EXPECT_EQ(ligne, Lignes{"1|-1|0|1|0|Accueil|a|NULL"});
    // The stored time has no fraction, so it can fall just before avant: 12:00:00.700 against a
    // stored 12:00:00. secsTo() counts whole seconds, which turns those -0.7 seconds into 0, and
    // the lower bound holds.
    const QDateTime date = QDateTime::fromString(QString::fromStdString(LignesSqlite(base, "SELECT DateModif FROM Essai").at(0)),
                                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The time of the insert, stored to the second.
    EXPECT_GE(avant.secsTo(date), 0) << qPrintable(date.toString());
    EXPECT_GE(date.secsTo(apres), 0) << qPrintable(date.toString());

    // The rules, an optional column taking Null.
    const struct {
        const char* sql;
        bool accepte;
    } cas[] = {
        {"INSERT INTO Essai (Note) VALUES (0)", true},          {"INSERT INTO Essai (Note) VALUES (100)", true},
        {"INSERT INTO Essai (Note) VALUES (101)", false},       {"INSERT INTO Essai (Note) VALUES (-1)", false},
        {"INSERT INTO Essai (Note) VALUES (NULL)", true},       {"INSERT INTO Essai (Nom) VALUES ('alpha')", true},
        {"INSERT INTO Essai (Nom) VALUES ('Bernard')", false},  {"INSERT INTO Essai (Nom) VALUES (NULL)", true},
        {"INSERT INTO Essai (Code) VALUES ('B')", true},        {"INSERT INTO Essai (Code) VALUES ('c')", false},
        {"INSERT INTO Essai (Code) VALUES (NULL)", false},      {"INSERT INTO Essai (Quantite) VALUES (NULL)", false},
        {"INSERT INTO Essai (NumEssai, Code) VALUES (NULL, 'a')", true},
    };
    // Comparisons ignore case, so 'alpha' fits Like 'A%' and 'B' is found in ('a','b'). Statements
    // that leave Code out get its default 'a', which keeps that required column from causing a
    // refusal meant for another. A Null NumEssai is accepted because the counter then supplies the
    // number.
    for (const auto& c : cas)
        EXPECT_EQ(accepte(base, c.sql), c.accepte) << c.sql;
}

// The rule and default texts that the pieces of a column give.
TEST_F(CreerBaseTest, RuleAndDefaultTexts)
{
    const struct {
        // The lines between "begin column" and "end column", as the script would hold them.
        const char* reglages;
        // An empty text means that the column must end up with no rule, or with no default for the
        // next field.
        const char* regle;
        const char* defaut;
    } cas[] = {
        {"datatype=integer\nlowervalue=1\nhighervalue=9\nlistvalues=(1,3,5)",
         "\"C1\" Is Null Or (\"C1\" >= 1 And \"C1\" <= 9 And \"C1\" In (1,3,5))", ""},
        {"datatype=integer\nmandatory=yes\nserverrule=<> 0", "(\"C2\" <> 0)", ""},
        {"datatype=text\nserverrule=Len([C3]) > 2", "\"C3\" Is Null Or ((acc_len(\"C3\") > 2))", ""},
        {"datatype=integer\nserverrule=between 1 And 5\ndefaultvalue=3", "\"C4\" Is Null Or ((\"C4\" between 1 And 5))", "3"},
        {"datatype=datetime\nmandatory=yes\nhighervalue=#12/31/2030#\ndefaultvalue==Date()",
         "\"C5\" <= '2030-12-31 00:00:00'", "acc_date()"},
        {"datatype=yesno\ndefaultvalue=off", "", "0"},
        {"datatype=yesno\ndefaultvalue=True", "", "-1"},
        {"datatype=text\nserverrule=Not Like '*x*'\ndefaultvalue=\"a\" & \"b\"", "\"C8\" Is Null Or ((\"C8\" Not Like '%x%'))",
         "acc_concat('a', 'b') COLLATE ACCESS"},
    };
    QString script = QStringLiteral("3.20\nbegin table R\n");
    // Columns are named after the position of their case, C1 to C8, and the expected rules contain
    // those names. A case inserted in the middle would shift the names after it, so new ones
    // belong at the end.
    int numero = 0;
    for (const auto& c : cas)
        script += QStringLiteral("begin column C%1\n%2\nend column\n").arg(++numero).arg(QString::fromUtf8(c.reglages));
    ecrireScript(QStringLiteral("regles.dat"), script + QStringLiteral("end table\n"));
    creer(QStringLiteral("regles.dat"));
    const DefinitionTable table = DefinitionTable::Lire(ouvrir(), QStringLiteral("R"));
    // Counting restarts so that the second pass over the cases meets the same column names as the
    // first.
    numero = 0;
    for (const auto& c : cas) {
        const DefinitionColonne* colonne = table.Colonne(QStringLiteral("C%1").arg(++numero));
        // Fatal because the pointer is dereferenced just below; a column that was not created
        // would otherwise stop the whole test program.
        ASSERT_NE(colonne, nullptr);
        EXPECT_EQ(colonne->Regle.toStdString(), c.regle) << c.reglages;
        EXPECT_EQ(colonne->ValeurDefaut.toStdString(), c.defaut) << c.reglages;
    }
    // C1 must lie between 1 and 9 and also be in (1,3,5): 3 passes, while 4 is in the range but
    // not in the list. C2 is required, so every insert gives it a value, and 0 breaks its "<> 0".
    // 'TAXI' is refused by Not Like '%x%' because case is ignored.
    EXPECT_TRUE(accepte(connexion, "INSERT INTO R (C1, C2) VALUES (3, 1)"));
    EXPECT_FALSE(accepte(connexion, "INSERT INTO R (C1, C2) VALUES (4, 1)"));
    EXPECT_FALSE(accepte(connexion, "INSERT INTO R (C2) VALUES (0)"));
    EXPECT_FALSE(accepte(connexion, "INSERT INTO R (C2, C8) VALUES (1, 'TAXI')"));
    // Date() is today at midnight, in the form dates are stored.
    EXPECT_EQ(LignesSqlite(connexion, "SELECT C4, C5 = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), C8 FROM R"), Lignes{"3|1|ab"});
}

TEST_F(CreerBaseTest, IndexesUniqueDescendingAndRemoved)
{
    installer(QStringLiteral("index.dat"));
    creer(QStringLiteral("index.dat"));
    Connexion& base = ouvrir();
    // Index names carry their table's name, as in "Page.IdxNom", because SQLite keeps index names
    // unique in the whole database and not per table. The list is exact, so an index that the
    // script removes must not appear.
    EXPECT_EQ(LignesSqlite(base, "SELECT name, \"unique\" FROM pragma_index_list('Page') ORDER BY name"),
              (Lignes{"Page.IdxDate|0", "Page.IdxNom|1", "Page.PrimaryKey|1"}));
    EXPECT_EQ(LignesSqlite(base, "SELECT name, \"desc\" FROM pragma_index_xinfo('Page.IdxDate') WHERE key = 1"),
              (Lignes{"DateModif|1", "NomPage|0"}));
    // This row sets up the refusals: the next insert repeats its number and the one after it
    // repeats its name in other letters. The last insert reuses number 2 and passes, which shows
    // that the refused row was not kept.
    ASSERT_TRUE(accepte(base, "INSERT INTO Page VALUES (1, 'Accueil', NULL)"));
    EXPECT_FALSE(accepte(base, "INSERT INTO Page VALUES (1, 'Contacts', NULL)"));
    EXPECT_FALSE(accepte(base, "INSERT INTO Page VALUES (2, 'ACCUEIL', NULL)")); // names compare without case
    EXPECT_TRUE(accepte(base, "INSERT INTO Page VALUES (2, 'Contacts', NULL)"));
}

TEST_F(CreerBaseTest, RelationsCascadeOrRestrict)
{
    installer(QStringLiteral("relation.dat"));
    creer(QStringLiteral("relation.dat"));
    Connexion& base = ouvrir();
    // The SQL is rebuilt from the definition read back from the database, so this covers the
    // reading of relations as well as their creation. RelTypePage has no ON clause, and SQLite
    // then refuses a change that would leave pages without their category.
    EXPECT_EQ(DefinitionTable::Lire(base, QStringLiteral("Page")).ToSql(),
              QStringLiteral("CREATE TABLE \"Page\" (\n"
                             "    \"NumPage\" INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                             "    \"NumCategorie\" INTEGER,\n"
                             "    \"TypePage\" VARCHAR(50) COLLATE ACCESS,\n"
                             "    CONSTRAINT \"RelCategoriePage\" FOREIGN KEY (\"NumCategorie\") REFERENCES \"Categorie\" "
                             "(\"NumCategorie\") ON UPDATE CASCADE ON DELETE CASCADE,\n"
                             "    CONSTRAINT \"RelTypePage\" FOREIGN KEY (\"TypePage\") REFERENCES \"Categorie\" (\"Libelle\")\n"
                             ")"));
    ASSERT_TRUE(accepte(base, "INSERT INTO Categorie (Libelle) VALUES ('Accueil'), ('Contacts')"));
    // The numbers 1 and 2 are those the counter gave the two categories above. 'accueil' is
    // accepted as a reference to 'Accueil' because the key is compared with the collation of the
    // referenced column, which ignores case.
    ASSERT_TRUE(accepte(base, "INSERT INTO Page (NumCategorie, TypePage) VALUES (1, 'Accueil'), (1, 'accueil'), (2, 'Contacts')"));
    EXPECT_FALSE(accepte(base, "INSERT INTO Page (NumCategorie) VALUES (9)"));
    EXPECT_FALSE(accepte(base, "INSERT INTO Page (TypePage) VALUES ('Inconnue')"));
    // Pages 1 and 2 still refer to 'Accueil' through RelTypePage, and nothing carries the new
    // label to them, so the update is refused.
    EXPECT_FALSE(accepte(base, "UPDATE Categorie SET Libelle = 'Bienvenue' WHERE NumCategorie = 1")); // no cascade
    // The number, unlike the label, is followed by the pages: 1 and 2 move to category 10 and page
    // 3 stays with category 2.
    ASSERT_TRUE(accepte(base, "UPDATE Categorie SET NumCategorie = 10 WHERE NumCategorie = 1"));
    EXPECT_EQ(LignesSqlite(base, "SELECT NumPage, NumCategorie FROM Page ORDER BY NumPage"), (Lignes{"1|10", "2|10", "3|2"}));
    // Pages 1 and 2 also refer to this category by its label, without cascade. The deletion still
    // passes because the other relation deletes them in the same statement, and SQLite checks a
    // relation with no stated action once the statement ends.
    ASSERT_TRUE(accepte(base, "DELETE FROM Categorie WHERE NumCategorie = 10"));
    EXPECT_EQ(LignesSqlite(base, "SELECT NumPage FROM Page"), Lignes{"3"});
}

TEST_F(CreerBaseTest, ViewsReturnRowsAndRemovalsOfMissingObjectsAreSilent)
{
    installer(QStringLiteral("vue.dat"));
    // In place before the creation, so that a message about removing an object that does not exist
    // would be caught.
    ScopedMessageRecorder messages;
    creer(QStringLiteral("vue.dat"));
    EXPECT_TRUE(messages.Messages.isEmpty());
    Connexion& base = ouvrir();
    // Aide has Visible at 0 and must be left out. Zoo is visible yet not expected either, so
    // Visible alone does not decide the rows; the view text in the fixture does.
    ASSERT_TRUE(accepte(base, "INSERT INTO Page (NomPage, Visible) VALUES ('Zoo', -1), ('Accueil', -1), ('alpha', -1), ('Aide', 0)"));
    EXPECT_EQ(LignesSqlite(base, "SELECT * FROM PagesVisibles"), (Lignes{"Accueil", "alpha"}));
    EXPECT_EQ(LignesSqlite(base, "SELECT name FROM sqlite_master WHERE type = 'view'"), Lignes{"PagesVisibles"});
}

TEST_F(CreerBaseTest, TableDefinedTwiceEndsWithTheSecondAndDropsApply)
{
    installer(QStringLiteral("suppressions.dat"));
    creer(QStringLiteral("suppressions.dat"));
    Connexion& base = ouvrir();
    // SQLite lists its own sqlite_sequence table here as soon as a table with AUTOINCREMENT has
    // been made, so giving this fixture a counter column would change the expected result.
    EXPECT_EQ(LignesSqlite(base, "SELECT name FROM sqlite_master WHERE type = 'table'"), Lignes{"Doublon"});
    EXPECT_EQ(LignesSqlite(base, "SELECT name, type FROM pragma_table_info('Doublon')"), Lignes{"Nouvelle|LONGTEXT"});
}

TEST_F(CreerBaseTest, ScriptOfTheVersionLineAloneGivesAnEmptyDatabase)
{
    // The line ends with CR LF here, while the other scripts written in this file use LF alone, so
    // both line endings have to be read.
    ecrireScript(QStringLiteral("vide.dat"), QStringLiteral("3.20\r\n"));
    creer(QStringLiteral("vide.dat"));
    Connexion& base = ouvrir();
    // The database file is made and can be opened even though the script defines nothing.
    EXPECT_EQ(LignesSqlite(base, "SELECT count(*) FROM sqlite_master"), Lignes{"0"});
}

TEST_F(CreerBaseTest, UnclosedBlockIsBuiltFromWhatWasRead)
{
    installer(QStringLiteral("bloc_ouvert.dat"));
    creer(QStringLiteral("bloc_ouvert.dat"));
    Connexion& base = ouvrir();
    // Both columns must be there although the script ends inside an open block: the end of the
    // file closes what was being read.
    EXPECT_EQ(LignesSqlite(base, "SELECT name, type FROM pragma_table_info('Page')"), (Lignes{"NumPage|INTEGER", "NomPage|VARCHAR(30)"}));
}

TEST_F(CreerBaseTest, UnknownTypeIsReportedAndNothingIsLeft)
{
    installer(QStringLiteral("type_inconnu.dat"));
    attendreEchec(QStringLiteral("type_inconnu.dat"),
                  QStringLiteral("Le script de base «\u00a0type_inconnu.dat\u00a0» est incorrect à la ligne 11 : type de donnée inconnu "
                                 "«\u00a0texxt\u00a0» dans la colonne «\u00a0NomPage\u00a0» de la table «\u00a0Page\u00a0». La base «\u00a0Projet.mdb\u00a0» n'a pas été créée."));
}

// Statements that the engine of the original refused too, each reported with its line.
TEST_F(CreerBaseTest, FailingStatementsAreReported)
{
    const QString tables = QStringLiteral(
        "3.20\n"
        "begin table Categorie\nbegin column NumCategorie\ndatatype=counter\nend column\n"
        "begin column Libelle\ndatatype=text\nend column\nend table\n"
        "begin table Page\nbegin column NumPage\ndatatype=counter\nend column\n"
        "begin column NumCategorie\ndatatype=longinteger\nend column\nend table\n"); // lines 1-17
    const auto reference = [](const char* primaire, const char* colonnePrimaire, const char* colonneEtrangere) {
        return QStringLiteral("begin reference Rel\nprimarytable=%1\nforeigntable=Page\nbegin join\nprimarycolumn=%2\n"
                              "foreigncolumn=%3\nend join\nend reference\n")
            .arg(QLatin1String(primaire), QLatin1String(colonnePrimaire), QLatin1String(colonneEtrangere));
    };
    const struct {
        QString script;
        const char* cause;
    } cas[] = {
        {tables + QStringLiteral("begin table T\nbegin column A\ndatatype=counter\nend column\nbegin column B\n"
                                 "datatype=counter\nend column\nend table"),
         "ligne 22 : la table «\u00a0T\u00a0» a déjà un compteur, «\u00a0B\u00a0» ne peut pas en être un autre"},
        {tables + QStringLiteral("begin table T\nbegin column A\ndatatype=text\nlength=300\nend column\nend table"),
         "ligne 19 : longueur 300 incorrecte pour la colonne «\u00a0A\u00a0» de la table «\u00a0T\u00a0» (de 1 à 255)"},
        {tables + QStringLiteral("begin table T\nbegin column A\nend column\nend table"),
         "ligne 19 : aucun type de donnée pour la colonne «\u00a0A\u00a0» de la table «\u00a0T\u00a0»"},
        {tables + QStringLiteral("begin table T\nbegin column A\ndatatype=byte\nend column\nbegin column a\ndatatype=byte\n"
                                 "end column\nend table"),
         "ligne 22 : la colonne «\u00a0a\u00a0» est définie deux fois dans la table «\u00a0T\u00a0»"},
        {tables + QStringLiteral("begin table T\nname=T\nend table"), "ligne 18 : la table «\u00a0T\u00a0» n'a aucune colonne"},
        {tables + QStringLiteral("begin table T\nbegin column A\ndatatype=byte\nlowervalue='x\nend column\nend table"),
         "ligne 19 : règle de validation incorrecte pour la colonne «\u00a0A\u00a0» de la table «\u00a0T\u00a0» : erreur de syntaxe dans "
         "l'expression : chaîne non terminée dans «\u00a0'x)\u00a0»"},
        {tables + QStringLiteral("begin index I\ntable=Absente\nfield=A\nend index"),
         "ligne 18 : la table «\u00a0Absente\u00a0» de l'index «\u00a0I\u00a0» n'existe pas"},
        {tables + QStringLiteral("begin index I\ntable=Page\nfield=Absente\nend index"),
         "ligne 18 : la colonne «\u00a0Absente\u00a0» de l'index «\u00a0I\u00a0» n'existe pas dans la table «\u00a0Page\u00a0»"},
        {tables + QStringLiteral("begin index I\ntable=Page\nend index"), "ligne 18 : l'index «\u00a0I\u00a0» de la table «\u00a0Page\u00a0» n'a aucune colonne"},
        {tables + reference("Absente", "NumCategorie", "NumCategorie"), "ligne 18 : la table «\u00a0Absente\u00a0» de la relation «\u00a0Rel\u00a0» n'existe pas"},
        {tables + reference("Categorie", "NumCategorie", "Absente"),
         "ligne 18 : la colonne «\u00a0Absente\u00a0» de la relation «\u00a0Rel\u00a0» n'existe pas dans la table «\u00a0Page\u00a0»"},
        {tables + reference("Categorie", "Libelle", "NumCategorie"),
         "ligne 18 : les colonnes (Libelle) de la table «\u00a0Categorie\u00a0» ne sont ni sa clé primaire ni une clé unique : "
         "la relation «\u00a0Rel\u00a0» ne peut pas s'y rattacher"},
        {tables + QStringLiteral("begin reference Rel\nprimarytable=Categorie\nforeigntable=Page\nend reference"),
         "ligne 18 : la relation «\u00a0Rel\u00a0» n'a aucune colonne"},
        {tables + reference("Categorie", "NumCategorie", "NumCategorie") + QStringLiteral("drop table Categorie"),
         "ligne 26 : la table «\u00a0Categorie\u00a0» ne peut pas être supprimée : la relation «\u00a0Rel\u00a0» de la table «\u00a0Page\u00a0» la référence"},
        {tables + QStringLiteral("begin index IdxLib\ntable=Categorie\nunique=unique\nfield=Libelle\nend index\n")
             + reference("Categorie", "Libelle", "NumCategorie") + QStringLiteral("drop index IdxLib, Categorie"),
         "ligne 31 : l'index «\u00a0IdxLib\u00a0» de la table «\u00a0Categorie\u00a0» ne peut pas être supprimé : une relation de la table «\u00a0Page\u00a0» "
         "ne trouve pas de clé unique dans la table qu'elle référence"},
        {tables + QStringLiteral("begin view V\ntext=SELECT Absente FROM Page\nend view"),
         "ligne 18 : la vue «\u00a0V\u00a0» est incorrecte : champ inconnu dans la requête. (no such column: Absente)"},
    };
    int numero = 0;
    for (const auto& c : cas) {
        // A name per case, cas1.dat and so on, lets the expected message and a failure tell which
        // script was run.
        const QString nom = QStringLiteral("cas%1.dat").arg(++numero);
        ecrireScript(nom, c.script);
        // The cases share one project folder, so each depends on the previous failure having left
        // no database: an existing file would raise error 3204 instead. Both markers are filled by
        // a single arg() call, so text put in for the first is not searched for the second.
        attendreEchec(nom, QStringLiteral("Le script de base «\u00a0%1\u00a0» est incorrect à la %2. La base «\u00a0Projet.mdb\u00a0» n'a pas été créée.")
                               .arg(nom, QString::fromUtf8(c.cause)));
    }
}

TEST_F(CreerBaseTest, MissingScriptExistingBaseOrMissingFolderChangeNothing)
{
    // Turns an outcome into a number: that of the error raised, or 0 when the action succeeds. The
    // cases below expect 53 for an absent script, 3204 for a database that already exists and 76
    // for an absent folder.
    const auto numero = [](const std::function<void()>& action) -> long {
        try {
            action();
        } catch (const Erreur& erreur) {
            return erreur.Number();
        }
        return 0;
    };
    EXPECT_EQ(numero([&] { creer(QStringLiteral("absent.dat")); }), 53);
    EXPECT_FALSE(QFileInfo::exists(cheminBase()));

    // These bytes are not a database. Finding them unchanged after the refusal shows that the
    // existing file was neither emptied, replaced nor deleted.
    FichierTexte::EcrireOctets(cheminBase(), QByteArray("les données de l'utilisateur"));
    installer(QStringLiteral("types.dat"));
    EXPECT_EQ(numero([&] { creer(QStringLiteral("types.dat")); }), 3204);
    EXPECT_EQ(FichierTexte::LireOctets(cheminBase()), QByteArray("les données de l'utilisateur"));

    // The script was installed for the previous case and no database stands in "Absent", so the
    // missing folder is the one reason left to fail.
    EXPECT_EQ(numero([&] {
                  CreerBase(QStringLiteral("Projet"), projet.filePath(QStringLiteral("Absent")), QStringLiteral("\\cfg\\types.dat"));
              }),
              76);
}

TEST_F(CreerBaseTest, ANameThatIsNotABareFileNameIsRefused)
{
    installer(QStringLiteral("types.dat"));
    // The names cover the empty one, the two special folder names, both kinds of separator and an
    // absolute path. Backslashes count as separators on every platform here, since paths written
    // Windows' way are accepted elsewhere.
    for (const QString nom : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("../Projet"),
                              QStringLiteral("..\\Projet"), QStringLiteral("a/b"), QStringLiteral("/tmp/Projet")}) {
        try {
            // The folder and the script both exist, so the name is the one thing that can be
            // refused.
            CreerBase(nom, projet.filePath(QStringLiteral("Database")), QStringLiteral("\\cfg\\types.dat"));
            ADD_FAILURE() << "no error for " << nom.toStdString();
        } catch (const Erreur& erreur) {
            EXPECT_EQ(erreur.Number(), Erreur::ArgumentIncorrect);
            EXPECT_EQ(erreur.Description(),
                      QStringLiteral("Le nom de base de données «\u00a0%1\u00a0» n'est pas un nom de fichier valide.").arg(nom));
        }
    }
    // Nothing was made, here or next to the folder.
    EXPECT_EQ(QDir(projet.filePath(QStringLiteral("Database"))).entryList(QDir::Files), QStringList());
    // One level up is where "../Projet" would have put its file.
    EXPECT_EQ(QDir(projet.path()).entryList(QDir::Files), QStringList());
    // A name with dots inside stays a name.
    CreerBase(QStringLiteral("Mon.Projet"), projet.filePath(QStringLiteral("Database")), QStringLiteral("\\cfg\\types.dat"));
    // The extension is added after the whole name: "Mon.Projet" gives "Mon.Projet.mdb", and
    // ".Projet" is not taken for an extension to replace.
    EXPECT_TRUE(QFileInfo::exists(projet.filePath(QStringLiteral("Database/Mon.Projet.mdb"))));
}

} // namespace
