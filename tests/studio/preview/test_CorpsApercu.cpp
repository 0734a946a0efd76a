// The body of a page's sub-pages for the previews, with a real project database: the style block
// under the site's class names, the page table, the title row, preview links between sub-pages,
// each sub-page's own load scripts, navigation pictures as file URLs, missing pictures shown as
// captions, and every body parses as HTML.
#include "studio/preview/CorpsApercu.h"

#include "cells/RegistreObjets.h"
#include "platform/files/FichierTexte.h"
#include "studio/pages/webpage.h"
#include "tests/cells/ObjetsDeTest.h"
#include "tests/studio/generation/ProjetGeneration.h"
#include "tests/studio/generation/Validateurs.h"

#include <QUrl>

namespace {

// The expected links below spell this number out as page=12, so changing it means changing those
// strings too.
constexpr int32_t NumPage = 12;

// Stands in for the real News object, so that a line leaves two short marks in a body. The number
// in them is the one stored in NumObjetCase, which ligne() sets to the line's position: the line
// at position 2 shows "l2" and adds "o2();" to the load script.
class ObjetApercu : public ObjetDeTest
{
public:
    ObjetApercu() : ObjetDeTest(QStringLiteral("News")) {}
    QString Previsu(const ParametresPrevisu&) override { return QStringLiteral("<span>l%1</span>").arg(Numero()); }
    QString OnLoad() override { return QStringLiteral("o%1();").arg(Numero()); }
};

// Each test changes rows through con, adds lines with ligne(), then gets its bodies from
// sousPages(), which opens the page again on each call. An UPDATE made between two calls therefore
// shows in the second.
class CorpsApercuTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        // The base class goes first, since the rest of this method uses its con and site.
        ProjetGeneration::SetUp();
        // The label must equal the page's TypePage below: that match is what puts nomcateg=7 in
        // the navigation links.
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, LibelleCategorie, PositionCategorie) VALUES (7, 'Rubrique', 1)"));
        // A plain starting point: empty title, no colours, and -1 for both styles, so links take
        // the class "normal" and the title an empty class. Tests switch on what they need with an
        // UPDATE.
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, TitrePage, aligntitrepage, "
                                   "StyleTitrePage, StyleLien, CouleurTitreUse, CouleurFondTitrePage, PagePopup, "
                                   "PageWidth, PageHeight, CoordVisiblePage, DateVisiblePage, AccesPage, CouleurPageUse) "
                                   "VALUES (?, 'Page', 'Rubrique', '', 'center', -1, -1, False, 0, False, 400, 300, "
                                   "False, False, 0, False)"),
                    {NumPage});
        // Styles 4 and 5 give the page its link and title classes, named after their labels with
        // "_" for the space. A style used by a line's title is named by number instead, such as
        // Style6.
        con.Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle) VALUES "
                                   "(4, 'Lien page', 'Arial', 10), (5, 'Titre page', 'Verdana', 14), (6, 'Titre ligne', 'Arial', 12)"));
        // Without site pictures, navigation links show their captions unless a test names pictures
        // itself.
        site.imgprec.clear();
        site.imgsuiv.clear();
        site.Enregistrer();
    }

    // Adds a line holding one object. A true pageNext makes the line open a new sub-page, and a
    // hauteur of -1 gives it no height of its own. The position also serves as the object's
    // number, so positions must differ within a test.
    int32_t ligne(int position, bool pageNext, int hauteur = -1, const QString& unite = QStringLiteral("pixels"),
                  int styleTitre = -1, int espace = 0, const QString& type = QStringLiteral("News"))
    {
        con.Execute(QStringLiteral(
                        "INSERT INTO Ligne (nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, AlignTexteTitre, "
                        "LargeurTitre, CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, PageNext, HauteurLigne, "
                        "TypeHauteur) VALUES ('Ligne', ?, ?, ?, 'LEFT', 'LEFT', 50, 16777215, 0, ?, ?, ?, ?)"),
                    {NumPage, position, styleTitre, espace, pageNext, hauteur, unite});
        // The database numbers the line itself, so the key is read back as the highest one before
        // the cell that refers to it is inserted.
        Recordset rs;
        rs.Open(QStringLiteral("SELECT max(numligne) AS n FROM Ligne"), &con);
        const int32_t numligne = rs.Entier("n", 0);
        con.Execute(QStringLiteral("INSERT INTO [Case] (numligne, NomCase, PositionCase, TypeObjetCase, "
                                   "NumObjetCase, LargeurCase, AlignCase, AlignObjCase, AlignVertCase, "
                                   "CouleurFondCase) VALUES (?, 'Objet', 1, ?, ?, 100, 'LEFT', 'CENTER', 'MIDDLE', -1)"),
                    {numligne, type, position});
        // An object of another type needs its own row from the test, numbered like the line's
        // position.
        if (type == QLatin1String("News"))
            con.Execute(QStringLiteral("INSERT INTO News (NumNews, NomNews) VALUES (?, 'Nouvelles')"), {position});
        return numligne;
    }

    // Gives the bodies of sub-pages 0 to nombre - 1, all from one opened page. The opening is
    // checked with EXPECT because googletest's ASSERT macros cannot be used in a function that
    // returns a value.
    QStringList sousPages(int nombre)
    {
        webpage p;
        EXPECT_TRUE(p.Ouvrir(NumPage, &con));
        p.ConVezuzIde = &vezuzide;
        QStringList resultat;
        for (int k = 0; k < nombre; ++k)
            resultat << CorpsApercu::Generer(p, k, 0);
        return resultat;
    }

    // Full encoding turns "Fond ici.JPG" into "Fond%20ici.JPG", the form expected in the
    // background and src attributes.
    QString adresse(const QString& nom) const { return QUrl::fromLocalFile(donnees(nom)).toString(QUrl::FullyEncoded); }

    Connexion vezuzide;
    // Makes the type News create ObjetApercu. googletest builds a new fixture for each test, so
    // the registration is made anew each time.
    EnregistrementTemporaire genre{QStringLiteral("News"), [] { return std::make_unique<ObjetApercu>(); }};
};

