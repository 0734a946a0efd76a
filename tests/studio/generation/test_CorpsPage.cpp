// The body of a page's sub-pages for the generated site, with a real project database: the line
// table and its sub-pages, title row, lines inline or included, closing rows, link classes,
// navigation pictures and the load script; a body in its page table parses as HTML.
#include "studio/generation/CorpsPage.h"

#include "cells/GardePiece.h"
#include "cells/RegistreObjets.h"
#include "platform/files/FichierTexte.h"
#include "studio/pages/webpage.h"
#include "studio/project/InfoProjet.h"
#include "tests/cells/ObjetsDeTest.h"
#include "tests/studio/generation/ProjetGeneration.h"
#include "tests/studio/generation/Validateurs.h"
#include "tests/support/InstructionsDeTest.h"

namespace {

// Checks the body that CorpsPage writes for each sub-page of a page stored in a real project
// database. The fixture inserts one page, ligne() adds lines with their cells, and sousPages()
// opens the page and exports sub-page after sub-page until an empty text comes back. A test object
// registered for the News type gives each cell a link and a load script call numbered after its
// line, so the texts show which lines went where. The OptionGen setting and the statique argument
// together select the output mode, and tests change both in step.
constexpr int32_t NumPage = 12;

// A news object whose export is one link carrying the class placeholder.
class LienDeTest : public ObjetDeTest
{
public:
    LienDeTest() : ObjetDeTest(QStringLiteral("News")) {}
    // The class placeholder has no quotes around it: the export must put in the quotes along with
    // the class name, giving class="normal".
    QString Exporter(const ParametresExport&) override
    {
        return QStringLiteral("<a class=<$LIEN$> href=\"x.html\">l%1</a>").arg(Numero());
    }
    QString OnLoad() override { return QStringLiteral("o%1();").arg(Numero()); }
};

class CorpsPageTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        // The -1 values stand for no style. The width and height only show once a test turns the
        // page into a popup.
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, TitrePage, aligntitrepage, "
                                   "StyleTitrePage, StyleLien, CouleurTitreUse, CouleurFondTitrePage, PagePopup, "
                                   "PageWidth, PageHeight, CoordVisiblePage, DateVisiblePage, AccesPage) VALUES (?, 'Page', 'Rubrique', "
                                   "'', 'center', -1, -1, False, 0, False, 400, 300, False, False, 0)"),
                    {NumPage});
        // Without navigation pictures the links between sub-pages show their words, which most
        // tests compare.
        site.imgprec.clear();
        site.imgsuiv.clear();
        site.Enregistrer();
        // Each test starts in the plain static mode, where lines are written straight into the
        // body.
        Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
    }

    // A line with one news cell (object number = line position), or with the cells given.
    int32_t ligne(int position, bool pageNext, int hauteur = -1, const QString& unite = QStringLiteral("pixels"),
                  const QStringList& types = {QStringLiteral("News")})
    {
        con.Execute(QStringLiteral(
                        "INSERT INTO Ligne (nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, AlignTexteTitre, "
                        "LargeurTitre, CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, PageNext, HauteurLigne, "
                        "TypeHauteur) VALUES ('Ligne', ?, ?, -1, 'LEFT', 'LEFT', 50, 16777215, 0, 0, ?, ?, ?)"),
                    {NumPage, position, pageNext, hauteur, unite});
        // The new line's number is assigned by the database; the highest one is taken to be the
        // row just inserted, so nothing else may add lines in between.
        Recordset rs;
        rs.Open(QStringLiteral("SELECT max(numligne) AS n FROM Ligne"), &con);
        const int32_t numligne = rs.Entier("n", 0);
        // One object serves the whole line: all its News cells point to the same number, the
        // line's position.
        con.Execute(QStringLiteral("INSERT INTO News (NumNews, NomNews) VALUES (?, 'Nouvelles')"), {position});
        int pos = 1;
        for (const QString& type : types) {
            // The brackets are needed because CASE is an SQL keyword.
            con.Execute(QStringLiteral("INSERT INTO [Case] (numligne, NomCase, PositionCase, TypeObjetCase, "
                                       "NumObjetCase, LargeurCase, AlignCase, AlignObjCase, AlignVertCase, "
                                       "CouleurFondCase) VALUES (?, 'Objet', ?, ?, ?, 100, 'LEFT', 'CENTER', 'MIDDLE', -1)"),
                        {numligne, pos++, type, position});
        }
        return numligne;
    }

    webpage page()
    {
        webpage p;
        // EXPECT and not ASSERT, as an ASSERT macro returns without a value and doesn't compile in
        // a function that returns a page.
        EXPECT_TRUE(p.Ouvrir(NumPage, &con));
        // The page holds only a pointer, so the connection belongs to the fixture, which outlives
        // every page made here.
        p.ConVezuzIde = &vezuzide;
        return p;
    }

    // Every sub-page, until the first empty one.
    QStringList sousPages(bool statique)
    {
        webpage p = page();
        QStringList resultat;
        // The limit keeps an export that never returns an empty text from looping for ever; the
        // tests here need three sub-pages at most.
        for (int k = 0; k < 10; ++k) {
            const QString texte = CorpsPage::Exporter(p, k, statique, projet);
            if (texte.isEmpty())
                break;
            resultat << texte;
        }
        return resultat;
    }

    Connexion vezuzide;
    InfoProjet projet;
    // News cells are built as LienDeTest for as long as the fixture lives.
    EnregistrementTemporaire genreNews{QStringLiteral("News"), [] { return std::make_unique<LienDeTest>(); }};
};

