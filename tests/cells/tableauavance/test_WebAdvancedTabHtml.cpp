// The advanced table's preview and export: a 2 x 2 table with a joined row and an image, piece by
// piece, sizes rounded half to even, what each kind of object receives in every mode, sub-tables,
// the size figure and the export flags of the contained objects.
#include "tests/cells/tableauavance/ProjetTableauAvance.h"

#include "cells/Tessera.h"

#include <QRegularExpression>

namespace {

// The layout text gives the column count, the row count, the widths and the heights, then the
// cells row by row. The first cell ends in its span, one row by two columns, and the place it
// covers has no entry, so three entries fill the 2 x 2 grid. The colour ####### puts no bgcolor on
// a cell, whereas #C6C6C6 does.
const QStringList ExempleHtml{"2",
                              "2",
                              "<colonnes>50;50;",
                              "<lignes>50;50;",
                              "rien,middle,center,#######;1;2;",
                              "<type>Image<num>12,top,left,#######",
                              "rien,middle,center,#C6C6C6"};

// The content of each cell, in order.
QStringList contenusCellules(const QString& html)
{
    QStringList contenus;
    // The match is not greedy, so a content ends at the first closing cell tag. A cell that holds
    // a sub-table is therefore cut after that sub-table's first cell, and the expected lists must
    // allow for it.
    static const QRegularExpression cellule(QStringLiteral("<td [^>]*>(.*?)</td>"));
    for (const QRegularExpressionMatch& m : cellule.globalMatch(html))
        contenus << m.captured(1);
    return contenus;
}

// The tests store rows and layout files and open a table from them, or fill a grid in memory, then
// compare the HTML that comes out. The test objects print what they were given, S, L, P, N and M
// in an export and L, N and T in a preview, so a wrong argument shows up as a wrong string.
class WebAdvancedTabHtml : public ProjetTableauAvance
{
protected:
    // Each value can be recognised in the output: the line comes back as L=6, the page as P=9 and
    // the four connection strings as M=srv/base/login/pw. An object that prints -1 or M=/// was
    // not handed the value.
    ParametresExport parametres(bool statique)
    {
        ParametresExport p{QStringLiteral("srv"), QStringLiteral("base"), QStringLiteral("login"), QStringLiteral("pw")};
        p.Statique = statique;
        p.numligne = 6;
        p.numpage = 9;
        return p;
    }
};

} // namespace

