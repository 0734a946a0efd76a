// The rows a page line writes for a generated page and for the studio's page view, as exact HTML.
#include "tests/cells/ObjetsDeTest.h"
#include "cells/WebLigne.h"
#include "tests/support/NavigateurDeTest.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The value also appears as plain text in expected strings, as "P=5" and as a field of
// ExportLigne(), so changing it here means changing it there.
constexpr int32_t NumPage = 5;

// With the last two members left out the cell is empty, which is all the layout tests need.
struct CaseDeLigne {
    int largeur;
    // The cell's place in the row, stored in AlignCase. It decides on which side the spacer goes
    // and is not the align attribute of the cell, which comes from AlignObjCase.
    const char* align;
    const char* type = "";
    int32_t num = -1;
};

class WebLigneHtmlTest : public ::testing::Test
{
protected:
    ConfigurationDeTest configuration;
    ProjetDeTest projet{tablesCellules() + QStringList{QStringLiteral("Produits")}};
    KindsDeTest kinds;
    Connexion vezuzide;

    // GoogleTest builds the fixture anew for each test, so each one starts with an opened project
    // without lines.
    WebLigneHtmlTest() { projet.Ouvrir(); }

    Connexion& Con() { return projet.Con(); }

    // A line of page NumPage with no space, no title and no set height, as a new line has them
    // but for its height unit.
    int32_t NouvelleLigne(const QString& typeHauteur = QStringLiteral("pixels"), int32_t hauteur = -1)
    {
        // The unit defaults to pixels because a height of -1 then writes no attribute at all; with
        // % the row would get height="*" and the expected rows would all need it.
        Con().Execute(QStringLiteral(
                          "INSERT INTO Ligne (nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, AlignTexteTitre, "
                          "LargeurTitre, CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, PageNext, HauteurLigne, "
                          "TypeHauteur) VALUES ('Ligne', ?, 1, -1, 'LEFT', 'LEFT', 50, 16777215, 0, 0, 0, ?, ?)"),
                      {NumPage, hauteur, typeHauteur});
        return projet.Lignes(QStringLiteral("SELECT max(numligne) FROM Ligne")).first().toInt();
    }

    // The cells in position order; written last to first, so that the position, not the order
    // of the rows, decides.
    void AjouterCases(int32_t numligne, const std::vector<CaseDeLigne>& cases)
    {
        // Positions start at 1 and the vector at 0, hence the shift by one. An empty list writes
        // nothing, which gives the line without cells.
        for (int position = int(cases.size()); position >= 1; --position) {
            const CaseDeLigne& c = cases[size_t(position - 1)];
            // The object alignment CENTER and MIDDLE reappear in vide() and in the td strings of
            // the tests below. Colour -1 keeps a background attribute out of them.
            Con().Execute(QStringLiteral("INSERT INTO [Case] (numligne, NomCase, PositionCase, TypeObjetCase, "
                                         "NumObjetCase, LargeurCase, AlignCase, AlignObjCase, AlignVertCase, "
                                         "CouleurFondCase) VALUES (?, 'Objet', ?, ?, ?, ?, ?, 'CENTER', 'MIDDLE', -1)"),
                          {numligne, position, QString::fromUtf8(c.type), c.num, c.largeur, QString::fromUtf8(c.align)});
        }
    }

    void AjouterObjet(const QString& type, int32_t numero, const QString& nom)
    {
        // Table and column names come from the registry, so type must be a kind it describes.
        const DescriptionType* description = RegistreObjets::Description(type);
        Con().Execute(QStringLiteral("INSERT INTO [%1] (%2, %3) VALUES (?, ?)")
                          .arg(description->table, description->colonneNumero, description->colonneNom),
                      {numero, nom});
    }