const QString Script = "\r\n<script language=\"JavaScript1.2\">function startanim() {";
const QString FinScript = "\r\n}\r\nwindow.onload = startanim;</script>";

TEST_F(CorpsPageTest, TheLineTableAndItsSubPages)
{
    struct Cas
    {
        QList<bool> pageNext;
        QList<int32_t> debuts;
    };
    const QList<Cas> cas{
        {{}, {1}},
        {{false, false}, {3}},
        {{false, true, false, true, false}, {1, 3, 6}},
        {{true, false}, {0, 3}},
    };
    for (const Cas& c : cas) {
        con.Execute(QStringLiteral("DELETE FROM Ligne"));
        for (int i = 0; i < c.pageNext.size(); ++i)
            ligne(i + 1, c.pageNext[i]);
        webpage p = page();
        // -1 says that no line is a data table.
        EXPECT_EQ(p.ChargerLignes(), -1);
        EXPECT_EQ(p.NbLignes, c.pageNext.size());
        EXPECT_EQ(p.DebutsSousPages, c.debuts);
    }

    // Lines whose only cell is a data table: the last one is the result; a catalogue has NumProd 0.
    con.Execute(QStringLiteral("DELETE FROM Ligne"));
    con.Execute(QStringLiteral("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet) VALUES "
                               "(2, 'a', 'Catalogue produits'), (3, 'b', 'Recherche produits')"));
    const int32_t catalogue = ligne(2, false, -1, "pixels", {"ConfigObjet"});
    const int32_t recherche = ligne(3, false, -1, "pixels", {"ConfigObjet"});
    // The last line has a second cell, so it doesn't count as a data table and the search line
    // before it remains the result.
    ligne(4, false, -1, "pixels", {"ConfigObjet", "News"});
    webpage p = page();
    EXPECT_EQ(p.ChargerLignes(), recherche);
    ASSERT_EQ(p.TabLignes.size(), 3);
    EXPECT_EQ(p.TabLignes[0].numligne, catalogue);
    EXPECT_EQ(p.TabLignes[0].NumProd, 0);
    EXPECT_EQ(p.TabLignes[1].NumProd, -1);
    EXPECT_EQ(p.TabLignes[2].NumProd, -1);
}

