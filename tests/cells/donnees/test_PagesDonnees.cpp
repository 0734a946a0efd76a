// The data-table object's code in dynamic pages and its preview: templates of the program folder
// that the tests write, their markers filled in order with the object's values, the messages of
// a missing template, the catalogue made of its tables' record-line dispatch, and the cell that
// asks for the object's code in the dynamic mode only.
#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "cells/donnees/webConfigObjet.h"
#include "platform/base/Erreur.h"
#include "platform/messages/MessageService.h"
#include "style/WebStyle.h"
#include "tests/metabase/ConceptionDeTest.h"

#include <QDir>
#include <QStringList>

namespace {

// Every marker the page code fills, but those whose value another generator makes.
const QByteArray Modele = "N=<NOMRECH>|F=<COULEURFONDRECH>|B=<COULEURDORDER>|T=<TAILLEBORDER>|L=<TEXTETYPE>|"
                          "C=<CODESELECT>|U=<NUMFORM>|X=<TEXTBOUTON>|E=<ENCTYPE>|P=<STYLELIENLPAGES>|"
                          "G=<NBLIGNEPAGES>|H=<FICHCOURANT>";

// Fixture for the three form kinds of the object: it creates two tables and two styles, writes
// templates into the program folder, and stores objects that are opened again before use. Expected
// texts are built by helpers beside the object, so a test compares whole outputs instead of
// fragments.
class PagesDonneesTest : public ConceptionDeTest
{
protected:
    void SetUp() override
    {
        ConceptionDeTest::SetUp();
        // The whole-catalogue test expects the dispatches in this order, Maisons before Terrains.
        const int32_t g = groupement(QStringLiteral("Immobilier"));
        maisons = table(QStringLiteral("Maisons"), g);
        terrains = table(QStringLiteral("Terrains"), g);
        // Style 6 is the default text style of objet(). Its label comes out as the class
        // Texte_vert in page code, the blank turned into an underscore.
        sql(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, IsLink) "
                           "values (6, 'Texte vert', 'Arial', 10, 0)"));
        // Style 4 is the one the option strings name for page links; it is written as the class
        // Lien_pages.
        sql(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, IsLink) "
                           "values (4, 'Lien pages', 'Arial', 9, -1)"));
    }

    // Without a text, the template is the marker line above, so the output shows which markers
    // were filled and which were left as they stood.
    void modele(const QString& nom, const QByteArray& texte = Modele)
    {
        programme.Ecrire(QStringLiteral("VezuzIde/") + nom, texte);
    }

    // A stored object of that kind and options, opened as a cell opens it.
    webConfigObjet objet(const QString& type, const QString& options, int32_t styleTexte = 6)
    {
        // The number comes from Initialiser, and the fields are set before Enregistrer. Anything
        // assigned after that call would not reach the object opened below.
        webConfigObjet o;
        const int32_t numero = o.Initialiser(1, &con(), nullptr, type);
        o.OptionsConfigObjet = options;
        o.StyleTexte = styleTexte;
        // 255 is written as #FF0000, so the low byte of the stored colour is red. The border
        // colour -1 gives an empty value (B=), while a border size of 0 is still written (T=0).
        o.CouleurFondForm = 255;
        o.CouleurBordure = -1;
        o.TailleBordure = 0;
        o.Enregistrer();
        // A second object reads the row back, so the tests see what was stored and not what is
        // left in memory from the set-up.
        webConfigObjet ouvert;
        ouvert.Ouvrir(numero, &con(), nullptr);
        return ouvert;
    }

    // The style element of the preview for text style `numero`, as the style gives its rule.
    QString elementStyle(int32_t numero)
    {
        // Number -1 stands for no style and has no row to open, so the font and size expected for
        // it are set by hand.
        WebStyle style;
        if (numero == -1) {
            style.FontNameStyle = QStringLiteral("Arial");
            style.FontSizeStyle = 10;
        } else {
            style.Ouvrir(numero, &con());
        }
        // Set after the style is opened, so that the rule bears the preview's class name, such as
        // Obj6 or Obj-1, whatever the stored label is.
        style.StyleName = QStringLiteral("Obj%1").arg(numero);
        return "<style>" + style.GenererStyle(false) + "</style>";
    }

    // The chooser of an object whose options name a single table: no list, just a hidden field
    // with that table's name. The second cell is left open, and the template has to go on from
    // there.
    QString cache(int32_t numtable)
    {
        return QStringLiteral("<tr><td align=\"right\"><input type=\"Hidden\" name=\"TypeProduits\" value=\"Table%1\">"
                              "</td><td align=\"left\">")
            .arg(numtable);
    }

    int32_t maisons = 0;
    int32_t terrains = 0;
};

