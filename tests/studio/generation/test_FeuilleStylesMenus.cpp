// The menu link style sheet: markers filled from the site record, its styles and the counts of
// the project database; cell sizes; where the sheet goes and what links it; the shipped template
// filled is valid CSS.
#include "studio/generation/FeuilleStylesMenus.h"

#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/generation/ReglesFond.h"
#include "style/WebStyle.h"
#include "tests/studio/generation/ProjetGeneration.h"
#include "tests/studio/generation/Validateurs.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Every marker on a line of its own, in the order they are filled.
const QStringList Marqueurs{
    "<WIDTHCATEG>", "<HEIGHTCATEG>", "<IMGSELCATEG>", "<IMGNOTSELCATEG>", "<FONTCOLORCATEG>", "<FONTCOLORCATEGSEL>",
    "<FONTWEIGHTCATEG>", "<FONTWEIGHTCATEGSEL>", "<FONTFAMILYCATEG>", "<FONTFAMILYCATEGSEL>", "<FONTSIZECATEG>",
    "<FONTSIZECATEGSEL>", "<FONTUNDERLINECATEG>", "<FONTUNDERLINECATEGSEL>", "<FONTSTYLECATEG>",
    "<FONTSTYLECATEGSEL>", "<WIDTHIMGCATEG>", "<HEIGHTIMGCATEG>", "<WIDTHPAGE>", "<HEIGHTPAGE>", "<IMGSELPAGE>", "<IMGNOTSELPAGE>",
    "<FONTCOLORPAGE>", "<FONTCOLORPAGESEL>", "<FONTWEIGHTPAGE>", "<FONTWEIGHTPAGESEL>", "<FONTFAMILYPAGE>",
    "<FONTFAMILYPAGESEL>", "<FONTSIZEPAGE>", "<FONTSIZEPAGESEL>", "<FONTUNDERLINEPAGE>", "<FONTUNDERLINEPAGESEL>",
    "<FONTSTYLEPAGE>", "<FONTSTYLEPAGESEL>", "<WIDTHIMGPAGE>", "<HEIGHTIMGPAGE>", "<STYLEMENUS>"};

