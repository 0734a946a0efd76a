// The image's HTML: the fragment of a generated page in the three modes, its popup page and
// copies, and the preview's fragment.
#include "tests/cells/image/ProjetImage.h"

#include "cells/GestionCriteres.h"
#include "platform/files/Chemin.h"
#include "tests/support/NavigateurDeTest.h"

#include <functional>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Opening shared by the site and preview fragments. The expected strings are compared whole, so a
// single changed space or quote in the generated HTML fails the tests.
const QString Debut = QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td>");
const QString Fin = QStringLiteral("</td></tr></table>");

// Fixture for the site and preview fragments. SetUp fills a small project with pages, categories,
// rows and files. Each test then builds an image with image(), generates its HTML with Exporter or
// Previsu, and compares the text and the files written. The numbers given in SetUp come back in
// the expected links, so changing one there means changing the strings below.
class WebImageHtmlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Page 1 names a category that is never created, which the preview case "categorie
        // inconnue" relies on. Page 7 carries the flag that makes the preview open it as a popup.
        // "L'équipe" has an apostrophe, to check that a category is still found by such a name.
        projet.Page(12, QStringLiteral("Produits"), QStringLiteral("Catalogue"));
        projet.Page(1, QStringLiteral("Introduction"), QStringLiteral("Accueil"));
        projet.Page(7, QStringLiteral("Produits"), QStringLiteral("Fenetre"), true);
        projet.Categorie(4, QStringLiteral("Produits"));
        projet.Categorie(5, QStringLiteral("L'équipe"));
        projet.Page(9, QStringLiteral("L'équipe"), QStringLiteral("Equipe"));
        projet.Ligne(44, 12, 1);
        // The flag makes row 45 start a second sub-page of page 12. Links to row 45 therefore go
        // to 12_1, and links to row 44 to plain 12.
        projet.Ligne(45, 12, 2, true);
        projet.Ligne(30, 9, 1);
        // Page 12 is a product page of no table of its own; line 50 shows product table 3.
        projet.Con().Execute(QStringLiteral("insert into Produits (NumTable, NumPage, NumLigne) values (-1, 12, 0), (3, 99, 50)"));
        // The apostrophe tests the escaping inside a script call, and the capitals in the three
        // names test the lower-case names used in the site.
        ProjetImage::Image(projet.Donnees(QStringLiteral("Grand'Vue.jpg")), 800, 600);
        ProjetImage::Image(projet.Donnees(QStringLiteral("Photo.JPG")), 64, 48);
        ProjetImage::Fichier(projet.Donnees(QStringLiteral("Notice.PDF")), "pdf");
    }
    // Builds an image showing Photo.JPG and stores it, which gives it its number. The case's
    // changes are applied before the save, so the row holds them as well as the returned object.
    WebImage image(const std::function<void(WebImage&)>& regler = {})
    {
        WebImage i;
        i.Initialiser(&projet.Con());
        i.nomimage = QStringLiteral("Photo.JPG");
        i.MustBeExported = true;
        // Cases with no change pass an empty function, and calling an empty std::function throws.
        if (regler)
            regler(i);
        i.Enregistrer();
        return i;
    }
    // Writes the generation option to the settings. The value stays until the next call, so each
    // case of the site test sets its own.
    static void mode(const char* option)
    {
        Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QString::fromLatin1(option));
    }

    ProjetImage projet;
    ScopedMessageRecorder messages;
};

struct CasSite {
    const char* nom;
    const char* option; // OptionGen, "Dynamique" for the dynamic mode
    std::function<void(WebImage&)> regler;
    // The row of the cell that shows the image, or -1 for none. Row 50 shows product table 3.
    int32_t numligne;
    QString attendu; // between the table's start and end
};

