// The frame of the generated pages: menu layout by position, metas, markers, the files it writes
// on the way, and the shipped template filled as the driver fills it parses as HTML.
#include "studio/generation/CadreSite.h"

#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "tests/studio/generation/CadreDeTest.h"
#include "tests/studio/generation/Validateurs.h"

#include <QRegularExpression>

namespace {

// Checks the frame of the generated pages, from menu placement and metas to the files written
// along the way. Most tests load a short template made of markers through CadreDeTest, set site
// values and compare the whole exported text, so an unexpected change in any field shows. Markers
// the export can't fill yet stay in the text for the driver. The last test plays that driver on
// the shipped template, validates each page and looks up the pictures it refers to.
class CadreSiteTest : public CadreDeTest
{
protected:
    CadreSiteTest()
        : CadreDeTest(QStringLiteral("cfg/main_haut.sps"),
                      {QStringLiteral("cfg/styles.css"), QStringLiteral("data/logoOrvane.gif")})
    {
    }

    void SetUp() override
    {
        CadreDeTest::SetUp();
        site.TypBoutonDetail.clear();
        site.ImageFondPages.clear();
        site.ImageFondSite = QStringLiteral("Pas d'image");
        projet.EmailReponse = QStringLiteral("contact@exemple.fr");
        projet.Copyright = QStringLiteral("© Dupont & fils");
        projet.AdresseSite = QStringLiteral("http://www.exemple.fr/?a=1&b=2");
    }
};

TEST_F(CadreSiteTest, MenusLaidOutByPosition)
{
    // Three bars separate the four fields, so each expected text tells which place a menu landed
    // in, and empty fields remain visible.
    modele(QStringLiteral("<MENUHAUT>|<MENUGAUCHE>|<MENUDROIT>|<LOGO>"));
    site.LogoSite = QStringLiteral("Logo.GIF");
    const QString colCategD = "<td class=\"MENUCATEGVERT\" valign=\"top\" width=\"30\" bgcolor=\"#FFFFFF\"><MENUCATEGSITE></td>";
    // The left-hand columns differ from the right-hand ones only by the extra height of 100%.
    const QString colCategG = "<td class=\"MENUCATEGVERT\" valign=\"top\" width=\"30\" bgcolor=\"#FFFFFF\" height=\"100%\" ><MENUCATEGSITE></td>";
    const QString colPagesD = "<td class=\"MENUPAGESVERT\" valign=\"top\" width=\"150\" bgcolor=\"#0000FF\">\r\nMENUDETAILVERT\r\n</td>";
    const QString colPagesG = "<td class=\"MENUPAGESVERT\" valign=\"top\" width=\"150\" bgcolor=\"#0000FF\" height=\"100%\" >\r\nMENUDETAILVERT\r\n</td>";
    const QString celCateg = "<td valign=\"middle\" height=\"30\" bgcolor=\"#FFFFFF\" ><MENUCATEGSITE></td>";
    const QString logoCateg = "<td height=\"30\" bgcolor=\"#FFFFFF\" background=\"../img/logo.gif\"> </td>";
    const QString celPages = "<td align=\"center\" valign=\"middle\" height=\"150\">\r\nMENUDETAILHOR\r\n</td>";
    const QString logoPages = "<td height=\"150\" bgcolor=\"#FFFFFF\"  background=\"../img/logo.gif\">\r\n</td>";
    // Each entry is the category position, the page position and the expected text: 0 is the top
    // row, 1 the right column, 2 the left column, -1 no menu. For {1, 2} the pages fill the second
    // field and the categories the third. A top row beside a column gets a logo cell on the
    // column's side: last for {0, 1}, first for {0, 2}. <LOGO> is emptied when the categories are
    // on the left, and otherwise stays.
    verifierPositions({
        {1, 2, "|" + colPagesG + "|" + colCategD + "|<LOGO>"},
        {2, 1, "|" + colCategG + "|" + colPagesD + "|"},
        {0, 0, "<tr>" + celCateg + "</tr>|||<LOGO>"}, // the page row finds no place left
        {1, 1, "||" + colCategD + "|<LOGO>"}, // the same side twice: the page column finds none
        {0, 1, "<tr>" + celCateg + logoCateg + "</tr>||" + colPagesD + "|<LOGO>"},
        {0, 2, "<tr>" + logoCateg + celCateg + "</tr>|" + colPagesG + "||<LOGO>"},
        {2, 0, "<tr>" + logoPages + celPages + "</tr>|" + colCategG + "||"},
        {1, 0, "<tr>" + celPages + logoPages + "</tr>||" + colCategD + "|<LOGO>"},
        {-1, -1, "|||<LOGO>"},
    }, [&] { return CadreSite::Exporter(site, projet); });

    // A text category menu with a background picture: its cell has no colour.
    site.PositionMenuCategories = 0;
    // Without a page column beside it, the top row has no logo cell either, although LogoSite is
    // still set.
    site.PositionMenuPages = -1;
    site.ImageFondCateg = QStringLiteral("categ_fond.JPG");
    EXPECT_EQ(CadreSite::Exporter(site, projet), "<tr><td valign=\"middle\" height=\"30\"><MENUCATEGSITE></td></tr>|||<LOGO>");
}

TEST_F(CadreSiteTest, MetaBlocks)
{
    const QString fin = "\r\n";
    EXPECT_EQ(CadreSite::Metas(site, projet),
              "<meta name=\"GENERATOR\" content=\"ORVANE STUDIO V3.5\" />" + fin
                  + "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />" + fin
                  + "<meta name=\"KEYWORDS\" content=\"" + site.MotsCles + "\" />" + fin
                  + "<meta name=\"DESCRIPTION\" content=\"" + site.Description + "\" />" + fin
                  + "<meta name=\"PUBLISHER\" content=\"\" />" + fin
                  + "<meta name=\"REPLY-TO\" content=\"contact@exemple.fr\" />" + fin
                  + "<meta name=\"CATEGORY\" content=\"FAMILY, INTERNET\" />" + fin
                  + "<meta name=\"ROBOTS\" content=\"INDEX, FOLLOW\" />" + fin
                  + "<meta name=\"DISTRIBUTION\" content=\"GLOBAL\" />" + fin
                  + "<meta name=\"REVISIT-AFTER\" content=\"15 DAY\" />" + fin
                  + "<meta name=\"COPYRIGHT\" content=\"© Dupont &amp; fils\" />" + fin
                  + "<meta name=\"IDENTIFIER-URL\" content=\"http://www.exemple.fr/?a=1&amp;b=2\" />" + fin);

    // Values are escaped; what the code page lacks becomes a reference.
    site.MotsCles = QStringLiteral("\"><script>x</script>");
    // The œ ligature exists in Windows-1252 and is kept as a character. The arrow does not, so it
    // becomes a decimal reference: U+2192 is 8594.
    site.Description = QStringLiteral("Œuvres l'été → ici");
    const QString metas = CadreSite::Metas(site, projet);
    EXPECT_TRUE(metas.contains("content=\"&quot;&gt;&lt;script&gt;x&lt;/script&gt;\"")) << metas.toStdString();
    EXPECT_TRUE(metas.contains("content=\"Œuvres l&#39;été &#8594; ici\"")) << metas.toStdString();

    // The site's own head text, raw.
    site.header = QStringLiteral("<meta name=\"author\" content=\"moi\">");
    // The site's text takes the place of all the other metas, and GENERATOR loses its version. No
    // line end follows it.
    EXPECT_EQ(CadreSite::Metas(site, projet),
              "<meta name=\"GENERATOR\" content=\"ORVANE STUDIO\" />\r\n<meta name=\"author\" content=\"moi\">");
}

TEST_F(CadreSiteTest, SiteMarkers)
{
    modele(QStringLiteral("<TITRESITE>|<TAILLESITE>|<BORDURESITE>|<COULEURBORDURESITE>|<COULEURCASEMENUCATEG>|"
                          "<COULEURCASEMENUDETAIL>|<SOURCELOGO>|<LINKSTYLE>|<IMAGEFONDSITE>|<SEPARATEUR>|<MENUBAS>|"
                          "<IMGFONDCATEG>|<PAGES>"));
    site.PositionMenuCategories = 1;
    site.PositionMenuPages = 2;
    site.TitreSite = QStringLiteral("A & B");
    // With a width that isn't fixed the 760 is ignored and 100% is written; the second export
    // below fixes it and gets 760.
    site.TailleFixeSite = false;
    site.TailleSite = 760;
    site.BordureSite = 2;
    site.BordureCouleurSite = 0x0000FF;
    site.CouleurCaseMenuCategories = 0x00FF00;
    // Three different bytes make the order visible: the low byte 03 is red, so the result is
    // #030201.
    site.CouleurCaseMenuPages = 0x010203;
    // The separator contains a bar itself, which explains the additional one in the expected
    // texts.
    site.Separateur = QStringLiteral(" | ");
    // This name must not appear: <SOURCELOGO> gives the program's own logo, in lower case.
    site.LogoSite = QStringLiteral("autre.gif");
    EXPECT_EQ(CadreSite::Exporter(site, projet),
              "A &amp; B|100%|2|#FF0000|#00FF00|#030201|../img/logoorvane.gif|./styles.css|| | ||<IMGFONDCATEG>|<PAGES>");
    site.TailleFixeSite = true;
    // The category picture changes two fields: the cell colour becomes empty and <IMGFONDCATEG>,
    // left in place by the first export, receives the link.
    site.ImageFondCateg = QStringLiteral("categ_fond.JPG");
    site.ImageExtFondSite = QStringLiteral("Autour.PNG");
    EXPECT_EQ(CadreSite::Exporter(site, projet),
              "A &amp; B|760|2|#FF0000||#030201|../img/logoorvane.gif|./styles.css|../img/autour.png| | ||"
              "../img/categ_fond.jpg|<PAGES>");
    EXPECT_TRUE(QFile::exists(genere("pages/styles.css")));
}

TEST_F(CadreSiteTest, AMissingTemplateStillWritesTheSheetAndPictures)
{
    sansModele();
    image(donnees(QStringLiteral("categ.jpg")), 10, 10, "JPEG");
    // With a category button model set, categ.jpg is one of the pictures the export brings into
    // img.
    site.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    // An empty result means only that there is no frame: the sheet and the pictures are written
    // all the same, and no message is shown.
    EXPECT_EQ(CadreSite::Exporter(site, projet), QString());
    EXPECT_TRUE(QFile::exists(genere("pages/styles.css")));
    EXPECT_TRUE(QFile::exists(genere("img/categ.jpg")));
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(CadreSiteTest, TheShippedFrameFilledIsSoundHtmlAndItsPicturesExist)
{
    site.ExportFond = true;
    // Both button models, the logo and all the backgrounds are set, so that the frame and its
    // sheet refer to as many pictures as possible.
    site.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    site.TypBoutonDetail = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    site.LogoSite = QStringLiteral("Logo.GIF");
    site.ImageFondSite = QStringLiteral("Fond.JPG");
    site.ImageExtFondSite = QStringLiteral("Autour.PNG");
    site.ImageFondCateg = QStringLiteral("categ_fond.JPG");
    site.ImageFondPages = QStringLiteral("pages_fond.gif");
    site.TitreSite = QStringLiteral("Les <b> & \"amis\"");
    // The data is PNG whatever the extension, as only the names and the presence of the files
    // count here.
    for (const char* nom : {"Logo.GIF", "Fond.JPG", "Autour.PNG", "categ_fond.JPG", "pages_fond.gif", "categ.jpg",
                            "categ_sel.jpg", "page.jpg", "page_sel.jpg"})
        image(donnees(QString::fromLatin1(nom)), 12, 12, "PNG");

    for (const auto& [categ, pages] : PositionsCompletes) {
        site.PositionMenuCategories = categ;
        site.PositionMenuPages = pages;
        QString cadre = CadreSite::Exporter(site, projet);
        ASSERT_FALSE(cadre.isEmpty());

        // What the driver puts in.
        cadre = remplirCadre(cadre,
                             {{"<MENUCATEGSITE>", "<table><tr><td><a class=\"LienMenu\" href=\"1.html\">Accueil</a></td></tr></table>"},
                              {"MENUDETAILHOR", "<a class=\"detail\" href=\"2.html\">Page</a>"},
                              {"MENUDETAILVERT", "<a class=\"detail\" href=\"2.html\">Page</a>"},
                              {"<PAGES>", "<table><tr><td>Corps</td></tr></table>"},
                              {"<LOGO>", ""}, {"<IMGFONDPAGES>", ""}, {"<ACTION>", ""}, {"<PAGECOURANT>", ""},
                              {"<IMGFONDCATEG>", ""}},
                             genere(QStringLiteral("pages/1.html")));

        // Every picture the frame and its sheet name stands in img, case included.
        const QString feuille = FichierTexte::Lire(genere(QStringLiteral("pages/styles.css")));
        // Names are compared as strings, because asking the file system would ignore case on
        // Windows while a web server may not.
        const QStringList noms = QDir(genere("img")).entryList(QDir::Files);
        // The name ends at a quote or a closing parenthesis, which covers both attributes and CSS
        // url() values: background="../img/logo.gif" gives logo.gif.
        const QRegularExpression reference(QStringLiteral("\\.\\./img/([^'\")]+)"));
        for (const QString& texte : {cadre, feuille})
            for (const auto& m : reference.globalMatch(texte))
                EXPECT_TRUE(noms.contains(m.captured(1))) << m.captured(1).toStdString() << " " << categ << "/" << pages;
    }
}

} // namespace