// Most tests swap the program's template for a bare list of markers, change the site record and
// the project tables, call Generer, and read each value back by its line. The button and validity
// tests leave the shipped template in place, since only it holds real CSS rules.
class FeuilleStylesMenusTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        // The starting point is a category button model with no page button, both menus vertical
        // at positions 1 and 2, no styles, and JPEG buttons. Tests state only what differs from
        // this.
        site.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
        site.TypBoutonDetail.clear();
        site.StyleCategories = QStringLiteral("0");
        site.StylePages = QStringLiteral("0");
        site.PositionMenuCategories = 1;
        site.PositionMenuPages = 2;
        site.TailleMenuCategories = 160;
        site.TailleMenuPages = 150;
        site.menugroupe = false;
        site.CompCateg = 0;
        site.CompPages = 0;
    }

    // A program folder whose template lists the markers.
    void modeleDeMarqueurs()
    {
        // With one marker per line, line i of the written sheet is the value of marker i, which is
        // what valeurs relies on.
        programmePrive(QStringLiteral("cfg/styles.css"), Marqueurs.join(QStringLiteral("\r\n")));
    }

    // The value of each marker in the written sheet.
    QMap<QString, QString> valeurs(const QString& fichier)
    {
        const QStringList lignes = FichierTexte::Lire(fichier).split(QStringLiteral("\r\n"));
        QMap<QString, QString> resultat;
        // The last marker, STYLEMENUS, is left out because it can expand to several lines. The
        // second bound copes with a short or missing sheet: absent markers are then missing from
        // the map.
        for (int i = 0; i < Marqueurs.size() - 1 && i < lignes.size(); ++i)
            resultat[Marqueurs[i]] = lignes[i];
        return resultat;
    }

    // Link underline is fixed to True, and IsLink is True as well, so the selected look differs
    // from the normal one even when a test gives no link values. Colours have red in the low byte.
    void style(int num, const QString& police, int taille, int couleur, bool gras, bool italique, bool souligne,
               int couleurLien = 0, bool lienGras = false)
    {
        con.Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, "
                                   "FontColorStyle, FontBoldStyle, FontItalicStyle, FontUnderlineStyle, IsLink, "
                                   "LinkFontBoldStyle, LinkFontItalicStyle, LinkFontUnderlineStyle, "
                                   "LinkFontColorStyle) VALUES (?, ?, ?, ?, ?, ?, ?, ?, True, ?, False, True, ?)"),
                    {num, QString(QStringLiteral("Style ") + QString::number(num)), police, taille, couleur, gras, italique,
                     souligne, lienGras, couleurLien});
    }

    void categories(int n)
    {
        // Visible categories are numbered from 101 and labelled C1, C2 and so on. These labels are
        // what the pages helper takes as its categorie argument.
        for (int i = 1; i <= n; ++i)
            con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, MenuSiteCategorie) "
                                       "VALUES (?, ?, True)"),
                        {100 + i, QString(QStringLiteral("C") + QString::number(i))});
        // One category outside the menu is always added, so a count that ignored MenuSiteCategorie
        // would be one too high.
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, MenuSiteCategorie) "
                                   "VALUES (99, 'Cachee', False)"));
    }

    void pages(const QString& categorie, int n, bool visible = true)
    {
        // The counter is static so that page numbers stay distinct over several calls within a
        // test. Restarting at 1000 on each call would repeat them.
        static int numero = 1000;
        for (int i = 0; i < n; ++i)
            con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, VisibleMenuPage) "
                                       "VALUES (?, 'p', ?, ?)"),
                        {++numero, categorie, visible});
    }

    QString feuilleGeneree() const { return genere(QStringLiteral("pages/styles.css")); }

};