TEST_F(PagesDonneesTest, TheFormsOfADynamicPageFillTheirTemplatesMarkerByMarker)
{
    // The three templates hold the same text, so the expected strings differ only through what
    // each kind fills in.
    for (const char* nom : {"ProduitsHTML.sps", "ProdSaisHTML.sps", "ProdModHTML.sps"})
        modele(nom);
    // With a style, the label has a blank before its first word. The case without a style uses the
    // class normal and has no such blank.
    const QString etiquette = "<font class=\"Texte_vert\"> Choisissez un type de produits:</font>";
    // The table number sits at a different place for each kind: third in the search options,
    // second for input, fourth for modification. Only the modification form fills the link style,
    // page size and current file markers; the other two leave them in the text.
    const struct {
        QString type, options;
        int32_t style;
        QString attendu; // %1 the object's number, %2 the chooser
    } cas[] = {
        {webConfigObjet::Recherche, QStringLiteral("15;4;%1;"), 6,
         "N=RechCata%1|F=#FF0000|B=|T=0|L=" + etiquette
             + "|C=%2|U=%1|X=Rechercher|E=<ENCTYPE>|P=<STYLELIENLPAGES>|G=<NBLIGNEPAGES>|H=<FICHCOURANT>"},
        {webConfigObjet::Recherche, QStringLiteral("15;4;%1;"), -1,
         "N=RechCata%1|F=#FF0000|B=|T=0|L=<font class=\"normal\">Choisissez un type de produits:</font>"
         "|C=%2|U=%1|X=Rechercher|E=<ENCTYPE>|P=<STYLELIENLPAGES>|G=<NBLIGNEPAGES>|H=<FICHCOURANT>"},
        // No file field: the form posts no multipart data.
        {webConfigObjet::Saisie, QStringLiteral("pa7;%1;"), 6,
         "N=SaisCata%1|F=#FF0000|B=|T=0|L=" + etiquette
             + "|C=%2|U=%1|X=Valider|E=|P=<STYLELIENLPAGES>|G=<NBLIGNEPAGES>|H=<FICHCOURANT>"},
        // The options are read before the template: 0 lines write 10, style 4 its name.
        {webConfigObjet::Modification, QStringLiteral("0;4;pa0;%1;"), 6,
         "N=SaisCata%1|F=#FF0000|B=|T=0|L=" + etiquette + "|C=%2|U=%1|X=Valider|E=<ENCTYPE>|P=Lien_pages|G=10|H="},
        {webConfigObjet::Modification, QStringLiteral("25;-1;pa0;%1;"), 6,
         "N=SaisCata%1|F=#FF0000|B=|T=0|L=" + etiquette + "|C=%2|U=%1|X=Valider|E=<ENCTYPE>|P=normal|G=25|H="},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QString(c.type + " " + c.options).toStdString());
        webConfigObjet o = objet(c.type, c.options.arg(terrains), c.style);
        // The first arg replaces every %1, both in the form name and in U=, and the second then
        // finds %2 as the lowest marker left. The chooser goes in last, so its text is not
        // searched for markers again.
        EXPECT_EQ(o.Exporter(), "\r\n" + c.attendu.arg(o.NumConfigObjet).arg(cache(terrains)));
    }
    EXPECT_EQ(messages.Textes(), QStringList());
}

