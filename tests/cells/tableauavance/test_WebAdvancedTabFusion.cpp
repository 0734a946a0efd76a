// Merging and splitting cells of an advanced table, the selection tests, the single-cell edits
// and the insertion of a sub-table through the size dialog.
#include "tests/cells/tableauavance/ProjetTableauAvance.h"

namespace {

const QString Vide = QStringLiteral("rien,middle,center,#######");

// Needed by the insertion test alone, which writes a row and a layout file. The other tests here
// edit tables in memory and use no project.
class WebAdvancedTabFusion : public ProjetTableauAvance
{
};

} // namespace

TEST(WebAdvancedTabEdition, FusionKeepsTheFirstObjectColumnByColumn)
{
    struct Cas {
        const char* nom;
        QStringList avant;
        int l1, c1, l2, c2;
        QStringList apres;
        QList<ReferenceObjet> rendus;
    };
    // The block is searched down each column before moving to the next. In the first case this
    // meets text 7 at (2, 2) before image 12 at (1, 3), although the image stands in a higher row.
    // The text moves to the anchor (1, 2) with its own alignment, and the image is handed back in
    // rendus. In the second case the dropped sub-table is not handed back.
    const Cas cas[] = {
        {"rows 1-2 of columns 2-3 joined: the object of column 2 stays, image 12 goes",
         {Vide + " | rien,middle,center,####### | <type>Image<num>12,middle,center,#######",
          Vide + " | <type>Texte<num>7,top,left,####### | rien,bottom,right,#######"},
         1, 2, 2, 3,
         {Vide + " | <type>Texte<num>7,top,left,#######;2;2; | <join>1;2",
          Vide + " | <join>1;2 | <join>1;2"},
         {{"Image", 12}}},
        {"no object: an empty anchor; a sub-table in the block drops out",
         {Vide + " | <tableau>9,top,left,#112233", Vide + " | " + Vide},
         1, 1, 2, 2,
         {Vide + ";2;2; | <join>1;1", "<join>1;1 | <join>1;1"},
         {}},
        {"an anchor met first gives up its old span",
         {"<type>News<num>3,bottom,right,#FFFFFF;1;2; | <join>1;1 | <type>Flash<num>4,middle,center,#######"},
         1, 1, 1, 3,
         {"<type>News<num>3,bottom,right,#FFFFFF;1;3; | <join>1;1 | <join>1;1"},
         {{"Flash", 4}}},
        {"one cell of a larger table takes ;1;1;",
         {Vide + " | " + Vide},
         1, 2, 1, 2,
         {Vide + " | " + Vide + ";1;1;"},
         {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        WebAdvancedTab t;
        remplirGrille(t, c.avant);
        // The columns share the width equally, and the sizes are noted before merging because
        // Fusion must leave them alone in these cases.
        fixerColonnes(t, QList<double>(t.nbcol, 100.0 / t.nbcol));
        const QList<double> largeurs = taillesColonnes(t);
        const QList<double> hauteurs = taillesLignes(t);
        selectionner(t, c.l1, c.c1, c.l2, c.c2);
        // Fusion returns the references of the objects pushed out of the block, and the grid is
        // read only afterwards, once the block has been rewritten.
        EXPECT_EQ(t.Fusion(), c.rendus);
        EXPECT_EQ(lireGrille(t), c.apres);
        EXPECT_EQ(taillesColonnes(t), largeurs);
        EXPECT_EQ(taillesLignes(t), hauteurs);
    }

    // A one-cell table never keeps a span and fills the table.
    WebAdvancedTab seul;
    remplirGrille(seul, {"<type>Texte<num>2,top,left,#######"});
    // Setting 60 first proves that the 100 read below is written by Fusion and is not simply left
    // from the start.
    seul.SetTailleColonnes(1, 60);
    selectionner(seul, 1, 1, 1, 1);
    seul.Fusion();
    EXPECT_EQ(lireGrille(seul), QStringList{"<type>Texte<num>2,top,left,#######"});
    EXPECT_EQ(seul.GetTailleColonnes(1), 100);
}

TEST(WebAdvancedTabEdition, RefractionnerFreesTheBlockWithTheAnchorsLook)
{
    WebAdvancedTab t;
    remplirGrille(t, {Vide + " | <type>Texte<num>7,top,left,#######;2;2; | <join>1;2",
                      Vide + " | <join>1;2 | <join>1;2"});
    // The selection covers the whole block with the anchor at its top-left. The anchor keeps its
    // text and loses ";2;2;", and the three freed cells become empty ones that take over its
    // top,left alignment.
    selectionner(t, 1, 2, 2, 3);
    t.Refractionner();
    EXPECT_EQ(lireGrille(t), (QStringList{Vide + " | <type>Texte<num>7,top,left,####### | rien,top,left,#######",
                                          Vide + " | rien,top,left,####### | rien,top,left,#######"}));

    // A selection whose top-left cell is no anchor leaves the table as it is.
    const QStringList avant = lireGrille(t);
    selectionner(t, 1, 1, 2, 2);
    t.Refractionner();
    EXPECT_EQ(lireGrille(t), avant);
}

TEST(WebAdvancedTabEdition, SelectionTests)
{
    WebAdvancedTab t;
    // Row 1: a block anchored at (1, 1) over two columns; row 2: plain cells; row 3: cells covered
    // by anchors at (3, 1) [marker <join>3;1] and at (1, 10)-like markers that contain one another.
    remplirGrille(t, {Vide + ";1;2; | <join>1;1 | " + Vide, Vide + " | " + Vide + " | " + Vide,
                      "<join>1;1 | <join>1;10 | <join>2;2"});
    struct Cas {
        const char* nom;
        QList<std::pair<int, int>> cellules;
        bool unique, sansJoin, fusion;
    };
    // uniqueCase ignores covered cells, so an anchor with its marker, or two markers alone, still
    // count as unique, and so does an empty selection. SelectionSansJoin turns false as soon as
    // one covered cell is selected. SelectionFusion needs a covered cell: two plain cells fail it,
    // while the block anchored at (1, 1) passes even with the plain cell (1, 3) beside it.
    const Cas cas[] = {
        {"nothing selected", {}, true, true, false},
        {"a plain cell", {{2, 1}}, true, true, false},
        {"an anchor with its covered cell", {{1, 1}, {1, 2}}, true, false, true},
        {"two plain cells", {{2, 1}, {2, 2}}, false, true, false},
        {"a covered marker containing the first one passes", {{3, 1}, {3, 2}}, true, false, true},
        {"markers of two blocks", {{3, 2}, {3, 3}}, true, false, false},
        {"a block and a plain cell", {{1, 1}, {1, 2}, {1, 3}}, false, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // All cases share one table, so the marks of the previous case must be cleared first. Only
        // marks are set here, not the lseldeb corners, so the answers change with the marks alone.
        t.InitMatriceSel();
        for (const auto& [l, col] : c.cellules)
            t.SetMatricesSel(l, col, true);
        EXPECT_EQ(t.uniqueCase(), c.unique);
        EXPECT_EQ(t.SelectionSansJoin(), c.sansJoin);
        EXPECT_EQ(t.SelectionFusion(), c.fusion);
    }
}

TEST(WebAdvancedTabEdition, SingleCellEditsKeepTheSpan)
{
    struct Cas {
        const char* operation;
        const char* valeur;
        const char* avant;
        const char* apres;
    };
    // Each edit replaces one field and leaves the rest of the text: valign the second, align the
    // third, couleur the fourth. Removing an object puts "rien" in the first field, for a
    // sub-table too, and keeps the alignment, the colour and the span.
    const Cas cas[] = {
        {"valign", "top", "<type>Texte<num>7,middle,center,#######;2;2;", "<type>Texte<num>7,top,center,#######;2;2;"},
        {"align", "right", "<type>Texte<num>7,middle,center,#######;2;2;", "<type>Texte<num>7,middle,right,#######;2;2;"},
        {"couleur", "#336699", "<type>Texte<num>7,middle,center,#######;2;2;",
         "<type>Texte<num>7,middle,center,#336699;2;2;"},
        {"couleur", "#######", "rien,top,left,#336699", "rien,top,left,#######"},
        {"supp", "", "<type>Texte<num>7,middle,center,#######;2;2;", "rien,middle,center,#######;2;2;"},
        {"supp", "", "<tableau>5,bottom,left,#FFFFFF", "rien,bottom,left,#FFFFFF"},
        // A covered cell has no fields to change.
        {"valign", "top", "<join>1;1", "<join>1;1"},
        {"couleur", "#000000", "<join>1;1", "<join>1;1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.avant);
        WebAdvancedTab t;
        // A single cell is enough even for ";2;2;", since these edits treat the span as text to be
        // carried over and do not look at the neighbours.
        remplirGrille(t, {QString::fromUtf8(c.avant)});
        const QString operation = QString::fromUtf8(c.operation);
        const QString valeur = QString::fromUtf8(c.valeur);
        if (operation == QLatin1String("valign"))
            t.ChangerValign(1, 1, valeur);
        else if (operation == QLatin1String("align"))
            t.ChangerAlign(1, 1, valeur);
        else if (operation == QLatin1String("couleur"))
            t.ChangerCouleur(1, 1, valeur);
        else
            t.SuppObjet(1, 1);
        EXPECT_EQ(t.GetMatrices(1, 1), QString::fromUtf8(c.apres));
    }
}

TEST_F(WebAdvancedTabFusion, InsertionTableauAsksForTheSizeAndKeepsTheCellsLook)
{
    WebAdvancedTab t;
    // InsertionTableau creates a row for the new table, so the table in memory needs a connection
    // here, unlike in the other tests.
    t.ConnexionAdvancedTab = &con();
    remplirGrille(t, {Vide + " | " + Vide, "<type>Image<num>4,bottom,right,#######;1;2; | <join>2;1"});
    selectionner(t, 2, 1, 2, 2);

    // Without a dialog, or with the dialog cancelled, nothing is created.
    EXPECT_FALSE(t.InsertionTableau());
    FenetresTableauDeTest fenetres;
    // The scope object makes the test's dialog the one in use. It is declared after fenetres and
    // therefore destroyed before it, so the dialog outlives its registration.
    FenetresTableauAvance::Portee portee(fenetres);
    fenetres.reponse = 0;
    EXPECT_FALSE(t.InsertionTableau());
    EXPECT_EQ(lignes("SELECT count(*) FROM AdvancedTab"), QStringList{"0"});
    EXPECT_TRUE(t.colsoustab.isEmpty());
    EXPECT_EQ(t.GetMatrices(2, 1), "<type>Image<num>4,bottom,right,#######;1;2;");

    fenetres.reponse = 1;
    EXPECT_TRUE(t.InsertionTableau());
    // The journal holds the cancelled call as well as the accepted one. Both propose 1x1 with no
    // name, so the cancelled attempt leaves no trace in the second.
    EXPECT_EQ(fenetres.journal, (QStringList{"taille 1x1 ''", "taille 1x1 ''"}));
    ASSERT_EQ(t.colsoustab.size(), 1);
    const int32_t numero = t.colsoustab[0]->num;
    // The sub-table takes the place of image 4 but inherits its bottom,right alignment and its
    // span ";1;2;".
    EXPECT_EQ(t.GetMatrices(2, 1), QStringLiteral("<tableau>%1,bottom,right,#######;1;2;").arg(numero));
    // The dialog answers 2 rows and 3 columns. The new table's own cells start with the plain
    // look, not with that of the cell that received it.
    EXPECT_EQ(lireGrille(*t.colsoustab[0]), (QStringList{Vide + " | " + Vide + " | " + Vide, Vide + " | " + Vide + " | " + Vide}));
    EXPECT_EQ(lignes("SELECT num, nom, styletable FROM AdvancedTab"), QStringList{QStringLiteral("%1|Grille|-1").arg(numero)});
    // The new table's row and layout file both exist as soon as InsertionTableau returns, with no
    // separate save.
    EXPECT_TRUE(QFileInfo::exists(fichier(numero)));
    EXPECT_EQ(t.GetMatrices(1, 1), Vide) << "only the top-left cell changes";
}