TEST_F(CorpsPageTest, OneSubPage)
{
    EXPECT_EQ(sousPages(true), QStringList()) << "no line, no sub-page";

    // The title tests escaping and the spaces turned into &nbsp;; colour 255 has only its low byte
    // set, which is red, hence #FF0000.
    con.Execute(QStringLiteral("UPDATE Page SET TitrePage = 'Nos <prix> & vous', CouleurTitreUse = True, "
                               "CouleurFondTitrePage = 255"));
    const int32_t l1 = ligne(1, false, 30, "%");
    const int32_t l2 = ligne(2, false, 20, "%");
    const QStringList corps = sousPages(true);
    ASSERT_EQ(corps.size(), 1);
    const QString titre = "<tr><td align=\"center\" bgcolor=\"#FF0000\"><font class=\"\">Nos&nbsp;&lt;prix&gt;&nbsp;&amp;&nbsp;vous</font></td></tr>";
    EXPECT_TRUE(corps[0].startsWith(titre)) << corps[0].toStdString();
    EXPECT_TRUE(corps[0].contains("<a class=\"normal\" href=\"x.html\">l1</a>"));
    // The closing row takes the percentage the lines leave: 100 - 30 - 20 = 50.
    EXPECT_TRUE(corps[0].endsWith("<tr><td height=\"50%\" width=\"100%\">&nbsp;</td></tr>" + Script + "o1();o2();" + FinScript))
        << corps[0].toStdString();
    EXPECT_LT(corps[0].indexOf(QString::number(l1)), corps[0].indexOf(QString::number(l2)));
}

TEST_F(CorpsPageTest, SubPagesAndTheirLinks)
{
    ligne(1, false, 30, "%");
    ligne(2, true, 120, "%");
    ligne(3, false);
    ligne(4, true, 10, "%");
    const QStringList corps = sousPages(true);
    ASSERT_EQ(corps.size(), 3);
    // Each sub-page starts the scripts of its own lines only.
    const QString scripts1 = Script + "o1();" + FinScript;
    const QString scripts2 = Script + "o2();o3();" + FinScript;
    const QString scripts3 = Script + "o4();" + FinScript;
    // Sub-page 0 is 12.html and the next ones are 12_1.html and 12_2.html. The first has only a
    // link forward, the last only one back, and the middle one lays out both in a nested table.
    EXPECT_TRUE(corps[0].endsWith("<tr><td height=\"70%\" align=\"right\" width=\"100%\">&nbsp;<a class=\"normal\" "
                                  "href=\"12_1.html\" target=\"_self\">Page suivante</a>&nbsp;</td></tr>" + scripts1))
        << corps[0].toStdString();
    EXPECT_TRUE(corps[1].endsWith("<tr><td height=\"0%\" align=\"center\" width=\"100%\"><table width=\"100%\"><tr>"
                                  "<td align=\"left\" width=\"50%\">&nbsp;<a class=\"normal\" href=\"12.html\" "
                                  "target=\"_self\">Page précédente</a></td><td align=\"right\" width=\"50%\">&nbsp;"
                                  "<a class=\"normal\" href=\"12_2.html\" target=\"_self\">Page suivante</a></td></tr>"
                                  "</table></td></tr>" + scripts2))
        << corps[1].toStdString();
    EXPECT_TRUE(corps[2].endsWith("<tr><td height=\"90%\" width=\"100%\" align=\"left\">&nbsp;<a class=\"normal\" "
                                  "href=\"12_1.html\" target=\"_self\">Page précédente</a></td></tr>" + scripts3))
        << corps[2].toStdString();
    EXPECT_TRUE(corps[1].contains(">l2</a>") && corps[1].contains(">l3</a>") && !corps[1].contains(">l1</a>"));

    // Dynamic links end in .php; the rows still end with </tr> alone.
    Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Dynamique"));
    const QStringList dyn = sousPages(false);
    ASSERT_EQ(dyn.size(), 3);
    EXPECT_TRUE(dyn[0].contains("href=\"12_1.php\"")) << dyn[0].toStdString();
    EXPECT_TRUE(dyn[2].endsWith("href=\"12_1.php\" target=\"_self\">Page précédente</a></td></tr>" + scripts3))
        << dyn[2].toStdString();
}