TEST_F(WebAdvancedTabHtml, ATwoByTwoTableWithAJoinedRowInPreviewAndExport)
{
    objet(QStringLiteral("Image"), 12);
    tableau(3, ExempleHtml);
    // There is no WHERE, so every stored table changes, which here is table 3 alone. The update
    // has to come before the opening, since the export shows what was stored at that moment.
    con().Execute(QStringLiteral("UPDATE AdvancedTab SET Border = 1, cellspacing = 2, cellpadding = 3, bgcolor = '#FFFFFF'"));
    WebAdvancedTab t = ouvrir(3);

    const QString previsu = t.Previsu();
    // The preview puts the height on the row and writes a space before the percent sign. The
    // covered cell produces no tag of its own, so row 1 has a single cell with colspan=2.
    EXPECT_EQ(previsu,
              "<table width=\"100%\" height=\"100%\" border=1 cellspacing=2 cellpadding=3 bgcolor=\"#FFFFFF\" "
              "bordercolor=#C6C6C6>"
              "<tr border-width:2; height=\"50 %\">"
              "<td width=\"50%\" valign=\"middle\" align=\"center\"  rowspan=1 colspan=2>&nbsp;</td></tr>"
              "<tr border-width:2; height=\"50 %\">"
              "<td width=\"50%\" valign=\"top\" align=\"left\" >{Image 12 L=-1 N=-1 T=-1}</td>"
              "<td width=\"50%\" valign=\"middle\" align=\"center\"  bgcolor=\"#C6C6C6\">&nbsp;</td></tr></table>");
    // The export differs from the preview in form as well as in data: the height sits on each
    // cell, bordercolor comes before bgcolor, and the image is asked for its export text with S=1.
    EXPECT_EQ(t.Exporter(parametres(true)),
              "<table width=\"100%\" height=\"100%\" border=1 cellspacing=2 cellpadding=3 bordercolor=#C6C6C6 "
              "bgcolor=\"#FFFFFF\">"
              "<tr><td height=\"50%\" width=\"50%\" valign=\"middle\" align=\"center\"  rowspan=1 colspan=2>&nbsp;</td></tr>"
              "<tr><td height=\"50%\" width=\"50%\" valign=\"top\" align=\"left\" >[Image 12 S=1 L=-1 P=-1 N=-1 M=///]</td>"
              "<td height=\"50%\" width=\"50%\" valign=\"middle\" align=\"center\"  bgcolor=\"#C6C6C6\">&nbsp;</td></tr>"
              "</table>");
    // The preview's length and the image's own figure (40 + its number for the test objects).
    EXPECT_EQ(t.TailleObjet(), previsu.size() + 52);

    // Export shows what was stored at opening, preview what is in memory.
    t.SetMatrices(2, 2, QStringLiteral("rien,bottom,right,#######"));
    // The edit changes the text of one cell, not the grid: four places less the covered one still
    // make three cells.
    EXPECT_EQ(contenusCellules(t.Previsu()).size(), 3);
    // No entry of the stored layout uses bottom, so finding it can only come from the cell just
    // changed.
    EXPECT_TRUE(t.Previsu().contains(QStringLiteral("valign=\"bottom\"")));
    EXPECT_FALSE(t.Exporter(parametres(true)).contains(QStringLiteral("valign=\"bottom\"")));
}

TEST_F(WebAdvancedTabHtml, SizesAreWholeNumbersHalvesToEven)
{
    WebAdvancedTab t;
    t.InitMatrice(1, 6);
    // Halves go to the even neighbour: 12.5 gives 12 but 37.5 gives 38, and 2.5 gives 2 but 3.5
    // gives 4. The two thirds values check ordinary rounding, down to 33 and up to 67.
    const QList<double> tailles{12.5, 37.5, 2.5, 33.3333, 66.6667, 3.5};
    fixerColonnes(t, tailles);
    t.SetTailleLignes(1, 0.5);
    const QString html = t.Previsu();
    QStringList largeurs;
    // This relies on the width being the first attribute of a preview cell. Export cells start
    // with the height and would give no match.
    static const QRegularExpression largeur(QStringLiteral("<td width=\"([0-9]+)%"));
    for (const QRegularExpressionMatch& m : largeur.globalMatch(html))
        largeurs << m.captured(1);
    EXPECT_EQ(largeurs, (QStringList{"12", "38", "2", "33", "67", "4"}));
    // The row height of 0.5 lies halfway between 0 and 1 and goes to the even 0.
    EXPECT_TRUE(html.contains(QStringLiteral("height=\"0 %\"")));
}

TEST_F(WebAdvancedTabHtml, ASpanThatReadsZeroStillMovesOn)
{
    objet(QStringLiteral("Image"), 9);
    WebAdvancedTab t;
    // The grid is filled in memory and never opened from storage, so the connection has to be set
    // by hand for image 9 to be found.
    t.ConnexionAdvancedTab = &con();
    // The first cell is an anchor whose column span reads 0. Moving on by that number would keep
    // the walk on column 1 for good, so it has to count as at least one column.
    remplirGrille(t, {"rien,middle,center,#######;1;0; | <type>Image<num>9,middle,center,#######"});
    EXPECT_EQ(contenusCellules(t.Previsu()), (QStringList{"&nbsp;", "{Image 9 L=-1 N=-1 T=-1}"}));
    // Flagging has to get past the zero span too: the image stands in the cell after it.
    t.ExportFile(QStringLiteral("True"));
    EXPECT_EQ(lignes("SELECT MustBeExported FROM Image WHERE numimage = 9"), QStringList{"True"});
}

