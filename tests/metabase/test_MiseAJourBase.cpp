/*
 * Builds small designs row by row in the project's database, applies them with MiseAJourBase, and
 * compares what comes out: the columns and records of the physical tables, the rows of Produits,
 * Ligne, Case, Texte and Image, and the body files under donnees. Nothing reaches a physical table
 * until appliquer runs, so a test changes the design, applies it, then reads. All of a test's work
 * goes through one connection with a transaction open on it, and what the application tells the
 * user is gathered in messages. The catalogue line, the site's font, the removal of markers and
 * the lookups by name are also called directly.
 */
#include "metabase/LigneCatalogue.h"
#include "metabase/MiseAJourBase.h"
#include "metabase/NomSQL.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/LignesSqlite.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lignes = std::vector<std::string>;

// A design made as the designer's dialogs make it, row by row, on a real new project.
class MiseAJourBaseTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the queries that follow need the connection it
        // opens.
        ProjetNeufDeTest::SetUp();
        // The site's text style gives way to the default font, so that the bodies are known.
        sql("update Site set StyleTexte = 0");
        // Without such a row, value(0) is an empty string and the number 0, so a missing object
        // would not stop the test here.
        objet = lignes("select NumObjet from Objet where CodeObjet = 'Produits'").value(0).toInt();
        sql("insert into Groupement (NumObjet, CodeGroupement) values (?, 'Catalogue')", {objet});
        groupement = dernier("select max(NumGroupement) from Groupement");
    }

    // Reads the first row as one integer, so the query must select a single column. With max() it
    // gives the row just inserted, as long as numbers grow; no row at all gives 0.
    int32_t dernier(const QString& requete) { return lignes(requete).value(0).toInt(); }

    // Returns the number N that names the physical table TableN. NumLigneModele at -1 means that
    // no line was chosen as the table's model.
    int32_t table(const QString& code)
    {
        sql("insert into [Table] (NumObjet, NumGroupement, CodeTable, CodeTableSQL, NumLigneModele) values (?, ?, ?, ?, -1)",
            {objet, groupement, code, NomSQL(code)});
        const int32_t n = dernier("select max(NumTable) from [Table]");
        // Every table starts with this hidden field, tied to no criterion and placed at -1, so the
        // fields a test adds count from position 0. It brings no column named after a criterion.
        sql("insert into Champs (numtable, numcritere, Position, NumTypeData, VisibleChamp) values (?, -1, -1, 1, 0)", {n});
        return n;
    }
    // A criterion as its dialog leaves it before any application: no identifier yet.
    int32_t critere(const QString& code)
    {
        sql("insert into Critere (NumObjet, NumGroupement, codecritere, TypeCritere) values (?, ?, ?, 2)",
            {objet, groupement, code});
        return dernier("select max(numcritere) from Critere");
    }
    // The declared size of 25 does not reach the schema: the columns made from these fields are
    // expected as VARCHAR(255).
    void champ(int32_t numTable, int32_t numCritere, int position)
    {
        sql("insert into Champs (numtable, numcritere, Position, NumTypeData, taillechamp, CheckChamp) values (?, ?, ?, 2, 25, 2)",
            {numTable, numCritere, position});
    }
    // Renamed in its dialog: the identifier follows the name, the former one stays.
    void renommer(int32_t numCritere, const QString& code)
    {
        sql("update Critere set codecritere = ?, codecritereSQL = ? where numcritere = ?", {code, NomSQL(code), numCritere});
    }

    void appliquer() { MiseAJourBase(con(), creation.ConVezuzIde(), creation.DossierProjet() + "/Database/Mon site.ovs"); }

    // Gives one "name|type|notnull|default|pk" string per column in the table's own order, so
    // comparing the list checks the order too. The name notnull is quoted because NOTNULL is a
    // keyword of SQLite.
    Lignes colonnes(int32_t numTable)
    {
        return LignesSqlite(con(), "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('Table"
                                       + std::to_string(numTable) + "')");
    }
    // Text bodies are stored here under the number of their Texte row, as in 5.html for text 5.
    QString donnees(const QString& fichier) const { return creation.DossierProjet() + "/donnees/" + fichier; }

    int32_t objet = 0;
    int32_t groupement = 0;
};