TEST_F(PagesDonneesTest, ThePreviewFillsItsTemplateAfterItsStyleElement)
{
    // ProdSaisHTML.sps is left out on purpose: the input preview has to work without it.
    modele("ProduitsHTML.sps");
    modele("ProdModHTML.sps");
    // Same markup as cache(), but with %1 still open; the table number is put in when the expected
    // text is built.
    const QString preview = "<tr><td align=\"right\"><input type=\"Hidden\" name=\"TypeProduits\" value=\"Table%1\">"
                            "</td><td align=\"left\">";
    // Unlike page code, the preview has a fixed form name, Produits or Saisie, and the object's
    // number shows only in U=. The modification preview also leaves the link style and page size
    // markers alone, although its options hold both values.
    const struct {
        QString type, options;
        int32_t style;
        QString attendu; // %1 the object's number, %2 the chooser
    } cas[] = {
        {webConfigObjet::Recherche, QStringLiteral("15;4;%1;"), 6,
         "N=Produits|F=#FF0000|B=|T=0|L=<font class=\"Obj6\"> Choisissez un type de produits:</font>"
         "|C=%2|U=%1|X=Rechercher|E=<ENCTYPE>|P=<STYLELIENLPAGES>|G=<NBLIGNEPAGES>|H=<FICHCOURANT>"},
        {webConfigObjet::Recherche, QStringLiteral("15;4;%1;"), -1,
         "N=Produits|F=#FF0000|B=|T=0|L=<font class=\"Obj-1\"> Choisissez un type de produits:</font>"
         "|C=%2|U=%1|X=Rechercher|E=<ENCTYPE>|P=<STYLELIENLPAGES>|G=<NBLIGNEPAGES>|H=<FICHCOURANT>"},
        // The input form is previewed on the search template, without its label.
        {webConfigObjet::Saisie, QStringLiteral("pa7;%1;"), 6,
         "N=Saisie|F=#FF0000|B=|T=0|L=<TEXTETYPE>|C=%2|U=%1|X=Valider|E=<ENCTYPE>|P=<STYLELIENLPAGES>"
         "|G=<NBLIGNEPAGES>|H=<FICHCOURANT>"},
        {webConfigObjet::Modification, QStringLiteral("0;4;pa0;%1;"), 6,
         "N=Saisie|F=#FF0000|B=|T=0|L=<TEXTETYPE>|C=%2|U=%1|X=Valider|E=<ENCTYPE>|P=<STYLELIENLPAGES>"
         "|G=<NBLIGNEPAGES>|H=<FICHCOURANT>"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QString(c.type + " " + c.options).toStdString());
        webConfigObjet o = objet(c.type, c.options.arg(terrains), c.style);
        // The style element comes before the line break and the template, so the class named by
        // the label is already defined when the form is shown.
        EXPECT_EQ(o.Previsu(),
                  elementStyle(c.style) + "\r\n" + c.attendu.arg(o.NumConfigObjet).arg(preview.arg(terrains)));
    }
    EXPECT_EQ(messages.Textes(), QStringList());
    // No style: the class that the label names is defined in Arial 10.
    EXPECT_TRUE(elementStyle(-1).startsWith("<style>FONT.Obj-1{font-family:")) << elementStyle(-1).toStdString();
    EXPECT_TRUE(elementStyle(-1).contains("font-size:10pt;"));
}

