// CSS rules, menu cells and the preload block of the menu buttons' pictures.
#include "tests/support/BaseDeTest.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/files/Settings.h"
#include "webutils/WebUtils.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/DossierDeTest.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// One const object serves the whole set of tests: what varies between calls comes from the
// arguments, the database and the settings.
const WebUtils utilsCss;

TEST(WebUtilsCss, RulesAsWritten)
{
    // GenererStyleSimple returns the braces alone, GenererStyle puts "tag.class" in front, and
    // GenererStyleAlign also adds text-align before the closing brace, left by default. Colours
    // have red in the low byte, so 255 gives #FF0000. The generic family depends on the font:
    // serif for Times New Roman, sans-serif for Arial and Verdana.
    const struct {
        QString obtenu;
        const char* attendu;
    } cas[] = {
        {utilsCss.GenererStyleSimple(QStringLiteral("Arial"), 8, false, false, false, 0),
         "{font-family:Arial, sans-serif;font-size:8pt;color:#000000;font-weight:normal;font-style:normal; "
         "text-decoration:none;}"},
        // A font name read from rich text keeps its leading space.
        {utilsCss.GenererStyleSimple(QStringLiteral(" Arial"), 10, true, false, false, 255),
         "{font-family: Arial, sans-serif;font-size:10pt;color:#FF0000;font-weight:bold;font-style:normal; "
         "text-decoration:none;}"},
        {utilsCss.GenererStyle(QStringLiteral("FONT"), QStringLiteral("Titre_1"), QStringLiteral("Times New Roman"), 12,
                            true, true, true, 0xFF0000),
         "FONT.Titre_1{font-family:Times New Roman, serif;font-size:12pt;color:#0000FF;font-weight:bold;"
         "font-style:italic; text-decoration:underline;}"},
        {utilsCss.GenererStyleAlign(QStringLiteral("P"), QStringLiteral("Corps"), QStringLiteral("Verdana"), 9, false,
                                 true, false, 0x336699),
         "P.Corps{font-family:Verdana, sans-serif;font-size:9pt;color:#996633;font-weight:normal;font-style:italic; "
         "text-decoration:none;text-align:left;}"},
        {utilsCss.GenererStyleAlign(QStringLiteral("TD"), QStringLiteral("x"), QStringLiteral("Arial"), 14, false,
                                 false, true, 0, QStringLiteral("center")),
         "TD.x{font-family:Arial, sans-serif;font-size:14pt;color:#000000;font-weight:normal;font-style:normal; "
         "text-decoration:underline;text-align:center;}"},
    };
    // The comparison is exact, down to the space before text-decoration, so any change of layout
    // in the rules shows up here.
    for (const auto& c : cas)
        EXPECT_EQ(c.obtenu, QLatin1String(c.attendu));
}

TEST(WebUtilsCss, TheBrowserAppliesTheColourAndTheLackOfUnderline)
{
    // GenererStyleSimple has no selector of its own, so "FONT.s1_0 " is written in front of it,
    // while GenererStyle brings "A.LienMenu" itself. The link has an href because browsers
    // underline links by default: without that, finding no underline would prove nothing.
    const QString html = QStringLiteral("<html><head><style>")
        + utilsCss.GenererStyle(QStringLiteral("A"), QStringLiteral("LienMenu"), QStringLiteral("Arial"), 12, false,
                             false, false, 0x0000FF)
        + QStringLiteral("\nFONT.s1_0 ") + utilsCss.GenererStyleSimple(QStringLiteral("Arial"), 10, true, false, true, 0xFF0000)
        + QStringLiteral("</style></head><body><a class=\"LienMenu\" id=\"lien\" href=\"#\">Accueil</a>"
                         "<font class=\"s1_0\" id=\"texte\">Bonjour</font></body></html>");
    // The value of the last expression is the result of the script. Joining the computed styles
    // with "|" allows a single comparison to check both elements.
    const QString script = QStringLiteral(
        "var l = getComputedStyle(document.getElementById('lien'));"
        "var t = getComputedStyle(document.getElementById('texte'));"
        "[l.color, l.textDecorationLine, l.fontSize, t.color, t.textDecorationLine, t.fontWeight].join('|')");
    // CSS counts 96 pixels and 72 points to the inch, so 12pt is 12 * 96 / 72 = 16px. Bold is
    // computed as 700, and 0x0000FF comes out as red because the low byte is red.
    EXPECT_EQ(DansLeNavigateur(html, script), QStringLiteral("rgb(255, 0, 0)|none|16px|rgb(0, 0, 255)|underline|700"));
}