// These two columns open each table that the application creates: the counter, not null and
// primary key, then the user's number, which defaults to -1.
const std::string Num = "num|INTEGER|1|NULL|1";
const std::string NumUtilisateur = "numUtilisateur|INTEGER|0|-1|0";
std::string texte(const char* nom)
{
    return std::string(nom) + "|VARCHAR(255)|0|NULL|0";
}

TEST_F(MiseAJourBaseTest, LesColonnesSuiventLesChampsDApplicationEnApplication)
{
    const int32_t t = table("Articles");
    const int32_t prix = critere("Prix");
    const int32_t reference = critere("Référence");
    champ(t, prix, 0);
    champ(t, reference, 1);
    // Declared outside the steps because one lambda sets it and the next one reads it.
    int32_t couleur = 0;

    // The steps build on each other: each change is made on the schema and the record left by the
    // application before it, so they cannot be reordered or run alone.
    const struct {
        const char* cas;
        std::function<void()> changement;
        Lignes colonnes;
        Lignes enregistrements;
    } etapes[] = {
        {"table neuve", [] {}, {Num, NumUtilisateur, texte("Prix"), texte("Reference")}, {}},
        {"critère renommé",
         [&] {
             // The record can only be inserted now, as Table1 was created by the first step's
             // application. It then shows whether a rename keeps the values or drops and adds a
             // column.
             sql("insert into Table1 (Prix, Reference) values ('12', 'A-1')");
             // codecritereSQL becomes Prix_unitaire while AncienCodeCritere still says Prix: that
             // pair lets the application rename the column and keep '12'.
             renommer(prix, "Prix unitaire");
         },
         {Num, NumUtilisateur, texte("Prix_unitaire"), texte("Reference")},
         {"1|-1|12|A-1"}},
        {"renommé deux fois entre deux applications",
         [&] {
             // Tarif is never the name of a column. AncienCodeCritere stays Prix_unitaire through
             // both renames, so the application goes straight from there to Tarif_HT.
             renommer(prix, "Tarif");
             renommer(prix, "Tarif HT");
         },
         {Num, NumUtilisateur, texte("Tarif_HT"), texte("Reference")},
         {"1|-1|12|A-1"}},
        {"critère jamais appliqué",
         [&] {
             // This criterion has no former identifier, so there is no column to rename: one is
             // added at the end, and the existing record reads NULL in it.
             couleur = critere("Couleur");
             champ(t, couleur, 2);
         },
         {Num, NumUtilisateur, texte("Tarif_HT"), texte("Reference"), texte("Couleur")},
         {"1|-1|12|A-1|NULL"}},
        {"champ retiré",
         [&] {
             // Without its field, the Reference column goes along with its value 'A-1'. Couleur
             // moves from 2 to 1 so that positions stay without a gap.
             sql("delete from Champs where numtable = ? and numcritere = ?", {t, reference});
             sql("update Champs set Position = 1 where numtable = ? and numcritere = ?", {t, couleur});
         },
         {Num, NumUtilisateur, texte("Tarif_HT"), texte("Couleur")},
         {"1|-1|12|NULL"}},
        {"colonne étrangère", [&] { ExecuterSqlite(con(), "ALTER TABLE Table1 ADD COLUMN Autre TEXT"); },
         {Num, NumUtilisateur, texte("Tarif_HT"), texte("Couleur")},
         {"1|-1|12|NULL"}},
    };
    // The last step expects the same columns as the one before it: Autre, which no field
    // describes, is dropped by the application.
    for (const auto& etape : etapes) {
        etape.changement();
        appliquer();
        EXPECT_EQ(colonnes(t), etape.colonnes) << etape.cas;
        EXPECT_EQ(LignesSqlite(con(), "SELECT * FROM Table1"), etape.enregistrements) << etape.cas;
        // Every criterion records the identifier its columns now bear.
        EXPECT_EQ(lignes("select count(*) from Critere where AncienCodeCritere is null or AncienCodeCritere <> codecritereSQL"),
                  QStringList{"0"})
            << etape.cas;
    }
    EXPECT_TRUE(messages.Messages.isEmpty());

    // Applying again without a change alters nothing and adds no row.
    const Lignes schema = LignesSqlite(con(), "SELECT name, sql FROM sqlite_master ORDER BY name");
    const QStringList catalogue = lignes("select NumTable, NomTable, NumLigne, NumPage from Produits");
    const QStringList lignesHorsPage = lignes("select NumLigne from Ligne where NumPage = -1");
    // The table's default line belongs to no page, and there must be just one; the row -1 of
    // Produits points to it.
    ASSERT_EQ(lignesHorsPage.size(), 1);
    EXPECT_EQ(catalogue, QStringList{"-1|Table1|" + lignesHorsPage.value(0) + "|-1"});
    // The comparison covers the SQL text of each table, so even a rebuild that gave the same
    // columns under another definition would be noticed.
    appliquer();
    EXPECT_EQ(LignesSqlite(con(), "SELECT name, sql FROM sqlite_master ORDER BY name"), schema);
    EXPECT_EQ(lignes("select NumTable, NomTable, NumLigne, NumPage from Produits"), catalogue);
    EXPECT_EQ(lignes("select NumLigne from Ligne where NumPage = -1"), lignesHorsPage);
}