// Each case leaves out exactly one template and writes the other two, so the message shows which
// file that call depends on.
TEST_F(PagesDonneesTest, AMissingTemplateIsReportedAndGivesNoCode)
{
    // The wording follows the kind of object: the search form reports the first text, both input
    // forms the second, whether exporting or previewing.
    const QString immobilier = QStringLiteral("Script de création de l'objet immobilier absent !");
    const QString produits = QStringLiteral("Script de création de l'objet produits absent !");
    const struct {
        QString type;
        QStringList presents;
        bool previsu;
        QString message;
    } cas[] = {
        {webConfigObjet::Recherche, {"ProdSaisHTML.sps", "ProdModHTML.sps"}, false, immobilier},
        {webConfigObjet::Saisie, {"ProduitsHTML.sps", "ProdModHTML.sps"}, false, produits},
        {webConfigObjet::Modification, {"ProduitsHTML.sps", "ProdSaisHTML.sps"}, false, produits},
        {webConfigObjet::Recherche, {"ProdSaisHTML.sps", "ProdModHTML.sps"}, true, immobilier},
        // The input preview needs the search template, not its own.
        {webConfigObjet::Saisie, {"ProdSaisHTML.sps", "ProdModHTML.sps"}, true, produits},
        {webConfigObjet::Modification, {"ProduitsHTML.sps", "ProdSaisHTML.sps"}, true, produits},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QString(c.type + (c.previsu ? " previsu" : " exporter")).toStdString());
        // All cases run in the same program folder, so the templates of the previous one are
        // removed first; otherwise the file meant to be absent could still be there.
        QDir dossier(qEnvironmentVariable("ORVANE_PROGRAM_DIR") + "/VezuzIde");
        for (const char* nom : {"ProduitsHTML.sps", "ProdSaisHTML.sps", "ProdModHTML.sps"})
            dossier.remove(nom);
        for (const QString& nom : c.presents)
            modele(nom);
        // Messages pile up from case to case; without clearing them, the count of one below would
        // fail from the second case on.
        messages.Effacer();
        webConfigObjet o = objet(c.type, QStringLiteral("10;-1;pa0;%1;").arg(maisons));
        EXPECT_EQ(c.previsu ? o.Previsu() : o.Exporter(), "");
        // This has to stop the test, because the next lines read the first message and the list
        // may be empty.
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, c.message);
        EXPECT_EQ(messages.Messages[0].titre, "Fichier absent");
        EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
    }
}

TEST_F(PagesDonneesTest, AnUnknownKindWritesNothingAndSaysNothing)
{
    // The templates are all present, so an empty result cannot come from a missing file.
    for (const char* nom : {"ProduitsHTML.sps", "ProdSaisHTML.sps", "ProdModHTML.sps"})
        modele(nom);
    // Kinds are matched exactly: an empty kind, a shortened one and one in lower case are all
    // unknown.
    for (const QString& type : {QString(), QStringLiteral("Catalogue"), QStringLiteral("recherche produits")}) {
        webConfigObjet o = objet(type, QStringLiteral("10;-1;%1;").arg(maisons));
        EXPECT_EQ(o.Exporter(), "") << type.toStdString();
        EXPECT_EQ(o.Previsu(), "") << type.toStdString();
    }
    EXPECT_EQ(messages.Textes(), QStringList());
}

// A value that cannot be computed (the designed tables are gone): the page's code passes the
// error on, the preview keeps the marker and goes on with the next ones.
TEST_F(PagesDonneesTest, APreviewStepThatFailsLeavesItsMarker)
{
    modele("ProduitsHTML.sps");
    // The object is stored and opened while the designed tables still exist; only then is the
    // table dropped, so the failure falls in the code generation and not in the set-up.
    webConfigObjet o = objet(webConfigObjet::Recherche, QStringLiteral("15;4;%1;").arg(terrains));
    sql("DROP TABLE [Table]");
    EXPECT_THROW(o.Exporter(), Erreur);
    const QString apercu = o.Previsu();
    // Only the end of the text is compared. The chooser marker is still there, while the number
    // and button text after it are filled, which shows that the preview went on past the failed
    // step.
    EXPECT_TRUE(apercu.endsWith(QStringLiteral("|T=0|L=<font class=\"Obj6\"> Choisissez un type de produits:</font>"
                                               "|C=<CODESELECT>|U=%1|X=Rechercher|E=<ENCTYPE>|P=<STYLELIENLPAGES>"
                                               "|G=<NBLIGNEPAGES>|H=<FICHCOURANT>")
                                    .arg(o.NumConfigObjet)))
        << apercu.toStdString();
}

