// The category menu fragments of the dynamic, static and preview writers, checked byte for byte
// on a real project database: Accueil, a category with an outside address, one with its own
// buttons and picture, one without a home page, and one hidden from the menu.
#include "studio/pages/MenuCategoriesHtml.h"

#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "tests/support/MessageRecorder.h"
#include "platform/files/Settings.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Picks the writer that generer calls: Exporter, ExporterStatique or Previsu. They differ in
// header, link form and separator class, so the expected text of a case holds for its own mode.
enum class Mode { Dynamique, Statique, Apercu };

// The arguments of a call; current category 3 (L'équipe) unless a case says otherwise.
struct Reglages
{
    // Vertical gives each entry a table row of its own; Horizontal puts the entries side by side
    // as cells of a nested table, with separator cells between them.
    QString orientation = QStringLiteral("Vertical");
    // Texte cells carry a bgcolor attribute, Bouton cells a categ class. With another kind, such
    // as "Liste" in the static cases, the frame and separators remain but no link is written.
    QString type = QStringLiteral("Texte");
    // The category with this number gets a "2" appended to its link class and, as a button, the
    // categ_sel cell.
    int courante = 3;
    // 1 adds a 50% row above the entries and turns the closing 100% row into a 50% one, so the
    // entries sit midway.
    int centre = 0;
    // In the vertical button case, 15 gives a blank row of height 15 after the centring row and
    // before the first entry.
    int decalage = 0;
    // The effect depends on the layout. With 4, the vertical button case gets a blank row of
    // height 4 after each entry; with 20, the horizontal preview puts height="20" on each text
    // cell.
    int hauteur = 0;
    // 1 adds the *SOUS_DETAIL_COLONNE3* mark for the current category: right after its link in a
    // vertical menu, in a second row of the nested table in a horizontal one.
    int menugroupe = 0;
    // The dynamic menu keeps just the extension of this name: "haut.gif" is written as
    // ../img/imghm_site_gen.gif.
    QString imghaut;
    // A name without a dot is taken whole as the extension, so the dynamic menu turns "bas" into
    // imgbm_site_gen.bas.
    QString imgbas;
    // In the vertical cases, 1 puts the mark after each entry that has a link, under that
    // category's own number, even when menugroupe is 0.
    int allvisible = 0;
};

// One row of the table: the setting to store first, the call to make and the whole text it must
// return.
struct Cas
{
    const char* nom;
    Mode mode;
    const char* optionGen; // nullptr: no setting
    Reglages r;
    // Compared for equality, so double spaces, line ends and the placeholders the writers leave in
    // place, such as LOGO and TAILLEMENUCATEG, all count.
    QString attendu;
};

// ---------------------------------------------------------------- literal pieces

const QString enTeteVerticalDynamique = QStringLiteral(
    "<table height = \"100%\" align=\"center\" width=<TAILLEMENUCATEG> border=\"0\" cellspacing=\"0\" "
    "cellpadding=\"0\">\r\n<LOGO>");
// Unlike the dynamic header this one has no table height and carries the id menucateg. Its width
// is unquoted where the preview quotes it, so the three headers cannot share one string.
const QString enTeteVerticalStatique = QStringLiteral(
    "<table align=\"center\" width=<TAILLEMENUCATEG> border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
    "id=\"menucateg\">\r\n<LOGO>");
const QString enTeteVerticalApercu = QStringLiteral(
    "<table align=\"center\" width=\"<TAILLEMENUCATEG>\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
    "id=\"menucateg\">\r\n<LOGO>");
// Without centring, this last row takes up the height left under the entries.
const QString finVertical = QStringLiteral("<tr><td height=\"100%\"><br/></td></tr></table>\r\n");
// The counterpart of the 50% row that centre = 1 puts above the entries.
const QString finVerticalCentre = QStringLiteral("<tr><td height=\"50%\"></td></tr></table>\r\n");