TEST_F(WebAdvancedTabHtml, EveryKindReceivesWhatItTakesAndServerKindsOnlyInDynamicMode)
{
    // The eleven kinds, a kind outside them, and a kind whose class is not registered.
    const QStringList types{"Image", "Texte", "Tableau", "Recherche", "Compteur", "Flash",
                            "Email", "ObjetLibre", "News", "PlanSite", "Diaporama"};
    // Six columns by two rows make twelve places: the eleven kinds in the order of the list, then
    // the kind outside them.
    QStringList fichierTableau{"6", "2", "<colonnes>20;20;20;20;10;10;", "<lignes>50;50;"};
    for (const QString& type : types) {
        // Texte gets its row and its 2.html further down instead, because its output includes the
        // content of that file.
        if (type != QLatin1String("Texte"))
            objet(type, 2);
        fichierTableau << QStringLiteral("<type>%1<num>2,middle,center,#######").arg(type);
    }
    con().Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte) VALUES (2, 'Accueil')"));
    ecrireFichier(projet.Fichier(QStringLiteral("2.html")), QStringLiteral("Corps"));
    fichierTableau << QStringLiteral("<type>Plan de site<num>2,middle,center,#######");
    tableau(1, fichierTableau);
    // This connection is never opened; the journal only notes whether an object received one. It
    // is declared before the table, and so destroyed after it, because the table still hands it on
    // during the exports.
    Connexion web;
    WebAdvancedTab t;
    t.Ouvrir(1, &con(), &web);

    const QString mysql = QStringLiteral("M=srv/base/login/pw");
    const QStringList dynamique{
        "[Image 2 S=0 L=-1 P=-1 N=-1 M=///]",
        "<p>Corps</p>[Texte 2 S=0 L=6 P=-1 N=-1 " + mysql + "]",
        "[Tableau 2 S=0 L=6 P=0 N=-1 " + mysql + "]",
        "[Recherche 2 S=0 L=-1 P=9 N=-1 M=///]",
        "[Compteur 2 S=0 L=-1 P=-1 N=-1 " + mysql + "]",
        "[Flash 2 S=0 L=-1 P=-1 N=-1 M=///]",
        "[Email 2 S=0 L=-1 P=-1 N=-1 M=///]",
        "[ObjetLibre 2 S=0 L=-1 P=-1 N=-1 M=///]",
        "[News 2 S=0 L=-1 P=-1 N=-1 M=///]",
        "[PlanSite 2 S=0 L=-1 P=-1 N=-1 M=///]",
        "[Diaporama 2 S=0 L=-1 P=-1 N=-1 M=///]",
        ""};
    // Emptied so that the entries checked below come from this export and not from an earlier
    // opening.
    ObjetDeTest::Journal().clear();
    EXPECT_EQ(contenusCellules(t.Exporter(parametres(false))), dynamique);
    // The VezuzIde connection goes to the simple table and the counter.
    EXPECT_TRUE(ObjetDeTest::Journal().contains(QStringLiteral("Ouvrir Compteur 2 web=oui dossier=")));
    EXPECT_TRUE(ObjetDeTest::Journal().contains(QStringLiteral("Ouvrir Tableau 2 web=oui dossier=")));
    EXPECT_TRUE(ObjetDeTest::Journal().contains(QStringLiteral("Ouvrir Image 2 web=non dossier=")));

    // Static pages get no search box and no counter (whose script would show the MySQL login).
    const QStringList statique{
        "[Image 2 S=1 L=-1 P=-1 N=-1 M=///]",
        "<p>Corps</p>[Texte 2 S=1 L=6 P=-1 N=-1 " + mysql + "]",
        "[Tableau 2 S=1 L=6 P=0 N=-1 " + mysql + "]",
        "",
        "",
        "[Flash 2 S=1 L=-1 P=-1 N=-1 M=///]",
        "[Email 2 S=0 L=-1 P=-1 N=-1 M=///]",
        "[ObjetLibre 2 S=0 L=-1 P=-1 N=-1 M=///]",
        "[News 2 S=1 L=-1 P=-1 N=-1 M=///]",
        "[PlanSite 2 S=1 L=-1 P=-1 N=-1 M=///]",
        "[Diaporama 2 S=0 L=-1 P=-1 N=-1 M=///]",
        ""};
    // The dynamic export has just logged the counter's opening. Without this the check that a
    // static export does not open it would fail.
    ObjetDeTest::Journal().clear();
    const QString html = t.Exporter(parametres(true));
    // The cells of the search box and the counter stay in place but empty, so the positions of the
    // others do not shift. Email, ObjetLibre and Diaporama print S=0 here as well.
    EXPECT_EQ(contenusCellules(html), statique);
    EXPECT_FALSE(ObjetDeTest::Journal().contains(QStringLiteral("Ouvrir Compteur 2 web=oui dossier=")));

    // Preview: every kind with -1 for line and product; the sizes of all but the search box and
    // the counter add up.
    QStringList previsu;
    for (const QString& type : types)
        previsu << (type == QLatin1String("Texte") ? QStringLiteral("<p>Corps</p>{Texte 2 L=-1 N=-1 T=-1}")
                                                   : QStringLiteral("{%1 2 L=-1 N=-1 T=-1}").arg(type));
    previsu << QString();
    const QString htmlPrevisu = t.Previsu();
    EXPECT_EQ(contenusCellules(htmlPrevisu), previsu);
    // Ten of the eleven kinds are test objects; without the search box and the counter eight are
    // left, each counting 40 + 2 = 42, which makes 336. The text adds the remaining 5.
    EXPECT_EQ(t.TailleObjet(), htmlPrevisu.size() + 8 * 42 + 5);

    // A kind not registered yet: an empty cell, nothing opened.
    EnregistrementTemporaire sansClasse(QStringLiteral("Flash"), RegistreObjets::Fabrique());
    // Index 5 is the sixth kind of the list, Flash, whose registered maker is now an empty one.
    EXPECT_EQ(contenusCellules(t.Exporter(parametres(false))).value(5), QString());
    EXPECT_EQ(contenusCellules(t.Previsu()).value(5), QString());
}