TEST_F(MiseAJourBaseTest, UneTableSansChampNAQueSesDeuxColonnesEtUneLigneDeCatalogue)
{
    // Only the hidden field is there, so the physical table has just the two fixed columns, and
    // the catalogue line is made all the same.
    const int32_t t = table("Vide");
    appliquer();
    EXPECT_EQ(colonnes(t), (Lignes{Num, NumUtilisateur}));
    const QStringList ligne = lignes("select NumLigne from Ligne where NumPage = -1");
    ASSERT_EQ(ligne.size(), 1);
    // The query has no condition: this line is the only one in the whole project.
    EXPECT_EQ(lignes("select nomligne, PositionLigne, SpacePrec, CouleurFondTitreLigne, StyleTitre from Ligne"),
              QStringList{"Produits 1|1|10|16777215|-1"});
    EXPECT_EQ(lignes("select NumTable, NomTable, NumLigne, NumPage from Produits"),
              QStringList{"-1|Table1|" + ligne.value(0) + "|-1"});
    // The program folder has no bullet picture: the text cell alone.
    EXPECT_EQ(lignes("select TypeObjetCase, LargeurCase from [Case] where numligne = " + ligne.value(0)),
              QStringList{"Texte|80"});
    // NumTableCritere ties the text to table 1, and the plain text is empty since there is no
    // field to list.
    EXPECT_EQ(lignes("select NomTexte, NumTableCritere, TexteBrut from Texte where NumTableCritere <> -1"),
              QStringList{"txt_catalogue_1|1|"});
    const QString numTexte = lignes("select NumTexte from Texte where NumTableCritere = 1").value(0);
    EXPECT_EQ(FichierTexte::Lire(donnees(numTexte + ".html")), "<div align=left></div>\r\n");
}

TEST_F(MiseAJourBaseTest, UneTablePhysiqueSansCompteurLeRecoitEtGardeSesLignes)
{
    const int32_t t = table("Ancienne");
    champ(t, critere("Prix"), 0);
    // A physical table is already there under the name the application would use, with neither num
    // nor numUtilisateur.
    ExecuterSqlite(con(), "CREATE TABLE Table1 (Prix TEXT)");
    ExecuterSqlite(con(), "INSERT INTO Table1 (Prix) VALUES ('3'), ('5')");
    appliquer();
    EXPECT_TRUE(messages.Messages.isEmpty());
    // SQLite cannot add a primary key column to an existing table, so a plain ALTER TABLE ADD
    // COLUMN would not do for num. Prix keeps its first place and does not become VARCHAR(255) as
    // a new column would; the records are numbered 1 and 2 in their former order.
    EXPECT_EQ(colonnes(t), (Lignes{"Prix|LONGTEXT|0|NULL|0", Num, NumUtilisateur}));
    EXPECT_EQ(LignesSqlite(con(), "SELECT num, Prix, numUtilisateur FROM Table1 ORDER BY num"),
              (Lignes{"1|3|-1", "2|5|-1"}));
}