// Leaves the inner row open so that entry cells can follow at once; finHorizontal closes that row
// and the inner table before the outer ones.
const QString menuHaut = QStringLiteral(
    "<LOGO><td align=\"center\" class=\"MENUHAUT\" height=\"<TAILLEMENUCATEG>\"><table align=\"center\" "
    "border=\"0\" cellpadding=\"0\" cellspacing=\"0\" id=\"menucateg\"><tr>");
// Built from menuHaut at start-up. Objects at namespace scope are initialised in the order of
// their definitions within a file, so menuHaut has to stay above this constant and the next one.
const QString enTeteHorizontal = QStringLiteral(
    "<table background=\"<IMGFONDCATEG>\" width=\"100%\" align=\"center\" border=\"0\" cellpadding=\"0\" "
    "cellspacing=\"0\"><tr>\r\n") + menuHaut;
// The static writer gives the outer table no background attribute; the rest is the same as in the
// other two modes.
const QString enTeteHorizontalStatique = QStringLiteral(
    "<table width=\"100%\" align=\"center\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr>\r\n") + menuHaut;
const QString finHorizontal = QStringLiteral("</tr></table></td></tr>\r\n</table>\r\n");

// The double space before bgcolor is the slot of the height attribute, empty while hauteur is 0.
// The horizontal preview with 20 has height="20" there.
const QString texte = QStringLiteral("<td align=\"center\" valign=\"middle\"  bgcolor=\"<COULEURCASEMENUCATEG>\">");
// A button cell names its picture, the plain or the selected category button.
const QString bouton = QStringLiteral("<td class=\"categ\" align=\"center\" valign=\"middle\" >");
// Expected for category 3 alone, the current one in each case.
const QString boutonChoisi = QStringLiteral("<td class=\"categ_sel\" align=\"center\" valign=\"middle\" >");
// The rest of the link after its class attribute. The & of the stored address must come out
// escaped, and urltarget gives the _BLANK target. The outside address takes the place of the page
// link in all three modes, so home page 12 never shows.
const QString boutique = QStringLiteral("href=\"http://boutique.example/?a=1&amp;b=2\" target=\"_BLANK\">Boutique</a>");
// Opens a cell of its own. Its class is the one derived from the style label, even between
// buttons, whose links use LienMenu.
const QString separateur =
    QStringLiteral("<td align=\"center\" valign=\"middle\"  ><font class=\"Menu_haut\"><SEPARATEUR></font>\r\n");
// The preview writes LienMenu here and on its text links, not the class of the site's style.
const QString separateurApercu =
    QStringLiteral("<td align=\"center\" valign=\"middle\"  ><font class=\"LienMenu\"><SEPARATEUR></font>\r\n");

// ---------------------------------------------------------------- the project

class MenuCategoriesHtmlTest : public ::testing::Test
{
protected:
    // Fills the database in dependency order: the style first, because the site row refers to its
    // number, then the categories and the pages that name them by label.
    void SetUp() override
    {

        // The categories menu style "Menu haut" gives the link class Menu_haut.
        WebStyle style;
        const int32_t numStyle = style.Initialiser(&con, false);
        // The space in the label has to become an underscore in the output, since HTML would read
        // a class attribute with a space as two classes.
        con.Execute(QStringLiteral("UPDATE Style SET StyleLabel = 'Menu haut' WHERE NumStyle = ?"), {numStyle});
        WebSite site;
        site.Initialiser(con, false);
        con.Execute(QStringLiteral("UPDATE Site SET NumStyleCategorieS = ?"), {QString::number(numStyle)});

        // Numbers and positions agree for the first three categories and part at number 5, which
        // stands fourth. The preview link self=5 therefore shows that the number is written, not
        // the position.
        categorie(1, "Accueil", 1, true);
        categorie(2, "Boutique", 2, true, "http://boutique.example/?a=1&b=2", true);
        // The apostrophe has to survive the search for pages by label, and it stays unescaped in
        // the menu.
        categorie(3, "L'équipe", 3, true);
        // Both vertical previews show haut.png above this entry and above no other.
        con.Execute(QStringLiteral("UPDATE Categorie SET AutreBoutonCategorie = 'categ_3.png', "
                                   "AutreBoutonCategorieSel = 'categ_3_sel.png', imghautmenu = 'haut.png' "
                                   "WHERE NumCategorie = 3"));
        // The angle brackets must be escaped in the preview. Its one page, Tarifs, has no "$" in
        // front, so the dynamic and static menus find no home page to link.
        categorie(5, "Archives <2020>", 4, true);
        // It has a home page, number 16, so a missing page cannot be the reason it is left out of
        // the menus.
        categorie(6, "Cachée", 0, false);

        // A page of Accueil that is not its home page comes first.
        page(9, "Contact", "Accueil");
        page(3, "$Accueil", "Accueil");
        page(12, "$Boutique", "Boutique");
        page(13, "$L'équipe", "L'équipe");
        page(14, "Tarifs", "Archives <2020>");
        page(16, "$Cachée", "Cachée");
    }

