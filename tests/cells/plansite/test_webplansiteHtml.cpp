// The sitemap's HTML over a menu laid out by the test: which categories and pages are written
// and in what order, the colour, the indent, the styles' classes, the labels escaped, and the
// targets of the preview and of the three generation modes.
#include "platform/base/Erreur.h"
#include "platform/files/Settings.h"
#include "style/WebStyle.h"
#include "tests/cells/plansite/ProjetPlanSite.h"

#include <gtest/gtest.h>

namespace {

// The same opening tag serves for the outer table of the sitemap and for the inner table that
// holds the pages of each category.
const QString Table = QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">");
// Follows every category, the last one included, whether its pages are listed or not.
const QString Espace = QStringLiteral("<tr><td>&nbsp;</td></tr>");

// Each test fills an empty menu, then compares the whole HTML with a text built from the small
// functions below. An extra space or a row out of order is therefore enough to fail.
class WebPlanSiteHtmlTest : public ProjetPlanSite
{
protected:
    void SetUp() override
    {
        ProjetPlanSite::SetUp();
        menuVide();
        // The export reads this setting to choose the file extension, and one of the tests saves
        // it. Removing it here keeps the tests independent of their order.
        Settings::DeleteSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"));
    }

    // Two categories of the menu and four that are not shown (a system one, one off the menu).
    // "Rubrique": its home page, two pages listed in their order, a hidden page, a page whose
    // name starts with "$". "L'été & <co>": no home page, one page with quotes in its name.
    void menu()
    {
        categorie(2, QStringLiteral("Rubrique"), 1);
        categorie(3, QStringLiteral("L'été & <co>"), 2);
        // The apostrophe, "&" and "<" test both the escaping in the HTML and the search for the
        // pages, which are tied to their category by this text and not by a number.
        categorie(4, QStringLiteral("Système"), 0, true, true);
        categorie(5, QStringLiteral("Hors menu"), 3, false);
        // Page 20 comes after page 21 by position, so a list sorted by number would be wrong.
        page(20, QStringLiteral("Articles"), QStringLiteral("Rubrique"), 2);
        page(21, QStringLiteral("Contact"), QStringLiteral("Rubrique"), 1);
        // The category's home page bears its name with "$" in front. It becomes the target of the
        // category's link in the export and is never listed among the pages.
        page(22, QStringLiteral("$Rubrique"), QStringLiteral("Rubrique"), 0);
        page(23, QStringLiteral("Cachée"), QStringLiteral("Rubrique"), 3, false);
        page(30, QStringLiteral("Prix \"bas\""), QStringLiteral("L'été & <co>"), 1);
        page(40, QStringLiteral("$Système"), QStringLiteral("Système"), 1);
        page(41, QStringLiteral("Outils"), QStringLiteral("Système"), 2);
        page(50, QStringLiteral("$Hors menu"), QStringLiteral("Hors menu"), 1);
        page(51, QStringLiteral("Ailleurs"), QStringLiteral("Hors menu"), 2);
    }

    // The head: the CSS of the two styles as the style object writes it, and the outer table.
    QString tete(int32_t rubrique = -1, int32_t pages = -1)
    {
        // The expected CSS comes from the style object itself, so these tests do not depend on its
        // exact text. The category style comes first, and both are written even when they are the
        // same style, as with -1 twice.
        WebStyle a;
        WebStyle b;
        a.Ouvrir(rubrique, &con());
        b.Ouvrir(pages, &con());
        return QStringLiteral("<style>") + a.GenererStyle(false) + b.GenererStyle(false) + QStringLiteral("</style>")
               + Table;
    }

    webplansite ouvert(const std::function<void(webplansite&)>& regler)
    {
        webplansite p;
        // The sitemap is saved and then loaded into a new object, so the HTML is made from what
        // the database gives back. An indent that was never set is stored as Null and comes back
        // as 0.
        p.Ouvrir(plan(regler), &con());
        return p;
    }
};

// The category rows of the preview and of the export.
QString rubrique(const QString& cellule, const QString& lien, const QString& libelle)
{
    // The cell text must close the tag itself: it is either a colour followed by ">" or ">" alone,
    // which leaves a space before the bracket. An empty link gives an anchor without a target, so
    // the label keeps its class.
    return QStringLiteral("<tr><td align=\"left\" ") + cellule + QStringLiteral("<a class=\"liendefaut\"") + lien
           + QStringLiteral(">") + libelle + QStringLiteral("</a></td></tr>");
}
QString ligne(const QString& debut, const QString& href, const QString& nom)
{
    // The beginning holds the row and cell tags, with or without the indent cell. The rest of the
    // row is the same in the preview and in the export.
    return debut + QStringLiteral("<a class=\"liendefaut\" href=\"") + href + QStringLiteral("\" target=\"_self\">")
           + nom + QStringLiteral("</a></td></tr>");
}
QString pages(const QString& lignes)
{
    // Called with no rows, it gives the empty inner table expected for a category that has nothing
    // to list.
    return QStringLiteral("<tr><td>") + Table + lignes + QStringLiteral("</table></td></tr>");
}