TEST_F(WebAdvancedTabHtml, SubTablesPreviewFromMemoryAndExportFromStorage)
{
    objet(QStringLiteral("Image"), 4);
    tableau(1, {"3", "1", "<colonnes>40;40;20;", "<lignes>100;", "<tableau>2,middle,center,#######",
                "<tableau>7,middle,center,#######", "<tableau>1,middle,center,#######"});
    tableau(2, {"1", "1", "<colonnes>100;", "<lignes>100;", "<type>Image<num>4,top,left,#######"});
    WebAdvancedTab t = ouvrir(1);
    // Table 1 is this one and is not opened again; table 7, without row or file, keeps number 0.
    ASSERT_EQ(t.colsoustab.size(), 2);
    EXPECT_EQ(t.colsoustab[1]->num, 0);
    // Changes only the copy of table 2 held in memory; its layout file still names image 4. The
    // preview and the export below differ for that reason.
    t.colsoustab[0]->SetMatrices(1, 1, QStringLiteral("rien,top,left,#######"));

    const QString vide = QStringLiteral("<table width=\"100%\" height=\"100%\" border=0 cellspacing=0 cellpadding=0 "
                                        "bordercolor=></table>");
    // Three cells come out although only two sub-tables were opened, since the cell naming table 1
    // shows an empty table. The first content stops inside sub-table 2, at the end of its only
    // cell, while the empty tables have no cells and are captured whole.
    EXPECT_EQ(contenusCellules(t.Previsu()),
              (QStringList{"<table width=\"100%\" height=\"100%\" border=0 cellspacing=0 cellpadding=0 "
                           "bordercolor=#C6C6C6><tr border-width:0; height=\"100 %\">"
                           "<td width=\"100%\" valign=\"top\" align=\"left\" >&nbsp;",
                           vide, vide}));
    // The trailing underscore is needed because export is a C++ keyword.
    const QString export_ = t.Exporter(parametres(false));
    EXPECT_TRUE(export_.contains(QStringLiteral("[Image 4 S=0 L=-1 P=-1 N=-1 M=///]"))) << "opened again from storage";
    // Table 7 is opened but has no layout text; table 1 is not opened inside itself.
    EXPECT_EQ(export_.count(QStringLiteral("<table")), 2);

    // No layout file: no export, and a preview with no rows.
    WebAdvancedTab sansFichier;
    sansFichier.Ouvrir(7, &con(), 0, 0);
    EXPECT_EQ(sansFichier.Exporter(parametres(false)), QString());
    // With no row read, the border colour stays empty too, where an opened table shows #C6C6C6.
    EXPECT_TRUE(sansFichier.Previsu().endsWith(QStringLiteral("bordercolor=></table>")));
}