// Adds what a catalogue needs to the two tables: a sort criterion, and for each table a model line
// with one record shown by it.
class CatalogueDonneesTest : public PagesDonneesTest
{
protected:
    void SetUp() override
    {
        // Must come first, since the loop below uses the table numbers that the base fixture
        // creates.
        PagesDonneesTest::SetUp();
        const int32_t g = groupement(QStringLiteral("Autres"));
        prix = critere(QStringLiteral("Prix"), 2, g);
        for (int32_t t : {maisons, terrains}) {
            const int32_t modele = 30 + t;
            sql(QStringLiteral("insert into Ligne (numligne, nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, "
                               "AlignTexteTitre, LargeurTitre, CouleurFondTitreLigne, SpacePrec, TitreLigne) "
                               "values (?, 'Produits', -1, 1, -1, 'LEFT', 'LEFT', 100, 16777215, 0, ?)"),
                {modele, QStringLiteral("Modèle %1").arg(t)});
            // A row with NumTable -1 names the table's model line. Without it the dispatch script
            // would be empty.
            sql(QStringLiteral("insert into Produits (NomTable, NumTable, NumLigne, NumPage) values (?, -1, ?, -1)"),
                {QStringLiteral("Table%1").arg(t), modele});
            // Record 5 has no line of its own (NumLigne -1), so it is shown by the model line.
            sql(QStringLiteral("insert into Produits (NomTable, NumTable, NumLigne, NumPage) values (?, 5, -1, -1)"),
                {QStringLiteral("Table%1").arg(t)});
        }
    }

    // The table's dispatch as the page shows it: links in `style`, `lignes` records a page.
    QString dispatch(webConfigObjet& o, int32_t numtable, const QString& tri, const QString& style,
                     const QString& lignes)
    {
        // The generator leaves the page markers in its text and Exporter fills them. This does the
        // same filling by hand, so these tests check the assembly and the values, while the script
        // itself is taken as the generator gives it. Removing the current file marker leaves links
        // that start at the question mark.
        QString texte = o.GenereLignesCatalogue(numtable, tri, true);
        return texte.replace("<STYLELIENLPAGES>", style).replace("<NBLIGNEPAGES>", lignes).remove("<FICHCOURANT>");
    }

    int32_t prix = 0;
};

TEST_F(CatalogueDonneesTest, TheWholeCatalogueIsTheDispatchOfEveryTable)
{
    webConfigObjet o = objet(webConfigObjet::Catalogue, QStringLiteral("10;-1;tout;"));
    const QString texte = o.Exporter();
    // In the whole catalogue a line break comes before each table's dispatch, the first included.
    // A catalogue of one table has none.
    EXPECT_EQ(texte, "\r\n" + dispatch(o, maisons, "", "normal", "10") + "\r\n" + dispatch(o, terrains, "", "normal", "10"));
    // The expected text comes from the same generator, so two empty results would be equal too.
    // These checks make sure that both tables were really written.
    EXPECT_TRUE(texte.contains(QStringLiteral("FROM `Table%1`").arg(maisons)));
    EXPECT_TRUE(texte.contains(QStringLiteral("FROM `Table%1`").arg(terrains)));
    EXPECT_TRUE(texte.contains(QStringLiteral("$taillecfg_%1 = 10;").arg(o.NumConfigObjet)));
    EXPECT_TRUE(texte.contains("<a class=\"normal\" href=\"?TypeProduits="));
    EXPECT_FALSE(texte.contains("<FICHCOURANT>") || texte.contains("<NBLIGNEPAGES>") || texte.contains("<STYLE"));

    // The catalogue preview has no style element in front, unlike that of the forms; it is just
    // the tables' previews, each after a line break.
    webConfigObjet apercu = objet(webConfigObjet::Catalogue, QStringLiteral("10;-1;tout;"));
    EXPECT_EQ(apercu.Previsu(), "\r\n" + apercu.GenereLignesCatalogue(maisons, "", false) + "\r\n"
                                    + apercu.GenereLignesCatalogue(terrains, "", false));
    EXPECT_TRUE(apercu.Previsu().contains(QStringLiteral("Modèle&nbsp;%1").arg(terrains)));
    EXPECT_EQ(messages.Textes(), QStringList());
}

