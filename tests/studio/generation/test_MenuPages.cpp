// The page menu of a category for generated pages, dynamic and static, in rows and columns,
// text and picture buttons; the fragments parse as HTML inside their cell.
#include "studio/generation/MenuPagesCategorie.h"

#include "platform/files/FichierTexte.h"
#include "studio/generation/MenuPages.h"
#include "studio/generation/SousMenuPages.h"
#include "tests/studio/generation/ProjetGeneration.h"
#include "tests/studio/generation/Validateurs.h"

namespace {

// Opening tag of the dynamic menus, with the width as %1 and the height as %2. A row takes 100% of
// the width and the size marker as its height; a column swaps the two. The markers in angle
// brackets are expected as they are, since the menu functions leave them in the text.
const QString OuvertureDyn = "<table width=\"%1\" height=\"%2\" align=\"center\" border=\"0\" cellpadding=\"0\" "
                             "cellspacing=\"0\" bgcolor=\"<COULEURMENUDETAIL>\">";
// A menu in a row puts its cells in a second table nested in a single centred cell. Expected texts
// add the page cells after this and then close both tables.
const QString Interieur = "<tr><td align=\"center\"><table align=\"center\" height=\"100%\" border=\"0\" id=\"menupage\"><tr>";

// The generators receive the connection but no site object, so a test changes a row or saves the
// site and then calls dyn or stat again to see the effect.
class MenuPagesTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        // The class names in the menus come from this label with the blank turned into an
        // underscore: "Lien menu" gives Lien_menu, and Lien_menu2 where the current page is
        // marked.
        con.Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle) VALUES "
                                   "(6, 'Lien menu', 'Arial', 10)"));
        site.StylePages = QStringLiteral("6");
        site.ImageFondPages.clear();
        site.PositionMenuPages = 2;
        site.Enregistrer();
        page(3, "Accueil", "Rubrique", true, 1);
        page(7, "Tarifs", "Rubrique", true, 2);
        // Pages 8 and 9 must stay out of the menus of Rubrique, the first because it is hidden,
        // the second because it belongs to another category. Only 3 and 7 are listed, in the order
        // of their positions.
        page(8, "Cachée", "Rubrique", false, 3);
        page(9, "Autre", "Ailleurs", true, 1);
        Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Dynamique"));
    }

    void page(int num, const QString& libelle, const QString& categorie, bool visible, int position)
    {
        // Every page gets the same name 'p' and its own label, so the output shows which of the
        // two columns a menu displays.
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, LibellePage, TypePage, VisibleMenuPage, "
                                   "PositionPage) VALUES (?, 'p', ?, ?, ?, ?)"),
                    {num, libelle, categorie, visible, position});
    }

    QString dyn(const QString& orientation, int courante = 7, const QString& bouton = QString(), bool centrer = false,
                int decalage = 0, int espacement = 0, const QString& categorie = QStringLiteral("Rubrique"))
    {
        return GenererMenuPagesDynamique(courante, categorie, orientation, con, bouton, centrer, decalage,
                                                     espacement, 0);
    }
    QString stat(const QString& orientation, bool groupe = false, int courante = 7, const QString& bouton = QString())
    {
        return GenererMenuPagesStatique(courante, QStringLiteral("Rubrique"), orientation, con, bouton,
                                                    false, 0, 0, 0, groupe);
    }
};

