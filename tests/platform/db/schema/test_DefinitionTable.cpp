/*
 * Checks a table definition in both directions, to CREATE TABLE text and back, then the rebuild of
 * a live SQLite table from a changed definition. The first tests work on text alone. The later
 * ones share a fixture whose small database has a relation, indexes, views and a trigger, because
 * a rebuild must carry these over along with the rows. A rebuild needs relations switched off
 * first and a transaction opened after that; the fixture's helper keeps this order and undoes it
 * on failure.
 */
#include "platform/db/Connexion.h"
#include "platform/db/schema/DefinitionIndex.h"
#include "platform/db/schema/DefinitionTable.h"
#include "platform/base/Erreur.h"
#include "platform/db/schema/ReconstructionTable.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/NumeroErreur.h"
#include "tests/support/LignesSqlite.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A definition made of awkward cases: a quote inside the table name, commas and parentheses inside
// literals, ordinals that disagree with the list order, and one relation with cascades beside one
// without.
DefinitionTable tableExemple()
{
    DefinitionTable table;
    // The quote inside the name has to come out doubled, as "Li""gne", to stay one SQL identifier.
    table.Nom = QStringLiteral("Li\"gne");
    DefinitionColonne numero;
    numero.Nom = QStringLiteral("NumLigne");
    numero.Type = TypeChamp::EntierLong;
    numero.Compteur = true;
    numero.Ordinal = 1;
    DefinitionColonne titre;
    titre.Nom = QStringLiteral("Titre");
    titre.Type = TypeChamp::Texte;
    titre.Taille = 50;
    titre.Requis = true;
    // Defaults and rules are held as SQL text, so a string default keeps its own quotes. The
    // parentheses within the literal must not be counted when the definition is read back.
    titre.ValeurDefaut = QStringLiteral("'Sans (titre)'");
    titre.Regle = QStringLiteral("\"Titre\" IN ('a,b', 'c)d')");
    titre.Ordinal = 3;
    DefinitionColonne position;
    position.Nom = QStringLiteral("Position");
    position.Type = TypeChamp::Entier;
    // A function call as a default must stand in parentheses in SQLite, which is why the expected
    // text has DEFAULT (acc_now()).
    position.ValeurDefaut = QStringLiteral("acc_now()");
    position.Regle = QStringLiteral("\"Position\" IS NULL OR (\"Position\" >= 0 AND \"Position\" <= 100)");
    // Position stands after Titre in the list but has the lower ordinal, so it is written before
    // it.
    position.Ordinal = 2;
    DefinitionColonne corps;
    corps.Nom = QStringLiteral("Corps");
    corps.Type = TypeChamp::Memo;
    corps.Ordinal = 3; // ties keep the order of definition
    table.Colonnes = {numero, titre, position, corps};
    DefinitionRelation relation;
    relation.Nom = QStringLiteral("RelPageLigne");
    // The two lists pair up by place: Position refers to NumPage, and Titre to Nom.
    relation.Colonnes = {QStringLiteral("Position"), QStringLiteral("Titre")};
    relation.TableReferencee = QStringLiteral("Page");
    relation.ColonnesReferencees = {QStringLiteral("NumPage"), QStringLiteral("Nom")};
    relation.CascadeMiseAJour = true;
    relation.CascadeSuppression = true;
    DefinitionRelation simple;
    simple.Nom = QStringLiteral("RelSimple");
    simple.Colonnes = {QStringLiteral("NumLigne")};
    simple.TableReferencee = QStringLiteral("Autre");
    simple.ColonnesReferencees = {QStringLiteral("Num")};
    table.Relations = {relation, simple};
    return table;
}

