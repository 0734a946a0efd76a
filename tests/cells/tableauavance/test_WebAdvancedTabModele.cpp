// The advanced table's model: the reading of cell entries, a new grid, the bounds of the grid
// and the tree of sub-tables with its look-ups.
#include "tests/cells/tableauavance/ProjetTableauAvance.h"

#include "tests/support/NumeroErreur.h"

namespace {

// Adds nothing to the project fixture and only gives the tests that need stored tables their own
// suite name. The tests on cell entries and on the bare grid work in memory and do without it.
class WebAdvancedTabModele : public ProjetTableauAvance
{
};

} // namespace

TEST(EntreeCellule, EveryFormIsReadByOneRule)
{
    using F = EntreeCellule::Forme;
    using C = EntreeCellule::Contenu;
    // One cell text and every field expected from it. Fields that do not apply keep their
    // defaults: spans of 1, an anchor at 0;0 and empty strings.
    struct Cas {
        const char* texte;
        F forme;
        C contenu;
        const char* type;
        int numero;      // object or sub-table
        int lignes, colonnes;
        int ligneAncre, colonneAncre;
        const char* valign;
        const char* couleur;
        const char* partieSimple;
    };
    // A span after the colour turns a simple cell into an anchor, rows first: the text ending in
    // ;2;3; covers two rows and three columns. The simple part is the same text without that span.
    // A covered cell carries only its anchor's place, and 2;10 makes sure that a column of two
    // digits is read whole. An empty colour after the last comma is accepted.
    const Cas cas[] = {
        {"rien,middle,center,#######", F::Simple, C::Rien, "", 0, 1, 1, 0, 0, "middle", "#######",
         "rien,middle,center,#######"},
        {"<type>Image<num>12,top,left,#######", F::Simple, C::Objet, "Image", 12, 1, 1, 0, 0, "top", "#######",
         "<type>Image<num>12,top,left,#######"},
        {"<type>Texte<num>7,top,left,#336699;2;3;", F::Ancre, C::Objet, "Texte", 7, 2, 3, 0, 0, "top", "#336699",
         "<type>Texte<num>7,top,left,#336699"},
        {"rien,middle,center,#######;1;10;", F::Ancre, C::Rien, "", 0, 1, 10, 0, 0, "middle", "#######",
         "rien,middle,center,#######"},
        {"<tableau>31,bottom,right,#######;1;2;", F::Ancre, C::SousTableau, "", 31, 1, 2, 0, 0, "bottom", "#######",
         "<tableau>31,bottom,right,#######"},
        {"<tableau>4,middle,center,", F::Simple, C::SousTableau, "", 4, 1, 1, 0, 0, "middle", "",
         "<tableau>4,middle,center,"},
        {"<join>2;10", F::Couverte, C::Rien, "", 0, 1, 1, 2, 10, "", "", ""},
        {"", F::Vide, C::Rien, "", 0, 1, 1, 0, 0, "", "", ""},
        // A kind outside the eleven is still read; the table decides what to do with it.
        {"<type>Plan de site<num>3,middle,center,#######", F::Simple, C::Objet, "Plan de site", 3, 1, 1, 0, 0,
         "middle", "#######", "<type>Plan de site<num>3,middle,center,#######"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const EntreeCellule e = EntreeCellule::Lire(QString::fromUtf8(c.texte));
        EXPECT_EQ(e.forme, c.forme);
        EXPECT_EQ(e.contenu, c.contenu);
        // The object part is read only for entries that hold an object; for the others an empty
        // type is expected.
        EXPECT_EQ(e.EstObjet() ? e.objet.type : QString(), QString::fromUtf8(c.type));
        // One expected number serves both kinds of entry, the object's or the sub-table's; an
        // entry with neither gives 0.
        EXPECT_EQ(e.EstObjet() ? e.objet.numero : e.sousTableau, c.numero);
        EXPECT_EQ(e.lignes, c.lignes);
        EXPECT_EQ(e.colonnes, c.colonnes);
        EXPECT_EQ(e.ligneAncre, c.ligneAncre);
        EXPECT_EQ(e.colonneAncre, c.colonneAncre);
        EXPECT_EQ(e.valign, QString::fromUtf8(c.valign));
        EXPECT_EQ(e.couleur, QString::fromUtf8(c.couleur));
        EXPECT_EQ(e.partieSimple, QString::fromUtf8(c.partieSimple));
    }
}

TEST(WebAdvancedTabGrille, InitMatriceReplacesTheWholeGrid)
{
    WebAdvancedTab t;
    // Put there before the grid is made, to show at the end that neither InitMatrice call touches
    // the list.
    t.colsoustab.append(std::make_shared<WebAdvancedTab>());
    t.InitMatrice(4, 4);
    // A marker, a selected cell and an odd width are left behind on purpose, so that anything
    // surviving the next InitMatrice is noticed.
    t.SetMatrices(1, 1, QStringLiteral("<join>9;9"));
    t.SetMatricesSel(1, 1, true);
    t.SetTailleColonnes(4, 12);

    t.InitMatrice(2, 3);
    EXPECT_EQ(t.nbli, 2);
    EXPECT_EQ(t.nbcol, 3);
    // The whole range from 0 to 10 can be read without an error, not just the grid in use. Row 0,
    // column 0 and everything past 2 x 3 must be empty and unselected, including what the 4 x 4
    // grid had filled.
    for (int l = 0; l <= 10; ++l) {
        for (int c = 0; c <= 10; ++c) {
            const bool dedans = l >= 1 && l <= 2 && c >= 1 && c <= 3;
            EXPECT_EQ(t.GetMatrices(l, c), dedans ? QStringLiteral("rien,middle,center,#######") : QString()) << l << c;
            EXPECT_FALSE(t.GetMatricesSel(l, c)) << l << c;
        }
    }
    // 100 / 3 unrounded; the fourth column of the old grid is gone.
    EXPECT_EQ(t.GetTailleColonnes(1), 100.0 / 3);
    EXPECT_EQ(t.GetTailleColonnes(3), 100.0 / 3);
    EXPECT_EQ(t.GetTailleColonnes(4), 0);
    EXPECT_EQ(t.GetTailleLignes(2), 50);
    EXPECT_EQ(t.colsoustab.size(), 1) << "the sub-tables are not the grid's";
}

TEST(WebAdvancedTabGrille, AccessOutsideTheGridIsRefused)
{
    WebAdvancedTab t;
    // No grid yet: every access fails, but a size index above 10 is no error.
    EXPECT_EQ(NumeroErreur([&] { t.GetMatrices(1, 1); }), 9);
    // Selections and row sizes are refused like cell texts while there is no grid.
    EXPECT_EQ(NumeroErreur([&] { t.SetMatricesSel(1, 1, true); }), 9);
    EXPECT_EQ(NumeroErreur([&] { t.GetTailleLignes(1); }), 9);
    EXPECT_EQ(t.GetTailleColonnes(11), 0);

    t.InitMatrice(2, 2);
    EXPECT_EQ(NumeroErreur([&] { t.GetMatrices(11, 1); }), 9);
    // A negative index is refused for writing, just as 11 is for reading on the line above.
    EXPECT_EQ(NumeroErreur([&] { t.SetMatrices(1, -1, QStringLiteral("x")); }), 9);
    // For sizes the two ends are treated differently: below 0 is an error, above 10 simply reads
    // as 0.
    EXPECT_EQ(NumeroErreur([&] { t.GetTailleColonnes(-1); }), 9);
    EXPECT_EQ(t.GetTailleColonnes(0), 0);
    EXPECT_EQ(t.GetTailleColonnes(11), 0);
    // Writing a size above 10 is dropped without an error, so the reading that follows still gives
    // 0.
    t.SetTailleLignes(11, 40);
    EXPECT_EQ(t.GetTailleLignes(11), 0);
    // A grid the model has no room for is refused before anything changes.
    EXPECT_EQ(NumeroErreur([&] { t.InitMatrice(11, 1); }), 9);
    // The grid of 2 x 2 and its last cell are still there after the refused call.
    EXPECT_EQ(t.nbli, 2);
    EXPECT_EQ(t.GetMatrices(2, 2), "rien,middle,center,#######");
}

TEST_F(WebAdvancedTabModele, SubTablesAreOpenedWithTheirTableAndFoundByNumber)
{
    // 1 holds 2 (merged cell) and 5; 2 holds 3; 3 holds 1 again, which is open above it.
    tableau(1, {"2", "1", "<colonnes>50;50;", "<lignes>100;", "<tableau>2,middle,center,#######",
                "<tableau>5,middle,center,#######"},
            QStringLiteral("Principal"));
    // Written with one column and two rows; the cell spans both rows, so the sub-table is named by
    // an anchor and not by a simple cell.
    tableau(2, {"1", "2", "<colonnes>100;", "<lignes>50;50;", "<tableau>3,top,left,#######;2;1;"},
            QStringLiteral("Milieu"), QStringLiteral("#C6C6C6"));
    tableau(3, {"1", "1", "<colonnes>100;", "<lignes>100;", "<tableau>1,middle,center,#######"},
            QStringLiteral("Fond"));
    tableau(5, {"1", "1", "<colonnes>100;", "<lignes>100;", "rien,middle,center,#######"}, QStringLiteral("Autre"));

    WebAdvancedTab principal = ouvrir(1);
    ASSERT_EQ(principal.colsoustab.size(), 2);
    // References into the shared sub-tables, valid as long as the main table keeps them in its
    // lists. Changing a colour through them changes the tree that the look-ups walk.
    WebAdvancedTab& milieu = *principal.colsoustab[0];
    WebAdvancedTab& autre = *principal.colsoustab[1];
    EXPECT_EQ(milieu.nom, "Milieu");
    EXPECT_EQ(milieu.xdeb, 1) << "opened at its cell's row";
    EXPECT_EQ(milieu.ydeb, 1) << "and column";
    EXPECT_EQ(autre.ydeb, 2);
    ASSERT_EQ(milieu.colsoustab.size(), 1);
    WebAdvancedTab& fond = *milieu.colsoustab[0];
    EXPECT_EQ(fond.num, 3);
    EXPECT_TRUE(fond.colsoustab.isEmpty()) << "table 1 is open higher up";

    EXPECT_EQ(principal.TabPere(principal), nullptr);
    // The parent is found at any depth, unlike the two look-ups by number below, which see only
    // direct sub-tables.
    EXPECT_EQ(principal.TabPere(fond), &milieu);
    EXPECT_EQ(principal.TabPere(autre), &principal);
    // The answer is the sub-table's own number, such as 5 for the other one, and -1 when it is not
    // found.
    EXPECT_EQ(principal.getidtab(fond), -1) << "not a direct sub-table";
    EXPECT_EQ(principal.getsoustab(3), nullptr);
    EXPECT_EQ(principal.getidtab(autre), 5);
    EXPECT_EQ(principal.getsoustab(2), &milieu);

    // The nearest coloured ancestor, the table's own colour left aside.
    struct Cas {
        const char* bgPrincipal;
        const char* bgMilieu;
        const char* bgFond;
        const char* attendu;
    };
    // In the first case the middle table has no colour, so the search goes on to the main one, and
    // the #000000 of the table itself is ignored. In the last, aucune does not count as a colour
    // and is passed over; the colour found comes back in its original lower case.
    for (const Cas& c : {Cas{"#C6C6C6", "", "#000000", "#C6C6C6"}, Cas{"#C6C6C6", "#112233", "", "#112233"},
                         Cas{"", "", "#000000", ""}, Cas{"#c6c6c6", "aucune", "", "#c6c6c6"}}) {
        principal.bgcolor = QString::fromUtf8(c.bgPrincipal);
        milieu.bgcolor = QString::fromUtf8(c.bgMilieu);
        fond.bgcolor = QString::fromUtf8(c.bgFond);
        EXPECT_EQ(principal.RechercheCouleurPere(fond), QString::fromUtf8(c.attendu)) << c.bgMilieu;
    }
    // The main table has no ancestor, so the result is empty even though it has a colour of its
    // own.
    EXPECT_EQ(principal.RechercheCouleurPere(principal), QString());
}

TEST_F(WebAdvancedTabModele, ATableNestedInItselfOpensOnce)
{
    tableau(4, {"1", "1", "<colonnes>100;", "<lignes>100;", "<tableau>4,middle,center,#######"});
    const WebAdvancedTab t = ouvrir(4);
    EXPECT_TRUE(t.colsoustab.isEmpty());
    // Only the opening is skipped. The cell keeps its text naming table 4, so the stored content
    // is not altered by reading it.
    EXPECT_EQ(t.GetMatrices(1, 1), "<tableau>4,middle,center,#######");
}