TEST_F(MenuPagesTest, TheDynamicExamples)
{
    // The separator stands between entries only: page 3, separator, page 7. Cells are not closed
    // one by one, which HTML allows because the next cell or the end of the row closes them; just
    // the last one gets its end tag.
    EXPECT_EQ(dyn("HOR"),
              OuvertureDyn.arg("100%", "<TAILLEMENUDETAIL>") + Interieur
                  + "<td align=\"center\" valign=\"middle\"  bgcolor=\"<COULEURCASEMENUDETAIL>\"><a class=\"Lien_menu\" href=\"3.php\">Accueil</a>"
                  + "<td align=\"center\" valign=\"middle\"  ><font class=\"Lien_menu\"><SEPARATEUR></font>"
                  + "<td align=\"center\" valign=\"middle\"  bgcolor=\"<COULEURCASEMENUDETAIL>\"><a class=\"Lien_menu2\" href=\"7.php\">Tarifs</a>"
                  + "</td></tr></table></td></tr></table>");

    const QString espace5 = "<tr><td height=\"5\"></td></tr>";
    // Centring adds a 50% row at each end, the offset of 10 a row before the first entry, and the
    // spacing of 5 a row after each entry, the last included. In this orientation the dynamic menu
    // gives current page 7 the plain class, without the 2.
    EXPECT_EQ(dyn("VERT", 7, QString(), true, 10, 5),
              OuvertureDyn.arg("<TAILLEMENUDETAIL>", "100%") + "<tr><td height=\"50%\"></td></tr><tr><td height=\"10\"></td></tr>"
                  + "<tr><td align=\"center\" bgcolor=\"<COULEURCASEMENUDETAIL>\"><a class=\"Lien_menu\" href=\"3.php\">Accueil</a></TD></tr>" + espace5
                  + "<tr><td align=\"center\" bgcolor=\"<COULEURCASEMENUDETAIL>\"><a class=\"Lien_menu\" href=\"7.php\">Tarifs</a></TD></tr>" + espace5
                  + "<tr><td height=\"50%\"></td></tr></table>");

    // No page listed: no cell left open for the end to close.
    EXPECT_EQ(dyn("HOR", 7, QString(), false, 0, 0, "Vide"),
              OuvertureDyn.arg("100%", "<TAILLEMENUDETAIL>") + Interieur + "</tr></table></td></tr></table>");
    // An orientation that is neither HOR nor VERT gives an empty table, whose width and height are
    // two other markers.
    EXPECT_EQ(dyn("DIAG"), OuvertureDyn.arg("<TAILLEHT>", "<TAILLELG>") + "</table>");
}

TEST_F(MenuPagesTest, StaticMenus)
{
    // The generation option decides the extension of the links: Statique_ssl gives .shtml here,
    // and the missing option further down gives .html.
    Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique_ssl"));
    const QString ouverture = "<table width=\"100%\" height=\"<TAILLEMENUDETAIL>\" align=\"center\" border=\"0\" "
                              "cellpadding=\"0\" cellspacing=\"0\" bgcolor=\"<COULEURMENUDETAIL>\"  id=\"menupage\">";
    // The static row marks the current page with page_sel2, a fixed class that does not come from
    // the style, whereas the static column checked next uses the style's Lien_menu2.
    EXPECT_EQ(stat("HOR"),
              ouverture + Interieur
                  + "<td align=\"center\" valign=\"middle\"  bgcolor=\"<COULEURCASEMENUDETAIL>\"><a class=\"Lien_menu\" href=\"3.shtml\">Accueil</a>"
                  + "<td align=\"center\" valign=\"middle\"  ><font class=\"Lien_menu\"><SEPARATEUR></font>"
                  + "<td align=\"center\" valign=\"middle\"  bgcolor=\"<COULEURCASEMENUDETAIL>\"><a class=\"page_sel2\" href=\"7.shtml\">Tarifs</a>"
                  + "</tr></table></td></tr></table>");
    EXPECT_TRUE(stat("VERT").contains("<a class=\"Lien_menu2\" href=\"7.shtml\">Tarifs</a></TD></tr>"));

    // Grouped: emptied, with the band's class.
    EXPECT_EQ(stat("HOR", true),
              "<table height=\"100%\" width=\"100%\" class=\"MENUHAUT\"  align=\"center\" border=\"0\" cellpadding=\"0\" "
              "cellspacing=\"0\" ><tr><td align=\"center\" class=\"MENUHAUT\" ><table align=\"center\" height=\"100%\" "
              "border=\"0\" id=\"menupage\"><tr><td></td></tr></table></td></tr></table>");
    // Here the width keeps its size marker, where the grouped row above has 100% both ways.
    EXPECT_EQ(stat("VERT", true),
              "<table height=\"100%\" width=\"<TAILLEMENUDETAIL>\" class=\"MENUHAUT\"  align=\"center\" border=\"0\" "
              "cellpadding=\"0\" cellspacing=\"0\" ></table>");

    // The menu on top: no background, no colour, the band's class on the cell.
    site.PositionMenuPages = 0;
    // The position has to be saved before the next call, since stat passes only the connection.
    // Moving it from 2 to 0 is what replaces the colours with the class of the band.
    site.Enregistrer();
    Settings::DeleteSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"));
    EXPECT_TRUE(stat("HOR").startsWith("<table width=\"100%\" height=\"<TAILLEMENUDETAIL>\" align=\"center\" border=\"0\" "
                                       "cellpadding=\"0\" cellspacing=\"0\" ><tr><td align=\"center\" class=\"MENUHAUT\" ><table"))
        << stat("HOR").toStdString();
    EXPECT_TRUE(stat("HOR").contains("href=\"3.html\""));
}