// The load calls of a sub-page's objects come between this opening and FinScript, with no
// separator. The line breaks count, since the tests compare the text exactly.
const QString Script = "\r\n<script language=\"JavaScript1.2\">function startanim() {";
const QString FinScript = "\r\n}\r\nwindow.onload = startanim;</script>";
// Left open before its ">" so that a test can add the page's bgcolor and background.
const QString Table = "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" height=\"100%\" ";

// A rule and its empty hover rule, split by a line break but with none at the end; callers add the
// breaks between rules. The closing brace of the first rule is inside n.
QString regle(const QString& element, const QString& nom, const QString& police, int taille)
{
    const QString n = "color:#000000;font-weight:normal;font-style:normal; text-decoration:none;}";
    return element + "." + nom + "{font-family:" + police + ", sans-serif;font-size:" + QString::number(taille) + "pt;" + n + "\r\n"
        + element + "." + nom + ":hover {}";
}

// The page being made still shows its title.
TEST_F(CorpsApercuTest, AnEmptyPage)
{
    con.Execute(QStringLiteral("UPDATE Page SET TitrePage = 'Titre'"));
    const QStringList corps = sousPages(1);
    // With no style chosen, a single fallback rule is written, "normal" in Arial 10.
    const QString styles = "<STYLE>" + regle("FONT", "normal", "Arial", 10)
        + "\r\na.LienTexte { text-decoration:none;} a.LienTexte:hover {text-decoration:none;}\r\n</style>";
    // With no lines, the filler row takes the whole 100% height, and the load function is still
    // written, with an empty body.
    EXPECT_EQ(corps[0], styles + Table + "><tr><td align=\"center\"><font class=\"\">Titre</font></td></tr>"
                            "<tr><td height=\"100%\" width=\"100%\">&nbsp;</td></tr></table>" + Script + FinScript);
}