TEST(WebUtilsMenu, CreerCaseMenu)
{
    // The link is only a beginning: the third argument is appended to it to make the href, so
    // "Accueil" leads to index.php?nomcateg=Accueil.
    const QString lien = QStringLiteral("index.php?nomcateg=");
    // An entry is current when the fifth argument equals either part of the link, or when the last
    // argument forces it. Without a link the text goes in a FONT with the plain class, even when
    // the current value and the second part are both empty. Apart from the empty cell, the result
    // stops before </TD>, which is left to the caller.
    const struct {
        QString obtenu;
        const char* attendu;
    } cas[] = {
        // The empty cell whatever the rest, closed by itself.
        {utilsCss.CreerCaseMenu(QString(), lien, QStringLiteral("Accueil"), QStringLiteral("<COULEURMENU>"),
                             QStringLiteral("Accueil"), QStringLiteral("X"), 30, true),
         "<td bgcolor=\"<COULEURMENU>\">&nbsp;</TD>"},
        // No height: two spaces between valign and bgcolor.
        {utilsCss.CreerCaseMenu(QStringLiteral("Accueil"), lien, QStringLiteral("Accueil"), QStringLiteral("#FF0000"),
                             QStringLiteral("Contact")),
         "<td align=\"center\" valign=\"middle\"  bgcolor=\"#FF0000\"><a class=\"LienMenu\" "
         "href=\"index.php?nomcateg=Accueil\">Accueil</a>"},
        {utilsCss.CreerCaseMenu(QStringLiteral("Accueil"), lien, QStringLiteral("Accueil"), QStringLiteral("#FF0000"),
                             QStringLiteral("Contact"), QStringLiteral("LienMenu"), 30),
         "<td align=\"center\" valign=\"middle\" height=\"30\" bgcolor=\"#FF0000\"><a class=\"LienMenu\" "
         "href=\"index.php?nomcateg=Accueil\">Accueil</a>"},
        // Selected by its second part, by its first part, or forced: class + "2", still a link.
        {utilsCss.CreerCaseMenu(QStringLiteral("Contact"), lien, QStringLiteral("Contact"), QStringLiteral("#FFF"),
                             QStringLiteral("Contact")),
         "<td align=\"center\" valign=\"middle\"  bgcolor=\"#FFF\"><a class=\"LienMenu2\" "
         "href=\"index.php?nomcateg=Contact\">Contact</a>"},
        {utilsCss.CreerCaseMenu(QStringLiteral("P"), QStringLiteral("page3.html"), QString(), QStringLiteral("#FFF"),
                             QStringLiteral("page3.html"), QStringLiteral("LienPage")),
         "<td align=\"center\" valign=\"middle\"  bgcolor=\"#FFF\"><a class=\"LienPage2\" "
         "href=\"page3.html\">P</a>"},
        {utilsCss.CreerCaseMenu(QStringLiteral("P"), QStringLiteral("p.html"), QStringLiteral("?a"), QStringLiteral("#FFF"),
                             QStringLiteral("autre"), QStringLiteral("LienMenu"), 0, true),
         "<td align=\"center\" valign=\"middle\"  bgcolor=\"#FFF\"><a class=\"LienMenu2\" "
         "href=\"p.html?a\">P</a>"},
        // Compared exactly: another case is not the current entry.
        {utilsCss.CreerCaseMenu(QStringLiteral("P"), lien, QStringLiteral("contact"), QStringLiteral("#FFF"),
                             QStringLiteral("Contact")),
         "<td align=\"center\" valign=\"middle\"  bgcolor=\"#FFF\"><a class=\"LienMenu\" "
         "href=\"index.php?nomcateg=contact\">P</a>"},
        // The separator has no background; with a link it is an ordinary link cell.
        {utilsCss.CreerCaseMenu(QStringLiteral("<SEPARATEUR>"), QString(), QString(), QStringLiteral("#FFF"), QString()),
         "<td align=\"center\" valign=\"middle\"  ><font class=\"LienMenu\"><SEPARATEUR></font>"},
        {utilsCss.CreerCaseMenu(QStringLiteral("<SEPARATEUR>"), QStringLiteral("p.html"), QString(),
                             QStringLiteral("#FFF"), QStringLiteral("x")),
         "<td align=\"center\" valign=\"middle\"  bgcolor=\"#FFF\"><a class=\"LienMenu\" "
         "href=\"p.html\"><SEPARATEUR></a>"},
        {utilsCss.CreerCaseMenu(QStringLiteral("Rubrique"), QString(), QString(), QStringLiteral("#FFF"), QString(),
                             QStringLiteral("LienMenu"), 20),
         "<td align=\"center\" valign=\"middle\" height=\"20\" bgcolor=\"#FFF\"><font "
         "class=\"LienMenu\">Rubrique</font>"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.obtenu, QLatin1String(c.attendu));
}

TEST(WebUtilsMenu, CreerLigneMenu)
{
    // The page and the two values compared are passed as QVariant, so a test can mix texts and
    // numbers: 3 and 3.0 match, while "x" and "X" do not.
    const QVariant page = QStringLiteral("page.php?spage=");
    // The current line loses its link and takes the class with "Sel" added, whereas CreerCaseMenu
    // keeps the link and adds "2". Without a page the class stays plain even if the values match,
    // as with 3 and 3. The empty line also closes the row with </TR>; the others close just the
    // cell.
    const struct {
        QString obtenu;
        const char* attendu;
    } cas[] = {
        {utilsCss.CreerLigneMenu(QString(), QString(), QString(), QStringLiteral("#CCC"), QString()),
         "<td bgcolor=\"#CCC\">&nbsp;</TD></TR>"},
        {utilsCss.CreerLigneMenu(QStringLiteral("Titre"), QString(), 3, QStringLiteral("#CCC"), 3),
         "<td align=\"center\" bgcolor=\"#CCC\"><font class=\"LienMenu\">Titre</font></TD>"},
        // Numbers are joined in decimal and compared as numbers.
        {utilsCss.CreerLigneMenu(QStringLiteral("Titre"), page, 3, QStringLiteral("#CCC"), 3.0),
         "<td align=\"center\" bgcolor=\"#CCC\"><font class=\"LienMenuSel\">Titre</font></TD>"},
        {utilsCss.CreerLigneMenu(QStringLiteral("Titre"), page, 3, QStringLiteral("#CCC"), 4, QStringLiteral("Lien")),
         "<td align=\"center\" bgcolor=\"#CCC\"><a class=\"Lien\" href=\"page.php?spage=3\">Titre</a></TD>"},
        {utilsCss.CreerLigneMenu(QStringLiteral("Titre"), page, QStringLiteral("x"), QStringLiteral("#CCC"),
                              QStringLiteral("X")),
         "<td align=\"center\" bgcolor=\"#CCC\"><a class=\"LienMenu\" href=\"page.php?spage=x\">Titre</a></TD>"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.obtenu, QLatin1String(c.attendu));
}

TEST(WebUtilsMenu, CreerCaseMenuImg)
{
    // The script is placed right after the opening TD tag, before the text or the &nbsp;, in both
    // the empty and the filled cell.
    const QString script = QStringLiteral("<script>b()</script>");
    // The second argument holds attributes copied as they are into the TD tag, and the empty cell
    // ignores it. As in CreerLigneMenu, the current entry has no link and its class ends in "Sel",
    // and a title without a link keeps the plain class. Filled cells are left open for the caller
    // to close; the empty one closes itself. The height appears as an attribute when it is given.
    const struct {
        QString obtenu;
        const char* attendu;
    } cas[] = {
        {utilsCss.CreerCaseMenuImg(QString(), QStringLiteral("n"), QStringLiteral("l"), QStringLiteral("t"),
                                QStringLiteral("#CCC"), QStringLiteral("t"), QStringLiteral("d"),
                                QStringLiteral("LienMenu"), 25, script),
         "<td bgcolor=\"#CCC\" height=\"25\" ><script>b()</script>&nbsp;</TD>"},
        {utilsCss.CreerCaseMenuImg(QString(), QString(), QString(), QString(), QStringLiteral("#CCC"), QString(),
                                QString()),
         "<td bgcolor=\"#CCC\"  >&nbsp;</TD>"},
        // The colour serves only the empty cell.
        {utilsCss.CreerCaseMenuImg(QStringLiteral("Titre"), QString(), QString(), QString(), QStringLiteral("#CCC"),
                                QString(), QString()),
         "<td align=\"center\" valign=\"middle\" ><font class=\"LienMenu\">Titre</font>"},
        {utilsCss.CreerCaseMenuImg(QStringLiteral("Titre"), QString(), QStringLiteral("p.php?n="), QStringLiteral("2"),
                                QStringLiteral("#CCC"), QStringLiteral("2"), QString(), QStringLiteral("LienPage"),
                                18, script),
         "<td align=\"center\" valign=\"middle\" height=\"18\"><script>b()</script><font "
         "class=\"LienPageSel\">Titre</font>"},
        {utilsCss.CreerCaseMenuImg(QStringLiteral("Titre"), QString(), QStringLiteral("p.php?n="), QStringLiteral("2"),
                                QStringLiteral("#CCC"), QStringLiteral("3"), QString()),
         "<td align=\"center\" valign=\"middle\" ><a class=\"LienMenu\" href=\"p.php?n=2\">Titre</a>"},
        // The cell's class names its button picture; the empty cell takes none.
        {utilsCss.CreerCaseMenuImg(QStringLiteral("Titre"), QStringLiteral("class=\"categ\""), QStringLiteral("p.php?n="),
                                QStringLiteral("2"), QStringLiteral("#CCC"), QStringLiteral("3"), QStringLiteral("categ_2"),
                                QString()),
         "<td class=\"categ\" align=\"center\" valign=\"middle\" ><a class=\"\" href=\"p.php?n=2\">Titre</a>"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.obtenu, QLatin1String(c.attendu));
}

// A project database and a projects folder in the settings.
class WebUtilsPreload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its settings folder.
        ASSERT_TRUE(config.isValid());
    }

    // A picture left out is stored as Null, which stands for a category without a picture name of
    // its own. The tests also pass an empty QString for one of the two names to cover that form.
    void categorie(int numero, const QString& libelle, const QVariant& bouton = QVariant(),
                   const QVariant& boutonSel = QVariant())
    {
        // The values are bound to the placeholders, so a label such as "L'atelier" can be stored
        // without doubling its quote.
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, AutreBoutonCategorie, "
                                   "AutreBoutonCategorieSel) VALUES (?, ?, ?, ?)"),
                    {numero, libelle, bouton, boutonSel});
    }

    void page(int numero, const QString& rubrique, bool visible)
    {
        // TypePage holds the label of the category, not its number, and this is what ties a page
        // to its category. The pictures expected later are named from NumPage, as in page_3; the
        // name "p3" plays no part in them.
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, VisibleMenuPage) VALUES (?, ?, ?, ?)"),
                    {numero, QStringLiteral("p%1").arg(numero), rubrique, visible});
    }

    void image(const QString& nom)
    {
        // Opening the file for writing is enough to create it, empty, since the preview looks at
        // its presence. The Donnees folder must exist beforehand, because QFile does not create
        // folders.
        QFile f(base.Dossier() + QStringLiteral("/Donnees/") + nom);
        // A failed ASSERT leaves this helper but not the test that called it, which carries on and
        // is still reported as failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    static QString images(const QString& prefixe, const QString& id, const QString& extSel, const QString& ext)
    {
        // The four values go in through a single arg call, which replaces the markers in one pass.
        // With chained calls, a sequence such as "%20" in an encoded folder address could be taken
        // for a marker. No line break follows the second picture, so the blocks of successive
        // categories touch each other.
        return QStringLiteral("<img alt=\"\" id=\"%1_sel\" src=\"%2%1_sel%3\"/>\r\n<img alt=\"\" id=\"%1_nsel\" "
                              "src=\"%2%1%4\"/>")
            .arg(id, prefixe, extSel, ext);
    }

    const QString debut = QStringLiteral("<div style=\"visibility:hidden;display:none;\">\r\n");
    // The closing part begins with its own line break. With nothing in between, the block
    // therefore holds two line breaks in a row, as the test without categories expects.
    const QString fin = QStringLiteral("\r\n</div>");
    // Declared before base, so the settings folder is set up before the database is opened and
    // outlives it.
    DossierDeTest config{DossierDeTest::Config};
    BaseDeTest base{{QStringLiteral("Categorie"), QStringLiteral("Page")}};
    // A reference into base, which must therefore be declared above it.
    Connexion& con = base.Con();
};