TEST_F(FeuilleStylesMenusTest, GenerationFillsEveryMarker)
{
    modeleDeMarqueurs();
    // The normal colour 0xFF0000 reads as blue, #0000FF, and the link colour 0x00FF00 as green.
    // The selected markers take the link values: not bold, underlined, green.
    style(3, QStringLiteral("Verdana"), 12, 0xFF0000, true, false, false, 0x00FF00, false);
    site.StyleCategories = QStringLiteral("3");
    site.CompCateg = 1;
    // The data folder receives only categ.png, while both buttons are in the site's img folder.
    // The selected button is still expected in the sheet, so generation goes by the site's folder
    // for the names.
    image(donnees(QStringLiteral("categ.png")), 90, 33);
    // The category buttons as the frame's export copies them into the site, before the sheet.
    QDir().mkpath(genere(QStringLiteral("img")));
    image(genere(QStringLiteral("img/categ.png")), 90, 33);
    image(genere(QStringLiteral("img/categ_sel.png")), 90, 33);

    // The extra rules contain a marker on purpose: they must be appended after the filling, so it
    // has to come out untouched. The value returned is a link relative to the pages folder, not a
    // path on disk.
    EXPECT_EQ(FeuilleStylesMenus::Generer(site, false, QStringLiteral("td.BG {}\r\n<WIDTHCATEG>")), QStringLiteral("./styles.css"));
    const QString texte = FichierTexte::Lire(feuilleGeneree());
    // The caller's rules stand last and unfilled, the file ends with one line end.
    EXPECT_TRUE(texte.endsWith(QStringLiteral("\r\ntd.BG {}\r\n<WIDTHCATEG>\r\n"))) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("LienMenu")));

    const QMap<QString, QString> v = valeurs(feuilleGeneree());
    // Position 1 is a vertical menu, so the category cell is TailleMenuCategories wide, 160, with
    // height 0. The page cell repeats 160 and not its own 150 because there is no page button
    // model.
    const QMap<QString, QString> attendu{
        {"<WIDTHCATEG>", "160"}, {"<HEIGHTCATEG>", "0"},
        {"<IMGSELCATEG>", "../img/categ_sel.png"}, {"<IMGNOTSELCATEG>", "../img/categ.png"},
        // The blue label darkened, its hue kept, to read on the red buttons; the green one reads.
        {"<FONTCOLORCATEG>", "#00007E"}, {"<FONTCOLORCATEGSEL>", "#00FF00"},
        {"<FONTWEIGHTCATEG>", "bold"}, {"<FONTWEIGHTCATEGSEL>", "normal"},
        {"<FONTFAMILYCATEG>", "Verdana, sans-serif"}, {"<FONTFAMILYCATEGSEL>", "Verdana, sans-serif"},
        {"<FONTSIZECATEG>", "12pt"}, {"<FONTSIZECATEGSEL>", "12pt"},
        {"<FONTUNDERLINECATEG>", "none"}, {"<FONTUNDERLINECATEGSEL>", "underline"},
        {"<FONTSTYLECATEG>", "normal"}, {"<FONTSTYLECATEGSEL>", "normal"},
        // The button cells take their picture's size.
        {"<WIDTHIMGCATEG>", "90px"}, {"<HEIGHTIMGCATEG>", "33px"},
        // No page button model: the page cells and fonts are the category's.
        {"<WIDTHPAGE>", "160"}, {"<HEIGHTPAGE>", "0"},
        // No page button in the site: no picture named.
        {"<IMGSELPAGE>", ""}, {"<IMGNOTSELPAGE>", ""},
        {"<FONTCOLORPAGE>", "#0000FF"}, {"<FONTCOLORPAGESEL>", "#00FF00"},
        {"<FONTWEIGHTPAGE>", "bold"}, {"<FONTWEIGHTPAGESEL>", "normal"},
        {"<FONTFAMILYPAGE>", "Verdana, sans-serif"}, {"<FONTFAMILYPAGESEL>", "Verdana, sans-serif"},
        {"<FONTSIZEPAGE>", "12pt"}, {"<FONTSIZEPAGESEL>", "12pt"},
        {"<FONTUNDERLINEPAGE>", "none"}, {"<FONTUNDERLINEPAGESEL>", "underline"},
        {"<FONTSTYLEPAGE>", "normal"}, {"<FONTSTYLEPAGESEL>", "normal"},
        // No page picture in the data folder: the menu's width.
        {"<WIDTHIMGPAGE>", "160px"}, {"<HEIGHTIMGPAGE>", "auto"}};
    // Comparing whole maps also catches a marker that is missing from the sheet or from the
    // expected values.
    EXPECT_EQ(v, attendu);
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(FeuilleStylesMenusTest, PageStyles)
{
    modeleDeMarqueurs();
    style(3, QStringLiteral("Verdana"), 12, 0xFF0000, true, true, true);
    style(4, QStringLiteral("Tahoma"), 9, 0x0000FF, false, false, false);
    site.StyleCategories = QStringLiteral("3");
    // With a page button model set, the pages get a look of their own instead of taking the
    // category's.
    site.TypBoutonDetail = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    struct Cas
    {
        QString stylePages;
        QString police, taille, couleur, gras;
    };
    // Style 3 is blue and bold, style 4 red and plain. A page style of 0 keeps the blue and the
    // bold but not Verdana 12, whereas 77, which has no row, drops the colour and the weight too.
    const QList<Cas> cas{
        // No page style: Arial 10 over the category style's colours and flags. Every family
        // ends with a generic one for visitors without the font.
        {"0", "Arial, sans-serif", "10pt", "#0000FF", "bold"},
        {"4", "Tahoma, sans-serif", "9pt", "#FF0000", "normal"},
        // Not a number: read as no style.
        {"abc", "Arial, sans-serif", "10pt", "#0000FF", "bold"},
        // A number without a row: the default look.
        {"77", "Arial, sans-serif", "10pt", "#000000", "normal"},
    };
    for (const Cas& c : cas) {
        site.StylePages = c.stylePages;
        ASSERT_EQ(FeuilleStylesMenus::Generer(site, false, QString()), QStringLiteral("./styles.css"));
        const auto v = valeurs(feuilleGeneree());
        EXPECT_EQ((QStringList{v["<FONTFAMILYPAGE>"], v["<FONTSIZEPAGE>"], v["<FONTCOLORPAGE>"], v["<FONTWEIGHTPAGE>"]}),
                  (QStringList{c.police, c.taille, c.couleur, c.gras}))
            << c.stylePages.toStdString();
        // Whatever the page style is, the category font must stay as it was.
        EXPECT_EQ(v["<FONTFAMILYCATEG>"], QStringLiteral("Verdana, sans-serif"));
    }
    // The category style follows the same reading: text that is not a number counts as no style,
    // giving Arial.
    site.StyleCategories = QStringLiteral("x");
    ASSERT_EQ(FeuilleStylesMenus::Generer(site, false, QString()), QStringLiteral("./styles.css"));
    EXPECT_EQ(valeurs(feuilleGeneree())["<FONTFAMILYCATEG>"], QStringLiteral("Arial, sans-serif"));
}