TEST_F(CorpsApercuTest, StylesTitleAndOneSubPage)
{
    // Colours are stored with red in the low byte: 255 comes out as #FF0000, and 65280, the middle
    // byte, as #00FF00.
    con.Execute(QStringLiteral("UPDATE Page SET TitrePage = 'Nos <prix>', CouleurTitreUse = True, CouleurFondTitrePage = 255, "
                               "StyleTitrePage = 5, StyleLien = 4, CouleurPageUse = True, CouleurFondPage = 65280, imgfond = 'Fond ici.JPG'"));
    image(donnees("Fond ici.JPG"), 10, 10);
    con.Execute(QStringLiteral("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet) VALUES (1, 'a', 'Recherche produits')"));
    // The type takes its object from ConfigObjet row 1 above, matched by position 1. The spacing
    // of 10 gives the spacer row expected after the title.
    ligne(1, false, 30, "%", 6, 10, "ConfigObjet");
    ligne(2, false, 20, "%", 6);
    ligne(3, false, -1, "pixels", 5);
    const QString corps = sousPages(1)[0];
    // Page styles come first, then line title styles in line order. Style 6 appears once though
    // two lines use it, while style 5 appears twice, under its page name and its line name.
    const QString styles = "<STYLE>" + regle("FONT", "Titre_page", "Verdana", 14) + "\r\n" + regle("FONT", "Lien_page", "Arial", 10)
        + "\r\n" + regle("FONT", "Style6", "Arial", 12) + "\r\n" + regle("FONT", "Style5", "Verdana", 14)
        + "\r\na.LienTexte { text-decoration:none;} a.LienTexte:hover {text-decoration:none;}\r\n</style>";
    EXPECT_TRUE(corps.startsWith(styles + Table + "bgcolor=\"#00FF00\" background=\"" + adresse("Fond ici.JPG") + "\">"
                                 + "<tr><td align=\"center\" bgcolor=\"#FF0000\"><font class=\"Titre_page\">Nos&nbsp;&lt;prix&gt;</font></td></tr>"
                                 + "<tr><td height=\"10\"><font size=\"0pt\">&nbsp;</font></td></tr>"))
        << corps.toStdString();
    EXPECT_LT(corps.indexOf("<span>l2</span>"), corps.indexOf("<span>l3</span>"));
    EXPECT_TRUE(corps.endsWith("<tr><td height=\"50%\" width=\"100%\">&nbsp;</td></tr></table>" + Script + "o2();o3();"
                               + FinScript))
        << corps.toStdString();
    // A data table leading the page keeps the spacing of its line alone, as on the site.
    EXPECT_EQ(corps.count("<tr><td height=\"10\">"), 1) << corps.toStdString();
}

TEST_F(CorpsApercuTest, SubPagesLinkedByPreviewLinks)
{
    ligne(1, false, 30, "%");
    ligne(2, true, 120, "%");
    ligne(3, false);
    ligne(4, true, 10, "%");
    const QStringList corps = sousPages(3);
    // Each sub-page starts the scripts of its own lines only.
    const QString lien = "&nbsp;<a class=\"normal\" href=\"page=12&amp;nomcateg=7&amp;spage=";
    EXPECT_TRUE(corps[0].contains("<span>l1</span>") && !corps[0].contains("<span>l2</span>"));
    // The first sub-page has a next link alone, in a filler of 100 - 30 = 70%.
    EXPECT_TRUE(corps[0].endsWith("<tr><td height=\"70%\" align=\"right\" width=\"100%\">" + lien
                                  + "1\" target=\"_self\">Page suivante</a>&nbsp;</td></tr></table>" + Script + "o1();" + FinScript))
        << corps[0].toStdString();
    EXPECT_TRUE(corps[1].contains("<span>l2</span>") && corps[1].contains("<span>l3</span>") && !corps[1].contains("<span>l4</span>"));
    EXPECT_TRUE(corps[1].endsWith("<tr><td height=\"0%\" align=\"center\" width=\"100%\">"
                                  "<table width=\"100%\"><tr><td align=\"left\" width=\"50%\">" + lien
                                  + "0\" target=\"_self\">Page précédente</a></td><td align=\"right\" width=\"50%\">" + lien
                                  + "2\" target=\"_self\">Page suivante</a></td></tr></table></td></tr></table>" + Script
                                  + "o2();o3();" + FinScript))
        << corps[1].toStdString();
    EXPECT_TRUE(corps[2].contains("<span>l4</span>"));
    // The last sub-page has a previous link alone, in a filler of 100 - 10 = 90%.
    EXPECT_TRUE(corps[2].endsWith("<tr><td height=\"90%\" width=\"100%\" align=\"left\">" + lien
                                  + "1\" target=\"_self\">Page précédente</a></td></tr></table>" + Script + "o4();"
                                  + FinScript))
        << corps[2].toStdString();

    // A category that matches no label gives 0.
    con.Execute(QStringLiteral("UPDATE Page SET TypePage = 'Ailleurs'"));
    EXPECT_TRUE(sousPages(1)[0].contains("href=\"page=12&amp;nomcateg=0&amp;spage=1\""));
}