TEST_F(WebUtilsPreload, ExportWithoutCategoriesIsTheEmptyBlock)
{
    // The empty label and the false at the end ask for no pages, and the table has no categories,
    // so just the enclosing DIV remains.
    EXPECT_EQ(utilsCss.GenererScriptPreloadExport(con, QString(), 0, 0, false),
              QStringLiteral("<div style=\"visibility:hidden;display:none;\">\r\n\r\n</div>"));
}

TEST_F(WebUtilsPreload, ExportNamesEveryCategoryWithItsOwnPictureExtensions)
{
    // The four categories cover the combinations of picture names: none, the normal one alone, the
    // selected one alone, and both. A single name lends its extension to both pictures, so
    // category 8 gets .bmp twice. With two names each keeps its own, including its case: ".Gif"
    // stays ".Gif".
    categorie(1, QStringLiteral("Accueil"));
    categorie(7, QStringLiteral("Photos"), QStringLiteral("categ_7.gif"), QString());
    categorie(8, QStringLiteral("Liens"), QString(), QStringLiteral("categ_8_sel.bmp"));
    categorie(9, QStringLiteral("Plan"), QStringLiteral("categ_9.Gif"), QStringLiteral("categ_9_sel.png"));
    const QString img = QStringLiteral("../img/");
    // Only category 1 depends on the site format, as it has no picture name. It follows the first
    // of the two numbers: 0 gives .jpg here although the second is 1, and the call below with 1
    // and 0 gives .png.
    EXPECT_EQ(utilsCss.GenererScriptPreloadExport(con, QString(), 0, 1, false),
              debut + images(img, "categ_1", ".jpg", ".jpg") + images(img, "categ_7", ".gif", ".gif")
                  + images(img, "categ_8", ".bmp", ".bmp") + images(img, "categ_9", ".png", ".Gif") + fin);
    EXPECT_EQ(utilsCss.GenererScriptPreloadExport(con, QString(), 1, 0, false),
              debut + images(img, "categ_1", ".png", ".png") + images(img, "categ_7", ".gif", ".gif")
                  + images(img, "categ_8", ".bmp", ".bmp") + images(img, "categ_9", ".png", ".Gif") + fin);
}