TEST_F(MiseAJourBaseTest, LaPuceDuProgrammeEncadreLeTexte)
{
    const int32_t avec = table("Avec");
    appliquer();
    // The picture appears between two applications, so that the first table's line is made without
    // it and the second table's with it. These six bytes are no complete image: the file only has
    // to be there.
    programme.Ecrire("bmp/puce.gif", QByteArray("GIF89a"));
    const int32_t puce = table("Puce");
    appliquer();

    // Goes from the table's name to its line through Produits, then to the cells of that line in
    // their order.
    const auto cases = [&](int32_t numTable) {
        return lignes("select TypeObjetCase, LargeurCase, NumObjetCase, PositionCase from [Case], Produits "
                      "where [Case].numligne = Produits.NumLigne and Produits.NomTable = 'Table"
                      + QString::number(numTable) + "' order by PositionCase");
    };
    const QString texteAvec = lignes("select NumTexte from Texte where NomTexte = 'txt_catalogue_1'").value(0);
    // A picture that turns up later does not alter a line already made: the first table keeps its
    // single text cell.
    EXPECT_EQ(cases(avec), QStringList{"Texte|80|" + texteAvec + "|1"});
    const QString image = lignes("select numimage from Image where nomimage = 'img_catalogue_2'").value(0);
    const QString textePuce = lignes("select NumTexte from Texte where NomTexte = 'txt_catalogue_2'").value(0);
    // Both bullets are cells on the same Image row, so a link set on that row holds for the two of
    // them.
    EXPECT_EQ(cases(puce), (QStringList{"Image|10|" + image + "|1", "Texte|80|" + textePuce + "|2", "Image|10|" + image + "|3"}));
    // The picture is named where it is, not copied.
    const QString chemin = lignes("select cheminimage from Image where numimage = " + image).value(0);
    EXPECT_TRUE(chemin.endsWith("/bmp/puce.gif")) << chemin.toStdString();
    EXPECT_EQ(lignes("select fichierimage, NumLienPage from Image where numimage = " + image), QStringList{"Img_categ_2.gif|-1"});
    EXPECT_FALSE(QFileInfo::exists(donnees("Img_categ_2.gif")));
}

// The bullets of a table's default line lead to the page that shows the table's records once it
// has one, whether the line was there before the page or is made after it; a bullet the user
// linked elsewhere keeps its link.
TEST_F(MiseAJourBaseTest, LesPucesMenentALaPageQuiMontreLesEnregistrements)
{
    // The picture has to exist before the application, otherwise the line would have no image cell
    // to link.
    programme.Ecrire("bmp/puce.gif", QByteArray("GIF89a"));
    const int32_t n = table("Puce");
    appliquer();
    LigneCatalogue catalogue(con(), creation.ConVezuzIde());
    // The line is looked up again at each call, so the lambda also follows a line that was deleted
    // and made again. It returns two values because two cells show the one image.
    const auto puces = [&] {
        return LignesDe(con(), "select Image.NumLienPage from Image, [Case] where [Case].NumLigne = ? and "
                               "[Case].TypeObjetCase = 'Image' and Image.numimage = [Case].NumObjetCase",
                        {catalogue.LigneDeTable(n)});
    };
    catalogue.LierPuces(n);
    EXPECT_EQ(puces(), (QStringList{"-1", "-1"})) << "no page shows the records";

    sql("insert into Page (NumPage, NomPage, TypePage) values (40, 'Détails sur Puce', 'Accueil')");
    // Page 40 becomes the page of the table's records through its row in Produits; before that the
    // row says -1 and LierPuces has nothing to link to.
    sql("update Produits set NumPage = 40 where NomTable = ?", {QStringLiteral("Table%1").arg(n)});
    catalogue.LierPuces(n);
    EXPECT_EQ(puces(), (QStringList{"40", "40"}));

    // LierPuces is not called after Creer: the new line must come out with its bullets already
    // leading to page 40.
    catalogue.Supprimer(n);
    ASSERT_GE(catalogue.Creer(n), 0);
    EXPECT_EQ(puces(), (QStringList{"40", "40"})) << "a line made again";

    // Only a bullet without a link, at -1, is filled in; a link to 7 is left alone although the
    // table's page is 40.
    sql("update Image set NumLienPage = 7 where nomimage = ?", {QStringLiteral("img_catalogue_%1").arg(n)});
    catalogue.LierPuces(n);
    EXPECT_EQ(puces(), (QStringList{"7", "7"}));
}