TEST_F(CatalogueDonneesTest, APartOfTheCatalogueIsOneTableSortedByItsCriterion)
{
    // The options are, in order: records per page, link style, a word other than tout, the table
    // and the sort criterion. In the first case 20 gives 20 records a page, 4 the class
    // Lien_pages, and the criterion's number becomes the column Prix.
    const struct {
        QString options;
        QString tri, style, lignes;
    } cas[] = {
        {QStringLiteral("20;4;rien;%1;%2;"), "Prix", "Lien_pages", "20"},
        // A lines field of 0 writes 10; a sort criterion that is gone sorts nothing.
        {QStringLiteral("0;-1;rien;%1;999;"), "", "normal", "10"},
        {QStringLiteral("0;-1;rien;%1;-1;"), "", "normal", "10"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.options.toStdString());
        // Replaced by name because two of the cases have no %2, and arg would complain of a
        // missing marker there.
        const QString options =
            QString(c.options).replace("%1", QString::number(terrains)).replace("%2", QString::number(prix));
        webConfigObjet o = objet(webConfigObjet::Catalogue, options);
        const QString texte = o.Exporter();
        EXPECT_EQ(texte, dispatch(o, terrains, c.tri, c.style, c.lignes));
        // The sort clause is looked for directly, since a generator that ignored the column would
        // give the same text on both sides of the comparison above.
        EXPECT_EQ(texte.contains("ORDER BY `Prix`, `num`"), !c.tri.isEmpty());
        webConfigObjet apercu = objet(webConfigObjet::Catalogue, options);
        EXPECT_EQ(apercu.Previsu(), apercu.GenereLignesCatalogue(terrains, c.tri, false));
    }
}

// The cell asks a data-table object for its code in the dynamic mode only; its size is the
// length of the preview.
TEST_F(CatalogueDonneesTest, TheCellExportsTheObjectInTheDynamicModeOnly)
{
    // The cell holds only a type name and a number, so a factory for that type has to be
    // registered before the cell can build the object.
    EnregistrementTemporaire genre{webConfigObjet::Type, [] { return std::make_unique<webConfigObjet>(); }};
    webConfigObjet o = objet(webConfigObjet::Catalogue, QStringLiteral("10;-1;rien;%1;-1;").arg(maisons));
    Tessera cellule;
    cellule.TypeObjetCase = webConfigObjet::Type;
    cellule.NumObjetCase = o.NumConfigObjet;
    cellule.ConnexionCase = &con();
    // With -1 the cell writes no background attribute, as the expected tag shows.
    cellule.CouleurFondCase = -1;
    cellule.AlignObjCase = QStringLiteral("CENTER");
    cellule.AlignVertCase = QStringLiteral("MIDDLE");
    cellule.LargeurCase = 100;
    const QString td = "<td align=\"CENTER\" valign=\"MIDDLE\" width=\"100%\">";

    ParametresExport statique;
    statique.Statique = true;
    // In static mode the cell keeps its tag and attributes but stays empty.
    EXPECT_EQ(cellule.Exporter(statique), td + "</td>");
    ParametresExport dynamique;
    dynamique.Statique = false;
    // Opened separately from the same stored number, so the expected code does not depend on the
    // object the cell builds for itself.
    webConfigObjet attendu;
    attendu.Ouvrir(o.NumConfigObjet, &con(), nullptr);
    const QString code = attendu.Exporter();
    // Makes sure the object does write code; with an empty text, the dynamic result would be the
    // same as the static one.
    ASSERT_TRUE(code.contains("ovx_base()"));
    EXPECT_EQ(cellule.Exporter(dynamique), td + code + "</td>");

    webConfigObjet apercu;
    apercu.Ouvrir(o.NumConfigObjet, &con(), nullptr);
    EXPECT_EQ(cellule.TailleObjet(), apercu.Previsu().size());
    // Guards the equality above, which would also hold if both lengths were zero.
    EXPECT_GT(cellule.TailleObjet(), 0);
}

} // namespace