// One menu read once serves every page of the category: each gets itself marked, a page not
// listed gets none marked, and the settings changed after the reading do not reach it.
TEST_F(MenuPagesTest, OneMenuForEveryPageOfTheCategory)
{
    Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique_ssl"));
    // The category is read here, once, and Pour then only needs the number of the current page.
    // The values in braces match what stat passes for a row without button, centring, offset,
    // spacing or grouping.
    const MenuPagesCategorie menu(QStringLiteral("Rubrique"),
                                  {MenuPagesCategorie::Operation::Statique, QStringLiteral("HOR"), QString(), false, 0, 0,
                                   false},
                                  con);
    const QString ouverture = "<table width=\"100%\" height=\"<TAILLEMENUDETAIL>\" align=\"center\" border=\"0\" "
                              "cellpadding=\"0\" cellspacing=\"0\" bgcolor=\"<COULEURMENUDETAIL>\"  id=\"menupage\">";
    // Between two pages of the category only the two link classes may differ, so they are the only
    // parameters.
    const auto attendu = [&](const QString& classeAccueil, const QString& classeTarifs) -> QString {
        return ouverture + Interieur
            + "<td align=\"center\" valign=\"middle\"  bgcolor=\"<COULEURCASEMENUDETAIL>\"><a class=\"" + classeAccueil
            + "\" href=\"3.shtml\">Accueil</a>"
            + "<td align=\"center\" valign=\"middle\"  ><font class=\"Lien_menu\"><SEPARATEUR></font>"
            + "<td align=\"center\" valign=\"middle\"  bgcolor=\"<COULEURCASEMENUDETAIL>\"><a class=\"" + classeTarifs
            + "\" href=\"7.shtml\">Tarifs</a>" + "</tr></table></td></tr></table>";
    };
    EXPECT_EQ(menu.Pour(3), attendu("page_sel2", "Lien_menu"));
    EXPECT_EQ(menu.Pour(7), attendu("Lien_menu", "page_sel2"));
    // Page 8 belongs to the category but is hidden, so it has no entry that could be marked.
    EXPECT_EQ(menu.Pour(8), attendu("Lien_menu", "Lien_menu"));
    // The shared menu and the one-off function must give the same text for the same page.
    EXPECT_EQ(menu.Pour(7), stat("HOR", false, 7));
    con.Execute(QStringLiteral("UPDATE Page SET LibellePage = 'Autre titre' WHERE NumPage = 3"));
    // The label changed in the database still comes out as Accueil: a menu object must be built
    // again to show later changes.
    EXPECT_EQ(menu.Pour(3), attendu("page_sel2", "Lien_menu"));
}