TEST(DefinitionTable, WritesOneRegularCreateTable)
{
    // Relations follow the columns. The one without cascades gets no ON clause, and both text
    // types carry the ACCESS collation, so comparisons on them follow its rules.
    EXPECT_EQ(tableExemple().ToSql().toStdString(),
              "CREATE TABLE \"Li\"\"gne\" (\n"
              "    \"NumLigne\" INTEGER PRIMARY KEY AUTOINCREMENT,\n"
              "    \"Position\" SMALLINT DEFAULT (acc_now()) CHECK (\"Position\" IS NULL OR (\"Position\" >= 0 AND \"Position\" <= 100)),\n"
              "    \"Titre\" VARCHAR(50) COLLATE ACCESS NOT NULL DEFAULT ('Sans (titre)') CHECK (\"Titre\" IN ('a,b', 'c)d')),\n"
              "    \"Corps\" LONGTEXT COLLATE ACCESS,\n"
              "    CONSTRAINT \"RelPageLigne\" FOREIGN KEY (\"Position\", \"Titre\") REFERENCES \"Page\" (\"NumPage\", \"Nom\") "
              "ON UPDATE CASCADE ON DELETE CASCADE,\n"
              "    CONSTRAINT \"RelSimple\" FOREIGN KEY (\"NumLigne\") REFERENCES \"Autre\" (\"Num\")\n"
              ")");
}

TEST(DefinitionTable, ReadsBackWhatItWrites)
{
    const DefinitionTable ecrite = tableExemple();
    const DefinitionTable lue = DefinitionTable::DepuisSql(ecrite.ToSql());
    // Comparing the regenerated text covers the whole definition at once; the checks below then
    // catch a fault that writing and reading would share.
    EXPECT_EQ(lue.ToSql(), ecrite.ToSql());
    EXPECT_EQ(lue.Nom, QStringLiteral("Li\"gne"));
    ASSERT_EQ(lue.Colonnes.size(), 4);
    // The column is found whatever the case of its name. The pointer leads into `lue`, which must
    // outlive it.
    const DefinitionColonne* titre = lue.Colonne(QStringLiteral("TITRE"));
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->Type, TypeChamp::Texte);
    EXPECT_EQ(titre->Taille, 50);
    EXPECT_TRUE(titre->Requis);
    EXPECT_EQ(titre->ValeurDefaut, QStringLiteral("'Sans (titre)'"));
    EXPECT_EQ(titre->Regle, QStringLiteral("\"Titre\" IN ('a,b', 'c)d')"));
    EXPECT_EQ(titre->Ordinal, 3); // its place in the table
    EXPECT_TRUE(lue.ColonneCompteur() && lue.ColonneCompteur()->Nom == QStringLiteral("NumLigne"));
    ASSERT_EQ(lue.Relations.size(), 2);
    EXPECT_EQ(lue.Relations.at(0).Nom, QStringLiteral("RelPageLigne"));
    EXPECT_TRUE(lue.Relations.at(0).CascadeSuppression);
    EXPECT_FALSE(lue.Relations.at(1).CascadeMiseAJour);
}

TEST(DefinitionTable, ReadsOtherFormsAndRefusesWhatItCannotKeep)
{
    // Hand-written SQL in one statement: lower case, a bracketed name, both comment styles,
    // defaults without parentheses, a column without a type and a foreign key without a name.
    const DefinitionTable table = DefinitionTable::DepuisSql(QStringLiteral(
        "create table if not exists [T] ( -- note\n a varchar ( 12 ) not null default 'x' , b default -1 /* c */, "
        "c integer constraint k primary key autoincrement, foreign key (a) references U (z) on delete no action )"));
    EXPECT_EQ(table.Nom, QStringLiteral("T"));
    ASSERT_EQ(table.Colonnes.size(), 3);
    EXPECT_EQ(table.Colonnes.at(0).Taille, 12);
    EXPECT_EQ(table.Colonnes.at(0).ValeurDefaut, QStringLiteral("'x'"));
    EXPECT_EQ(table.Colonnes.at(1).ValeurDefaut, QStringLiteral("-1"));
    EXPECT_TRUE(table.Colonnes.at(2).Compteur);
    ASSERT_EQ(table.Relations.size(), 1);
    // ON DELETE NO ACTION is SQLite's default behaviour and reads as no cascade.
    EXPECT_FALSE(table.Relations.at(0).CascadeSuppression);

    // In turn: a UNIQUE column, a primary key set at table level, a primary key without
    // AUTOINCREMENT, a reference set on the column, and a missing last parenthesis. Each raises
    // 3075 rather than being read with a part lost.
    for (const char* sql : {"CREATE TABLE t (a INTEGER UNIQUE)", "CREATE TABLE t (a, PRIMARY KEY (a))",
                            "CREATE TABLE t (a INTEGER PRIMARY KEY)", "CREATE TABLE t (a REFERENCES u (b))",
                            "CREATE TABLE t (a CHECK (a > 0)"})
        EXPECT_EQ(NumeroErreur([&] { DefinitionTable::DepuisSql(QString::fromUtf8(sql)); }), 3075) << sql;
}