TEST_F(WebAdvancedTabHtml, ExportFileFlagsEveryObjectOfEveryDepth)
{
    for (const char* type : {"Image", "Flash", "News"})
        objet(QString::fromLatin1(type), 3);
    // The three objects sit in a merged cell, in a plain cell and, through table 2, one level
    // down, so a walk that missed one of these cases would leave a flag unset.
    tableau(1, {"2", "2", "<colonnes>50;50;", "<lignes>50;50;", "<type>Image<num>3,middle,center,#######;1;2;",
                "<tableau>2,middle,center,#######", "<type>Flash<num>3,middle,center,#######"});
    tableau(2, {"1", "1", "<colonnes>100;", "<lignes>100;", "<type>News<num>3,middle,center,#######"});
    // UNION ALL keeps equal rows. A plain UNION would fold three True values into one and hide how
    // many objects were flagged.
    const auto drapeaux = [&] {
        return lignes("SELECT MustBeExported FROM Image UNION ALL SELECT MustBeExported FROM Flash "
                      "UNION ALL SELECT MustBeExported FROM News");
    };
    WebAdvancedTab t = ouvrir(1);
    t.ExportFile(QStringLiteral("True"));
    EXPECT_EQ(drapeaux(), (QStringList{"True", "True", "True"}));
    EXPECT_EQ(lignes("SELECT MustBeExported FROM AdvancedTab WHERE num = 1"), QStringList{"Null"}) << "not its own";
    // The same walk with the opposite value: the flags set just before must all be turned back,
    // the one in the sub-table included.
    t.MarquerFichiersExport(false);
    EXPECT_EQ(drapeaux(), (QStringList{"False", "False", "False"}));
}

TEST_F(WebAdvancedTabHtml, TheCellOfAPageLineExportsItWithItsLine)
{
    con().Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte) VALUES (2, 'Accueil')"));
    tableau(1, {"1", "1", "<colonnes>100;", "<lignes>100;", "<type>Texte<num>2,middle,center,#######"});
    Tessera cellule;
    cellule.ConnexionCase = &con();
    cellule.TypeObjetCase = WebAdvancedTab::Type;
    cellule.NumObjetCase = 1;
    // The cell's own line has to win over the 6 in the parameters: the text below prints L=4.
    cellule.numligne = 4;
    cellule.CouleurFondCase = -1;
    // The text has no 2.html here, hence its empty paragraph. The last closing tag belongs to the
    // page cell itself, around the whole table.
    EXPECT_TRUE(cellule.Exporter(parametres(true)).contains(
        QStringLiteral("<p></p>[Texte 2 S=1 L=4 P=-1 N=-1 M=srv/base/login/pw]</td></tr></table></td>")));
    EXPECT_GT(cellule.TailleObjet(), 0);
}