TEST_F(WebPlanSiteHtmlTest, AnEmptyMenuGivesTheHeadAndAnEmptyTable)
{
    categorie(4, QStringLiteral("Système"), 0, true, true);
    categorie(5, QStringLiteral("Hors menu"), 1, false);
    webplansite p = ouvert({});
    // Neither a system category nor one off the menu leaves a trace, not even a spacing row.
    const QString attendu = tete() + QStringLiteral("</table>");
    EXPECT_EQ(p.Previsu(), attendu);
    EXPECT_EQ(p.Exporter(true), attendu);
    EXPECT_EQ(p.Exporter(false), attendu);
    EXPECT_EQ(p.TailleObjet(), attendu.length());
}

TEST_F(WebPlanSiteHtmlTest, PreviewListsTheMenuAsTheOptionsSay)
{
    menu();
    // White is the colour that Initialiser() stores in a new row, so it appears although the test
    // sets none.
    const QString rubriqueBlanche = QStringLiteral("bgcolor=\"#FFFFFF\">");
    const QString lienRub = QStringLiteral(" href=\"nomcateg=2&spage=0\" target=\"_self\"");
    // The preview links a category by its number even when it has no home page, as here. The
    // export writes no link in that case.
    const QString lienEte = QStringLiteral(" href=\"nomcateg=3&spage=0\" target=\"_self\"");
    const QString ete = QStringLiteral("L'été &amp; &lt;co&gt;");
    const auto rubriques = [&](const QString& cellule, const QString& debut, bool listees) -> QString {
        // Contact, at position 1, comes before Articles, at position 2. The hidden page and the
        // "$" page are missing.
        const QString pagesRub = ligne(debut, "page=21&nomcateg=2&spage=0", "Contact")
                                 + ligne(debut, "page=20&nomcateg=2&spage=0", "Articles");
        const QString pagesEte = ligne(debut, "page=30&nomcateg=3&spage=0", "Prix &quot;bas&quot;");
        return rubrique(cellule, lienRub, "Rubrique") + (listees ? pages(pagesRub) : QString()) + Espace
               + rubrique(cellule, lienEte, ete) + (listees ? pages(pagesEte) : QString()) + Espace;
    };
    // An indent of 0 still writes its empty cell, with a width of "0%". Only optDecal removes the
    // cell, and the 40% is then ignored. A colour keeps red in its lowest byte, so 0x336699 is
    // written as "#996633".
    struct Cas {
        const char* nom;
        std::function<void(webplansite&)> regler;
        QString corps;
    } cas[] = {
        {"pages indented by 25%", [](webplansite& p) { p.DecalPourcent = 25; },
         rubriques(rubriqueBlanche, "<tr><td width=\"25%\"></td><td>", true)},
        {"indent of 0%", [](webplansite&) {}, rubriques(rubriqueBlanche, "<tr><td width=\"0%\"></td><td>", true)},
        {"pages not indented", [](webplansite& p) { p.optDecal = false; p.DecalPourcent = 40; },
         rubriques(rubriqueBlanche, "<tr><td>", true)},
        {"pages not listed", [](webplansite& p) { p.optPages = false; p.DecalPourcent = 40; },
         rubriques(rubriqueBlanche, QString(), false)},
        {"no category colour", [](webplansite& p) { p.couleurRubrique = -1; p.optPages = false; },
         rubriques(">", QString(), false)},
        {"a category colour", [](webplansite& p) { p.couleurRubrique = 0x336699; p.optPages = false; },
         rubriques("bgcolor=\"#996633\">", QString(), false)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        webplansite p = ouvert(c.regler);
        EXPECT_EQ(p.Previsu(), tete() + c.corps + QStringLiteral("</table>"));
        // The size of the object is the length of its preview, so it changes with the options and
        // the menu.
        EXPECT_EQ(p.TailleObjet(), p.Previsu().length());
    }
}

TEST_F(WebPlanSiteHtmlTest, ACategoryWithoutVisiblePagesOpensAndClosesItsTable)
{
    categorie(6, QStringLiteral("Vide"), 1);
    // The home page gives the category its link to 60.html but does not count as a listed page,
    // and page 61 is hidden. The inner table is written all the same, with no rows.
    page(60, QStringLiteral("$Vide"), QStringLiteral("Vide"), 1);
    page(61, QStringLiteral("Masquée"), QStringLiteral("Vide"), 2, false);
    webplansite p = ouvert({});
    EXPECT_EQ(p.Exporter(true),
              tete() + rubrique("bgcolor=\"#FFFFFF\">", " href=\"60.html\" target=\"_self\"", "Vide") + pages({})
                  + Espace + QStringLiteral("</table>"));
}

TEST_F(WebPlanSiteHtmlTest, ExportLinksThePageFilesOfTheMode)
{
    menu();
    // The argument decides first: false always gives .php, whatever the setting. With true,
    // "Statique_ssl" gives .shtml and the others give .html, "Dynamique" and no setting included.
    struct Cas {
        const char* option; // "" for no setting
        bool statique;
        QString extension;
    } cas[] = {
        {"", true, ".html"},
        {"Statique", true, ".html"},
        {"Statique_ssl", true, ".shtml"},
        {"Dynamique", true, ".html"},
        {"Statique_ssl", false, ".php"},
        {"", false, ".php"},
    };
    // One object serves all the cases, so the setting has to be read at each export and not kept
    // from the loading.
    webplansite p = ouvert([](webplansite& p) {
        p.couleurRubrique = -1;
        p.optDecal = false;
    });
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.option) + (c.statique ? " statique" : " dynamique"));
        // An empty option removes the setting and does not save an empty text, so this case really
        // runs without a stored value.
        if (*c.option)
            Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QString::fromLatin1(c.option));
        else
            Settings::DeleteSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"));
        const QString x = c.extension;
        // The category with a home page links it; the one without keeps its label unlinked.
        const QString attendu =
            tete() + rubrique(">", " href=\"22" + x + "\" target=\"_self\"", "Rubrique")
            + pages(ligne("<tr><td>", "21" + x, "Contact") + ligne("<tr><td>", "20" + x, "Articles")) + Espace
            + rubrique(">", QString(), "L'été &amp; &lt;co&gt;")
            + pages(ligne("<tr><td>", "30" + x, "Prix &quot;bas&quot;")) + Espace + QStringLiteral("</table>");
        EXPECT_EQ(p.Exporter(c.statique), attendu);
    }
}

