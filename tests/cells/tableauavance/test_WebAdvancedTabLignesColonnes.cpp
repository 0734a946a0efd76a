// Inserting and deleting rows and columns of an advanced table: the cells of merged blocks, the
// markers of covered cells and the sizes.
#include "tests/cells/tableauavance/TableauEnMemoire.h"

#include <gtest/gtest.h>

namespace {

// The entry of a plain empty cell, which is also what inserted rows and columns are filled with.
// The expected grids below use it both for cells that were there before and for new ones.
const QString V = QStringLiteral("rien,middle,center,#######");

// One insertion or deletion with the grid before and after it. Each string is a grid row with its
// cells parted by a bar; a join entry marks a covered cell and gives the row and column of its
// anchor, counted from 1.
struct CasLignesColonnes {
    const char* nom;
    QStringList avant;
    QList<double> largeurs;
    QList<double> hauteurs;
    // The two corners of the selection, row before column. An insertion is placed beside it, and a
    // deletion removes the rows or columns it spans.
    int l1, c1, l2, c2;
    // The word ligne or colonne, which decides whether rows or columns change.
    const char* quoi;
    int nb;          // AjoutLC's count; 0 for SuppLC
    // For columns droite or gauche, for rows bas or haut; left empty for a deletion, which needs
    // no side.
    const char* ou;
    QStringList apres;
    QList<double> largeursApres;
    QList<double> hauteursApres;
};

// Fills a table in memory, selects, runs one operation and compares cells and sizes. The grid
// comes first because sizes cannot be set before there is one. The sizes are compared as exact
// doubles, so an expected value has to be written with the same arithmetic that produces it.
void verifierCas(const CasLignesColonnes& c)
{
    // Adds the case's name to a failure message, as all cases share the same checks.
    SCOPED_TRACE(c.nom);
    WebAdvancedTab t;
    remplirGrille(t, c.avant);
    fixerColonnes(t, c.largeurs);
    fixerLignes(t, c.hauteurs);
    selectionner(t, c.l1, c.c1, c.l2, c.c2);
    if (c.nb > 0)
        EXPECT_TRUE(t.AjoutLC(QString::fromUtf8(c.quoi), c.nb, QString::fromUtf8(c.ou)));
    else
        t.SuppLC(QString::fromUtf8(c.quoi));
    EXPECT_EQ(lireGrille(t), c.apres);
    EXPECT_EQ(taillesColonnes(t), c.largeursApres);
    EXPECT_EQ(taillesLignes(t), c.hauteursApres);
}

} // namespace

TEST(WebAdvancedTabLignesColonnes, AjoutLC)
{
    const QString A = QStringLiteral("<type>Texte<num>1,top,left,#######");
    // A new row or column is 5 wide, taken from the first size large enough, not from the
    // neighbour. With heights 30, 30, 40 and a row added below row 2, row 1 gives the 5: 25, 30,
    // 5, 40. With widths 4, 4, 92 the first two are passed over and the third drops to 87. Two
    // columns take 5 twice, 20 becoming 10. The total stays 100. A block grows only when the
    // insertion point lies inside it, and markers are rewritten when their anchor moves.
    const CasLignesColonnes cas[] = {
        {"a column added right of column 1, inside a two-column block: the block grows",
         {A + ";1;2; | <join>1;1 | X", V + " | " + V + " | " + V}, {20, 30, 50}, {50, 50},
         2, 1, 2, 1, "colonne", 1, "droite",
         {A + ";1;3; | <join>1;1 | <join>1;1 | X", V + " | " + V + " | " + V + " | " + V},
         {15, 5, 30, 50}, {50, 50}},
        {"two columns inside a block three rows high grow its span by 2",
         {A + ";3;2; | <join>1;1", "<join>1;1 | <join>1;1", "<join>1;1 | <join>1;1"}, {50, 50}, {30, 30, 40},
         1, 1, 1, 1, "colonne", 2, "droite",
         {A + ";3;4; | <join>1;1 | <join>1;1 | <join>1;1", "<join>1;1 | <join>1;1 | <join>1;1 | <join>1;1",
          "<join>1;1 | <join>1;1 | <join>1;1 | <join>1;1"},
         {40, 5, 5, 50}, {30, 30, 40}},
        {"left of column 1: default cells, anchors beyond renumbered",
         {A + ";2;1; | X", "<join>1;1 | Y"}, {20, 80}, {50, 50},
         1, 1, 1, 1, "colonne", 1, "gauche",
         {V + " | " + A + ";2;1; | X", V + " | <join>1;2 | Y"}, {5, 15, 80}, {50, 50}},
        {"widths 20, 30, 50 and two columns after column 1",
         {V + " | " + V + " | " + V}, {20, 30, 50}, {100},
         1, 1, 1, 1, "colonne", 2, "droite",
         {V + " | " + V + " | " + V + " | " + V + " | " + V}, {10, 5, 5, 30, 50}, {100}},
        {"widths 4, 4, 92 and one column after the third",
         {V + " | " + V + " | " + V}, {4, 4, 92}, {100},
         1, 3, 1, 3, "colonne", 1, "droite",
         {V + " | " + V + " | " + V + " | " + V}, {4, 4, 87, 5}, {100}},
        {"rows below a block ending at the point: span unchanged",
         {A + ";2;1; | X", "<join>1;1 | Y", "Z | W"}, {50, 50}, {30, 30, 40},
         2, 2, 2, 2, "ligne", 1, "bas",
         {A + ";2;1; | X", "<join>1;1 | Y", V + " | " + V, "Z | W"}, {50, 50}, {25, 30, 5, 40}},
        {"a row above: markers below the point follow their anchor",
         {"P | " + A + ";2;1;", "Q | <join>1;2"}, {50, 50}, {50, 50},
         1, 1, 1, 1, "ligne", 1, "haut",
         {V + " | " + V, "P | " + A + ";2;1;", "Q | <join>2;2"}, {50, 50}, {5, 45, 50}},
    };
    for (const CasLignesColonnes& c : cas)
        verifierCas(c);
}