    WebLigne Ouvrir(int32_t numligne)
    {
        WebLigne ligne;
        // The status is checked here so that a line that did not load is reported at once and not
        // only as a difference in the HTML.
        EXPECT_EQ(ligne.Ouvrir(numligne, &Con(), &vezuzide, false), -1);
        return ligne;
    }

    QString ExporterStatique(WebLigne& ligne) { return ligne.Exporter(parametres(true)); }
    QString ExporterDynamique(WebLigne& ligne) { return ligne.Exporter(parametres(false)); }
    ParametresExport parametres(bool statique) const
    {
        // Four different words, so that a mix-up of server, database, login and password would
        // show in the "M=serveur/base/login/mdp" that cells echo.
        ParametresExport p{QStringLiteral("serveur"), QStringLiteral("base"), QStringLiteral("login"),
                           QStringLiteral("mdp")};
        p.Statique = statique;
        p.numpage = NumPage;
        return p;
    }
};

// The line row around its cells, as the export writes it.
QString rangee(int32_t numligne, const QString& align, const QString& cellules, const QString& hauteur = QString())
{
    // The alignment and the cells go in together in the last call, so their own percent signs are
    // not searched for place markers. align and hauteur are whole attributes with their leading
    // space, or empty when the attribute is missing.
    return QStringLiteral("<tr%1><td width=\"100%\"><a name=\"%2\"></a><table border=\"0\" cellpadding=\"0\" "
                          "cellspacing=\"0\"%3 height=\"100%\" width=\"100%\"><tr>%4</tr></table></td></tr>")
        .arg(hauteur)
        .arg(numligne)
        .arg(align, cellules);
}

QString vide(int largeur)
{
    // The percent sign after the marker is literal: vide(60) gives width="60%".
    return QStringLiteral("<td align=\"CENTER\" valign=\"MIDDLE\" width=\"%1%\"></td>").arg(largeur);
}

QString espace(int largeur)
{
    // A spacer has a width only; the missing align and valign tell it from an empty cell in the
    // expected rows.
    return QStringLiteral("<td width=\"%1%\"></td>").arg(largeur);
}

