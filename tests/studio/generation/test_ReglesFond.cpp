// The background rules of the frame in their three variants, with the site record loaded from a
// real project database.
#include "studio/generation/ReglesFond.h"

#include "tests/studio/generation/ProjetGeneration.h"

#include <QUrl>

namespace {

// Compares the CSS that ReglesFond::Generer returns with the exact text expected. Each test first
// calls exemple() to put known values into the fixture's site record, then changes the few fields
// it is about and generates again. Expected picture addresses come from url() for the preview and
// the popup, and are relative paths into ../img/ for generation. Where the exact text matters the
// whole output is compared, elsewhere only its start or some fragments.
class ReglesFondTest : public ProjetGeneration
{
protected:
    // Builds the address from the fixture's own donnees() path, fully percent-encoded, so the
    // expected text follows wherever that folder lies.
    QString url(const QString& nom) const
    {
        return QUrl::fromLocalFile(donnees(nom)).toString(QUrl::FullyEncoded);
    }

    // The lines of the rules, without their CRLF.
    static QStringList lignes(const QString& texte)
    {
        // Without a final CRLF, the removeLast() below would drop a real line instead of the empty
        // piece that split leaves: "a\r\nb\r\n" gives "a", "b" and "".
        EXPECT_TRUE(texte.endsWith(QLatin1String("\r\n")));
        QStringList l = texte.split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }

    // The example site: white background with a picture, categories on top in grey with a
    // picture not repeated, pages on the left in blue with a picture repeated.
    void exemple()
    {
        site.ImageFondSite = QStringLiteral("image_fond.jpg");
        // Left empty, these three fields add no line to td.BG; the popup case fills them later.
        site.BackgroundPosition.clear();
        site.BackgroundRepeat.clear();
        site.BackgroundAttachment.clear();
        site.CouleurFondSite = 0xFFFFFF;
        // For both menus 0 is the top band, 1 the right column and 2 the left column.
        site.PositionMenuCategories = 0;
        site.PositionMenuPages = 2;
        site.CouleurMenuCategories = 0xC0C0C0;
        site.CouleurMenuPages = 0xFF0000; // blue, as 0x00BBGGRR
        // The upper-case extension is deliberate: the preview must keep it, while generation must
        // write categ_fond.gif.
        site.ImageFondCateg = QStringLiteral("categ_fond.GIF");
        site.ImageFondPages = QStringLiteral("pages_fond.gif");
        site.ImageFondCategRepeat = false;
        site.ImageFondPagesRepeat = 1;
    }
};

// Besides the addresses, the variants differ in form: the preview keeps an empty td.MENUCATEGVERT
// rule and puts double quotes around the site and category pictures, generation drops the empty
// rule and uses single quotes throughout, and the popup has td.BG alone.
TEST_F(ReglesFondTest, TheExampleInEachVariant)
{
    exemple();
    EXPECT_EQ(lignes(ReglesFond::Generer(site, ReglesFond::Variante::Previsu, true)),
              (QStringList{"td.BG {", "background-image: url(\"" + url("image_fond.jpg") + "\");",
                           "background-color: #FFFFFF;", "}",
                           "td.MENUHAUT {", "background-image: url(\"" + url("categ_fond.GIF") + "\");",
                           "background-position: top left;", "background-color: #C0C0C0;",
                           "background-repeat: no-repeat;", "}",
                           "td.MENUCATEGVERT {", "}",
                           "td.MENUPAGESVERT {", "background-image: url('" + url("pages_fond.gif") + "');",
                           "background-position: top left;", "background-color: #0000FF;",
                           "background-repeat: repeat;", "}"}));

    // Generation names the lower-cased copies of the img folder.
    EXPECT_EQ(lignes(ReglesFond::Generer(site, ReglesFond::Variante::Generation)),
              (QStringList{"td.BG {", "background-image: url('../img/image_fond.jpg');",
                           "background-color: #FFFFFF;", "}",
                           "td.MENUHAUT {", "background-image: url('../img/categ_fond.gif');",
                           "background-position: top left;", "background-color: #C0C0C0;",
                           "background-repeat: no-repeat;", "}",
                           "td.MENUPAGESVERT {", "background-image: url('../img/pages_fond.gif');",
                           "background-position: top left;", "background-color: #0000FF;",
                           "background-repeat: repeat;", "}"}));

    // Set only now, because the two comparisons above expect td.BG without these lines.
    site.BackgroundPosition = QStringLiteral("top left");
    site.BackgroundRepeat = QStringLiteral("no-repeat");
    site.BackgroundAttachment = QStringLiteral("fixed");
    EXPECT_EQ(lignes(ReglesFond::Generer(site, ReglesFond::Variante::Popup)),
              (QStringList{"td.BG {", "background-image: url('" + url("image_fond.jpg") + "');",
                           "background-position: top left;", "background-repeat: no-repeat;",
                           "background-color: #FFFFFF;", "background-attachment: fixed;", "}"}));
}

TEST_F(ReglesFondTest, TheSitePictureIsLeftOutWhenNotSetOrNotAsked)
{
    exemple();
    // The colour directly after the opening brace proves that no picture line was written, since
    // that line would come first. Only the start is compared because menu rules follow in two of
    // the variants.
    const QString sansImage = "td.BG {\r\nbackground-color: #FFFFFF;\r\n}\r\n";
    EXPECT_TRUE(ReglesFond::Generer(site, ReglesFond::Variante::Previsu, false).startsWith(sansImage));
    // Both the "Pas d'image" text and a null string mean that no picture is set.
    for (const QString& valeur : {QStringLiteral("Pas d'image"), QString()}) {
        site.ImageFondSite = valeur;
        for (auto variante : {ReglesFond::Variante::Previsu, ReglesFond::Variante::Generation,
                              ReglesFond::Variante::Popup})
            EXPECT_TRUE(ReglesFond::Generer(site, variante).startsWith(sansImage)) << valeur.toStdString();
    }
}

TEST_F(ReglesFondTest, MenuRulesByPosition)
{
    exemple();
    // Without the site picture td.BG is the same short rule in every row, so the table holds only
    // what varies.
    site.ImageFondSite = QStringLiteral("Pas d'image");
    site.ImageFondCategRepeat = false;
    site.ImageFondPagesRepeat = 1;
    struct Cas
    {
        int categ, pages;
        QString previsu, generation; // the rules after td.BG
    };
    const QString categImg = "background-image: url('../img/categ_fond.gif');\r\n";
    const QString pagesImg = "background-image: url('../img/pages_fond.gif');\r\n";
    const QString categPrev = "background-image: url(\"" + url("categ_fond.GIF") + "\");\r\n";
    const QString pagesPrev = "background-image: url('" + url("pages_fond.gif") + "');\r\n";
    // These lines are shared by the column rules. The top band spells out its own, as its position
    // can differ: "right top" when the pages are on the right.
    const QString categCol = "background-position: top left;\r\nbackground-color: #C0C0C0;\r\nbackground-repeat: no-repeat;\r\n";
    const QString pagesCol = "background-position: top left;\r\nbackground-color: #0000FF;\r\nbackground-repeat: repeat;\r\n";
    // Generation ends the td.MENUHAUT rule with this line in every row, even when the band has
    // neither picture nor colour.
    const QString noRepeat = "background-repeat: no-repeat;\r\n";
    const QList<Cas> cas{
        // Both menus in columns: an empty band.
        {1, 2, "td.MENUHAUT {\r\n}\r\ntd.MENUCATEGVERT {\r\n" + categPrev + categCol + "}\r\ntd.MENUPAGESVERT {\r\n" + pagesPrev + pagesCol + "}\r\n",
         "td.MENUHAUT {\r\n" + noRepeat + "}\r\ntd.MENUCATEGVERT {\r\n" + categImg + categCol + "}\r\ntd.MENUPAGESVERT {\r\n" + pagesImg + pagesCol + "}\r\n"},
        // Categories on top, pages on the right.
        {0, 1, "td.MENUHAUT {\r\n" + categPrev + "background-position: right top;\r\nbackground-color: #C0C0C0;\r\n" + noRepeat + "}\r\ntd.MENUCATEGVERT {\r\n}\r\ntd.MENUPAGESVERT {\r\n" + pagesPrev + pagesCol + "}\r\n",
         "td.MENUHAUT {\r\n" + categImg + "background-position: right top;\r\nbackground-color: #C0C0C0;\r\n" + noRepeat + "}\r\ntd.MENUPAGESVERT {\r\n" + pagesImg + pagesCol + "}\r\n"},
        // Pages on top, categories on the left: the band takes the page picture; the preview
        // says the page repeat, generation its one no-repeat line.
        {2, 0, "td.MENUHAUT {\r\n" + pagesPrev + "background-position: top left;\r\nbackground-color: #0000FF;\r\nbackground-repeat: repeat;\r\n}\r\ntd.MENUCATEGVERT {\r\n" + categPrev + categCol + "}\r\n",
         "td.MENUHAUT {\r\n" + pagesImg + "background-position: top left;\r\nbackground-color: #0000FF;\r\n" + noRepeat + "}\r\ntd.MENUCATEGVERT {\r\n" + categImg + categCol + "}\r\n"},
        // An unknown page position with categories on the right: neither branch of the band.
        {1, 5, "td.MENUHAUT {\r\n}\r\ntd.MENUCATEGVERT {\r\n" + categPrev + categCol + "}\r\n",
         "td.MENUHAUT {\r\n" + noRepeat + "}\r\ntd.MENUCATEGVERT {\r\n" + categImg + categCol + "}\r\n"},
    };
    const QString bg = "td.BG {\r\nbackground-color: #FFFFFF;\r\n}\r\n";
    // Only the two positions change between rows, so no row depends on the one before it.
    for (const Cas& c : cas) {
        site.PositionMenuCategories = c.categ;
        site.PositionMenuPages = c.pages;
        // Equality on the whole text also catches a reordered, repeated or extra rule.
        EXPECT_EQ(ReglesFond::Generer(site, ReglesFond::Variante::Previsu, true), bg + c.previsu) << c.categ << "/" << c.pages;
        EXPECT_EQ(ReglesFond::Generer(site, ReglesFond::Variante::Generation), bg + c.generation)
            << c.categ << "/" << c.pages;
    }
}

TEST_F(ReglesFondTest, MenuPicturesNotSetGiveNoLine)
{
    exemple();
    site.ImageFondCateg.clear();
    site.ImageFondPages = QStringLiteral("Pas d'image");
    for (auto variante : {ReglesFond::Variante::Previsu, ReglesFond::Variante::Generation}) {
        const QString texte = ReglesFond::Generer(site, variante);
        // The one picture left is the site's own, in td.BG.
        EXPECT_EQ(texte.count(QStringLiteral("background-image")), 1);
        // An empty name joined to the folder would give url('../img/'), which this looks for.
        EXPECT_FALSE(texte.contains(QStringLiteral("../img/'"))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("pages_fond"))) << texte.toStdString();
    }
}

