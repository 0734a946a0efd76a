// The table's HTML for the site and for the preview, as golden fragments: the opening tag, header
// and body cells, widths, styles and the preview's style block, the objects of marker cells by
// kind (registered test kinds that show what they are handed), nested tables and cycles.
#include "tests/cells/tableau/ProjetTableau.h"

#include "cells/RegistreObjets.h"
#include "style/WebStyle.h"
#include "tests/cells/ObjetsDeTest.h"

#include <functional>

namespace {

// The end of the tag keeps its blank in the site and in the preview alike, so the two header
// helpers take no `apercu` flag; tabCorps needs one.
QString tabEnteteLigne(const QString& largeur, const QString& contenu)
{
    return "<td bgcolor=\"#5D5DD0\" align=CENTER width=\"" + largeur + "\" >" + contenu + "</td>";
}
QString tabEnteteColonne(const QString& largeur, const QString& contenu)
{
    return "<td bgcolor=\"#3FB7A4\" align=CENTER width=\"" + largeur + "\" >" + contenu + "</td>";
}
// The body cell of the site (" >") and of the preview (">").
QString tabCorps(const QString& largeur, const QString& contenu, bool apercu)
{
    return "<td align=CENTER width=\"" + largeur + (apercu ? "\">" : "\" >") + contenu + "</td>";
}
// The opening of a table with its default background and at least one automatic column, or no
// column at all. The background leaves the tag when CouleurContenu is -1, and width="100%" leaves
// it when the widths read hold no "*".
const QString TabOuverture = "<table border=0 bgcolor=\"#FFFFFF\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" >";

// The preview without its style block.
QString tabSansBlocStyle(const QString& apercu)
{
    // The first "</style>" ends the outer table's own block, and 8 is the length of that tag.
    // Blocks of tables nested further on stay in the result.
    const qsizetype fin = apercu.indexOf("</style>");
    // A preview that does not start with its block, or never closes it, comes back with a prefix
    // that no expected fragment holds, so the comparison fails and shows why.
    return apercu.startsWith("<style>") && fin >= 0 ? apercu.mid(fin + 8) : "<no style block>" + apercu;
}

class WebTableauHtml : public ProjetTableau
{
protected:
    // A table with the look of a new one, holding `contenu`.
    WebTableau Tableau(const QString& contenu)
    {
        WebTableau tableau;
        // The row gives the look. SetTabHtml then replaces the content on this object and nothing
        // is saved, so the stored table does not follow what a test sets here.
        tableau.Ouvrir(NouveauTableau(TexteTableau::ContenuParDefaut()), con(), con());
        tableau.SetTabHtml(contenu);
        return tableau;
    }
};

// Each case is rendered as the site's HTML and as the preview's, and both must give the same table
// but for the end of the body cells' tags. The cases cover the look, the widths and damaged
// content: 90000 by 90000 would be 8,100,000,000 cells, more than 32 bits can count, and gives an
// empty table like a count that is no number.
TEST_F(WebTableauHtml, LesDeuxMembresDonnentLeTableau)
{
    struct Cas {
        const char* nom;
        QString contenu;
        // Applied once the table is open, to change the look that the new row gave it.
        std::function<void(WebTableau&)> regler;
        // The fragment, with {B} standing for each body cell's own end of tag.
        std::function<QString(bool apercu)> attendu;
    } cas[] = {
        {"default table", TexteTableau::ContenuParDefaut(), [](WebTableau&) {},
         [](bool a) -> QString {
             // Three columns by three rows: the corner cell takes the header row's colour, not the
             // header column's, and an empty cell holds <BR>.
             return TabOuverture + "<tr>" + tabEnteteLigne("*", "<BR>").repeated(3) + "</tr><tr>"
                    + tabEnteteColonne("*", "<BR>") + tabCorps("*", "<BR>", a).repeated(2) + "</tr><tr>"
                    + tabEnteteColonne("*", "<BR>") + tabCorps("*", "<BR>", a).repeated(2) + "</tr></table>";
         }},
        {"widths all numbers, no headers, cells as written", "2\r\n1\r\n<largeurcolonnes>120 80 \r\na &amp; b\r\n<b>c</b>",
         [](WebTableau& t) { t.MenuH = t.Menuv = false; },
         [](bool a) -> QString {
             // Cell text goes out as it is written: the entity is not escaped a second time and
             // the <b> tag stays a tag. With 120 and 80 as widths there is no "*", so the table
             // has no width of its own.
             return "<table border=0 bgcolor=\"#FFFFFF\" cellpadding=\"0\" cellspacing=\"0\" ><tr>"
                    + tabCorps("120", "a &amp; b", a) + tabCorps("80", "<b>c</b>", a) + "</tr></table>";
         }},
        {"a star among the widths, transparent, border 2", "2\r\n1\r\n<largeurcolonnes>* 80 \r\nx\r\ny",
         [](WebTableau& t) {
             // A CouleurContenu of -1 means transparent, which drops bgcolor from the opening tag,
             // and Epaisseur becomes the border. One "*" beside the 80 is enough to bring
             // width="100%" back.
             t.MenuH = t.Menuv = false;
             t.CouleurContenu = -1;
             t.Epaisseur = 2;
         },
         [](bool a) -> QString {
             return "<table border=2 cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" ><tr>" + tabCorps("*", "x", a)
                    + tabCorps("80", "y", a) + "</tr></table>";
         }},
        // The column the widths line does not reach stays automatic; without a "*" read, the table
        // keeps its own width.
        {"fewer widths than columns", "2\r\n1\r\n<largeurcolonnes>50 \r\nx\r\ny", [](WebTableau& t) { t.MenuH = t.Menuv = false; },
         [](bool a) -> QString {
             return "<table border=0 bgcolor=\"#FFFFFF\" cellpadding=\"0\" cellspacing=\"0\" ><tr>"
                    + tabCorps("50", "x", a) + tabCorps("*", "y", a) + "</tr></table>";
         }},
        {"header column only", "2\r\n2\r\na\r\nb\r\nc\r\nd", [](WebTableau& t) { t.MenuH = false; },
         [](bool a) -> QString {
             // With the header row off, the first row is built like the others: "a" and "c" take
             // the header column's look, "b" and "d" are body cells.
             return TabOuverture + "<tr>" + tabEnteteColonne("*", "a") + tabCorps("*", "b", a) + "</tr><tr>"
                    + tabEnteteColonne("*", "c") + tabCorps("*", "d", a) + "</tr></table>";
         }},
        {"header row only", "2\r\n2\r\na\r\nb\r\nc\r\nd", [](WebTableau& t) { t.Menuv = false; },
         [](bool a) -> QString {
             return TabOuverture + "<tr>" + tabEnteteLigne("*", "a") + tabEnteteLigne("*", "b") + "</tr><tr>"
                    + tabCorps("*", "c", a) + tabCorps("*", "d", a) + "</tr></table>";
         }},
        {"missing cell lines are empty cells", "2\r\n1\r\nseule", [](WebTableau& t) { t.MenuH = t.Menuv = false; },
         [](bool a) -> QString {
             // Two cells are announced and one line is there. The absent one gives <BR>, as an
             // empty line does.
             return TabOuverture + "<tr>" + tabCorps("*", "seule", a) + tabCorps("*", "<BR>", a) + "</tr></table>";
         }},
        {"no columns", "0\r\n5\r\n", [](WebTableau&) {}, [](bool) -> QString { return TabOuverture + "</table>"; }},
        {"a count that is no number", "deux\r\n2\r\na\r\nb", [](WebTableau&) {},
         [](bool) -> QString { return TabOuverture + "</table>"; }},
        {"a table too large to be one", "90000\r\n90000\r\n", [](WebTableau&) {},
         [](bool) -> QString { return TabOuverture + "</table>"; }},
        {"kinds not registered or unknown give nothing, never the marker",
         "3\r\n1\r\n<type>=News <num>=1 <nom>=n\r\n<type>=Bidule <num>=2 <nom>=b\r\n<type>=Texte <num>=x <nom>=t",
         [](WebTableau& t) { t.MenuH = t.Menuv = false; },
         [](bool a) -> QString {
             // A marker that gives no object leaves its cell with nothing in it, not with the <BR>
             // of an empty cell.
             return TabOuverture + "<tr>" + tabCorps("*", "", a).repeated(3) + "</tr></table>";
         }},
    };
    // A null factory makes these kinds unavailable. The two objects are named so that they live
    // through the whole loop.
    EnregistrementTemporaire sansNews("News", nullptr);
    EnregistrementTemporaire sansTexte("Texte", nullptr);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        WebTableau tableau = Tableau(c.contenu);
        c.regler(tableau);
        // Both renders use the same object, so an export that altered the table would show in the
        // preview after it.
        EXPECT_EQ(tableau.Exporter(ParametresExport{}), c.attendu(false));
        EXPECT_EQ(tabSansBlocStyle(tableau.Previsu(3)), c.attendu(true));
    }
}