TEST_F(WebUtilsPreload, ExportAddsTheVisiblePagesOfTheCategoryInTheSiteFormat)
{
    // This category has .gif pictures, but its page 5 is expected further down with .png: pages
    // take the site format, not the extension of their category.
    categorie(1, QStringLiteral("Accueil"), QStringLiteral("categ_1.gif"), QStringLiteral("categ_1_sel.gif"));
    categorie(2, QStringLiteral("L'atelier"));
    page(3, QStringLiteral("L'atelier"), true);
    // Hidden from the menu, so this page must be missing from the results below, even from the
    // call that asks for the pages of all categories.
    page(4, QStringLiteral("L'atelier"), false);
    page(5, QStringLiteral("Accueil"), true);
    page(6, QStringLiteral("L'atelier"), true);
    const QString img = QStringLiteral("../img/");
    // Both categories are expected whichever label is asked for. The label only chooses the pages
    // that follow, each one preceded by a line break.
    const QString categories = images(img, "categ_1", ".gif", ".gif") + images(img, "categ_2", ".png", ".png");

    // A label holding a quote is a value, not SQL.
    EXPECT_EQ(utilsCss.GenererScriptPreloadExport(con, QStringLiteral("L'atelier"), 1, 0, false),
              debut + categories + QStringLiteral("\r\n") + images(img, "page_3", ".png", ".png")
                  + QStringLiteral("\r\n") + images(img, "page_6", ".png", ".png") + fin);
    // Pasted between quotes, this label would turn the condition into 'x' OR ''='', which is true
    // for any row and would bring in pages. Taken as a value it matches no category, so the
    // categories stand alone.
    EXPECT_EQ(utilsCss.GenererScriptPreloadExport(con, QStringLiteral("x' OR ''='"), 1, 0, false), debut + categories + fin);
    // Every visible page, whatever its category.
    EXPECT_EQ(utilsCss.GenererScriptPreloadExport(con, QStringLiteral("Accueil"), 1, 0, true),
              debut + categories + QStringLiteral("\r\n") + images(img, "page_3", ".png", ".png")
                  + QStringLiteral("\r\n") + images(img, "page_5", ".png", ".png") + QStringLiteral("\r\n")
                  + images(img, "page_6", ".png", ".png") + fin);
}