TEST_F(MenuPagesTest, LabelsStylesAndBackground)
{
    // A leading $ is dropped from the label, whereas the $ inside the label of page 7 is kept and
    // its <, > and & are escaped.
    con.Execute(QStringLiteral("UPDATE Page SET LibellePage = '$Accueil' WHERE NumPage = 3"));
    con.Execute(QStringLiteral("UPDATE Page SET LibellePage = 'Prix$ <b> & co' WHERE NumPage = 7"));
    QString m = dyn("HOR", 3);
    EXPECT_TRUE(m.contains(">Accueil</a>")) << m.toStdString();
    EXPECT_TRUE(m.contains(">Prix$ &lt;b&gt; &amp; co</a>")) << m.toStdString();

    // An empty label: the empty cell, separators kept.
    con.Execute(QStringLiteral("UPDATE Page SET LibellePage = '$' WHERE NumPage = 3"));
    m = dyn("HOR");
    EXPECT_TRUE(m.contains(Interieur + "<td bgcolor=\"<COULEURCASEMENUDETAIL>\">&nbsp;</TD><td align=\"center\" valign=\"middle\"  ><font"))
        << m.toStdString();
    m = dyn("VERT");
    EXPECT_TRUE(m.contains("<tr><td bgcolor=\"<COULEURCASEMENUDETAIL>\">&nbsp;</TD></TR><tr><td align")) << m.toStdString();

    // No style, or not a number: empty classes.
    for (const char* style : {"0", "x"}) {
        // Without a usable style the class name is empty, but the 2 of the current page is still
        // added, hence class="2" for page 7.
        site.StylePages = QString::fromLatin1(style);
        site.Enregistrer();
        m = dyn("HOR");
        EXPECT_TRUE(m.contains("<a class=\"2\" href=\"7.php\">")) << m.toStdString();
    }

    // An apostrophe in the category; the background picture.
    page(20, "Ici", "L'été", true, 1);
    site.ImageFondPages = QStringLiteral("fond.GIF");
    site.Enregistrer();
    // Current page 1 is not in this category. The quote in L'été must not break the lookup, and
    // its single page must be found.
    m = dyn("VERT", 1, QString(), false, 0, 0, "L'été");
    EXPECT_TRUE(m.contains("href=\"20.php\">Ici</a>")) << m.toStdString();
    // The picture set as fond.GIF is expected as pages_fond.gif, with its extension in lower case.
    EXPECT_TRUE(m.startsWith("<table width=\"<TAILLEMENUDETAIL>\" background=\"../img/pages_fond.gif\"")) << m.toStdString();
}

// Every picture-button menu labels its buttons with the classes that the menus' style sheet gives
// them: "detail" on a page's button, "page_sel" on the current page's.
TEST_F(MenuPagesTest, PictureButtons)
{
    const QString bouton = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    // The classes of button cells are fixed and do not use style 6. The %1 takes the extension,
    // which depends on the kind of generation.
    const QString simple = "<td class=\"page\" align=\"center\" valign=\"middle\" ><a class=\"detail\" href=\"3.%1\">Accueil</a>";
    const QString choisi = "<td class=\"page_sel\" align=\"center\" valign=\"middle\" ><a class=\"page_sel\" href=\"7.%1\">Tarifs</a>";
    const struct {
        const char* menu;
        bool statique;
        const char* orientation;
    } cas[] = {{"dynamique en ligne", false, "HOR"}, {"dynamique en colonne", false, "VERT"},
               {"statique en ligne", true, "HOR"}, {"statique en colonne", true, "VERT"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.menu);
        // The option must agree with the function called below: the links take their extension
        // from the option, not from the choice between stat and dyn.
        Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"),
                              c.statique ? QStringLiteral("Statique") : QStringLiteral("Dynamique"));
        const QString extension = c.statique ? QStringLiteral("html") : QStringLiteral("php");
        const QString m = c.statique ? stat(c.orientation, false, 7, bouton) : dyn(c.orientation, 7, bouton);
        EXPECT_TRUE(m.contains(simple.arg(extension))) << m.toStdString();
        EXPECT_TRUE(m.contains(choisi.arg(extension))) << m.toStdString();
    }
}