// Checks which style dresses which cell and how its class is named: by its label on the site, with
// blanks turned into underscores ("Corps du texte" gives Corps_du_texte), and by its number in the
// preview.
TEST_F(WebTableauHtml, LesStylesHabillentLesCellules)
{
    Style(3, "Corps du texte");
    Style(4, "Titres", "Georgia", 12, 0);
    Style(5, "Colonne", "Tahoma", 8, 65280);
    WebTableau tableau = Tableau("2\r\n2\r\nh1\r\nh2\r\nv\r\nc");
    tableau.StyleContenu = 3;
    tableau.StyleMenuH = 4;
    tableau.StyleMenuV = 5;
    EXPECT_EQ(tableau.Exporter(ParametresExport{}),
              TabOuverture
                  + "<tr><td bgcolor=\"#5D5DD0\" align=CENTER width=\"*\" ><font class=Titres>h1</font></td>"
                    "<td bgcolor=\"#5D5DD0\" align=CENTER width=\"*\" ><font class=Titres>h2</font></td></tr>"
                    "<tr><td bgcolor=\"#3FB7A4\" align=CENTER width=\"*\" ><font class=Colonne>v</font></td>"
                    "<td align=CENTER width=\"*\" ><font class=Corps_du_texte>c</font></td></tr></table>");

    // The preview names the classes by number; its first body row has a blank before ">".
    tableau.MenuH = false;
    // With the header row off, h1 moves to the header column and takes style 5, while h2 becomes a
    // body cell in style 3. Style 4 is still set on the table but no cell uses it.
    EXPECT_EQ(tabSansBlocStyle(tableau.Previsu(-1)),
              TabOuverture
                  + "<tr><td bgcolor=\"#3FB7A4\" align=CENTER width=\"*\" ><font class=Style5>h1</font></td>"
                    "<td align=CENTER width=\"*\"><font class=Style3 >h2</font></td></tr>"
                    "<tr><td bgcolor=\"#3FB7A4\" align=CENTER width=\"*\" ><font class=Style5>v</font></td>"
                    "<td align=CENTER width=\"*\"><font class=Style3>c</font></td></tr></table>");

    // A style number without its row gives the site no class of another style.
    tableau.StyleContenu = 42;
    // -1 stands for no style and 42 has no row in the database. Either way the text stands in its
    // cell without a font tag.
    tableau.StyleMenuV = -1;
    EXPECT_EQ(tableau.Exporter(ParametresExport{}),
              TabOuverture
                  + "<tr><td bgcolor=\"#3FB7A4\" align=CENTER width=\"*\" >h1</td><td align=CENTER width=\"*\" >h2</td></tr>"
                    "<tr><td bgcolor=\"#3FB7A4\" align=CENTER width=\"*\" >v</td><td align=CENTER width=\"*\" >c</td></tr>"
                    "</table>");
}