    // Writes the row directly, so number and position are exactly those given. The flags are
    // stored as -1 for true and 0 for false.
    void categorie(int num, const char* libelle, int position, bool visible, const char* url = "",
                   bool nouvelleFenetre = false)
    {
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie, "
                                   "MenuSiteCategorie, url, urltarget) VALUES (?, ?, ?, ?, ?, ?)"),
                    {num, QString::fromUtf8(libelle), position, visible ? -1 : 0, QString::fromUtf8(url),
                     nouvelleFenetre ? -1 : 0});
    }

    // A page is tied to its category by the label in TypePage, not by a number. A NomPage made of
    // "$" and that label makes it the category's home page.
    void page(int num, const char* nom, const char* categorie)
    {
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage) VALUES (?, ?, ?)"),
                    {num, QString::fromUtf8(nom), QString::fromUtf8(categorie)});
    }

    // Makes the one call a case describes. The literal 1 arguments are the same for each case, and
    // Previsu takes one of them fewer than the two exporters.
    QString generer(Mode mode, const Reglages& r)
    {
        // A new object for each call, so nothing kept in it by one case can reach the next.
        MenuCategoriesHtml menu(con);
        switch (mode) {
        case Mode::Dynamique:
            return menu.Exporter(r.orientation, r.type, r.courante, r.centre, r.decalage, r.hauteur, 1, 1,
                                 r.menugroupe, r.imghaut, r.imgbas, r.allvisible);
        case Mode::Statique:
            return menu.ExporterStatique(r.orientation, r.type, r.courante, r.centre, r.decalage, r.hauteur, 1, 1,
                                         r.menugroupe, r.imghaut, r.imgbas, r.allvisible);
        // Goes on to the Previsu call after the switch, which leaves the function with a return on
        // each path.
        case Mode::Apercu:
            break;
        }
        return menu.Previsu(r.orientation, r.type, r.courante, r.centre, r.decalage, r.hauteur, 1, r.menugroupe,
                            r.imghaut, r.imgbas, r.allvisible);
    }

    // con refers to a connection obtained from this object, and members are initialised in
    // declaration order, so projet has to stay above it.
    ProjetStudioDeTest projet{ProjetStudioDeTest::Reglages{.donnees = false}};
    Connexion& con = projet.Con();
};