TEST_F(MenuPagesTest, MenusInACellParse)
{
    const QString bouton = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    page(10, "Seule", "Masquée", false, 1); // a category whose only page is hidden
    // Besides the ordinary menus, the list takes the shapes with no entry, from a hidden page, an
    // unknown category or grouping, where an unclosed or surplus cell is most likely.
    const QStringList menus{dyn("HOR"), dyn("VERT", 7, QString(), true, 10, 5), dyn("HOR", 7, bouton),
                            dyn("VERT", 7, bouton), stat("HOR"), stat("VERT"), stat("HOR", true), stat("VERT", true),
                            stat("HOR", false, 7, bouton), dyn("HOR", 10, QString(), false, 0, 0, "Masquée"),
                            dyn("HOR", 10, bouton, false, 0, 0, "Masquée"),
                            dyn("VERT", 10, QString(), false, 0, 0, "Masquée"),
                            dyn("HOR", 7, QString(), false, 0, 0, "Vide")};
    for (const QString& menu : menus) {
        QString texte = menu;
        // The markers have to go before parsing: one such as <SEPARATEUR> would be read as an
        // unknown element. The values only need to be plausible for their place.
        texte.replace("<TAILLEMENUDETAIL>", "150").replace("<COULEURMENUDETAIL>", "#FFFFFF")
            .replace("<COULEURCASEMENUDETAIL>", "#EEEEEE").replace("<SEPARATEUR>", "&nbsp;|&nbsp;");
        const QString fichier = genere("menu.html");
        // A menu is a fragment, so it is put in a cell of a complete page; an error reported then
        // comes from the menu and not from a missing doctype or title.
        FichierTexte::Ecrire(fichier, "<!DOCTYPE html><html><head><title>m</title></head><body><table><tr><td>" + texte
                                          + "</td></tr></table></body></html>");
        EXPECT_EQ(Validateurs::ErreursHtml(fichier), QStringList()) << menu.toStdString();
    }
}

} // namespace

namespace {

TEST_F(MenuPagesTest, SubMenusOfAGroupedCategory)
{
    // The orientation passed is VERT throughout, so the change of layout between the checks below
    // comes from the saved position of the category menu.
    const auto sous = [this](int courante, const QString& bouton = QString(), int espacement = 0) {
        return GenererSousMenuPages(courante, QStringLiteral("Rubrique"), QStringLiteral("VERT"), con,
                                                bouton, false, 0, espacement, 0);
    };
    const QString table = "<table align=\"center\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" >";
    const QString c3 = "<td align=\"center\" bgcolor=\"<COULEURCASEMENUDETAIL>\"><a class=\"Lien_menu\" href=\"3.php\">Accueil</a></TD>";
    const QString c7 = "<td align=\"center\" bgcolor=\"<COULEURCASEMENUDETAIL>\"><a class=\"Lien_menu2\" href=\"7.php\">Tarifs</a></TD>";
    site.PositionMenuCategories = 0;
    site.Enregistrer();
    // At position 0 the entries stand side by side in one row, and the text starts with a <td>
    // that it leaves open for the caller's table.
    EXPECT_EQ(sous(7), "<td>" + table + "<tr>" + c3 + c7 + "</table>");

    site.PositionMenuCategories = 2;
    site.Enregistrer();
    const QString espace = "<tr><td height=\"4\"></td></tr>";
    // At position 2 each page has its own row, followed by a spacing row even after the last, and
    // no cell is opened around the table.
    EXPECT_EQ(sous(7, QString(), 4), table + "<tr>" + c3 + "</tr>" + espace + "<tr>" + c7 + "</tr>" + espace + "</table>");
    EXPECT_FALSE(sous(99).contains("Lien_menu2"));
    // A category without pages gives an empty string, unlike the main menu, which keeps its empty
    // table.
    EXPECT_EQ(GenererSousMenuPages(7, "Vide", "VERT", con, QString(), false, 0, 0, 0), QString());

    // Buttons: the page names, each cell naming its button picture; the current page shown, not linked.
    const QString m = sous(7, QStringLiteral("\\modeles\\Rectangles\\rect01.png"));
    EXPECT_TRUE(m.contains("<tr><td class=\"page\" align=\"center\" valign=\"middle\" ><a class=\"detail\" href=\"3.php\">p</a></td></tr>"))
        << m.toStdString();
    EXPECT_TRUE(m.contains("<td class=\"page_sel\" align=\"center\" valign=\"middle\" ><font class=\"page_selSel\">p</font></td></tr>")) << m.toStdString();

    const QString fichier = genere("sous.html");
    // Only the cell colour marker is filled because this text holds no size or separator marker.
    // The copy is needed since replace changes the string in place and m is constant.
    FichierTexte::Ecrire(fichier, "<!DOCTYPE html><html><head><title>m</title></head><body><table><tr><td>"
                                      + QString(m).replace("<COULEURCASEMENUDETAIL>", "#EEEEEE") + "</td></tr></table></body></html>");
    EXPECT_EQ(Validateurs::ErreursHtml(fichier), QStringList());
}

} // namespace