// The width left over is divided among the justified cells. LEFT puts a cell's share after it,
// RIGHT before it, CENTER half on each side, and spacers that meet become one. With 40 and 20 both
// LEFT, 40 is left, so each cell is followed by 20. NOJUSTIFY cells take no share: with 30
// NOJUSTIFY and 30 LEFT, all 40 follow the second.
TEST_F(WebLigneHtmlTest, SpacerCellsShareTheWidthTheCellsLeave)
{
    const struct {
        const char* nom;
        std::vector<CaseDeLigne> cases;
        // The table takes an alignment when the line has a single cell, or when all its cells are
        // NOJUSTIFY. Two LEFT cells give none, and a line without cells gives an align with no
        // value.
        QString align;
        // Shares are rounded before they join, so a row need not add up to 100. Three centred
        // cells of 20 leave 40, so 13.33 each and 6.67 a side, rounded to 7: the inner spacers are
        // 14 and the row totals 102. With 37 and 38, two shares of 12.5 round to 12 and join as
        // 24, for a total of 99.
        QString cellules;
    } cas[] = {
        {"no cells", {}, QStringLiteral(" align="), QString()},
        {"60 left", {{60, "LEFT"}}, QStringLiteral(" align=LEFT"), vide(60) + espace(40)},
        {"60 centred", {{60, "CENTER"}}, QStringLiteral(" align=CENTER"), espace(20) + vide(60) + espace(20)},
        {"60 right", {{60, "RIGHT"}}, QStringLiteral(" align=RIGHT"), espace(40) + vide(60)},
        {"59 centred: 20.5 rounds to even", {{59, "CENTER"}}, QStringLiteral(" align=CENTER"),
         espace(20) + vide(59) + espace(20)},
        {"57 centred: 21.5 rounds to even", {{57, "CENTER"}}, QStringLiteral(" align=CENTER"),
         espace(22) + vide(57) + espace(22)},
        {"one full cell", {{100, "LEFT"}}, QStringLiteral(" align=LEFT"), vide(100)},
        {"40 and 20 left", {{40, "LEFT"}, {20, "LEFT"}}, QString(), vide(40) + espace(20) + vide(20) + espace(20)},
        {"37 left, 38 right: two shares of 12 join", {{37, "LEFT"}, {38, "RIGHT"}}, QString(),
         vide(37) + espace(24) + vide(38)},
        {"right, centre, left: the carry joins the next spacer",
         {{50, "RIGHT"}, {10, "CENTER"}, {10, "LEFT"}},
         QString(),
         espace(10) + vide(50) + espace(5) + vide(10) + espace(5) + vide(10) + espace(10)},
        {"three centred cells", {{20, "CENTER"}, {20, "CENTER"}, {20, "CENTER"}}, QString(),
         espace(7) + vide(20) + espace(14) + vide(20) + espace(14) + vide(20) + espace(7)},
        {"widths of 100", {{50, "LEFT"}, {50, "RIGHT"}}, QString(), vide(50) + vide(50)},
        {"widths above 100", {{60, "CENTER"}, {50, "CENTER"}}, QString(), vide(60) + vide(50)},
        {"no cell justified", {{30, "NOJUSTIFY"}, {30, "NOJUSTIFY"}}, QStringLiteral(" align=NOJUSTIFY"),
         vide(30) + vide(30)},
        {"one cell justified among two", {{30, "NOJUSTIFY"}, {30, "LEFT"}}, QString(),
         vide(30) + vide(30) + espace(40)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case adds another line to the same project. They do not disturb each other, since a
        // line is read by its number.
        const int32_t numligne = NouvelleLigne();
        AjouterCases(numligne, c.cases);
        WebLigne ligne = Ouvrir(numligne);
        const QString attendu = rangee(numligne, c.align, c.cellules);
        EXPECT_EQ(ExporterStatique(ligne), attendu);
        // The page view lays the cells out the same way.
        EXPECT_EQ(ligne.Previsu(), QString(attendu).replace(QStringLiteral("<td width=\"100%\"><a"),
                                                             QStringLiteral("<td  width=\"100%\"><a")));
    }
}

TEST_F(WebLigneHtmlTest, TheHeightOfTheLineRow)
{
    const struct {
        // -1 means no height set, while 0 is a real height and is written.
        int32_t hauteur;
        // Only % changes the output: it adds the sign, and turns -1 into a star. With 120 pixels
        // the bare number is written, and an empty unit behaves like pixels.
        const char* type;
        QString attribut;
    } cas[] = {
        {-1, "pixels", QString()},
        {-1, "%", QStringLiteral(" height=\"*\"")},
        {0, "%", QStringLiteral(" height=\"0%\"")},
        {80, "%", QStringLiteral(" height=\"80%\"")},
        {120, "pixels", QStringLiteral(" height=\"120\"")},
        {0, "", QStringLiteral(" height=\"0\"")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attribut.toStdString());
        const int32_t numligne = NouvelleLigne(QString::fromUtf8(c.type), c.hauteur);
        WebLigne ligne = Ouvrir(numligne);
        EXPECT_EQ(ExporterStatique(ligne), rangee(numligne, QStringLiteral(" align="), QString(), c.attribut));
    }
}

TEST_F(WebLigneHtmlTest, TheSpaceAndTitleRows)
{
    Con().Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle) "
                                 "VALUES (3, 'Titre de ligne', 'Arial', 12)"));
    const int32_t numligne = NouvelleLigne();
    // The line is opened once and the test then sets its members directly. The rows must follow
    // the object's current values, as nothing is written back to the database.
    WebLigne ligne = Ouvrir(numligne);
    const QString corps = rangee(numligne, QStringLiteral(" align="), QString());
    // The height is the value of SpacePrec, 10. The row comes before the others.
    const QString espaceAvant = QStringLiteral("<tr><td height=\"10\"><font size=\"0pt\">&nbsp;</font></td></tr>");

    ligne.SpacePrec = 10;
    EXPECT_EQ(ExporterStatique(ligne), espaceAvant + corps);

    // Back to 0, which removes the space row, so the cases below see the title row first.
    ligne.SpacePrec = 0;
    // Spaces in the title are expected as &nbsp;, so a title stays on one line.
    ligne.TitreLigne = QStringLiteral("Mon titre du jour");
    ligne.AlignTitre = QStringLiteral("CENTER");
    ligne.AlignTexteTitre = QStringLiteral("RIGHT");
    ligne.LargeurTitre = 80;
    ligne.CouleurFondTitreLigne = 255;
    const struct {
        int32_t style;
        // Red is in the low byte, so 255 is written as #FF0000.
        int32_t couleur;
        // The generated page names the style class after its label with underscores for spaces,
        // "Titre_de_ligne", and the page view after its number, "Style3". Style -1 writes no font
        // tag. The title table's cellpadding is 4 in the export and 0 in the view.
        QString export_;
        QString previsu;
    } cas[] = {
        {-1, 255,
         "<tr><td align=\"CENTER\" width=\"100%\"><table cellpadding=4 cellspacing=\"0\" border=\"0\" width=\"80%\">"
         "<tr><td align=\"RIGHT\" bgcolor=\"#FF0000\" width=\"100%\">Mon&nbsp;titre&nbsp;du&nbsp;jour</td></tr>"
         "</table></td></tr>",
         "<tr><td align=\"CENTER\" width=\"100%\"><table cellpadding=\"0\" cellspacing=\"0\" border=\"0\" "
         "width=\"80%\"><tr><td align=\"RIGHT\" bgcolor=\"#FF0000\" width=\"100%\">Mon&nbsp;titre&nbsp;du&nbsp;jour"
         "</td></tr></table></td></tr>"},
        {3, -1,
         "<tr><td align=\"CENTER\" width=\"100%\"><table cellpadding=4 cellspacing=\"0\" border=\"0\" width=\"80%\">"
         "<tr><td align=\"RIGHT\" bgcolor=\"#FFFF0000\" width=\"100%\"><font class=\"Titre_de_ligne\">"
         "Mon&nbsp;titre&nbsp;du&nbsp;jour</font></td></tr></table></td></tr>",
         "<tr><td align=\"CENTER\" width=\"100%\"><table cellpadding=\"0\" cellspacing=\"0\" border=\"0\" "
         "width=\"80%\"><tr><td align=\"RIGHT\" bgcolor=\"#FFFF0000\" width=\"100%\"><font class=\"Style3\">"
         "Mon&nbsp;titre&nbsp;du&nbsp;jour</font></td></tr></table></td></tr>"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.style);
        ligne.StyleTitre = c.style;
        ligne.CouleurFondTitreLigne = c.couleur;
        EXPECT_EQ(ExporterStatique(ligne), c.export_ + corps);
        // The replacement is applied to the line row alone: the title row's cells are the same in
        // both modes.
        EXPECT_EQ(ligne.Previsu(),
                  c.previsu + QString(corps).replace(QStringLiteral("<td width"), QStringLiteral("<td  width")));
    }
}