TEST_F(WebImageHtmlTest, SiteFragmentByLinkKindAndMode)
{
    // Both values are captured by copy, because the returned function runs long after these
    // parameters are gone.
    const auto page = [](int n, int ligne) {
        return [n, ligne](WebImage& i) {
            i.numlienimage = n;
            i.numLienLigne = ligne;
        };
    };
    // The expected picture tag. The extra attributes, with their leading space, go between src and
    // border.
    const auto img = [](const char* attributs = "") {
        return QStringLiteral("<img alt=\"\" src=\"../img/photo.jpg\"%1 border=\"0\" title=\"\"/>").arg(QLatin1String(attributs));
    };
    // The row of the cell counts only in dynamic mode and for a product page: a link to page 12,
    // row 45, from row 50 gives 12_1.php, then NumProdCourant=3, then #45. The same cell row adds
    // nothing to a static link. Page 1 becomes ../index.html, and -2 means going back in the
    // history. Page 77 and row 8 were never created, yet their links are still written.
    const QList<CasSite> cas{
        {"aucun", "Statique", {}, -1, img() + QStringLiteral("</td></tr>")},
        {"taille", "Statique", [](WebImage& i) { i.largeurimage = 120; i.hauteurimage = 90; }, -1,
         img(" width=\"120\" height=\"90\"") + QStringLiteral("</td></tr>")},
        {"page ssi sous-page", "Statique_ssl", page(12, 45), -1,
         QStringLiteral("<a class=<$LIEN$> href=\"12_1.shtml#45\" target=\"_self\">") + img() + QStringLiteral("</a></td></tr>")},
        {"page statique", "Statique", page(12, 44), 50,
         QStringLiteral("<a class=<$LIEN$> href=\"12.html#44\" target=\"_self\">") + img() + QStringLiteral("</a></td></tr>")},
        {"page dynamique produit", "Dynamique", page(12, 45), 50,
         QStringLiteral("<a class=<$LIEN$> href=\"12_1.php?NumProdCourant=3#45\" target=\"_self\">") + img()
             + QStringLiteral("</a></td></tr>")},
        {"page dynamique sans ligne de cellule", "Dynamique", page(12, -1), -1,
         QStringLiteral("<a class=<$LIEN$> href=\"12.php\" target=\"_self\">") + img() + QStringLiteral("</a></td></tr>")},
        {"accueil", "Statique", page(1, -1), -1,
         QStringLiteral("<a class=<$LIEN$> href=\"../index.html\" target=\"_self\">") + img() + QStringLiteral("</a></td></tr>")},
        {"accueil ligne nouvelle fenetre", "Statique", [](WebImage& i) { i.numlienimage = 1; i.numLienLigne = 8; i.LinkWindows = true; }, -1,
         QStringLiteral("<a class=<$LIEN$> href=\"../index.html#8\" target=\"_blank\">") + img() + QStringLiteral("</a></td></tr>")},
        {"page disparue", "Statique", page(77, -1), -1,
         QStringLiteral("<a class=<$LIEN$> href=\"77.html\" target=\"_self\">") + img() + QStringLiteral("</a></td></tr>")},
        {"retour", "Statique", [](WebImage& i) { i.numlienimage = -2; }, -1,
         QStringLiteral("<a class=\"LienTexte\" href=\"javascript:history.back()\" target=\"_self\">") + img()
             + QStringLiteral("</a></td></tr>")},
        {"fichier nouvelle fenetre", "Statique",
         [](WebImage& i) { i.autrelien = QStringLiteral("file"); i.GrandeImage = QStringLiteral("Notice.PDF"); i.LinkWindows = true; }, -1,
         QStringLiteral("<a class=<$LIEN$> href= \"../autres/notice.pdf\">") + img() + QStringLiteral("</a></td></tr>")},
        {"adresse", "Dynamique",
         [](WebImage& i) { i.autrelien = QStringLiteral("adresse"); i.GrandeImage = QStringLiteral("http://a.fr/?a=1&b=\"2\""); i.LinkWindows = true; }, -1,
         QStringLiteral("<a class=<$LIEN$> href=\"http://a.fr/?a=1&amp;b=&quot;2&quot;\" target=\"_blank\">") + img()
             + QStringLiteral("</a></td></tr>")},
        {"forum", "Statique", [](WebImage& i) { i.autrelien = QStringLiteral("forum"); }, -1,
         QStringLiteral("<a class=<$LIEN$> href=\"./forum/default.php\" target=\"_self\">") + img() + QStringLiteral("</a></td></tr>")},
        {"carte", "Statique",
         [](WebImage& i) { i.autrelien = QStringLiteral("map"); i.largeurimage = 10; i.hauteurimage = 20; }, -1,
         QStringLiteral("<map name=\"map1\"></map>") + img(" ismap usemap=\"#map1\" width=\"10\" height=\"20\"")
             + QStringLiteral("</td></tr>")},
    };
    for (const CasSite& c : cas) {
        mode(c.option);
        WebImage i = image(c.regler);
        // Both static options pass true. The setting read by Exporter then chooses between .html
        // and .shtml.
        const bool statique = QLatin1String(c.option) != QLatin1String("Dynamique");
        EXPECT_EQ(i.Exporter(statique, c.numligne), Debut + c.attendu + QStringLiteral("</table>")) << c.nom;
        // Emptying the table and its SQLite counter makes the next image number 1 again. The map
        // case depends on it, since its expected name is map1.
        projet.Con().Execute(QStringLiteral("delete from Image"));
        projet.Con().Execute(QStringLiteral("delete from sqlite_sequence where name = 'Image'"));
    }
    // The picture and the document are copied under lower-case names.
    EXPECT_TRUE(QFileInfo::exists(projet.Site(QStringLiteral("img/photo.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(projet.Site(QStringLiteral("autres/notice.pdf"))));
}

TEST_F(WebImageHtmlTest, DescriptionRowOpensTheLinkOfItsKind)
{
    struct Cas {
        const char* nom;
        std::function<void(WebImage&)> regler;
        QString ligne;
    };
    // The visible caption is written as typed, while the title attribute holds the same text
    // escaped. Both forms are checked for each case.
    const QString texte = QStringLiteral("Vue & \"mer\"");
    // The caption builds its own link, and its rules differ from those of the picture: page 1
    // stays 1.html, and an address is lower-cased and opens in a new window without LinkWindows.
    // The enlarged picture opens through a script with its real size, 800 by 600, and with its
    // apostrophe escaped. If that file is missing, or for a map, the bare text is left.
    const QList<Cas> cas{
        {"sans lien", {}, QStringLiteral("<p class=normal>") + texte + QStringLiteral("</p>")},
        {"page d'accueil", [](WebImage& i) { i.numlienimage = 1; },
         QStringLiteral("<a class=<$LIEN$> href=\"1.html\" target=\"_self\">") + texte + QStringLiteral("</a>")},
        {"retour", [](WebImage& i) { i.numlienimage = -2; },
         QStringLiteral("<a class=<$LIEN$> href=\"javascript:history.back()\" target=\"_self\">") + texte + QStringLiteral("</a>")},
        {"forum", [](WebImage& i) { i.autrelien = QStringLiteral("forum"); i.GrandeImage = QStringLiteral("vieux"); },
         QStringLiteral("<a class=<$LIEN$> href=\"./forum/default.php\" target=\"_self\">") + texte + QStringLiteral("</a>")},
        {"adresse", [](WebImage& i) { i.autrelien = QStringLiteral("adresse"); i.GrandeImage = QStringLiteral("HTTP://A.FR"); },
         QStringLiteral("<a class=<$LIEN$> href=\"http://a.fr\" target=\"_blank\">") + texte + QStringLiteral("</a>")},
        {"carte", [](WebImage& i) { i.autrelien = QStringLiteral("map"); }, texte},
        {"grande image", [](WebImage& i) { i.autrelien = QStringLiteral("agrandie"); i.GrandeImage = QStringLiteral("Grand'Vue.jpg"); },
         QStringLiteral("<a class=<$LIEN$> href= # onclick=\"openwin ('../img/grand\\'vue.jpg',800,600)\">") + texte
             + QStringLiteral("</a>")},
        {"grande image absente", [](WebImage& i) { i.autrelien = QStringLiteral("agrandie"); i.GrandeImage = QStringLiteral("absente.jpg"); },
         texte},
        {"caché", [](WebImage& i) { i.AfficheDescriptif = false; }, QStringLiteral("<p class=normal></p>")},
    };
    for (const Cas& c : cas) {
        // The description is set first, then the case's own changes on top of it.
        WebImage i = image([&](WebImage& im) {
            im.descriptifimage = QStringLiteral("Vue & \"mer\"");
            if (c.regler)
                c.regler(im);
        });
        const QString fragment = i.Exporter(true);
        const QString debutLigne = QStringLiteral("</td></tr><tr><td width=\"100%\" align=\"center\">");
        // indexOf returns -1 when the row is absent, and mid would then cut at a meaningless
        // place, hence the ASSERT.
        const int position = fragment.indexOf(debutLigne);
        ASSERT_GE(position, 0) << c.nom;
        // Compares everything from the caption to the end of the fragment, so extra markup after
        // it fails too.
        EXPECT_EQ(fragment.mid(position + debutLigne.size()), c.ligne + Fin) << c.nom;
        // This holds for the hidden caption as well: AfficheDescriptif removes the visible text
        // but not the title.
        EXPECT_TRUE(fragment.contains(QStringLiteral("title=\"Vue &amp; &quot;mer&quot;\"/>"))) << c.nom;
    }
}

TEST_F(WebImageHtmlTest, EnlargedPicturePopupPage)
{
    WebImage i = image([](WebImage& im) {
        im.autrelien = QStringLiteral("agrandie");
        im.GrandeImage = QStringLiteral("Grand'Vue.jpg");
        im.LinkWindows = false;
    });
    // Without a new window the picture links to a page of its own, named after the image's number.
    // Exporter writes that page as well as returning the fragment.
    EXPECT_EQ(i.Exporter(true),
              Debut + QStringLiteral("<a class=<$LIEN$> href=\"./spreview_1.html\" target=\"_blank\">"
                                     "<img alt=\"\" src=\"../img/photo.jpg\" border=\"0\" title=\"\"/></a></td></tr></table>"));
    // The window size is the picture's plus a margin: 800 + 50 and 600 + 80. The script then
    // limits it to the screen less 50: on an 800 by 600 screen it becomes 750 by 550, placed at
    // 25, 25.
    EXPECT_EQ(ProjetImage::Lire(projet.Site(QStringLiteral("pages/spreview_1.html"))),
              QStringLiteral("<html><body LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0><img alt=\"\" border=\"0\" "
                             "src= \"../img/grand'vue.jpg\"/><script language=\"javascript\">function redimform(f, w, h)   "
                             "{if (w>screen.width-50) w=screen.width-50; if (h>screen.height-50) h=screen.height-50; "
                             "f.resizeTo(w,h);f.moveTo((screen.width-w)/2,(screen.height-h)/2);}"
                             "redimform(this,850,680);</script></body></html>"));
    EXPECT_TRUE(QFileInfo::exists(projet.Site(QStringLiteral("img/grand'vue.jpg"))));
    // The browser loads it from the page's address.
    EXPECT_EQ(DansLeFichier(projet.Site(QStringLiteral("pages/spreview_1.html")),
                            QStringLiteral("var i = document.images[0]; i.naturalWidth + '|' + "
                                           "decodeURIComponent(new URL(i.src).pathname.split('/').slice(-2).join('/'))")),
              QStringLiteral("800|img/grand'vue.jpg"));

    // A missing enlarged picture: the page is written empty and the link stays.
    i.GrandeImage = QStringLiteral("absente.jpg");
    EXPECT_TRUE(i.Exporter(true).contains(QLatin1String("href=\"./spreview_1.html\"")));
    EXPECT_EQ(ProjetImage::Lire(projet.Site(QStringLiteral("pages/spreview_1.html"))), QString());
}

TEST_F(WebImageHtmlTest, PreviewFragment)
{
    const QString temp = GestionCriteres::RepertoireTemp();
    // The preview names local files by encoded URL, so a space becomes %20, as the case "image
    // choisie" shows.
    const auto local = [](const QString& chemin) { return QUrl::fromLocalFile(chemin).toString(QUrl::FullyEncoded); };
    // The preview shows the project's own file, with its capitals, not a lower-case copy.
    const QString photo = QStringLiteral("<img alt=\"\" src=\"") + local(projet.Donnees(QStringLiteral("Photo.JPG")))
                          + QStringLiteral("\" border=\"0\" title=\"\"/>");
    struct Cas {
        const char* nom;
        std::function<void(WebImage&)> regler;
        int32_t numligne;
        QString attendu;
    };
    // An ordinary page link is a list of values in place of a file name: page, category number,
    // sub-page, then the row or the product. Row 45 gives spage=1, row 30 gives spage=0, and cell
    // row 50 adds NumProdCourant=3. A popup page or a new window points to a spage file in the
    // temporary folder instead, and the popup drops its row. Page 1 gets no link, because its
    // category is not in the table.
    const QList<Cas> cas{
        {"aucun", {}, -1, photo + QStringLiteral("</td></tr>")},
        {"image choisie", [](WebImage& i) { i.cheminimage = QStringLiteral("/photos/a b.jpg"); }, -1,
         QStringLiteral("<img alt=\"\" src=\"file:///photos/a%20b.jpg\" border=\"0\" title=\"\"/></td></tr>")},
        {"page ligne", [](WebImage& i) { i.numlienimage = 12; i.numLienLigne = 45; }, -1,
         QStringLiteral("<a class=\"lien\" href=\"page=12&nomcateg=4&spage=1&ligne=.html#45\" alt=\"\" target=\"_self\">") + photo
             + QStringLiteral("</a></td></tr>")},
        {"page produit", [](WebImage& i) { i.numlienimage = 12; i.numLienLigne = -1; }, 50,
         QStringLiteral("<a class=\"lien\" href=\"page=12&nomcateg=4&spage=0&NumProdCourant=3\" alt=\"\" target=\"_self\">") + photo
             + QStringLiteral("</a></td></tr>")},
        {"page nouvelle fenetre", [](WebImage& i) { i.numlienimage = 12; i.numLienLigne = -1; i.LinkWindows = true; }, -1,
         QStringLiteral("<a class=\"lien\" href=\"%1\" alt=\"\" target=\"_blank\"> ").arg(local(Chemin::Joindre(temp, QStringLiteral("spage_12.html"))))
             + photo + QStringLiteral("</a></td></tr>")},
        {"page popup", [](WebImage& i) { i.numlienimage = 7; i.numLienLigne = 3; }, -1,
         QStringLiteral("<a class=\"lien\" href=\"%1\" target=\"_self\">").arg(local(Chemin::Joindre(temp, QStringLiteral("spage_7.html"))))
             + photo + QStringLiteral("</a></td></tr>")},
        {"categorie apostrophe", [](WebImage& i) { i.numlienimage = 9; i.numLienLigne = 30; }, -1,
         QStringLiteral("<a class=\"lien\" href=\"page=9&nomcateg=5&spage=0&ligne=.html#30\" alt=\"\" target=\"_self\">") + photo
             + QStringLiteral("</a></td></tr>")},
        {"categorie inconnue", [](WebImage& i) { i.numlienimage = 1; }, -1, photo + QStringLiteral("</td></tr>")},
        {"fichier", [](WebImage& i) { i.autrelien = QStringLiteral("file"); i.GrandeImage = QStringLiteral("Notice.PDF"); }, -1,
         QStringLiteral("<a href= \"%1\">").arg(local(projet.Donnees(QStringLiteral("Notice.PDF")))) + photo
             + QStringLiteral("</a></td></tr>")},
        {"adresse", [](WebImage& i) { i.autrelien = QStringLiteral("adresse"); i.GrandeImage = QStringLiteral("http://a.fr"); }, -1,
         QStringLiteral("<a class=\"lien\" href=\"http://a.fr\" target=\"_self\">") + photo + QStringLiteral("</a></td></tr>")},
        {"grande image", [](WebImage& i) { i.autrelien = QStringLiteral("agrandie"); i.GrandeImage = QStringLiteral("Grand'Vue.jpg"); }, -1,
         QStringLiteral("<a href=\"%1\" target=\"_blank\">").arg(local(Chemin::Joindre(temp, QStringLiteral("spreview_1.html"))))
             + photo + QStringLiteral("</a></td></tr>")},
    };
    for (const Cas& c : cas) {
        WebImage i = image(c.regler);
        i.Ouvrir(i.numimage, &projet.Con()); // fills the linked page's category
        // Set again after the reopening, so that this case previews the chosen path whatever
        // Ouvrir left in the object.
        if (QLatin1String(c.nom) == QLatin1String("image choisie"))
            i.cheminimage = QStringLiteral("/photos/a b.jpg");
        EXPECT_EQ(i.Previsu(c.numligne), Debut + c.attendu + QStringLiteral("</table>")) << c.nom;
        projet.Con().Execute(QStringLiteral("delete from Image"));
        // The enlarged picture's case expects spreview_1.html, so the numbering has to start again
        // at 1 for each case.
        projet.Con().Execute(QStringLiteral("delete from sqlite_sequence where name = 'Image'"));
    }
    // Written in the temporary folder by the enlarged picture's case. Here the picture sits in a
    // link that closes the window, and the height margin is 50 and not 80: 850 by 650.
    const QString popup = ProjetImage::Lire(Chemin::Joindre(temp, QStringLiteral("spreview_1.html")));
    EXPECT_TRUE(popup.startsWith(QStringLiteral("<html><body><a href=\"javascript:window.close()\"><img border=\"0\" alt=\"\" src= \"")
                                 + local(projet.Donnees(QStringLiteral("Grand'Vue.jpg")))));
    EXPECT_TRUE(popup.endsWith(QLatin1String("f.moveTo((screen.width-w)/2,(screen.height-h)/2);}redimform(this,850,650);</script></body></html>")));
    // The preview copies nothing into the site.
    EXPECT_FALSE(QFileInfo::exists(projet.Site(QStringLiteral("img/photo.jpg"))));
}

TEST_F(WebImageHtmlTest, PreviewCaptionInItsStyle)
{
    // The colour is stored with red in the lowest byte, so 255 comes out as #FF0000. Bold is
    // stored as -1 for true.
    projet.Con().Execute(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, "
                                        "FontColorStyle, FontBoldStyle) values (3, 'Légende', 'Verdana', 9, 255, -1)"));
    WebImage i = image([](WebImage& im) {
        im.descriptifimage = QStringLiteral("La mer");
        im.StyleDescriptif = 3;
    });
    const QString fragment = i.Previsu();
    // Only the start of the rule is compared, so properties after the weight are left free. The
    // next check requires the table to follow the style block directly.
    EXPECT_TRUE(fragment.startsWith(QStringLiteral("<style>FONT.liendesc1{font-family:Verdana, sans-serif;font-size:9pt;color:#FF0000;"
                                                   "font-weight:bold;")))
        << fragment.toStdString();
    EXPECT_TRUE(fragment.contains(QStringLiteral("}\r\n</style>") + Debut));
    EXPECT_TRUE(fragment.endsWith(QStringLiteral("<p class=normal><font class=\"liendesc1\">La mer</font></p>") + Fin));

    // With -1 the caption has no style, and the font tag around it disappears.
    i.StyleDescriptif = -1;
    EXPECT_TRUE(i.Previsu().endsWith(QStringLiteral("<p class=normal>La mer</p>") + Fin));
}

} // namespace