TEST(CorpsRtfCatalogue, PoliceEtLignesDesChamps)
{
    LigneCatalogue::Police grasse;
    grasse.Nom = "Arial";
    grasse.Taille = 12;
    grasse.Gras = grasse.Italique = grasse.Souligne = true;
    // The low byte is red: 0x123456 gives red 0x56 = 86, green 0x34 = 52 and blue 0x12 = 18, as in
    // the second case's colour table.
    grasse.Couleur = 0x123456;
    // RTF counts sizes in half-points, so 12 is written \fs24 and the default 10 \fs20. The field
    // lines go in as they are, joined with nothing between them, and with no line at all the
    // header runs straight into the closing codes.
    const struct {
        LigneCatalogue::Police police;
        QStringList lignes;
        const char* rtf;
    } cas[] = {
        {LigneCatalogue::Police(), {"Prix: <Prix> \r\n"},
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}\r\n"
         "{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
         "\\viewkind4\\uc1\\pard\\cf1\\lang1036\\f0\\fs20 Prix: <Prix> \r\n"
         "\\fs20\r\n"
         "\\par }"},
        {grasse, {"A: <A> \r\n", "B: <B> \r\n"},
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
         "{\\colortbl ;\\red86\\green52\\blue18;}\r\n"
         "\\viewkind4\\uc1\\pard\\cf1\\lang1036\\ul\\i\\b\\f0\\fs24 A: <A> \r\nB: <B> \r\n"
         "\\ulnone\\i0\\b0\\fs24\r\n"
         "\\par }"},
        {LigneCatalogue::Police(), {},
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}\r\n"
         "{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
         "\\viewkind4\\uc1\\pard\\cf1\\lang1036\\f0\\fs20 \\fs20\r\n"
         "\\par }"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LigneCatalogue::CorpsRtf(c.police, c.lignes), QString::fromUtf8(c.rtf)) << c.rtf;
}

TEST_F(MiseAJourBaseTest, LeTexteDuCatalogueGardeSesMarquesDansSonCorpsHtml)
{
    const int32_t t = table("Articles");
    champ(t, critere("Prix"), 0);
    // With Prix at 0 this makes five fields, at positions 0 to 4, so C4 is the one left out.
    for (int position = 1; position <= 4; ++position)
        champ(t, critere("C" + QString::number(position)), position);
    appliquer();
    const QString numTexte = lignes("select NumTexte from Texte where NomTexte = 'txt_catalogue_1'").value(0);
    // Fields at positions 0 to 3 only.
    const QString lignesChamps = "Prix: <Prix> \r\nC1: <C1> \r\nC2: <C2> \r\nC3: <C3> \r\n";
    // The plain text keeps the markers as <Prix>, while the HTML body must escape them as
    // &lt;Prix&gt;, or a browser would take them for tags.
    EXPECT_EQ(lignes("select TexteBrut, NumTableCritere from Texte where NumTexte = " + numTexte),
              QStringList{lignesChamps + "|1"});
    // The document's line ends are no paragraphs: the field lines run on in one paragraph.
    EXPECT_EQ(FichierTexte::Lire(donnees(numTexte + ".html")),
              "<p ALIGN=left></p><p align=\"left\"><font face=\"Times New Roman\" size=2>Prix: &lt;Prix&gt; C1: &lt;C1&gt; "
              "C2: &lt;C2&gt; C3: &lt;C3&gt; </FONT></p>\r\n");
}