// The table has no cells, so the whole preview is the style block followed by an empty table, and
// it can be compared without tabSansBlocStyle.
TEST_F(WebTableauHtml, LeBlocDeStylesDeLApercuDefinitChaqueClasseUneFois)
{
    Style(3, "Corps");
    Style(4, "Titres", "Georgia", 12, 0);
    Style(5, "Colonne", "Tahoma", 8, 65280);
    // Builds a style's expected text with WebStyle itself, under the preview's class name. The
    // cases below therefore check which styles are written, in what order and with what
    // separators, not the CSS wording.
    const auto css = [&](int32_t numero) {
        WebStyle style;
        style.Ouvrir(numero, con());
        style.StyleName = "Style" + QString::number(style.numstyle);
        return style.GenererStyle(false);
    };
    struct Cas {
        const char* nom;
        int32_t corps, ligne, colonne;
        // The order is body, header row, header column, and a style already written is skipped.
        // The body and header row styles bring a line end after them, the header column's does
        // not: 3, 4, 3 gives css(3), line end, css(4), line end, and 4, 4, 4 gives css(4) with a
        // single line end.
        QString bloc;
    } cas[] = {
        {"three styles", 3, 4, 5, "<style>" + css(3) + "\r\n" + css(4) + "\r\n" + css(5) + "</style>"},
        {"one style three times", 4, 4, 4, "<style>" + css(4) + "\r\n</style>"},
        {"body and column share one", 3, 4, 3, "<style>" + css(3) + "\r\n" + css(4) + "\r\n</style>"},
        {"no style at all", -1, -1, -1, "<style>" + css(-1) + "\r\n</style>"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        WebTableau tableau = Tableau("0\r\n0\r\n");
        tableau.StyleContenu = c.corps;
        tableau.StyleMenuH = c.ligne;
        tableau.StyleMenuV = c.colonne;
        EXPECT_EQ(tableau.Previsu(0), c.bloc + TabOuverture + "</table>");
    }
    // The block's expected texts come from the code under test, so one of them is pinned here by
    // its literal beginning; an empty or misnamed style would otherwise match itself.
    EXPECT_TRUE(css(3).startsWith("FONT.Style3{font-family:Verdana, sans-serif;font-size:9pt;color:#FF0000;"))
        << css(3).toStdString();
}

// Renders a one-cell table for each object kind with a recording object in its place, which prints
// the arguments it received. This fixes what the table passes on to each kind, and which kinds a
// static site leaves out.
TEST_F(WebTableauHtml, LesCellulesObjetsRecoiventLesArgumentsDeLeurGenre)
{
    const struct {
        const char* table;
        const char* colonnes;
        int numero;
    } lignes[] = {{"Texte", "NumTexte, NomTexte", 6},          {"Image", "numimage, nomimage", 7},
                  {"Recherche", "Numrecherche, nomrecherche", 2}, {"Compteur", "NumCompteur, NomCompteur", 3},
                  {"ConfigObjet", "NumConfigObjet, NomConfigObjet", 4}, {"EMAIL", "NumEmail, NomEmail", 5},
                  {"Flash", "NumFlash, NomFlash", 8}};
    // Names of tables and columns cannot be bound as SQL parameters, so they are put into the text
    // from the fixed list above, and the number is bound. Every row is named 'o' while the markers
    // carry other names: the number is what links a marker to its object.
    for (const auto& l : lignes)
        con()->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, 'o')")
                           .arg(QLatin1String(l.table), QLatin1String(l.colonnes)),
                       {l.numero});
    // A list builds its elements in place and never moves them, so the registrations need be
    // neither copied nor moved. They last until the end of the test.
    std::list<EnregistrementTemporaire> genres;
    // `type` is captured by value, because the factory runs long after this loop variable is gone;
    // the literal it points to stays valid.
    for (const char* type : {"Texte", "Image", "Recherche", "Compteur", "ConfigObjet", "Email", "Flash"})
        genres.emplace_back(type, [type] { return std::make_unique<ObjetDeTest>(type); });

    // The values passed in the loop can be followed here: 9 reaches Texte as L=9, 12 reaches
    // Recherche as P=12, and the connection reaches Texte and Compteur. The other kinds show -1
    // and M=///. Email shows S=0 even in the static mode, and the Recherche marker in capitals
    // shows that the tags are read in either case.
    struct Cas {
        QString cellule;
        QString statique;  // the site in a static mode
        QString dynamique; // the dynamic site
        QString apercu;
        QString ouverture; // how the object was opened
    } cas[] = {
        {"<type>=Texte <num>=6 <nom>=t", "[Texte 6 S=1 L=9 P=-1 N=-1 M=srv/base/login/pw]",
         "[Texte 6 S=0 L=9 P=-1 N=-1 M=srv/base/login/pw]", "{Texte 6 L=9 N=-1 T=-1}", "Ouvrir Texte 6 web=non dossier="},
        {"<type>=Image <num>=7 <nom>=i", "[Image 7 S=1 L=-1 P=-1 N=-1 M=///]", "[Image 7 S=0 L=-1 P=-1 N=-1 M=///]",
         "{Image 7 L=-1 N=-1 T=-1}", "Ouvrir Image 7 web=non dossier="},
        {"<TYPE>=Recherche <NUM>=2 <NOM>=r", "", "[Recherche 2 S=0 L=-1 P=12 N=-1 M=///]", "{Recherche 2 L=-1 N=-1 T=-1}",
         "Ouvrir Recherche 2 web=non dossier="},
        {"<type>=Compteur <num>=3 <nom>=c", "", "[Compteur 3 S=0 L=-1 P=-1 N=-1 M=srv/base/login/pw]",
         "{Compteur 3 L=-1 N=-1 T=-1}", "Ouvrir Compteur 3 web=oui dossier="},
        {"<type>=ConfigObjet <num>=4 <nom>=d", "", "[ConfigObjet 4 S=0 L=-1 P=-1 N=-1 M=///]",
         "{ConfigObjet 4 L=-1 N=-1 T=-1}", "Ouvrir ConfigObjet 4 web=oui dossier="},
        {"<type>=Email <num>=5 <nom>=formulaire de contact", "[Email 5 S=0 L=-1 P=-1 N=-1 M=///]",
         "[Email 5 S=0 L=-1 P=-1 N=-1 M=///]", "{Email 5 L=-1 N=-1 T=-1}", "Ouvrir Email 5 web=non dossier="},
        {"<type>=Flash <num>=8 <nom>=f", "[Flash 8 S=1 L=-1 P=-1 N=-1 M=///]", "[Flash 8 S=0 L=-1 P=-1 N=-1 M=///]",
         "{Flash 8 L=-1 N=-1 T=-1}", "Ouvrir Flash 8 web=non dossier="},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cellule.toStdString());
        WebTableau tableau = Tableau("1\r\n1\r\n" + c.cellule);
        tableau.MenuH = tableau.Menuv = false;
        const auto fragment = [&](const QString& contenu, bool apercu) -> QString {
            return TabOuverture + "<tr>" + tabCorps("*", contenu, apercu) + "</tr></table>";
        };
        // The journal is shared by all the test objects, so the entries of the case before must go
        // first.
        ObjetDeTest::Journal().clear();
        EXPECT_EQ(tableau.Exporter("srv", "base", "login", "pw", true, 9, 12), fragment(c.statique, false));
        EXPECT_EQ(tableau.Exporter("srv", "base", "login", "pw", false, 9, 12), fragment(c.dynamique, false));
        EXPECT_EQ(tabSansBlocStyle(tableau.Previsu(9)), fragment(c.apercu, true));
        // A static site does not even open the kinds that need the server.
        EXPECT_EQ(ObjetDeTest::Journal(), QStringList(c.statique.isEmpty() ? 2 : 3, c.ouverture));
    }
}