TEST_F(WebLigneHtmlTest, TheRecordMarkOnlyInTheDynamicMode)
{
    const int32_t numligne = NouvelleLigne();
    WebLigne ligne = Ouvrir(numligne);
    ligne.TitreLigne = QStringLiteral("T");
    // The width 50, the LEFT alignments and the white background are the defaults written by
    // NouvelleLigne().
    const QString titre = QStringLiteral("<tr><td align=\"LEFT\" width=\"100%\"><table cellpadding=4 cellspacing=\"0\" "
                                         "border=\"0\" width=\"50%\"><tr><td align=\"LEFT\" bgcolor=\"#FFFFFF\" "
                                         "width=\"100%\">T</td></tr></table></td></tr>");
    const QString corps = rangee(numligne, QStringLiteral(" align="), QString());
    // The number is the NumTable of the data table tied to the line. The mark stands between the
    // title row and the line row.
    const QString marque = QStringLiteral("\r\n<?php $NumEnreg=7; ?>\r\n");

    const struct {
        const char* nom;
        // An empty QVariant is stored as null. The row must carry this line's number and a usable
        // NumTable: null, -1, another line, or a row tied only to the page give no mark.
        QVariantList produits; // NumTable, NumPage, NumLigne
        QString dynamique;
    } cas[] = {
        {"the line shows table 7", {7, QVariant(), numligne}, marque},
        {"NumTable -1", {-1, QVariant(), numligne}, QString()},
        {"NumTable empty", {QVariant(), QVariant(), numligne}, QString()},
        {"another line's table", {7, QVariant(), numligne + 1}, QString()},
        {"the page's table only", {7, NumPage, QVariant()}, QString()},
        {"no data table", {}, QString()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // One row at most is left in Produits for each case, so a mark cannot come from the case
        // before.
        Con().Execute(QStringLiteral("DELETE FROM Produits"));
        if (!c.produits.isEmpty())
            Con().Execute(QStringLiteral("INSERT INTO Produits (NumTable, NomTable, NumPage, NumLigne) "
                                         "VALUES (?, 'Table', ?, ?)"),
                          c.produits);
        EXPECT_EQ(ExporterDynamique(ligne), titre + c.dynamique + corps);
        EXPECT_EQ(ExporterStatique(ligne), titre + corps);
        // The page view is not run as PHP, so the mark has no place there, whichever table the
        // line shows.
        EXPECT_FALSE(ligne.Previsu().contains(QStringLiteral("NumEnreg")));
    }
}

TEST_F(WebLigneHtmlTest, CellsGetTheModeTheServerAndThePage)
{
    for (const char* type : {"Image", "Tableau", "Recherche", "Compteur", "ConfigObjet"})
        AjouterObjet(QString::fromUtf8(type), 1, QStringLiteral("Objet_1"));
    const int32_t numligne = NouvelleLigne();
    // Five cells of 20 fill the row and none is justified, so no spacer comes between the cells
    // and their texts can be compared directly.
    AjouterCases(numligne, {{20, "NOJUSTIFY", "Image", 1},
                            {20, "NOJUSTIFY", "Tableau", 1},
                            {20, "NOJUSTIFY", "Recherche", 1},
                            {20, "NOJUSTIFY", "Compteur", 1},
                            {20, "NOJUSTIFY", "ConfigObjet", 1}});
    WebLigne ligne = Ouvrir(numligne);

    const QString l = QString::number(numligne);
    const QString td = QStringLiteral("<td align=\"CENTER\" valign=\"MIDDLE\" width=\"20%\">");
    const QString fin = QStringLiteral("</td>");
    // The search box, the counter and the data-table object need the dynamic site's server.
    EXPECT_EQ(ExporterStatique(ligne),
              rangee(numligne, QStringLiteral(" align=NOJUSTIFY"),
                     td + "[Image 1 S=1 L=" + l + " P=-1 N=-1 M=///]" + fin + td + "[Tableau 1 S=1 L=" + l +
                         " P=5 N=-1 M=serveur/base/login/mdp]" + fin + td + fin + td + fin + td + fin));
    // The test kinds echo what they were given. S is 1 in static mode and 0 in dynamic mode, L the
    // line, P the page, M the server data; -1 and "///" mean that nothing was passed. So the image
    // gets the line, the search box the page, the counter the server, and the table all three.
    EXPECT_EQ(ExporterDynamique(ligne),
              rangee(numligne, QStringLiteral(" align=NOJUSTIFY"),
                     td + "[Image 1 S=0 L=" + l + " P=-1 N=-1 M=///]" + fin + td + "[Tableau 1 S=0 L=" + l +
                         " P=5 N=-1 M=serveur/base/login/mdp]" + fin + td + "[Recherche 1 S=0 L=-1 P=5 N=-1 M=///]" +
                         fin + td + "[Compteur 1 S=0 L=-1 P=-1 N=-1 M=serveur/base/login/mdp]" + fin + td +
                         "[ConfigObjet 1 S=0 L=-1 P=-1 N=-1 M=///]" + fin));
}

TEST_F(WebLigneHtmlTest, ThePreviewDimsEveryLineButTheOneSingledOut)
{
    AjouterObjet(QStringLiteral("Texte"), 4, QStringLiteral("Accueil"));
    ecrireFichier(projet.Fichier(QStringLiteral("4.html")), QStringLiteral("Bonjour"));
    const int32_t numligne = NouvelleLigne();
    AjouterCases(numligne, {{100, "CENTER", "Texte", 4}});
    WebLigne ligne = Ouvrir(numligne);

    // The first argument of Previsu(), 9 below, must reach the cell's object, where it shows as
    // N=9.
    const QString cellule = QStringLiteral("<td align=\"CENTER\" valign=\"MIDDLE\" width=\"100%\"><p>Bonjour</p>"
                                           "{Texte 4 L=%1 N=9 T=-1}</td>")
                                .arg(numligne);
    const QString suite = QStringLiteral(" width=\"100%\"><a name=\"%1\"></a><table border=\"0\" cellpadding=\"0\" "
                                         "cellspacing=\"0\" align=CENTER height=\"100%\" width=\"100%\"><tr>")
                              .arg(numligne) +
                          cellule + QStringLiteral("</tr></table></td></tr>");
    const struct {
        // The line singled out. 0 and -2 match no line and dim nothing; the line's own number
        // leaves it in full, and another line's number dims it.
        int32_t numli;
        QString td;
    } cas[] = {
        {0, QStringLiteral("<tr><td ")},
        {-2, QStringLiteral("<tr><td ")},
        {numligne, QStringLiteral("<tr><td ")},
        {numligne + 1, QStringLiteral("<tr><td style=\"opacity:0.3;\"")},
    };
    // The same open line serves all cases, so dimming must depend on the argument alone and leave
    // nothing behind in the object.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.numli);
        EXPECT_EQ(ligne.Previsu(9, c.numli), c.td + suite);
    }
}