// Gives each test a fresh database in its own folder, with Page as the table to rebuild and other
// objects that depend on it.
class Reconstruction : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        connexion.Open(dossier.filePath(QStringLiteral("base.mdb")), true);
        // Page 30 is inserted and deleted so that the counter stands at 3 while the highest Id
        // left is 2. Page.PrimaryKey is needed by the relation too, since SQLite wants the
        // referenced column to be unique. The codes '12' and 'x' serve the later change from text
        // to number.
        ExecuterSqlite(connexion,
                       "CREATE TABLE \"Page\" (\"Id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"NumPage\" SMALLINT NOT NULL, "
                       "\"Titre\" VARCHAR(20) COLLATE ACCESS DEFAULT ('sans titre') CHECK (\"Titre\" <> 'interdit'), "
                       "\"Code\" VARCHAR(10) COLLATE ACCESS);"
                       "CREATE UNIQUE INDEX \"Page.PrimaryKey\" ON \"Page\" (\"NumPage\" ASC);"
                       "CREATE INDEX \"Page.Titre\" ON \"Page\" (\"Titre\" DESC, \"Code\" ASC);"
                       "CREATE TABLE \"Ligne\" (\"NumLigne\" INTEGER PRIMARY KEY AUTOINCREMENT, \"NumPage\" INTEGER, "
                       "CONSTRAINT \"RelPageLigne\" FOREIGN KEY (\"NumPage\") REFERENCES \"Page\" (\"NumPage\") ON UPDATE CASCADE ON DELETE CASCADE);"
                       "CREATE TABLE \"Journal\" (\"Texte\" LONGTEXT COLLATE ACCESS);"
                       "CREATE VIEW \"VuePages\" AS SELECT \"NumPage\", \"Titre\" FROM \"Page\";"
                       "CREATE VIEW \"VueDeVue\" AS SELECT * FROM \"VuePages\";"
                       "CREATE TRIGGER \"PageAjoutee\" AFTER INSERT ON \"Page\" BEGIN INSERT INTO \"Journal\" VALUES (new.\"Titre\"); END;"
                       "INSERT INTO \"Page\" (\"NumPage\", \"Titre\", \"Code\") VALUES (10, 'Accueil', '12'), (20, 'Contacts', 'x'), (30, 'Vieille', NULL);"
                       "DELETE FROM \"Page\" WHERE \"NumPage\" = 30;"
                       "INSERT INTO \"Ligne\" (\"NumPage\") VALUES (10), (10), (20);");
    }

    // The transaction of a rebuild, as its callers run it.
    void reconstruire(const DefinitionTable& table)
    {
        // SQLite ignores a change of foreign key enforcement while a transaction is open, so this
        // comes before BeginTrans, and the switch back comes after the commit or rollback.
        ReconstructionTable::ActiverRelations(connexion, false);
        connexion.BeginTrans();
        try {
            ReconstructionTable::Reconstruire(connexion, table);
        } catch (...) {
            connexion.RollbackTrans();
            ReconstructionTable::ActiverRelations(connexion, true);
            // The original error goes on to the test, which checks its number and text after the
            // database has been put back.
            throw;
        }
        connexion.CommitTrans();
        ReconstructionTable::ActiverRelations(connexion, true);
    }

    // Declared before the connection, hence destroyed after it: the file is closed before its
    // folder is removed.
    QTemporaryDir dossier;
    Connexion connexion;
};