TEST_F(CorpsApercuTest, NavigationPictures)
{
    // The same split as in the test above, so that sub-page 1 has both a previous and a next link.
    ligne(1, false);
    ligne(2, true);
    ligne(3, false);
    ligne(4, true);
    image(donnees("Prec.GIF"), 10, 10);
    QTemporaryDir ailleurs;
    const QString suivante = image(ailleurs.filePath("suiv.png"), 10, 10);
    // One picture is named by file name alone and is found in the project's data folder; the other
    // by its full path outside it.
    con.Execute(QStringLiteral("UPDATE Page SET imgprec = 'Prec.GIF', imgsuiv = ?"), {suivante});
    QStringList corps = sousPages(3);
    EXPECT_TRUE(corps[1].contains("<td align=\"left\" width=\"50%\">&nbsp;<a class=\"normal\" href=\"page=12&amp;nomcateg=7&amp;spage=0\" "
                                  "target=\"_self\"><img border=\"0\" src=\"" + adresse("Prec.GIF") + "\"/></a></td>"))
        << corps[1].toStdString();
    EXPECT_TRUE(corps[1].contains("<img border=\"0\" src=\"" + QUrl::fromLocalFile(suivante).toString(QUrl::FullyEncoded) + "\"/></a>"));

    // Missing pictures, the page's or the site's: the link shows its caption, as on the site.
    con.Execute(QStringLiteral("UPDATE Page SET imgprec = '', imgsuiv = 'absent.gif'"));
    // The page's own imgprec is now empty, so the previous link depends on the site's picture,
    // while the next link depends on the page's.
    con.Execute(QStringLiteral("UPDATE Site SET imgprec = 'absent2.gif'"));
    corps = sousPages(3);
    EXPECT_TRUE(corps[1].contains("target=\"_self\">Page précédente</a></td><td align=\"right\" width=\"50%\">&nbsp;"
                                  "<a class=\"normal\" href=\"page=12&amp;nomcateg=7&amp;spage=2\" target=\"_self\">"
                                  "Page suivante</a></td>"))
        << corps[1].toStdString();
}

TEST_F(CorpsApercuTest, BodiesParse)
{
    // The quotes, ampersand and accent test the title's text, and the quote in aligntitrepage
    // tests an attribute value, where a raw one would end the attribute early.
    con.Execute(QStringLiteral("UPDATE Page SET TitrePage = 'Été \"2026\" & plus', CouleurTitreUse = True, aligntitrepage = 'a\"b'"));
    ligne(1, false, 30, "%");
    ligne(2, true);
    ligne(3, false);
    ligne(4, true);
    for (const QString& corps : sousPages(3)) {
        const QString fichier = genere("corps.html");
        // The body is wrapped in a complete document, with doctype and title, so that errors
        // reported come from the body itself.
        FichierTexte::Ecrire(fichier, "<!DOCTYPE html><html><head><title>t</title></head><body>" + corps + "</body></html>");
        EXPECT_EQ(Validateurs::ErreursHtml(fichier), QStringList()) << corps.toStdString();
    }
}

} // namespace