TEST_F(CorpsPageTest, IncludeFilesByMode)
{
    const int32_t l1 = ligne(1, false);
    const QString numero = QString::number(l1);
    // The dynamic line a guarded PHP file, the static one plain HTML.
    struct Cas
    {
        QString option;
        bool statique;
        QString inclusion;
        QString fichier;
        QString debut;
    };
    const QList<Cas> cas{
        {"Dynamique", false, "<?php INCLUDE_ONCE \"./lignes/" + numero + ".php\"; ?>", numero + ".php", GardePiece::Code()},
        {"Statique_ssl", true, "<!--#include virtual=\"./lignes/" + numero + ".html\" -->", numero + ".html", QString()},
    };
    for (const Cas& c : cas) {
        const QString fichier = genere("pages/lignes/" + c.fichier);
        // Removed first, so that the file read below can only come from this export.
        QFile::remove(fichier);
        Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), c.option);
        const QStringList corps = sousPages(c.statique);
        ASSERT_EQ(corps.size(), 1);
        // The directive opens the body because the page has no title. The line has no percentage
        // height, so the closing row keeps the full 100%.
        EXPECT_TRUE(corps[0].startsWith(c.inclusion + "<tr><td height=\"100%\"")) << corps[0].toStdString();
        const QString inclus = FichierTexte::Lire(fichier);
        EXPECT_TRUE(inclus.startsWith(c.debut)) << inclus.toStdString();
        EXPECT_EQ(inclus.contains("<?php"), !c.statique);
        EXPECT_TRUE(inclus.contains("<a class=\"normal\" href=\"x.html\">l1</a>")) << inclus.toStdString();
        // The link class has to be filled in inside the separate file too, not just in the body.
        EXPECT_FALSE(inclus.contains("<$LIEN$>"));
    }
    // Each mode leaves no line file of the other behind.
    EXPECT_FALSE(QFile::exists(genere("pages/lignes/" + numero + ".php")));
    Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
    const QString fichier = genere("pages/lignes/" + numero + ".html");
    // The previous mode left this file. With it gone, its absence after the export shows that the
    // plain static mode writes no line file.
    QFile::remove(fichier);
    EXPECT_FALSE(sousPages(true)[0].contains("lignes/"));
    EXPECT_FALSE(QFile::exists(fichier));
}

TEST_F(CorpsPageTest, LinkClasses)
{
    ligne(1, true);
    ligne(2, false);
    // The class name is the style's label with an underscore for the space: "Lien page" becomes
    // Lien_page.
    con.Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle) VALUES "
                               "(4, 'Lien page', 'Arial', 10), (5, 'Titre page', 'Arial', 14)"));
    con.Execute(QStringLiteral("UPDATE Page SET TitrePage = 'T', StyleTitrePage = 5"));
    struct Cas
    {
        int styleLien;
        QString classe;
    };
    // Both no style (-1) and a number that matches no style (77) fall back to the class normal.
    for (const Cas& c : QList<Cas>{{-1, "\"normal\""}, {77, "\"normal\""}, {4, "\"Lien_page\""}}) {
        // sousPages() opens the page anew, so the updated style is read at the next export.
        con.Execute(QStringLiteral("UPDATE Page SET StyleLien = ?"), {c.styleLien});
        const QStringList corps = sousPages(true);
        ASSERT_EQ(corps.size(), 2);
        EXPECT_TRUE(corps[0].contains("<font class=\"Titre_page\">T</font>")) << corps[0].toStdString();
        // The first line starts sub-page 1: sub-page 0 holds the title and its link row alone.
        EXPECT_TRUE(corps[1].contains("<a class=" + c.classe + " href=\"x.html\">l1</a>")) << c.styleLien;
        for (const QString& texte : corps) {
            EXPECT_FALSE(texte.contains("<$LIEN$>"));
            // The prefix matches 12.html as well as 12_1.html, so the same check covers the link
            // forward and the link back.
            EXPECT_TRUE(texte.contains("<a class=" + c.classe + " href=\"12")) << c.styleLien;
        }
    }
}

TEST_F(CorpsPageTest, NavigationPicturesAndPopup)
{
    ligne(1, true);
    ligne(2, false);
    image(donnees("Prec.GIF"), 10, 10);
    image(donnees("suiv_site.png"), 10, 10);
    image(donnees("Fond.JPG"), 10, 10);
    // The page names its own previous picture but leaves the next one empty, so the first must win
    // over the site's value and the second must fall back to it.
    con.Execute(QStringLiteral("UPDATE Page SET imgprec = 'Prec.GIF', imgfond = 'Fond.JPG', imgsuiv = '', "
                               "PagePopup = True"));
    // The site record's own pictures, whatever its number.
    con.Execute(QStringLiteral("UPDATE Site SET imgsuiv = 'suiv_site.png', imgprec = 'absent.gif'"));
    con.Execute(QStringLiteral("UPDATE Site SET NumSite = 7"));
    const QStringList corps = sousPages(true);
    ASSERT_EQ(corps.size(), 2);
    EXPECT_TRUE(corps[0].contains(">" "<img border=\"0\" src=\"../img/suiv_site.png\"/></a>")) << corps[0].toStdString();
    EXPECT_TRUE(corps[1].contains("<img border=\"0\" src=\"../img/prec.gif\"/></a>")) << corps[1].toStdString();
    // Only the page's own pictures are copied by this export, under lower-case names; the site's
    // is linked but not copied here.
    EXPECT_EQ(QDir(genere("img")).entryList(QDir::Files, QDir::Name), (QStringList{"fond.jpg", "prec.gif"}));
    // The size comes from the page's width and height, and the call follows the onload assignment.
    // redimform is defined by the popup frame.
    EXPECT_TRUE(corps[0].endsWith("window.onload = startanim;redimform(this,400,300);</script>"));

    // No generation folder: nothing written.
    Settings::DeleteSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
    // The first export created this folder, so it must go before its absence can prove anything.
    QDir(genere("img")).removeRecursively();
    sousPages(true);
    EXPECT_FALSE(QDir(genere("img")).exists());
}