TEST_F(Reconstruction, ChangesColumnsAndKeepsRowsIndexesViewsTriggersAndCounter)
{
    // Read as "page" although the table is "Page": the lookup ignores case, and the definition
    // carries the exact name.
    DefinitionTable page = DefinitionTable::Lire(connexion, QStringLiteral("page"));
    page.Colonne(QStringLiteral("NumPage"))->Type = TypeChamp::EntierLong;
    page.Colonne(QStringLiteral("Code"))->Type = TypeChamp::EntierLong;
    page.Colonne(QStringLiteral("Titre"))->Taille = 100;
    DefinitionColonne actif;
    actif.Nom = QStringLiteral("Actif");
    actif.Type = TypeChamp::OuiNon;
    actif.ValeurDefaut = QStringLiteral("-1");
    // 99 places the column after the existing ones. Note has the same ordinal, so the two keep the
    // order in which they are appended.
    actif.Ordinal = 99;
    DefinitionColonne note;
    note.Nom = QStringLiteral("Note");
    note.Type = TypeChamp::Entier;
    note.ValeurDefaut = QStringLiteral("5");
    note.Ordinal = 99;
    page.Colonnes << actif << note;
    reconstruire(page);

    // Compared as SQL text, so the provisional ordinals of 99 do not count, only the order they
    // produce.
    EXPECT_EQ(DefinitionTable::Lire(connexion, QStringLiteral("Page")).ToSql(), page.ToSql());
    // SQLite reports the declared type as written, so this shows the new column types reached the
    // database.
    EXPECT_EQ(LignesSqlite(connexion, "SELECT name, type FROM pragma_table_info('Page')"),
              (std::vector<std::string>{"Id|INTEGER", "NumPage|INTEGER", "Titre|VARCHAR(100)", "Code|INTEGER", "Actif|BOOLEAN",
                                        "Note|SMALLINT"}));
    // Values copied by name, converted where the type changed; added columns: Null (yes/no too).
    EXPECT_EQ(LignesSqlite(connexion, "SELECT Id, NumPage, Titre, Code, typeof(Code), Actif, Note FROM Page ORDER BY Id"),
              (std::vector<std::string>{"1|10|Accueil|12|integer|NULL|NULL", "2|20|Contacts|0|integer|NULL|NULL"}));
    EXPECT_EQ(LignesSqlite(connexion, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Page' ORDER BY name"),
              (std::vector<std::string>{"Page.PrimaryKey|CREATE UNIQUE INDEX \"Page.PrimaryKey\" ON \"Page\" (\"NumPage\" ASC)",
                                        "Page.Titre|CREATE INDEX \"Page.Titre\" ON \"Page\" (\"Titre\" DESC, \"Code\" ASC)"}));
    // VueDeVue reads Page through VuePages, so one query shows that both views still resolve.
    EXPECT_EQ(LignesSqlite(connexion, "SELECT * FROM VueDeVue ORDER BY NumPage"), (std::vector<std::string>{"10|Accueil", "20|Contacts"}));

    // The counter goes on after the highest number ever given; the trigger still fires; new
    // rows get the defaults.
    ExecuterSqlite(connexion, "DELETE FROM Journal; INSERT INTO Page (NumPage) VALUES (40)");
    // Ids 1 to 3 were given and 3 was deleted. Counting from the highest row left would give 3
    // again; the kept counter gives 4.
    EXPECT_EQ(LignesSqlite(connexion, "SELECT Id, Titre, Actif, Note FROM Page WHERE NumPage = 40"),
              (std::vector<std::string>{"4|sans titre|-1|5"}));
    // The journal was emptied just before, so this single row comes from the trigger firing on the
    // new page, with the default title already filled in.
    EXPECT_EQ(LignesSqlite(connexion, "SELECT * FROM Journal"), (std::vector<std::string>{"sans titre"}));
    // The relation that refers to the table still holds, cascades included.
    ExecuterSqlite(connexion, "UPDATE Page SET NumPage = 11 WHERE NumPage = 10; DELETE FROM Page WHERE NumPage = 20");
    // Both lines of page 10 follow it to 11, and the line of page 20 goes with its page.
    EXPECT_EQ(LignesSqlite(connexion, "SELECT NumPage FROM Ligne ORDER BY NumLigne"), (std::vector<std::string>{"11", "11"}));
    // Called directly because a failure is expected: no page has number 99, so the insert must be
    // refused now that relations are on again.
    EXPECT_NE(sqlite3_exec(connexion.Handle(), "INSERT INTO Ligne (NumPage) VALUES (99)", nullptr, nullptr, nullptr), SQLITE_OK);
    // No working object named after the rebuild may stay in the schema.
    EXPECT_EQ(LignesSqlite(connexion, "SELECT count(*) FROM sqlite_master WHERE name LIKE '%reconstruction%'"),
              (std::vector<std::string>{"0"}));
}

TEST_F(Reconstruction, RefusesOutsideATransactionOrWithRelationsOn)
{
    const DefinitionTable page = DefinitionTable::Lire(connexion, QStringLiteral("Page"));
    ReconstructionTable::ActiverRelations(connexion, false);
    // Relations are off but no transaction is open: one of the two conditions is not enough.
    EXPECT_EQ(NumeroErreur([&] { ReconstructionTable::Reconstruire(connexion, page); }), 3219);
    ReconstructionTable::ActiverRelations(connexion, true);
    connexion.BeginTrans();
    // The opposite case: a transaction is open, but relations are on.
    EXPECT_EQ(NumeroErreur([&] { ReconstructionTable::Reconstruire(connexion, page); }), 3219);
    connexion.RollbackTrans();
    // With enforcement on, SQLite deletes the rows of a table before dropping it, and the cascade
    // would empty Ligne. The three lines show that the refusal came before any such step.
    EXPECT_EQ(LignesSqlite(connexion, "SELECT count(*) FROM Ligne"), (std::vector<std::string>{"3"}));
}

TEST_F(Reconstruction, RefusesRowsThatBreakARelation)
{
    // Relations are off just long enough to let in a line whose page 77 does not exist, something
    // the constraint would otherwise refuse.
    ReconstructionTable::ActiverRelations(connexion, false);
    ExecuterSqlite(connexion, "INSERT INTO Ligne (NumPage) VALUES (77)");
    ReconstructionTable::ActiverRelations(connexion, true);
    DefinitionTable page = DefinitionTable::Lire(connexion, QStringLiteral("Page"));
    page.Colonne(QStringLiteral("NumPage"))->Type = TypeChamp::EntierLong;
    try {
        reconstruire(page);
        // Reached only if the rebuild accepted the orphan line; the test then fails instead of
        // passing in silence.
        FAIL() << "no error";
    } catch (const Erreur& erreur) {
        EXPECT_EQ(erreur.Number(), 3201);
        EXPECT_EQ(erreur.Description(),
                  QStringLiteral("Des lignes de la table «\u00a0Ligne\u00a0» n'ont pas de ligne correspondante dans la table «\u00a0Page\u00a0»."));
    }
    // The old type is still there, so the helper's rollback undid the whole change.
    EXPECT_EQ(LignesSqlite(connexion, "SELECT type FROM pragma_table_info('Page') WHERE name = 'NumPage'"),
              (std::vector<std::string>{"SMALLINT"}));
}

TEST_F(Reconstruction, ReadsIndexesAndTableNames)
{
    const QList<DefinitionIndex> index = DefinitionIndex::Lire(connexion, QStringLiteral("PAGE"));
    ASSERT_EQ(index.size(), 2);
    // The order in which the indexes are listed is not assumed: the one wanted is picked by name.
    const DefinitionIndex& titre = index.at(0).Nom == QStringLiteral("Page.Titre") ? index.at(0) : index.at(1);
    EXPECT_FALSE(titre.Unique);
    ASSERT_EQ(titre.Champs.size(), 2);
    EXPECT_TRUE(titre.Champs.at(0).Descendant);
    EXPECT_FALSE(titre.Champs.at(1).Descendant);
    // Neither the order nor the case of the names counts. Code alone, checked next, is not enough.
    EXPECT_TRUE(titre.Couvre({QStringLiteral("code"), QStringLiteral("TITRE")}));
    EXPECT_FALSE(titre.Couvre({QStringLiteral("Code")}));
    EXPECT_EQ(titre.ToSql(), QStringLiteral("CREATE INDEX \"Page.Titre\" ON \"Page\" (\"Titre\" DESC, \"Code\" ASC)"));

    EXPECT_EQ(DefinitionTable::NomExact(connexion, QStringLiteral("journal")), QStringLiteral("Journal"));
    // The views are left out, and so is sqlite_sequence, the table SQLite creates itself for
    // AUTOINCREMENT.
    EXPECT_EQ(DefinitionTable::Tables(connexion), (QStringList{"Page", "Ligne", "Journal"}));
    EXPECT_EQ(NumeroErreur([&] { DefinitionTable::Lire(connexion, QStringLiteral("Absente")); }), 3078);
}

} // namespace