TEST(WebAdvancedTabLignesColonnes, AjoutLCNeverPassesTenRowsOrColumns)
{
    WebAdvancedTab t;
    // Two rows by eight columns leave room for 10 - 2 = 8 rows and 10 - 8 = 2 columns.
    t.InitMatrice(2, 8);
    selectionner(t, 1, 1, 1, 1);
    EXPECT_EQ(t.MaximumAjout(QStringLiteral("colonne")), 2);
    EXPECT_EQ(t.MaximumAjout(QStringLiteral("ligne")), 8);
    const QStringList avant = lireGrille(t);
    // 8 + 3 = 11 would pass the limit. The whole request is refused; it is not cut down to the two
    // columns that would fit.
    EXPECT_FALSE(t.AjoutLC(QStringLiteral("colonne"), 3, QStringLiteral("droite")));
    EXPECT_FALSE(t.AjoutLC(QStringLiteral("colonne"), 1, QStringLiteral("bas"))) << "not a placement of columns";
    EXPECT_FALSE(t.AjoutLC(QStringLiteral("ligne"), 0, QStringLiteral("bas")));
    EXPECT_EQ(t.nbcol, 8);
    // None of the three refused calls may leave a trace, neither in the column count nor in a
    // cell.
    EXPECT_EQ(lireGrille(t), avant);
    // Exactly reaching ten is allowed, after which no further column fits.
    EXPECT_TRUE(t.AjoutLC(QStringLiteral("colonne"), 2, QStringLiteral("droite")));
    EXPECT_EQ(t.nbcol, 10);
    EXPECT_EQ(t.MaximumAjout(QStringLiteral("colonne")), 0);

    // Nothing selected: nothing to insert beside.
    WebAdvancedTab sansSelection;
    sansSelection.InitMatrice(2, 2);
    EXPECT_FALSE(sansSelection.AjoutLC(QStringLiteral("ligne"), 1, QStringLiteral("bas")));
}