TEST_F(MiseAJourBaseTest, LaPoliceDuSiteVientDeSonStyleDeTexte)
{
    // SetUp has put StyleTexte at 0, so no style is found and the default values come back, with
    // style number 0.
    const PoliceTexteSite defaut = PoliceTexteSite::Lire(con());
    EXPECT_EQ(QStringList({defaut.Nom, QString::number(defaut.Taille), QString::number(defaut.Couleur),
                           QString::number(defaut.NumStyle)}),
              (QStringList{"Times New Roman", "10", "0", "0"}));
    sql("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, "
        "FontItalicStyle, FontUnderlineStyle, IsLink) values (900, 'Catalogue', 'Verdana', 14, 255, True, False, False, False)");
    sql("update Site set StyleTexte = 900");
    const PoliceTexteSite site = PoliceTexteSite::Lire(con());
    // Bold was stored as True and must read back as a true bool, which prints as "1".
    EXPECT_EQ(QStringList({site.Nom, QString::number(site.Taille), QString::number(site.Gras),
                           QString::number(site.Couleur), QString::number(site.NumStyle)}),
              (QStringList{"Verdana", "14", "1", "255", "900"}));
}

TEST_F(MiseAJourBaseTest, LeProjetFermeSansEnregistrerPerdLaConception)
{
    const int32_t t = table("Articles");
    champ(t, critere("Prix"), 0);
    appliquer();
    ASSERT_TRUE(TableExiste(con(), "Table1"));
    // The application must close whatever transaction it opens and leave the project's own one
    // open, for that is the one undone next.
    EXPECT_EQ(con().NiveauTransaction(), 1);
    // Stands for closing the project without saving. The design rows were written in the same
    // transaction as the physical table, so both are lost, criteria included.
    con().RollbackTrans();
    // Opens a transaction again, as the project is expected to have one at all times.
    con().BeginTrans();
    EXPECT_FALSE(TableExiste(con(), "Table1"));
    EXPECT_EQ(lignes("select count(*) from Produits"), QStringList{"0"});
    EXPECT_EQ(lignes("select count(*) from Ligne where NumPage = -1"), QStringList{"0"});
    EXPECT_EQ(lignes("select count(*) from Critere"), QStringList{"0"});
}

TEST_F(MiseAJourBaseTest, UnEchecDefaitToutLApplicationEtSAffiche)
{
    const int32_t premiere = table("Premiere");
    table("Seconde");
    // Both physical tables must exist before the failure is set up, since the index is put on a
    // column of Table2.
    appliquer();
    const int32_t couleur = critere("Couleur");
    // Gives the first table a change that would succeed by itself, so the test can see it undone
    // when the second table fails.
    champ(premiere, couleur, 0);
    // SQLite drops no column that an index names: the second table cannot be brought in step.
    ExecuterSqlite(con(), "ALTER TABLE Table2 ADD COLUMN Autre TEXT");
    ExecuterSqlite(con(), "CREATE INDEX IdxAutre ON Table2 (Autre)");
    // The snapshot is taken after the foreign column and its index are added: they precede the
    // application and must survive its failure.
    const Lignes avant = LignesSqlite(con(), "SELECT name, sql FROM sqlite_master ORDER BY name");
    const QStringList lignesAvant = lignes("select count(*) from Ligne");

    appliquer();
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    // The text shown joins the error number, the database's own message and, in brackets, the
    // statement that failed.
    EXPECT_EQ(messages.Textes(), QStringList{"3000: Erreur de la base de données. (error in index IdxAutre after drop column: "
                                             "no such column: Autre) [ALTER TABLE \"Table2\" DROP COLUMN \"Autre\"]"});
    // The first table's new column, the identifiers and the lines are all undone; what was
    // written before the application stays in the project's transaction.
    EXPECT_EQ(LignesSqlite(con(), "SELECT name, sql FROM sqlite_master ORDER BY name"), avant);
    // The criterion is back to having no identifier, as its dialog left it; if the identifiers
    // stayed, the next application would take the column for an existing one.
    EXPECT_EQ(lignes("select codecritereSQL, AncienCodeCritere from Critere where numcritere = " + QString::number(couleur)),
              QStringList{"Null|Null"});
    EXPECT_EQ(lignes("select count(*) from Ligne"), lignesAvant);
    EXPECT_EQ(con().NiveauTransaction(), 1);
}