// Runs each case on the same rows from SetUp; what varies is the writer, the OptionGen setting and
// the arguments.
TEST_F(MenuCategoriesHtmlTest, FragmentsOfEveryModeLayoutAndKind)
{
    const QString H = QStringLiteral("Horizontal");
    const QString B = QStringLiteral("Bouton");
    const QString imgHaut = QStringLiteral("<tr><td align=\"center\"><img alt=\"\" src=\"../img/imghm_site_gen.gif\"/></td></tr>");
    const QString imgBas = QStringLiteral("<tr><td align=\"center\"><img alt=\"\" src=\"../img/imgbm_site_gen.bas\"/></td></tr>");
    // The blank row that hauteur = 4 adds after an entry.
    const QString espace = QStringLiteral("<tr><td height=\"4\"></td></tr>");
    // The preview shows the category's own top picture from the project's data folder, and the
    // site's bottom picture, given as a full path, unchanged.
    const QString imgHautEquipe = QStringLiteral("<tr><td align=\"center\"><img alt=\"\" src=\"")
        + QUrl::fromLocalFile(QDir(projet.path()).filePath(QStringLiteral("donnees/haut.png"))).toString(QUrl::FullyEncoded)
        + QStringLiteral("\"/></td></tr>");
    // The path \images\bas.png of the case comes out as a file address with forward slashes.
    const QString imgBasApercu = QStringLiteral("<tr><td align=\"center\"><img alt=\"\" src=\"file:///images/bas.png\"/></td></tr>");

    // Fields not named in the braces keep the Reglages defaults, so an empty pair means a vertical
    // text menu with category 3 current. Designated initialisers must follow the order in which
    // Reglages declares its fields.
    const std::vector<Cas> cas{
        // Dynamic site. Text: the current category's entry gets the class with its "2", and not
        // Accueil, whose home page (page 3) bears the current category's number.
        // Archives has no home page and the hidden category is not listed.
        {"dynamique vertical texte", Mode::Dynamique, nullptr, {},
         enTeteVerticalDynamique
             + "<tr>" + texte + "<a class=\"Menu_haut\" href=\"3.php\">Accueil</a></td></tr>"
             + "<tr>" + texte + "<a class=\"Menu_haut\" " + boutique + "</td></tr>"
             + "<tr>" + texte + "<a class=\"Menu_haut2\" href=\"13.php\">L'équipe</a></td></tr>"
             + finVertical},
        // Pictures and spacer rows stay for a category without a home page.
        {"dynamique vertical boutons", Mode::Dynamique, nullptr,
         {.type = B, .centre = 1, .decalage = 15, .hauteur = 4, .menugroupe = 1, .imghaut = "haut.gif",
          .imgbas = "bas", .allvisible = 1},
         enTeteVerticalDynamique + "<tr><td height=\"50%\"></td></tr><tr><td height=\"15\"></td></tr>"
             + imgHaut + "<tr>" + bouton + "<a class=\"LienMenu\" href=\"3.php\">Accueil</a><br/>*SOUS_DETAIL_COLONNE1*</td></tr>" + imgBas + espace
             + imgHaut + "<tr>" + bouton + "<a class=\"LienMenu\" " + boutique + "<br/>*SOUS_DETAIL_COLONNE2*</td></tr>" + imgBas + espace
             + imgHaut + "<tr>" + boutonChoisi + "<a class=\"LienMenu2\" href=\"13.php\">L'équipe</a><br/>*SOUS_DETAIL_COLONNE3*</td></tr>" + imgBas + espace
             + imgHaut + imgBas + espace
             + finVerticalCentre},
        // The counter counts rows: the last entry shown is followed by a separator.
        {"dynamique horizontal texte", Mode::Dynamique, nullptr, {.orientation = H},
         enTeteHorizontal
             + texte + "<a class=\"Menu_haut\" href=\"3.php\">Accueil</a>" + separateur
             + texte + "<a class=\"Menu_haut\" " + boutique + separateur
             + texte + "<a class=\"Menu_haut2\" href=\"13.php\">L'équipe</a>" + separateur
             + finHorizontal},
        // Buttons are separated as text links are, in every mode.
        {"dynamique horizontal boutons groupe", Mode::Dynamique, nullptr, {.orientation = H, .type = B, .menugroupe = 1},
         enTeteHorizontal
             + bouton + "<a class=\"LienMenu\" href=\"3.php\">Accueil</a>" + separateur
             + bouton + "<a class=\"LienMenu\" " + boutique + separateur
             + boutonChoisi + "<a class=\"LienMenu2\" href=\"13.php\">L'équipe</a>" + separateur
             + "</tr><tr>*SOUS_DETAIL_COLONNE3*</tr></table></td></tr>\r\n"},

        // Static sites: ".shtml" with server-side includes, ".html" otherwise.
        {"statique SSI vertical texte groupe", Mode::Statique, "Statique_ssl", {.menugroupe = 1},
         enTeteVerticalStatique
             + "<tr>" + texte + "<a class=\"Menu_haut\" href=\"3.shtml\">Accueil</a></td></tr>"
             + "<tr>" + texte + "<a class=\"Menu_haut\" " + boutique + "</td></tr>"
             + "<tr>" + texte + "<a class=\"Menu_haut2\" href=\"13.shtml\">L'équipe</a><br/>*SOUS_DETAIL_COLONNE3*</td></tr>"
             + finVertical},
        // Accueil's home page is numbered 3, as the current category: only L'équipe is marked.
        {"statique horizontal texte", Mode::Statique, nullptr, {.orientation = H},
         enTeteHorizontalStatique
             + texte + "<a class=\"Menu_haut\" href=\"3.html\">Accueil</a>" + separateur
             + texte + "<a class=\"Menu_haut\" " + boutique + separateur
             + texte + "<a class=\"Menu_haut2\" href=\"13.html\">L'équipe</a>" + separateur
             + finHorizontal},
        {"statique horizontal boutons groupe", Mode::Statique, "Dynamique", {.orientation = H, .type = B, .menugroupe = 1},
         enTeteHorizontalStatique
             + bouton + "<a class=\"LienMenu\" href=\"3.html\">Accueil</a>" + separateur
             + bouton + "<a class=\"LienMenu\" " + boutique + separateur
             + boutonChoisi + "<a class=\"LienMenu2\" href=\"13.html\">L'équipe</a>" + separateur
             + "</tr><tr>*SOUS_DETAIL_COLONNE3*</tr></table></td></tr>\r\n"},
        {"statique horizontal autre genre", Mode::Statique, "Statique", {.orientation = H, .type = "Liste"},
         enTeteHorizontalStatique + separateur + separateur + separateur + finHorizontal},
        {"statique vertical autre genre", Mode::Statique, "Statique", {.type = "Liste"},
         enTeteVerticalStatique + "<tr></td></tr><tr></td></tr><tr></td></tr>" + finVertical},

        // Preview: every listed category, "self=" links, labels escaped.
        {"apercu vertical texte", Mode::Apercu, nullptr, {.imgbas = "\\images\\bas.png", .allvisible = 1},
         enTeteVerticalApercu
             + "<tr>" + texte + "<a class=\"LienMenu\" href=\"self=1\">Accueil</a><br/>*SOUS_DETAIL_COLONNE1*</td></tr>" + imgBasApercu
             + "<tr>" + texte + "<a class=\"LienMenu\" " + boutique + "<br/>*SOUS_DETAIL_COLONNE2*</td></tr>" + imgBasApercu
             + imgHautEquipe + "<tr>" + texte + "<a class=\"LienMenu2\" href=\"self=3\">L'équipe</a><br/>*SOUS_DETAIL_COLONNE3*</td></tr>" + imgBasApercu
             + "<tr>" + texte + "<a class=\"LienMenu\" href=\"self=5\">Archives &lt;2020&gt;</a><br/>*SOUS_DETAIL_COLONNE5*</td></tr>" + imgBasApercu
             + finVertical},
        {"apercu vertical boutons groupe", Mode::Apercu, nullptr, {.type = B, .menugroupe = 1},
         enTeteVerticalApercu
             + "<tr>" + bouton + "<a class=\"LienMenu\" href=\"self=1\">Accueil</a></td></tr>"
             + "<tr>" + bouton + "<a class=\"LienMenu\" " + boutique + "</td></tr>"
             + imgHautEquipe + "<tr>" + boutonChoisi + "<a class=\"LienMenu2\" href=\"self=3\">L'équipe</a><br/>*SOUS_DETAIL_COLONNE3*</td></tr>"
             + "<tr>" + bouton + "<a class=\"LienMenu\" href=\"self=5\">Archives &lt;2020&gt;</a></td></tr>"
             + finVertical},
        {"apercu horizontal texte", Mode::Apercu, nullptr, {.orientation = H, .hauteur = 20},
         enTeteHorizontal
             + "<td align=\"center\" valign=\"middle\" height=\"20\" bgcolor=\"<COULEURCASEMENUCATEG>\"><a class=\"LienMenu\" href=\"self=1\">Accueil</a>" + separateurApercu
             + "<td align=\"center\" valign=\"middle\" height=\"20\" bgcolor=\"<COULEURCASEMENUCATEG>\"><a class=\"LienMenu\" " + boutique + separateurApercu
             + "<td align=\"center\" valign=\"middle\" height=\"20\" bgcolor=\"<COULEURCASEMENUCATEG>\"><a class=\"LienMenu2\" href=\"self=3\">L'équipe</a>" + separateurApercu
             + "<td align=\"center\" valign=\"middle\" height=\"20\" bgcolor=\"<COULEURCASEMENUCATEG>\"><a class=\"LienMenu\" href=\"self=5\">Archives &lt;2020&gt;</a>"
             + finHorizontal},
        {"apercu horizontal boutons groupe", Mode::Apercu, nullptr, {.orientation = H, .type = B, .menugroupe = 1},
         enTeteHorizontal
             + bouton + "<a class=\"LienMenu\" href=\"self=1\">Accueil</a></td>" + separateurApercu
             + bouton + "<a class=\"LienMenu\" " + boutique + "</td>" + separateurApercu
             + boutonChoisi + "<a class=\"LienMenu2\" href=\"self=3\">L'équipe</a></td>" + separateurApercu
             + bouton + "<a class=\"LienMenu\" href=\"self=5\">Archives &lt;2020&gt;</a></td>"
             + "</tr><tr>*SOUS_DETAIL_COLONNE3*</tr></table></td></tr>\r\n"},
    };

    // Created before the loop so that it spans each call; the check after the loop requires that
    // none of them showed a message.
    ScopedMessageRecorder messages;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The setting outlives an iteration, so a case without one has to delete what the case
        // before it stored.
        if (c.optionGen)
            Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QString::fromUtf8(c.optionGen));
        else
            Settings::DeleteSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"));
        EXPECT_EQ(generer(c.mode, c.r), c.attendu);
    }
    EXPECT_TRUE(messages.Textes().isEmpty());
}

