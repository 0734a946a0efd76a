// The preview frame: menu layout by position with centred columns, the project's pictures as file
// addresses, the metas, the missing template, and the shipped template filled parses as HTML.
#include "studio/preview/CadreApercu.h"

#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "tests/studio/generation/CadreDeTest.h"
#include "tests/studio/generation/Validateurs.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// Checks how CadreApercu turns a template and the site's settings into the frame around a
// previewed page. Most tests install a tiny template whose markers are separated by bars, so that
// each expected string shows what every marker became; the last one fills the template named in
// the constructor and validates the result. The tests change the shared site object and then call
// Generer, so settings carry over from one step to the next within a test. Markers for the menu
// entries and the page body survive generation and are filled in afterwards.
class CadreApercuTest : public CadreDeTest
{
protected:
    CadreApercuTest() : CadreDeTest(QStringLiteral("cfg/main_haut_preview.sps"), {QStringLiteral("cfg/styles.css")}) {}

    void SetUp() override
    {
        CadreDeTest::SetUp();
        projet.VersionBase = QStringLiteral("3.01");
    }

    // Gives a project picture's address in fully encoded form, so a space in the name becomes %20.
    QString adresse(const QString& nom) const { return QUrl::fromLocalFile(donnees(nom)).toString(QUrl::FullyEncoded); }
};