TEST(WebAdvancedTabLignesColonnes, SuppLC)
{
    const QString B = QStringLiteral("<type>Image<num>2,top,left,#######");
    // Alignment and colour differ from the default entry, so a block that moves to a new anchor
    // has to bring its whole content with it.
    const QString C = QStringLiteral("<type>News<num>3,middle,center,#FFFFFF");
    // The removed size is shared equally among what remains: heights 20, 30, 50 without row 2 give
    // 30 / 2 = 15 to each, so 35 and 65. A block loses only the rows or columns inside the band.
    // If its anchor goes, the first remaining cell takes the content and the reduced span, and a
    // span of one by one is no longer written. When everything is selected, the first row or
    // column stays and receives 100.
    const CasLignesColonnes cas[] = {
        {"row 2 removed under blocks that cross it: they shrink, its height shared out",
         {V + " | " + V + " | " + B + ";3;1;", V + " | " + V + " | <join>1;3", C + ";1;2; | <join>3;1 | <join>1;3"},
         {30, 30, 40}, {20, 30, 50},
         2, 1, 2, 1, "ligne", 0, "",
         {V + " | " + V + " | " + B + ";2;1;", C + ";1;2; | <join>2;1 | <join>1;3"}, {30, 30, 40}, {35, 65}},
        {"rows 2 and 3 of four",
         {"a | b", "c | d", "e | f", "g | h"}, {50, 50}, {10, 20, 30, 40},
         2, 1, 3, 2, "ligne", 0, "",
         {"a | b", "g | h"}, {50, 50}, {35, 65}},
        {"every row: row 1 stays, its spans cut to it",
         {B + ";2;2; | <join>1;1", "<join>1;1 | <join>1;1"}, {50, 50}, {40, 60},
         1, 1, 2, 2, "ligne", 0, "",
         {B + ";1;2; | <join>1;1"}, {50, 50}, {100}},
        {"every column",
         {B + ";2;1; | x", "<join>1;1 | y"}, {30, 70}, {50, 50},
         1, 1, 2, 2, "colonne", 0, "",
         {B + ";2;1;", "<join>1;1"}, {100}, {50, 50}},
        {"a single row holding the anchor of a two-row block: the cell below takes its content",
         {"a | " + B + ";2;1;", "c | <join>1;2", "e | f"}, {50, 50}, {20, 30, 50},
         1, 1, 1, 1, "ligne", 0, "",
         {"c | " + B, "e | f"}, {50, 50}, {40, 60}},
        {"a block from above ending inside the band loses only its rows there",
         {B + ";3;1; | a", "<join>1;1 | b", "<join>1;1 | c", "d | e"}, {50, 50}, {25, 25, 25, 25},
         3, 2, 4, 2, "ligne", 0, "",
         {B + ";2;1; | a", "<join>1;1 | b"}, {50, 50}, {50, 50}},
        {"a block anchored in the band reaching below keeps its rows under a new anchor",
         {"a | b", C + ";3;1; | c", "<join>2;1 | d", "<join>2;1 | e"}, {50, 50}, {25, 25, 25, 25},
         1, 2, 2, 2, "ligne", 0, "",
         {C + ";2;1; | d", "<join>1;1 | e"}, {50, 50}, {50, 50}},
        {"columns: a block anchored right of the band is renumbered",
         {"a | b | " + B + ";1;2; | <join>1;3"}, {10, 20, 30, 40}, {100},
         1, 2, 1, 2, "colonne", 0, "",
         {"a | " + B + ";1;2; | <join>1;2"}, {10 + 20 / 3.0, 30 + 20 / 3.0, 40 + 20 / 3.0}, {100}},
    };
    for (const CasLignesColonnes& c : cas)
        verifierCas(c);
}

TEST(WebAdvancedTabLignesColonnes, SizeHelpers)
{
    WebAdvancedTab t;
    t.InitMatrice(3, 3);
    fixerColonnes(t, {4, 4, 92});
    // Both widths of 4 are too small to give 5, so the third goes from 92 to 87.
    t.EnleveCinq(QStringLiteral("col"));
    EXPECT_EQ(taillesColonnes(t), (QList<double>{4, 4, 87}));
    // A word that is neither rows nor columns leaves the column widths alone: 87 is still there in
    // the next checks.
    t.EnleveCinq(QStringLiteral("autre"));
    // Columns 3 and 2 each move one place to the right, 87 to place 4 and 4 to place 3. The order
    // matters: moving column 2 first would overwrite the 87. Place 4 lies outside the three-column
    // grid, but sizes have room up to 10.
    t.DecalagePourcentages(QStringLiteral("col"), 3, 2, 1);
    EXPECT_EQ(t.GetTailleColonnes(4), 87);
    EXPECT_EQ(t.GetTailleColonnes(3), 4);
    // The reverse move: places 3 and 4 go one to the left, which brings back 4, 4, 87.
    t.Ecrase(QStringLiteral("col"), 3, 4, 1);
    EXPECT_EQ(taillesColonnes(t), (QList<double>{4, 4, 87}));
    // The second argument is the number to take away, not the new count: 3 - 1 = 2 rows, then 3 -
    // 2 = 1 column.
    t.RedimensionnerMatrice(QStringLiteral("des lignes"), 1);
    t.RedimensionnerMatrice(QStringLiteral("colonne"), 2);
    EXPECT_EQ(t.nbli, 2);
    EXPECT_EQ(t.nbcol, 1);
    EXPECT_TRUE(WebAdvancedTab::PasAvant(QStringLiteral("<join>1;1"), {QString(), QStringLiteral("<join>1;10")}, 1));
    EXPECT_FALSE(WebAdvancedTab::PasAvant(QStringLiteral("<join>1;1"), {QString(), QStringLiteral("<join>1;10")}, 2));
}