// Two tables that name each other, then one that names itself, must render to an end. A is
// rendered several times in a row, so what stops the cycle must not outlast a render.
TEST_F(WebTableauHtml, UnTableauDansUnTableauEtLesCyclesSArretent)
{
    EnregistrementTemporaire tableaux("Tableau", [] { return std::make_unique<WebTableau>(); });
    // A nested table is opened by its number from the project, so its content has to be saved,
    // unlike that of the tables made by Tableau().
    const auto enregistrer = [&](int32_t numero, const QString& contenu) {
        WebTableau t;
        t.Ouvrir(numero, con());
        t.MenuH = t.Menuv = false;
        t.CouleurContenu = -1;
        t.SetTabHtml(contenu);
        t.Enregistrer();
    };
    // Both tables are created before their contents are written, because each marker needs the
    // other table's number.
    const int32_t a = NouveauTableau(TexteTableau::ContenuParDefaut(), "A");
    const int32_t b = NouveauTableau(TexteTableau::ContenuParDefaut(), "B");
    const QString versA = QStringLiteral("<type>=Tableau <num>=%1 <nom>=A").arg(a);
    const QString versB = QStringLiteral("<type>=Tableau <num>=%1 <nom>=B").arg(b);
    enregistrer(a, "2\r\n1\r\nhaut\r\n" + versB);
    enregistrer(b, "2\r\n1\r\nbas\r\n" + versA);

    // These tables are transparent, so their opening tag has no bgcolor and TabOuverture does not
    // fit.
    const QString ouverture = "<table border=0 cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" >";
    const auto cellule = [](const QString& contenu, bool apercu) { return tabCorps("*", contenu, apercu); };
    WebTableau tableau;
    tableau.Ouvrir(a, con());
    // B inside A; inside B, A is already being rendered: its marker is written as text.
    const QString interieur = ouverture + "<tr>" + cellule("bas", false) + cellule(versA, false) + "</tr></table>";
    EXPECT_EQ(tableau.Exporter("", "", "", "", true, 1, 1),
              ouverture + "<tr>" + cellule("haut", false) + cellule(interieur, false) + "</tr></table>");
    const QString apercu = tableau.Previsu(1);
    // A and the B inside it each bring their own style block. A's marker appears once, in B's
    // cell, where the nesting stops.
    EXPECT_EQ(apercu.count("<style>"), 2);
    EXPECT_EQ(apercu.count(versA), 1);
    EXPECT_TRUE(apercu.contains(cellule("bas", true) + cellule(versA, true)));

    // A table naming itself.
    enregistrer(a, "1\r\n1\r\n" + versA);
    // Opened again to read the content just saved; the object still held the earlier one, with B
    // in it.
    tableau.Ouvrir(a, con());
    EXPECT_EQ(tableau.Exporter(ParametresExport{}), ouverture + "<tr>" + cellule(versA, false) + "</tr></table>");
}