TEST_F(CadreApercuTest, MenusLaidOutByPosition)
{
    // The four slots are the top row, the left column, the right column and the category
    // background address; an empty slot shows as two bars side by side.
    modele(QStringLiteral("<MENUHAUT>|<MENUGAUCHE>|<MENUDROIT>|<IMGFONDCATEG>"));
    site.LogoSite = QStringLiteral("Logo.GIF");
    site.CenterMenuPage = true;
    // The corner cells carry the logo as their background, so this attribute appears only in
    // layouts that pair a top row with a side column.
    const QString logo = "background=\"" + adresse("Logo.GIF") + "\"";
    // Suffix D marks a right column and G a left one; only the left one carries height="100%".
    // Category columns are 30 wide and page columns 150, and those same sizes become the row
    // heights when the menu is at the top.
    const QString colCategD = "<td class=\"MENUCATEGVERT\" valign=\"top\" width=\"30\" bgcolor=\"#FFFFFF\"><MENUCATEGSITE></td>";
    const QString colCategG = "<td class=\"MENUCATEGVERT\" valign=\"top\" width=\"30\" bgcolor=\"#FFFFFF\" height=\"100%\" ><MENUCATEGSITE></td>";
    // CenterMenuPage shows as valign="center" in a column and as align="center" in the row. The
    // category cells stay uncentred here because their own flag is not set.
    const QString colPagesD = "<td class=\"MENUPAGESVERT\" valign=\"center\" width=\"150\" bgcolor=\"#0000FF\">\r\n*DETAIL_COLONNE*\r\n</td>";
    const QString colPagesG = "<td class=\"MENUPAGESVERT\" valign=\"center\" width=\"150\" bgcolor=\"#0000FF\" height=\"100%\" >\r\n*DETAIL_COLONNE*\r\n</td>";
    const QString celCateg = "<td  valign=\"middle\" height=\"30\" bgcolor=\"#FFFFFF\" ><MENUCATEGSITE></td>";
    const QString coinCateg = "<td height=\"30\" bgcolor=\"#FFFFFF\" " + logo + "> </td>";
    const QString celPages = "<td class=\"MENUHAUT\" align=\"center\" valign=\"middle\" height=\"150\">\r\n*DETAIL_LIGNE*\r\n</td>";
    const QString coinPages = "<td height=\"150\" bgcolor=\"#FFFFFF\"  " + logo + "> </td>";
    // Each entry gives the category position, the page position and the expected text. Position 0
    // is the top, 1 the right and 2 the left; other values, as in {5, -1}, place nothing. The
    // corner cell goes on the side of the column: {0, 1} puts the pages at the right, so the
    // corner comes last in the row, while {0, 2} puts it first.
    verifierPositions({
        {1, 2, "|" + colPagesG + "|" + colCategD + "|"},
        {2, 1, "|" + colCategG + "|" + colPagesD + "|"},
        {0, 0, "<tr>" + celCateg + "</tr>|||"}, // the page row finds no place left
        {0, 1, "<tr>" + celCateg + coinCateg + "</tr>||" + colPagesD + "|"},
        {0, 2, "<tr>" + coinCateg + celCateg + "</tr>|" + colPagesG + "||"},
        {2, 0, "<tr>" + coinPages + celPages + "</tr>|" + colCategG + "||"},
        {1, 0, "<tr>" + celPages + coinPages + "</tr>||" + colCategD + "|"},
        {5, -1, "|||"},
    }, [&] { return CadreApercu::Generer(site, projet); });

    // A text menu with a background picture: the picture cell, or the class cell with pages at the right.
    site.LogoSite.clear();
    site.ImageFondCateg = QStringLiteral("fond.JPG");
    // The picture used is the one prefixed with "categ_", so the setting fond.JPG leads to
    // categ_fond.JPG.
    const QString fond = adresse("categ_fond.JPG");
    // Both positions are set again because the table above has changed them.
    site.PositionMenuCategories = 0;
    site.PositionMenuPages = -1;
    EXPECT_EQ(CadreApercu::Generer(site, projet),
              "<tr><td background=\"" + fond + "\" valign=\"middle\" height=\"30\"><MENUCATEGSITE></td></tr>|||" + fond);
    site.PositionMenuPages = 1;
    site.CenterMenuRubrique = true;
    // With the logo cleared the corner cell remains, but has no background attribute.
    EXPECT_EQ(CadreApercu::Generer(site, projet),
              "<tr><td class=\"MENUCATEGVERT\" valign=\"middle\" height=\"30\"><MENUCATEGSITE></td>"
              "<td height=\"30\" bgcolor=\"#FFFFFF\" > </td></tr>||"
                  + colPagesD + "|" + fond);
    // A button menu always takes the colour cell; a name without a dot is kept whole.
    site.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    site.ImageFondCateg = QStringLiteral("fond");
    site.PositionMenuPages = -1;
    // The picture address still fills the last slot although the cell itself shows only its
    // colour. The cell is the same as in the first table, so CenterMenuRubrique, now on, does not
    // alter this row.
    EXPECT_EQ(CadreApercu::Generer(site, projet), "<tr>" + celCateg + "</tr>|||" + adresse("categ_fondfond"));
}