// The fields of a table change after its catalogue line was made: the default line no one has
// edited lists them anew, in place; an edited line, or one the user chose, is kept and the
// designer says which of the first fields it leaves out.
TEST_F(MiseAJourBaseTest, LaLigneDeCatalogueSuitLesPremiersChampsOuLeDit)
{
    const int32_t t = table("Articles");
    const int32_t nom = critere("Nom");
    champ(t, nom, 0);
    const int32_t photo = critere("Photo");
    // Position 5 is past the first fields that the line lists, so the text starts with Nom alone
    // although Photo has its column.
    champ(t, photo, 5);
    appliquer();
    // The row numbered -1 stands for the table itself, not for one of its records, and holds the
    // number of its catalogue line.
    const auto ligneCatalogue = [&] { return dernier("select NumLigne from Produits where NumTable = -1 and NomTable = 'Table" + QString::number(t) + "'"); };
    const int32_t ligne = ligneCatalogue();
    const QString numTexte = lignes("select NumTexte from Texte where NomTexte = 'txt_catalogue_" + QString::number(t) + "'").value(0);
    EXPECT_EQ(lignes("select TexteBrut from Texte where NumTexte = " + numTexte), QStringList{"Nom: <Nom> \r\n"});

    const auto deplacer = [&](int position) { sql("update Champs set Position = ? where numcritere = ?", {position, photo}); };
    deplacer(1);
    appliquer();
    EXPECT_EQ(ligneCatalogue(), ligne) << "the same line, which the catalogue pages include";
    // The pattern matches any table's catalogue text, so a second text made beside the first would
    // show as an extra row.
    EXPECT_EQ(lignes("select TexteBrut from Texte where NomTexte like 'txt_catalogue_%'"),
              QStringList{"Nom: <Nom> \r\nPhoto: <Photo> \r\n"});
    EXPECT_TRUE(FichierTexte::Lire(donnees(numTexte + ".html")).contains("Photo: &lt;Photo&gt;"));
    EXPECT_TRUE(messages.Messages.isEmpty());
    appliquer();
    EXPECT_TRUE(messages.Messages.isEmpty()) << "nothing changed";

    // Edited in the text editor, which writes the plain text on one line.
    deplacer(5);
    // Without the line end and with other spacing, this no longer equals the default "Nom: <Nom>
    // \r\n", which is how the line counts as edited. It has the marker of Nom but not that of
    // Photo, so only Photo is named in the message.
    sql("update Texte set TexteBrut = 'Nom : <Nom>  ' where NumTexte = " + numTexte);
    FichierTexte::Ecrire(donnees(numTexte + ".html"), "<p><b>Nom :</b> &lt;Nom&gt;</p>");
    deplacer(1);
    appliquer();
    const QString message = "La ligne de catalogue de la table «\u00a0Articles\u00a0» a été choisie ou modifiée : elle est conservée "
                            "telle quelle et n'affiche pas le champ «\u00a0Photo\u00a0».";
    EXPECT_EQ(messages.Textes(), QStringList{message});
    EXPECT_EQ(messages.Messages.value(0).titre, "Gestion des données");
    EXPECT_EQ(FichierTexte::Lire(donnees(numTexte + ".html")), "<p><b>Nom :</b> &lt;Nom&gt;</p>");

    // A line chosen as the table's model: kept, and told alike.
    messages.Messages.clear();
    sql("update [Table] set NumLigneModele = ? where NumTable = ?", {ligne, t});
    // The text is put back to the default wording, so the choice in NumLigneModele is now the sole
    // reason to keep the line.
    sql("update Texte set TexteBrut = 'Nom: <Nom> \r\n' where NumTexte = " + numTexte);
    appliquer();
    EXPECT_EQ(messages.Textes(), QStringList{message});
    EXPECT_EQ(lignes("select TexteBrut from Texte where NumTexte = " + numTexte), QStringList{"Nom: <Nom> \r\n"});
}