// An unescaped quote in a file name would end the CSS string early and spoil the rule.
TEST_F(ReglesFondTest, QuotesInPicturePathsAreEscaped)
{
    exemple();
    site.ImageFondSite = QStringLiteral("l'été \"x\".jpg");
    const QString texte = ReglesFond::Generer(site, ReglesFond::Variante::Generation);
    EXPECT_TRUE(texte.contains(QStringLiteral("url('../img/l\\'été \\\"x\\\".jpg');"))) << texte.toStdString();
    // The line feed becomes \a followed by a space. The space ends the hexadecimal escape; without
    // it the next letter, e, would be read as a further digit, giving \ae.
    EXPECT_EQ(ReglesFond::ChaineCss(QStringLiteral("a\\b'c\"d\ne")), QStringLiteral("a\\\\b\\'c\\\"d\\a e"));
}

TEST_F(ReglesFondTest, NoProjectFolderNamesNoPicture)
{
    exemple();
    // The picture fields stay set, so only the deleted setting can make the preview leave the
    // pictures out.
    Settings::DeleteSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"));
    const QString texte = ReglesFond::Generer(site, ReglesFond::Variante::Previsu, true);
    EXPECT_FALSE(texte.contains(QStringLiteral("background-image"))) << texte.toStdString();
    // This is the category band's colour: the menu rules are still written, just without their
    // pictures.
    EXPECT_TRUE(texte.contains(QStringLiteral("background-color: #C0C0C0;")));
}

} // namespace