// With style number 0 the class name is empty, but the current category still gets its suffix,
// which leaves "2" as its whole class.
TEST_F(MenuCategoriesHtmlTest, ASiteWithoutCategoriesStyleGivesEmptyLinkClasses)
{
    con.Execute(QStringLiteral("UPDATE Site SET NumStyleCategorieS = '0'"));
    const QString menu = generer(Mode::Dynamique, {});
    EXPECT_TRUE(menu.contains(texte + "<a class=\"\" href=\"3.php\">Accueil</a>")) << menu.toStdString();
    EXPECT_TRUE(menu.contains(texte + "<a class=\"2\" href=\"13.php\">L'équipe</a>")) << menu.toStdString();
}

// The two exporters pass the failed read on as an Erreur. The preview treats it as a list without
// entries and still returns a complete header and closing.
TEST_F(MenuCategoriesHtmlTest, UnreadableCategoriesStopTheExportButNotThePreview)
{
    con.Execute(QStringLiteral("DROP TABLE Categorie"));
    con.SchemaModifie();
    EXPECT_THROW(generer(Mode::Dynamique, {}), Erreur);
    EXPECT_THROW(generer(Mode::Statique, {}), Erreur);
    // Centred, so that both 50% rows must appear with nothing between them.
    EXPECT_EQ(generer(Mode::Apercu, {.centre = 1}),
              enTeteVerticalApercu + "<tr><td height=\"50%\"></td></tr>" + finVerticalCentre);
    // With no entry there is no separator either: the closing follows the header directly.
    EXPECT_EQ(generer(Mode::Apercu, {.orientation = QStringLiteral("Horizontal")}), enTeteHorizontal + finHorizontal);
}

} // namespace