TEST_F(WebLigneHtmlTest, TheBrowserDimsTheOtherLines)
{
    const int32_t premiere = NouvelleLigne();
    const int32_t seconde = NouvelleLigne();
    WebLigne a = Ouvrir(premiere);
    WebLigne b = Ouvrir(seconde);
    // Previsu() returns bare table rows, which a browser drops outside a table, so the test
    // supplies one. The second line is singled out in both calls.
    const QString html = QStringLiteral("<html><body><table>") + a.Previsu(-1, seconde) + b.Previsu(-1, seconde) +
                         QStringLiteral("</table></body></html>");
    // The script reads the opacity of the anchor's parent because the style is set on the cell and
    // opacity is not inherited: the anchor itself would report 1. The anchors come in document
    // order, so the first line is reported first.
    const QString script = QStringLiteral(
        "Array.from(document.querySelectorAll('a[name]')).map(function (a) {"
        "  return a.name + '=' + getComputedStyle(a.parentElement).opacity; }).join('|')");
    EXPECT_EQ(DansLeNavigateur(html, script), QStringLiteral("%1=0.3|%2=1").arg(premiere).arg(seconde));
}

TEST_F(WebLigneHtmlTest, OnLoadGathersTheLoadStatementsOfTheCells)
{
    AjouterObjet(QStringLiteral("News"), 7, QStringLiteral("Actualités"));
    AjouterObjet(QStringLiteral("Tableau avancé"), 4, QStringLiteral("Grille"));
    AjouterObjet(QStringLiteral("Image"), 2, QStringLiteral("Photo"));
    const int32_t numligne = NouvelleLigne();
    WebLigne ligne = Ouvrir(numligne);
    // Called before the cells exist; the same object must find them in the second call, so the
    // cells are read at the time of the call.
    EXPECT_EQ(ligne.OnLoad(), QString());

    AjouterCases(numligne, {{30, "LEFT", "Image", 2}, {30, "LEFT", "News", 7}, {30, "LEFT", "Tableau avancé", 4}});
    const QString onload = ligne.OnLoad();
    // The order of the two statements is left open. The total length and the two checks after it
    // together prove that each appears once and that the image adds nothing.
    EXPECT_EQ(onload.size(), QStringLiteral("objscroll7_start();objscroll4_start();").size());
    EXPECT_TRUE(onload.contains(QStringLiteral("objscroll7_start();")));
    EXPECT_TRUE(onload.contains(QStringLiteral("objscroll4_start();")));
}