TEST_F(CorpsPageTest, BodiesInTheirPageTableParse)
{
    con.Execute(QStringLiteral("UPDATE Page SET TitrePage = 'Été 2026', CouleurTitreUse = True"));
    ligne(1, false, 30, "%");
    ligne(2, true);
    ligne(3, false);
    ligne(4, true);
    for (const auto& [option, statique] : QList<QPair<QString, bool>>{{"Statique", true}, {"Dynamique", false}}) {
        Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), option);
        // Taken by value, because the loop below edits the text.
        for (QString corps : sousPages(statique)) {
            // The server puts each included line in place of its directive.
            const QRegularExpression inclusion(QStringLiteral("<\\?php INCLUDE_ONCE \"\\./lignes/([0-9]+\\.php)\"; \\?>"));
            // The search starts again after each replacement until no directive is left. The guard
            // is removed from the included line since it is PHP, which the HTML validator isn't
            // meant to read.
            for (auto m = inclusion.match(corps); m.hasMatch(); m = inclusion.match(corps))
                corps.replace(m.captured(0),
                              FichierTexte::Lire(genere("pages/lignes/" + m.captured(1))).remove(GardePiece::Code()));
            const QString fichier = genere("corps.html");
            // The body is a series of rows followed by the load script. It is cut where the script
            // starts, so that the rows stand inside the table and the script after it.
            FichierTexte::Ecrire(fichier, "<!DOCTYPE html><html><head><title>t</title></head><body><table>" + corps
                                              .left(corps.indexOf(Script)) + "</table>" + corps.mid(corps.indexOf(Script))
                                              + "</body></html>");
            EXPECT_EQ(Validateurs::ErreursHtml(fichier), QStringList()) << option.toStdString();
        }
    }
}

// However many cells its lines hold, a page's export reads its lines and their cells in a few
// statements: at most two per line for the cells, each line's row once.
TEST_F(CorpsPageTest, APageReadsItsLinesAndCellsInAFewStatements)
{
    // The same limits apply to one and to four cells per line, so a statement per cell would show:
    // four cells on three lines make twelve.
    for (const int cellules : {1, 4}) {
        // All three tables are emptied so that the second round doesn't see the rows of the first.
        con.Execute(QStringLiteral("DELETE FROM Ligne"));
        con.Execute(QStringLiteral("DELETE FROM [Case]"));
        con.Execute(QStringLiteral("DELETE FROM News"));
        for (int position = 1; position <= 3; ++position)
            ligne(position, false, -1, QStringLiteral("pixels"), QStringList(cellules, QStringLiteral("News")));
        // Opened before the recorder starts, so the statements that open the page aren't counted.
        webpage p = page();
        InstructionsDeTest instructions(con);
        const QString corps = CorpsPage::Exporter(p, 0, true, projet);
        EXPECT_EQ(corps.count(QStringLiteral("o3();")), cellules);
        // Two statements for each of the three lines plus one for the page as a whole make 7.
        EXPECT_LE(instructions.Lisant(QStringLiteral("Case")), 2 * 3 + 1)
            << qPrintable(instructions.Textes().join(QLatin1Char('\n')));
        EXPECT_LE(instructions.Lisant(QStringLiteral("Ligne")), 3) << cellules;
    }
}

} // namespace