// The site's bytes of a table whose cells hold real texts, one of them in a table inside it, and
// one whose body file is gone.
TEST_F(WebTableauHtml, LesCellulesTextesDonnentLeursCorps)
{
    EnregistrementTemporaire textes("Texte", [] { return std::make_unique<WebTexte>(); });
    EnregistrementTemporaire tableaux("Tableau", [] { return std::make_unique<WebTableau>(); });
    const int32_t ete = Texte("<p>Tarifs d'été : 12 €</p>", "Tarifs");
    const int32_t vide = Texte("<p>perdu</p>", "Perdu");
    // The text keeps its row and loses its file. The test stops here if the file was not there to
    // remove, since the rest would prove nothing.
    ASSERT_TRUE(QFile::remove(projet->Donnees(QString::number(vide) + ".html")));
    const auto marque = [](int32_t numero, const QString& nom) {
        return QStringLiteral("<type>=Texte <num>=%1 <nom>=%2").arg(numero).arg(nom);
    };
    const int32_t interieur = NouveauTableau("1\r\n2\r\n<largeurcolonnes>* \r\ndedans\r\n" + marque(ete, "Tarifs"));
    // Six cells in three rows of two: the titles, then "Eté" beside the text, then the lost text
    // beside the inner table. The lost text thus falls in the header column.
    WebTableau tableau = Tableau("2\r\n3\r\n<largeurcolonnes>80 * \r\nNom\r\nPrix\r\nEté\r\n"
                                 + marque(ete, "Tarifs") + "\r\n" + marque(vide, "Perdu")
                                 + QStringLiteral("\r\n<type>=Tableau <num>=%1 <nom>=I").arg(interieur));

    // A text's HTML stands between line ends; the lost body gives none.
    const QString tarifs = "\r\n<p>Tarifs d'&#233;t&#233; : 12 €</p>\r\n\r\n";
    // The inner table has the default look, so its single column is a header throughout: "dedans"
    // as header row, the text as header column.
    const QString dedans = TabOuverture + "<tr>" + tabEnteteLigne("*", "dedans") + "</tr><tr>"
                           + tabEnteteColonne("*", tarifs) + "</tr></table>";
    // The accents of the text come out as numeric entities, while the "Eté" typed in the table
    // stays as it is. The lost text leaves two line ends in its cell and no <BR>.
    EXPECT_EQ(tableau.Exporter("", "", "", "", true, 1, 1),
              TabOuverture + "<tr>" + tabEnteteLigne("80", "Nom") + tabEnteteLigne("*", "Prix") + "</tr><tr>"
                  + tabEnteteColonne("80", "Eté") + tabCorps("*", tarifs, false) + "</tr><tr>"
                  + tabEnteteColonne("80", "\r\n\r\n") + tabCorps("*", dedans, false) + "</tr></table>");
}

// An object whose preview fails costs its own cell and nothing more: the cell is left empty and
// the next one, "suite", is still written.
TEST_F(WebTableauHtml, LApercuPasseUnObjetQuiEchoue)
{
    con()->Execute("INSERT INTO Compteur (NumCompteur, NomCompteur) VALUES (3, 'c')");
    EnregistrementTemporaire compteurs("Compteur", [] { return std::make_unique<ObjetDeTest>("Compteur"); });
    WebTableau tableau = Tableau("2\r\n1\r\n<type>=Compteur <num>=3 <nom>=c\r\nsuite");
    tableau.MenuH = tableau.Menuv = false;
    ObjetDeTest::EchecPrevisu() = true;
    const QString apercu = tabSansBlocStyle(tableau.Previsu(1));
    // The switch is shared by all the test objects, so it is put back before anything else is
    // rendered.
    ObjetDeTest::EchecPrevisu() = false;
    EXPECT_EQ(apercu, TabOuverture + "<tr>" + tabCorps("*", "", true) + tabCorps("*", "suite", true) + "</tr></table>");
}

} // namespace