TEST_F(WebUtilsPreload, PreviewNamesOnlyThePicturesOfTheProjectFolderThatExist)
{
    // The preview finds the projects folder through this setting, so it must be saved before
    // GenererScriptPreload is called.
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), base.Dossier());
    // The folder has to be created before the image calls below, which write into it.
    ASSERT_TRUE(QDir(base.Dossier()).mkdir(QStringLiteral("Donnees")));
    categorie(1, QStringLiteral("Accueil"));
    categorie(2, QStringLiteral("Photos"), QStringLiteral("categ_2.gif"));
    categorie(3, QStringLiteral("Liens"));
    page(10, QStringLiteral("Photos"), true);
    page(11, QStringLiteral("Photos"), true);
    // The selected picture alone decides: categ_1.jpg and categ_2.gif do not exist, yet both of
    // their pictures are named in the result, while category 3, which has just the normal one, is
    // left out.
    image(QStringLiteral("categ_1_sel.jpg"));
    image(QStringLiteral("categ_2_sel.gif"));
    image(QStringLiteral("categ_3.jpg")); // the selected picture is missing
    image(QStringLiteral("page_11_sel.jpg"));

    // The preview refers to local files by address, so the expected prefix is a file URL with
    // special characters percent-encoded, in place of the "../img/" of the export.
    const QString dossier = QUrl::fromLocalFile(base.Dossier() + QStringLiteral("/Donnees/")).toString(QUrl::FullyEncoded);
    // Page 10 has no picture and leaves no trace, not even its line break, so page 11 comes
    // straight after the categories with a single one.
    EXPECT_EQ(utilsCss.GenererScriptPreload(con, QStringLiteral("Photos"), 0, 0, false),
              debut + images(dossier, "categ_1", ".jpg", ".jpg") + images(dossier, "categ_2", ".gif", ".gif")
                  + QStringLiteral("\r\n") + images(dossier, "page_11", ".jpg", ".jpg") + fin);
}

TEST_F(WebUtilsPreload, PreviewWithoutProjectsFolderFindsNoPicture)
{
    categorie(1, QStringLiteral("Accueil"));
    page(3, QStringLiteral("Accueil"), true);
    // The category and the visible page are in the database, but no projects folder was saved in
    // the settings. The pictures therefore cannot be found and the block is as empty as without
    // categories.
    EXPECT_EQ(utilsCss.GenererScriptPreload(con, QStringLiteral("Accueil"), 0, 0, false), debut + fin);
}

TEST_F(WebUtilsPreload, DatabaseErrorsReachTheCaller)
{
    // Dropping Page but keeping Categorie separates the two queries: the first call below gets by
    // with the categories, the second needs the pages.
    con.Execute(QStringLiteral("DROP TABLE Page"));
    // Without a label, and with the last argument false, the pages are not read, so the missing
    // table goes unnoticed.
    EXPECT_NO_THROW(utilsCss.GenererScriptPreloadExport(con, QString(), 0, 0, false));
    // A label makes the same method query Page, and the error comes out as an Erreur instead of an
    // incomplete block.
    EXPECT_THROW(utilsCss.GenererScriptPreloadExport(con, QStringLiteral("Accueil"), 0, 0, false), Erreur);
}

} // namespace