TEST_F(MiseAJourBaseTest, LesMarquesDUnCritereQuittentLesCorpsDesTextesLies)
{
    // Only the number in NumTableCritere matters here: no table 1 or 2 is designed in this test.
    const auto texteLie = [&](int32_t numTable) {
        sql("insert into Texte (NomTexte, NumTableCritere) values ('t', ?)", {numTable});
        return dernier("select max(NumTexte) from Texte");
    };
    const int32_t premier = texteLie(1);
    const int32_t second = texteLie(2);
    const int32_t libre = texteLie(-1);
    texteLie(1); // no body file: skipped
    // Marker 7 appears both raw and escaped, beside marker 70, which starts with the same digits
    // and must stay whole. The blanks around a removed marker remain, hence the double spaces in
    // the cleaned text.
    const QString corps = "<p>a <cri_7> b &lt;cri_7&gt; c <cri_70> &lt;cri_70&gt;</p>";
    const QString nettoye = "<p>a  b  c <cri_70> &lt;cri_70&gt;</p>";
    const QString rtf = "{\\rtf1 <cri_7>x\r\n<cri_70>y}";

    // Table 1 cleans the first text only; -1 cleans the texts of all tables, but not the free
    // text, whose own NumTableCritere is -1. The cleaned RTF ends with one more line end than it
    // had, the HTML does not.
    const struct {
        int32_t table;
        QString premier, premierRtf, second, libre;
    } cas[] = {
        {1, nettoye, "{\\rtf1 x\r\n<cri_70>y}\r\n", corps, corps},
        {-1, nettoye, "{\\rtf1 x\r\n<cri_70>y}\r\n", nettoye, corps},
    };
    for (const auto& c : cas) {
        // No application has run in this test, so the folder may not exist yet. The bodies are
        // written afresh for each case, since the one before has cleaned some of them.
        QDir().mkpath(donnees(""));
        for (const int32_t numero : {premier, second, libre})
            FichierTexte::Ecrire(donnees(QString::number(numero) + ".html"), corps);
        FichierTexte::Ecrire(donnees(QString::number(premier) + ".rtf"), rtf);
        RetireMarqueCritere(7, con(), c.table);
        EXPECT_EQ(FichierTexte::Lire(donnees(QString::number(premier) + ".html")), c.premier) << c.table;
        EXPECT_EQ(FichierTexte::Lire(donnees(QString::number(premier) + ".rtf")), c.premierRtf) << c.table;
        EXPECT_EQ(FichierTexte::Lire(donnees(QString::number(second) + ".html")), c.second) << c.table;
        EXPECT_EQ(FichierTexte::Lire(donnees(QString::number(libre) + ".html")), c.libre) << c.table;
    }
    // Neither the text without a body nor those without an RTF file may lead to a message.
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(MiseAJourBaseTest, RecherchesParNom)
{
    // The position counts from 0. When the column is absent it ends at the number of columns
    // passed, 4 for Produits, and a missing table leaves it at 0; the result alone tells whether
    // it was found. Upper and lower case are the same.
    const struct {
        const char* table;
        const char* colonne;
        bool trouvee;
        int position;
    } colonnesCherchees[] = {
        {"Produits", "nomtable", true, 1},
        {"PRODUITS", "NumLigne", true, 3},
        {"Produits", "Absente", false, 4},
        {"TableAbsente", "num", false, 0},
    };
    for (const auto& c : colonnesCherchees) {
        int16_t position = 0;
        EXPECT_EQ(ChampExiste(con(), c.table, c.colonne, position), c.trouvee) << c.table << " " << c.colonne;
        EXPECT_EQ(position, c.position) << c.table << " " << c.colonne;
    }
    EXPECT_TRUE(TableExiste(con(), "produits"));
    EXPECT_FALSE(TableExiste(con(), "Table1"));

    const int32_t achat = critere("Date d'achat");
    // The doubled quote stores Date_d'achat with a single one, so the search has to cope with a
    // quote in the identifier it is given.
    sql("update Critere set AncienCodeCritere = 'Date_d''achat' where numcritere = ?", {achat});
    EXPECT_EQ(ChercheCritereAncienCode(con(), "date_d'achat"), achat);
    // The whole identifier must match: the beginning of one finds nothing and gives -1.
    EXPECT_EQ(ChercheCritereAncienCode(con(), "Date"), -1);
}

} // namespace