TEST_F(FeuilleStylesMenusTest, CellSizesFromTheMenuLayout)
{
    modeleDeMarqueurs();
    site.TypBoutonDetail = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    categories(4);
    // Page widths are divided by the largest number of visible pages in one category, here the 6
    // of C1. The 12 under 'Autres pages' would win if they counted, but they are left out.
    pages(QStringLiteral("C1"), 6);
    pages(QStringLiteral("C2"), 3);
    pages(QStringLiteral("C3"), 9, false); // hidden pages do not count
    pages(QStringLiteral("Autres pages"), 12);
    struct Cas
    {
        const char* quoi;
        bool fixe;
        int taille, categ, pagesPos, tailleCateg, taillePages;
        bool groupe;
        QStringList attendu; // width and height of categories, then of pages
    };
    // For pages on top, 5 per page is taken off, so 6 pages cost 30, and the 160 of a category
    // menu at the side goes too: (1024 - 30 - 160) / 6 = 139. A fixed site width loses 20 more at
    // first and 10 per cell at the end: 570 / 6 - 10 = 85. Vertical page cells are 2 narrower than
    // their menu, 148 for 150, while category cells keep the full width.
    const QList<Cas> cas{
        {"categories on top, fixed width: 780 / 6 - 10; pages on the left", true, 780, 0, 2, 30, 150, false, {"120", "30", "148", "30"}},
        {"pages on top, free width: (1024 - 30 - 160) / 6", false, 0, 2, 0, 160, 40, false, {"160", "0", "139", "40"}},
        {"pages on top, fixed width: (780 - 20 - 30 - 160) / 6 - 10", true, 780, 1, 0, 160, 40, false, {"160", "0", "85", "40"}},
        {"grouped menu counts categories", false, 0, 0, 0, 30, 40, true, {"120", "30", "120", "30"}},
        {"both vertical", false, 0, 1, 2, 160, 150, false, {"160", "0", "148", "0"}},
        {"menus switched off", false, 0, -1, -1, 160, 150, false, {"0", "0", "0", "0"}},
    };
    for (const Cas& c : cas) {
        site.TailleFixeSite = c.fixe;
        site.TailleSite = c.taille;
        site.PositionMenuCategories = c.categ;
        site.PositionMenuPages = c.pagesPos;
        site.TailleMenuCategories = c.tailleCateg;
        site.TailleMenuPages = c.taillePages;
        // In a grouped menu the page cells take the category size, height included: 30 is expected
        // although TailleMenuPages is 40.
        site.menugroupe = c.groupe;
        ASSERT_EQ(FeuilleStylesMenus::Generer(site, false, QString()), QStringLiteral("./styles.css")) << c.quoi;
        const auto v = valeurs(feuilleGeneree());
        // A horizontal menu has its thickness as height and a computed width. A vertical one has
        // its own width and a height of 0, and a menu at position -1 gives zeros for both.
        EXPECT_EQ((QStringList{v["<WIDTHCATEG>"], v["<HEIGHTCATEG>"], v["<WIDTHPAGE>"], v["<HEIGHTPAGE>"]}), c.attendu)
            << c.quoi;
    }
}