// Without a page table the preview still shows the categories, each with an empty list; the
// export stops with the database's error.
TEST_F(WebPlanSiteHtmlTest, PreviewGoesOnWhereTheExportStops)
{
    categorie(2, QStringLiteral("Rubrique"), 1);
    webplansite p = ouvert([](webplansite& p) { p.couleurRubrique = -1; });
    // The table is dropped after the sitemap is loaded, so the failure comes from the search for
    // the pages. The preview treats it as a category without pages, while the export lets the
    // error out to its caller.
    sql(QStringLiteral("drop table Page"));
    EXPECT_EQ(p.Previsu(), tete()
                               + rubrique(">", QStringLiteral(" href=\"nomcateg=2&spage=0\" target=\"_self\""),
                                          QStringLiteral("Rubrique"))
                               + pages({}) + Espace + QStringLiteral("</table>"));
    EXPECT_THROW(p.Exporter(true), Erreur);
}

// A style's class is the name the style object makes of its label.
TEST_F(WebPlanSiteHtmlTest, ChosenStylesGiveTheirClassesAndTheirRules)
{
    // The name and the label of each style differ on purpose. The classes expected below are
    // "Rubriques" and "Pages", from the labels, and not "lienrub" and "lienpage".
    sql(QStringLiteral("insert into Style (NumStyle, StyleName, StyleLabel, FontNameStyle, FontSizeStyle, "
                       "FontColorStyle, FontBoldStyle, FontItalicStyle, FontUnderlineStyle, IsLink) values "
                       "(40, 'lienrub', 'Rubriques', 'Verdana', 12, 255, -1, 0, 0, -1), "
                       "(41, 'lienpage', 'Pages', 'Arial', 9, 32768, 0, -1, 0, -1)"));
    // This category has no "$" page, so its anchor has a class but no target.
    categorie(2, QStringLiteral("Rubrique"), 1);
    page(20, QStringLiteral("Articles"), QStringLiteral("Rubrique"), 1);
    webplansite p = ouvert([](webplansite& p) {
        p.StyleRubrique = 40;
        p.StylePage = 41;
        p.couleurRubrique = -1;
        p.optDecal = false;
    });
    const QString texte = p.Exporter(false);
    EXPECT_EQ(texte, tete(40, 41) + QStringLiteral("<tr><td align=\"left\" ><a class=\"Rubriques\">Rubrique</a></td></tr>")
                         + QStringLiteral("<tr><td>") + Table
                         + QStringLiteral("<tr><td><a class=\"Pages\" href=\"20.php\" target=\"_self\">Articles"
                                          "</a></td></tr></table></td></tr>")
                         + Espace + QStringLiteral("</table>"));
    // The head compared above is built by the same style object as the export. These two checks
    // look at the rules themselves and tie each class used in a link to a rule of that name.
    EXPECT_TRUE(texte.contains(QStringLiteral("A.Rubriques{font-family:Verdana")));
    EXPECT_TRUE(texte.contains(QStringLiteral("A.Pages{font-family:Arial")));
}

} // namespace