TEST_F(WebLigneHtmlTest, ExportLigneAndNbObjetcontenu)
{
    const int32_t numligne = NouvelleLigne();
    WebLigne ligne = Ouvrir(numligne);
    ligne.nomligne = QStringLiteral("Accueil 2");
    // The row in the database has position 1, so the 2 in the expected text shows that the
    // object's own values are written.
    ligne.PositionLigne = 2;
    ligne.AlignTexteTitre = QStringLiteral("CENTER");
    // The fields are separated by tabs, with one more at the end. An empty title still takes its
    // place, so the text starts with a tab.
    EXPECT_EQ(ligne.ExportLigne(), QStringLiteral("\t16777215\tAccueil 2\t2\t0\t5\tLEFT\t50\tCENTER\t"));
    ligne.TitreLigne = QStringLiteral("Nos produits");
    ligne.CouleurFondTitreLigne = -1;
    EXPECT_EQ(ligne.ExportLigne(), QStringLiteral("Nos produits\t-1\tAccueil 2\t2\t0\t5\tLEFT\t50\tCENTER\t"));

    EXPECT_EQ(ligne.NbObjetcontenu(), 0);
    AjouterCases(numligne, {{30, "LEFT"}, {30, "LEFT"}, {30, "LEFT"}});
    // A cell of another line, which must not be counted: the result is 3, not 4.
    AjouterCases(numligne + 1, {{30, "LEFT"}});
    EXPECT_EQ(ligne.NbObjetcontenu(), 3);
}

TEST_F(WebLigneHtmlTest, AnEmptyAlignmentOrWidthStopsTheLine)
{
    for (const char* colonne : {"AlignCase", "LargeurCase"}) {
        SCOPED_TRACE(colonne);
        const int32_t numligne = NouvelleLigne();
        AjouterCases(numligne, {{30, "LEFT"}, {30, "LEFT"}});
        // Only the second cell is damaged, so the first one is read normally before the error.
        Con().Execute(QStringLiteral("UPDATE [Case] SET %1 = NULL WHERE numligne = ? AND PositionCase = 2")
                          .arg(QString::fromUtf8(colonne)),
                      {numligne});
        // Opening still succeeds with the null in place; the error comes when the cells are laid
        // out.
        WebLigne ligne = Ouvrir(numligne);
        // EXPECT_THROW checks the type only; the try block is needed to look at the error number
        // as well. Without the failure line after the call, an export that raised nothing would
        // pass.
        try {
            ExporterStatique(ligne);
            ADD_FAILURE() << "no error";
        } catch (const Erreur& erreur) {
            EXPECT_EQ(erreur.Number(), Erreur::UtilisationNull);
        }
        EXPECT_THROW(ligne.Previsu(), Erreur);
    }
}

} // namespace