TEST_F(FeuilleStylesMenusTest, WidthFormulas)
{
    site.PositionMenuCategories = 0;
    site.PositionMenuPages = 0;
    site.TailleFixeSite = false;
    // This 25 has no part in the widths. The 25 taken off for five categories is 5 for each one,
    // just as twelve categories take off 60.
    site.TailleMenuCategories = 25;
    // (1024 - 25) / 5 - 10 = 189.8 -> 190, capped at 120; no category at all: the cap.
    EXPECT_EQ(FeuilleStylesMenus::TailleCategories(site, 5).largeur, 120);
    // Zero categories must not lead to a division by zero, so the cap of 120 is returned directly
    // as the width.
    EXPECT_EQ(FeuilleStylesMenus::TailleCategories(site, 0).largeur, 120);
    // (1024 - 5 * 12) / 12 - 10 = 70.33 -> 70; halves go to the even neighbour.
    EXPECT_EQ(FeuilleStylesMenus::TailleCategories(site, 12).largeur, 70);
    site.TailleFixeSite = true;
    // The 20 and the 5 per category are added so that exactly 102 remains to share out. Together
    // with 98 below it gives two halves, 25.5 and 24.5, which tell rounding to even from rounding
    // up: the latter would give 25 for the second.
    site.TailleSite = 102 + 20 + 5 * 4; // 102 / 4 = 25.5 -> 26
    EXPECT_EQ(FeuilleStylesMenus::TailleCategories(site, 4).largeur, 26);
    site.TailleSite = 98 + 20 + 5 * 4; // 98 / 4 = 24.5 -> 24
    EXPECT_EQ(FeuilleStylesMenus::TailleCategories(site, 4).largeur, 24);
    // Surrounding blanks are accepted, and text that is not a number gives 0, the value that
    // stands for no style.
    EXPECT_EQ(FeuilleStylesMenus::NumeroStyle(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(FeuilleStylesMenus::NumeroStyle(QStringLiteral("douze")), 0);
}

TEST_F(FeuilleStylesMenusTest, PreviewGoesToThePrivateTemporaryFolder)
{
    modeleDeMarqueurs();
    style(3, QStringLiteral("Verdana"), 12, 0xFF0000, true, false, false);
    site.StyleCategories = QStringLiteral("3");
    site.StylePages = QStringLiteral("");
    // The preview is written to the program's temporary folder, so previewing leaves the data
    // folder and the generated site alone.
    const QString fichier = Chemin::Joindre(ProgramFolder::TempPath(), QStringLiteral("styles.css"));
    // A preview returns a full file URL instead of a relative link, and the rules passed by the
    // caller are dropped in favour of its own.
    EXPECT_EQ(FeuilleStylesMenus::Generer(site, true, QStringLiteral("ignored")), QUrl::fromLocalFile(fichier).toString());
    const QString texte = FichierTexte::Lire(fichier);
    // The slash is added before the conversion so that the prefix can be joined directly to a file
    // name. Full encoding matches the way the sheet writes addresses.
    const QString prefixe = QUrl::fromLocalFile(donnees() + QLatin1Char('/')).toString(QUrl::FullyEncoded);
    EXPECT_EQ(valeurs(fichier)["<IMGSELCATEG>"], QString());
    // The preview names the pictures of the data folder that are there.
    image(donnees(QStringLiteral("categ_sel.jpg")), 90, 33, "JPEG");
    // This second preview overwrites the file, but texte was read earlier and still holds the
    // first sheet, which the checks at the end rely on.
    FeuilleStylesMenus::Generer(site, true, QString());
    EXPECT_EQ(valeurs(fichier)["<IMGSELCATEG>"], prefixe + QStringLiteral("categ_sel.jpg"));
    EXPECT_EQ(valeurs(fichier)["<IMGNOTSELCATEG>"], QString());

    // The expected link rules are rebuilt with WebStyle itself: the LienMenu style, then the
    // selected LienMenu2, then LienMenu again. One object is reused, so the order of the
    // assignments matters: IsLink has to be true for the second block and false for the third.
    WebStyle s;
    s.Ouvrir(3, &con);
    s.StyleName = QStringLiteral("LienMenu");
    QString liens = s.GenererStyle(false) + "\r\n";
    s.StyleName = QStringLiteral("LienMenu2");
    s.IsLink = true;
    liens += s.GenererStyle(true) + "\r\n";
    s.StyleName = QStringLiteral("LienMenu");
    s.IsLink = false;
    liens += s.GenererStyle(true) + "\r\n";
    // The page style is empty, not a number: no detail rules.
    EXPECT_TRUE(texte.endsWith(liens + ReglesFond::Generer(site, ReglesFond::Variante::Previsu, true) + "\r\n")) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("ignored")));
    EXPECT_FALSE(QFile::exists(donnees(QStringLiteral("styles.css"))));
}