TEST_F(CadreApercuTest, SiteMarkersAndMetas)
{
    // <SEPARATEUR> and <LOGO> are expected back unchanged, which shows that Generer leaves them in
    // the text.
    modele(QStringLiteral("<TITRESITE>|<MOTSCLES>|<DESCRIPTION>|<TAILLESITE>|<COULEURCASEMENUCATEG>|<IMAGEFONDSITE>|"
                          "<SOURCELOGO>|<LINKSTYLE>|<PAGES>|<SEPARATEUR>|<LOGO>|<META_OV>"));
    site.PositionMenuCategories = 1;
    site.PositionMenuPages = 2;
    site.TitreSite = QStringLiteral("A & B");
    site.MotsCles = QStringLiteral("clé \"x\"");
    site.Description = QStringLiteral("<i>");
    // With a free width the size marker gives 100% and the 760 is ignored; once TailleFixeSite is
    // true the same marker gives 760.
    site.TailleFixeSite = false;
    site.TailleSite = 760;
    site.CouleurCaseMenuCategories = 0x00FF00;
    // This text is the setting for no picture, so the background marker comes out empty instead of
    // holding a file address.
    site.ImageExtFondSite = QStringLiteral("Pas d'image");
    site.header = QStringLiteral("<meta name=\"author\" content=\"moi\">");
    // No logo is set in this test, so the source falls back to the picture in the program's data
    // folder.
    const QString logo = QUrl::fromLocalFile(programme.filePath("data/logoOrvane.gif")).toString(QUrl::FullyEncoded);
    // The style sheet is addressed in the temporary folder, and in QUrl's default form rather than
    // the fully encoded one used for pictures.
    const QString feuille = QUrl::fromLocalFile(QDir(ProgramFolder::TempPath()).filePath("styles.css")).toString();
    EXPECT_EQ(CadreApercu::Generer(site, projet), "A &amp; B|clé &quot;x&quot;|&lt;i&gt;|100%|#00FF00||" + logo + "|" + feuille
                                        + "|\r\n*CORPS*\r\n|<SEPARATEUR>|<LOGO>|"
                                          "<meta name=\"GENERATOR\" content=\"ORVANE STUDIO 3.01\" /><meta name=\"author\" content=\"moi\">");
    site.TailleFixeSite = true;
    site.ImageExtFondSite = QStringLiteral("Autour d'ici.PNG");
    // A category picture empties the menu cell colour marker, hence the two bars after 760 in the
    // expected text.
    site.ImageFondCateg = QStringLiteral("x.png");
    site.header.clear();
    const QString texte = CadreApercu::Generer(site, projet);
    // Encoding leaves the apostrophe as it is, so the expected address gets a backslash before it.
    EXPECT_TRUE(texte.startsWith("A &amp; B|clé &quot;x&quot;|&lt;i&gt;|760||" + adresse("Autour d'ici.PNG").replace("'", "\\'") + "|"))
        << texte.toStdString();
    // With the header cleared the default metas are used, and their generator line no longer shows
    // VersionBase.
    EXPECT_TRUE(texte.endsWith("<LOGO>|" + CadreApercu::Metas(site, projet))) << texte.toStdString();
    EXPECT_TRUE(CadreApercu::Metas(site, projet).startsWith("<meta name=\"GENERATOR\" content=\"ORVANE STUDIO V3.5\" />\r\n"));
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(CadreApercuTest, AMissingTemplateIsReported)
{
    sansModele();
    // The failure shows as an empty frame plus exactly one message, so a caller can test the
    // returned text.
    EXPECT_EQ(CadreApercu::Generer(site, projet), QString());
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Erreur de fichier")});
}

TEST_F(CadreApercuTest, TheShippedFrameFilledIsSoundHtml)
{
    site.LogoSite = QStringLiteral("Logo.GIF");
    site.ImageExtFondSite = QStringLiteral("Autour.PNG");
    site.ImageFondCateg = QStringLiteral("fond.JPG");
    // The title holds tags, an ampersand and quotes, so the page is sound only if they are
    // escaped.
    site.TitreSite = QStringLiteral("Les <b> & \"amis\"");
    for (const auto& [categ, pages] : PositionsCompletes) {
        site.PositionMenuCategories = categ;
        site.PositionMenuPages = pages;
        QString cadre = CadreApercu::Generer(site, projet);
        ASSERT_FALSE(cadre.isEmpty());
        // Both detail markers get a value because the layout decides which one is present: the
        // line form for pages at the top, the column form for pages at a side.
        remplirCadre(cadre,
                     {{"<MENUCATEGSITE>", "<table><tr><td><a class=\"LienMenu\" href=\"page=1\">Accueil</a></td></tr></table>"},
                      {"*DETAIL_LIGNE*", "<a class=\"detail\" href=\"page=2\">Page</a>"},
                      {"*DETAIL_COLONNE*", "<a class=\"detail\" href=\"page=2\">Page</a>"},
                      {"*CORPS*", "<table><tr><td>Corps</td></tr></table>"}},
                     generation.filePath(QStringLiteral("cadre.html")));
    }
}

} // namespace