// The shipped sheet gives a button cell its background only when the picture is in the site: a
// text menu's sheet names no picture at all.
TEST_F(FeuilleStylesMenusTest, ButtonRulesNameOnlyPicturesOfTheSite)
{
    // The captured address keeps its quotes, so the expected values carry them too. An empty url()
    // would match as well and show up as an empty entry.
    const QRegularExpression adresse(QStringLiteral("url\\(([^)]*)\\)"));
    struct Cas
    {
        const char* quoi;
        QString boutons, boutonsPages;
        QStringList images; // in the site's img folder
        QStringList attendues;
    };
    const QString modele = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    // The second and third cases cross the two conditions: pictures without button models, and
    // models without pictures. They show that the presence of a picture in the site decides, not
    // the model.
    const QList<Cas> cas{
        {"text menus", QString(), QString(), {}, {}},
        {"text menus, pictures of an earlier run", QString(), QString(), {"categ.jpg", "page_sel.jpg"},
         {"'../img/categ.jpg'", "'../img/page_sel.jpg'"}},
        {"buttons not made yet", modele, modele, {}, {}},
        {"buttons", modele, modele, {"categ.jpg", "categ_sel.jpg", "page.jpg", "page_sel.jpg"},
         {"'../img/categ.jpg'", "'../img/categ_sel.jpg'", "'../img/page.jpg'", "'../img/page_sel.jpg'"}},
    };
    for (const Cas& c : cas) {
        // Emptying the folder first keeps pictures of the previous case from being named in this
        // one.
        QDir(genere(QStringLiteral("img"))).removeRecursively();
        QDir().mkpath(genere(QStringLiteral("img")));
        for (const QString& nom : c.images)
            image(genere(QStringLiteral("img/") + nom), 80, 20, "JPEG");
        site.TypBouton = c.boutons;
        site.TypBoutonDetail = c.boutonsPages;
        ASSERT_EQ(FeuilleStylesMenus::Generer(site, false, QString()), QStringLiteral("./styles.css")) << c.quoi;
        const QString texte = FichierTexte::Lire(feuilleGeneree());
        QStringList urls;
        for (auto m = adresse.globalMatch(texte); m.hasNext();)
            urls << m.next().captured(1);
        // The lists are compared in order of appearance in the sheet: category, selected category,
        // page, selected page.
        EXPECT_EQ(urls, c.attendues) << c.quoi;
        // This catches a background-image declared without an address, which the list of addresses
        // would not show.
        EXPECT_EQ(texte.count(QStringLiteral("background-image")), c.attendues.size()) << c.quoi;
        EXPECT_EQ(Validateurs::ErreursCss(feuilleGeneree()), QStringList()) << c.quoi;
    }
}

TEST_F(FeuilleStylesMenusTest, NothingIsWrittenWithoutItsFolderOrTemplate)
{
    ASSERT_TRUE(programme.isValid());
    // The program folder is a private directory that has no cfg/styles.css yet, so the template is
    // missing. Of the cases here, only this one shows a message.
    dossierProgramme.Set(programme.path());
    EXPECT_EQ(FeuilleStylesMenus::Generer(site, false, QString()), QString());
    EXPECT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages.value(0).texte, QStringLiteral("Erreur de fichier"));
    EXPECT_EQ(messages.Messages.value(0).titre, QStringLiteral("Fichier Absent"));
    EXPECT_EQ(messages.Messages.value(0).icone, vbCritical);
    EXPECT_FALSE(QFile::exists(feuilleGeneree()));

    // The template has to exist from here on; otherwise the missing-file message would appear
    // again and the last check, that nothing is shown, could not hold.
    modeleDeMarqueurs();
    messages.Effacer();
    Settings::DeleteSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
    EXPECT_EQ(FeuilleStylesMenus::Generer(site, false, QString()), QString());
    // The generation folder is put back before the other setting is removed, so each empty result
    // is due to a single missing setting.
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), generation.path());
    Settings::DeleteSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"));
    EXPECT_EQ(FeuilleStylesMenus::Generer(site, false, QString()), QString());
    // The preview needs this setting too, although its sheet goes to the temporary folder.
    EXPECT_EQ(FeuilleStylesMenus::Generer(site, true, QString()), QString());
    EXPECT_FALSE(QFile::exists(feuilleGeneree()));
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(FeuilleStylesMenusTest, TheShippedTemplateGivesValidCss)
{
    // No marker template is installed here, so the sheet comes from the one shipped with the
    // program.
    style(3, QStringLiteral("Verdana"), 12, 0xFF0000, false, false, false);
    site.StyleCategories = QStringLiteral("3");
    site.StylePages = QStringLiteral("3");
    site.TypBoutonDetail = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    // The space, the apostrophe and the accent would break a quoted CSS address if they were
    // written as they are, which the validator would report.
    site.ImageFondSite = QStringLiteral("fond d'été.jpg");
    site.ImageFondCateg = QStringLiteral("categ_fond.GIF");
    site.ImageFondPages.clear();
    site.BackgroundRepeat = QStringLiteral("repeat-x");
    image(donnees(QStringLiteral("page.jpg")), 80, 21, "JPEG");
    // The three pairs put categories on top, then pages on top, then both at the sides, so that
    // the background rules are generated for each kind of layout.
    for (const auto& [categ, pagesPos] : QList<QPair<int, int>>{{0, 2}, {1, 0}, {2, 1}}) {
        site.PositionMenuCategories = categ;
        site.PositionMenuPages = pagesPos;
        ASSERT_EQ(FeuilleStylesMenus::Generer(site, false, ReglesFond::Generer(site, ReglesFond::Variante::Generation)),
                  QStringLiteral("./styles.css"));
        const QString texte = FichierTexte::Lire(feuilleGeneree());
        // Markers are written between angle brackets, so a single '<' left in the sheet means that
        // one was not filled.
        EXPECT_FALSE(texte.contains(QLatin1Char('<'))) << texte.toStdString();
        // The 21 is the height of page.jpg in the data folder, which shows that page cells take
        // the size of their picture.
        EXPECT_TRUE(texte.contains(QStringLiteral("height: 21px;")));
        EXPECT_EQ(Validateurs::ErreursCss(feuilleGeneree()), QStringList()) << categ << "/" << pagesPos;

        // The preview comes back as a URL and has to be turned into a local path before the
        // validator can open it.
        const QString previsu = QUrl(FeuilleStylesMenus::Generer(site, true, QString())).toLocalFile();
        EXPECT_EQ(Validateurs::ErreursCss(previsu), QStringList()) << categ << "/" << pagesPos;
    }
}

} // namespace
