// The editor's arithmetic on tables in memory: boundaries, hit test, closing a selection over
// merged blocks, icon places, the selection shape and handle drags.
#include "cells/tableauavance/GeometrieTableauAvance.h"
#include "cells/tableauavance/WebAdvancedTab.h"
#include "tests/cells/tableauavance/TableauEnMemoire.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace GeometrieTableauAvance;

// The fields are the content, the vertical alignment, the horizontal alignment and the colour. An
// anchor appends its span as ";rows;columns;".
const QString CaseVide = QStringLiteral("rien,middle,center,#######");

// A 2 x 2 main table (cellspacing 4, cellpadding 2) on the 797 x 400 canvas
// whose cell (2, 2) holds a 1 x 2 sub-table of 30 % and 70 %.
struct ExempleCanevas {
    WebAdvancedTab principal;
    std::shared_ptr<WebAdvancedTab> sous = std::make_shared<WebAdvancedTab>();

    // The main table's spacing, size and grid must be in place before the Corresp calls below,
    // because the sub-table's rectangle is derived from them.
    ExempleCanevas()
    {
        principal.num = 1;
        principal.cellspacing = 4;
        principal.cellpadding = 2;
        principal.Largeur = 797;
        principal.Hauteur = 400;
        // The number in the <tableau> field is the num given to the sub-table on the next line.
        remplirGrille(principal, {CaseVide + " | " + CaseVide, CaseVide + " | <tableau>2,middle,center,#######"});
        sous->num = 2;
        remplirGrille(*sous, {CaseVide + " | " + CaseVide});
        fixerColonnes(*sous, {30, 70});
        principal.AddsousTab(sous);
        // Cell (2, 2) runs from boundary 1 to boundary 2 on both axes. Boundary 1 is 797 / 2 =
        // 398.5, rounded to the even 398, so the width left for the sub-table is 797 - 398 = 399.
        // xdeb and ydeb are set first because the two sizes subtract them.
        sous->xdeb = Corresp(principal, principal, 1, Colonnes);
        sous->ydeb = Corresp(principal, principal, 1, Lignes);
        sous->Largeur = Corresp(principal, principal, 2, Colonnes) - sous->xdeb;
        sous->Hauteur = Corresp(principal, principal, 2, Lignes) - sous->ydeb;
    }
};

TEST(GeometrieCanevas, BornesDeLExempleDuTableauEtDeSonSousTableau)
{
    ExempleCanevas e;
    EXPECT_EQ((QList<double>{e.sous->xdeb, e.sous->ydeb, e.sous->Largeur, e.sous->Hauteur}),
              (QList<double>{398, 200, 399, 200}));
    // Inside its cell the sub-table loses 8 pixels on every side: its columns run from 398 + 8 =
    // 406 to 797 - 8 = 789. The first column takes 30 % of those 383 pixels, 114.9, which puts
    // boundary 1 at 520.9, rounded to 521. The rows run likewise from 208 to 392.
    const struct {
        const WebAdvancedTab* t;
        Axe axe;
        int32_t k;
        int32_t position;
    } cas[] = {
        {&e.principal, Colonnes, 0, 0}, {&e.principal, Colonnes, 1, 398}, {&e.principal, Colonnes, 2, 797},
        {&e.principal, Lignes, 0, 0},   {&e.principal, Lignes, 1, 200},   {&e.principal, Lignes, 2, 400},
        {e.sous.get(), Colonnes, 0, 406}, {e.sous.get(), Colonnes, 1, 521}, {e.sous.get(), Colonnes, 2, 789},
        {e.sous.get(), Lignes, 0, 208},   {e.sous.get(), Lignes, 1, 392},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Corresp(e.principal, *c.t, c.k, c.axe), c.position) << c.k << " axe " << c.axe;
}

TEST(GeometrieCanevas, ArrondiDesMoitiesAuPair)
{
    // An exact half goes to the even neighbour, on the negative side too, where -3.5 becomes -4.
    // ArrondiCentieme applies the same rule to hundredths: 0.125 is 12.5 hundredths, so 12 are
    // kept.
    EXPECT_EQ(Arrondi(398.5), 398);
    EXPECT_EQ(Arrondi(399.5), 400);
    EXPECT_EQ(Arrondi(-3.5), -4);
    EXPECT_DOUBLE_EQ(ArrondiCentieme(0.125), 0.12);
    EXPECT_DOUBLE_EQ(ArrondiCentieme(5.0188), 5.02);
}

// The hit boundary lies half a handle before the drawn one.
TEST(GeometrieCanevas, LeTestDeCaseTombeAUneDemiPoigneeAvantLaBordure)
{
    WebAdvancedTab t;
    t.Largeur = 797;
    t.Hauteur = 400;
    t.InitMatrice(2, 2);
    const QList<double> colonnes = PlacesPoignees(t, t, Colonnes);
    const QList<double> lignes = PlacesPoignees(t, t, Lignes);
    // Boundaries 0 and 1 move back by 3.5, from 0 and 398 to -3.5 and 394.5, but the last one
    // stays at the table's full width.
    EXPECT_EQ(colonnes, (QList<double>{-3.5, 394.5, 797}));
    EXPECT_EQ(lignes, (QList<double>{-3.5, 196.5, 400}));
    const struct {
        double x;
        int32_t colonne;
    } cas[] = {{-10, 1}, {0, 1}, {394, 1}, {395, 2}, {796, 2}};
    // Rang always answers with a real column here: -10 lies before the first boundary and still
    // gives 1, while 395 has just passed 394.5 and gives 2.
    for (const auto& c : cas)
        EXPECT_EQ(Rang(colonnes, c.x), c.colonne) << c.x;
    EXPECT_EQ(Rang(lignes, 196), 1);
    EXPECT_EQ(Rang(lignes, 197), 2);

    // Inside a sub-table's margin, before its first boundary: its first column.
    ExempleCanevas e;
    const QList<double> sousColonnes = PlacesPoignees(e.principal, *e.sous, Colonnes);
    // The first two places are the drawn 406 and 521 less 3.5. The last is the edge of the
    // enclosing cell, 398 + 399 = 797, and not the drawn 789, so the right margin belongs to the
    // last column.
    EXPECT_EQ(sousColonnes, (QList<double>{402.5, 517.5, 797}));
    EXPECT_EQ(Rang(sousColonnes, 400), 1);
    EXPECT_EQ(Rang(sousColonnes, 518), 2);
}

TEST(GeometrieCanevas, LaSelectionSeFermeSurLesBlocsFusionnes)
{
    // The anchor at (1, 2) spans two rows and two columns. Each cell it covers holds only a marker
    // with the anchor's row and column.
    const QString ancre = CaseVide + ";2;2;";
    const QString couverte = QStringLiteral("<join>1;2");
    WebAdvancedTab t;
    remplirGrille(t, {CaseVide + " | " + ancre + " | " + couverte, CaseVide + " | " + couverte + " | " + couverte,
                      CaseVide + " | " + CaseVide + " | " + CaseVide});
    // Rectangles read l1, c1, l2, c2. In the last case the start {2, 1, 3, 2} touches the covered
    // cell (2, 2), whose block begins in row 1 and ends in column 3, so the result becomes {1, 1,
    // 3, 3}.
    const struct {
        Rectangle depart;
        Rectangle ferme;
    } cas[] = {
        {{1, 1, 2, 2}, {1, 1, 2, 3}}, // from (2, 1) to (1, 2)
        {{2, 3, 2, 3}, {1, 2, 2, 3}}, // a covered cell: its anchor's block
        {{1, 2, 1, 2}, {1, 2, 2, 3}}, // the anchor
        {{3, 1, 3, 1}, {3, 1, 3, 1}},
        {{2, 1, 3, 2}, {1, 1, 3, 3}}, // grows up, then across
    };
    for (const auto& c : cas) {
        // FermerSelection has two results, the closed rectangle it returns and the selection marks
        // it leaves in the table. The loops below check that the marks match the rectangle, cell
        // by cell, outside it as well as inside.
        const Rectangle r = FermerSelection(t, c.depart);
        EXPECT_EQ(r, c.ferme) << c.depart.l1 << "," << c.depart.c1 << "," << c.depart.l2 << "," << c.depart.c2;
        for (int32_t l = 1; l <= 3; ++l)
            for (int32_t col = 1; col <= 3; ++col)
                EXPECT_EQ(t.GetMatricesSel(l, col), l >= r.l1 && l <= r.l2 && col >= r.c1 && col <= r.c2)
                    << l << "," << col;
    }
}

TEST(GeometrieCanevas, TailleEtPlaceDesIcones)
{
    // In the 398 x 200 cell a centred icon of 48 starts at (398 - 48) / 2 = 175 and (200 - 48) / 2
    // = 76. Aligned left it starts 5 pixels from the edge, aligned right it ends 5 pixels before
    // it: 398 - 48 - 5 = 345.
    const struct {
        double x0, y0, x1, y1;
        const char* align;
        const char* valign;
        int32_t padding, spacing;
        int taille;
        int32_t x, y;
    } cas[] = {
        // The main table's cell (1, 1): 398 x 200, cellpadding 2, cellspacing 4.
        {0, 0, 398, 200, "center", "middle", 2, 4, 48, 175, 76},
        {0, 0, 398, 200, "left", "top", 2, 4, 48, 5, 5},
        {0, 0, 398, 200, "right", "bottom", 2, 4, 48, 345, 147},
        {0, 0, 398, 200, "justify", "baseline", 2, 4, 48, 0, 0},
        // Sizes by the cell's width and height.
        {0, 0, 40, 100, "center", "middle", 0, 0, 24, 8, 38},
        {0, 0, 25, 100, "center", "middle", 0, 0, 16, 4, 42}, // 4.5 goes to the even 4
        {0, 0, 50, 50, "center", "middle", 0, 0, 48, 1, 1},
        // A padding the cell cannot give falls back towards the middle.
        {100, 0, 200, 100, "left", "top", 30, 0, 48, 103, 26},
        {100, 0, 200, 100, "right", "bottom", 30, 0, 48, 149, 26},
    };
    for (const auto& c : cas) {
        const Icone icone = PlacementIcone(c.x0, c.y0, c.x1, c.y1, c.align, c.valign, c.padding, c.spacing);
        EXPECT_EQ(icone.taille, c.taille) << c.x1 - c.x0 << "x" << c.y1 - c.y0 << " " << c.align;
        EXPECT_EQ(icone.x, c.x) << c.align << " " << c.x0;
        EXPECT_EQ(icone.y, c.y) << c.valign << " " << c.y0;
    }
}

TEST(GeometrieCanevas, FormeDeLaSelection)
{
    ExempleCanevas e;
    selectionner(e.principal, 1, 1, 1, 1);
    // The cell is 398 x 200 and the shape stays 4 pixels inside each edge, which leaves 390 x 192.
    const Forme forme = FormeSelection(e.principal, e.principal);
    EXPECT_EQ((QList<int32_t>{forme.gauche, forme.haut, forme.largeur, forme.hauteur}), (QList<int32_t>{4, 4, 390, 192}));

    // Nothing selected: the shape keeps its size.
    WebAdvancedTab t;
    t.Largeur = 797;
    t.Hauteur = 400;
    t.InitMatrice(2, 2);
    const Forme vide = FormeSelection(t, t);
    // A size of -1 marks the empty selection, so it must be tested before being used as a width or
    // height.
    EXPECT_EQ(vide.largeur, -1);
    EXPECT_EQ(vide.hauteur, -1);
}

TEST(GeometrieCanevas, GlisserUnePoigneeChangeLesTailles)
{
    // What column 1 gains, column 2 loses. The percentage is rounded twice, first to hundredths
    // and then to a whole number: 4 pixels are 0.5019 %, which would round to 1 directly, but
    // become 0.50 and then the even 0. In the three-column case the third size keeps its exact
    // value because it does not touch handle 1.
    const struct {
        int colonnes;
        QList<double> avant;
        double ecart;
        double changement;
        QList<double> apres;
    } colonnes[] = {
        {2, {50, 50}, 40, 5, {55, 45}},  // 40 x 100 / 797 = 5.02
        {2, {50, 50}, 4, 0, {50, 50}},   // 0.50 goes to the even 0
        {2, {50, 50}, -40, -5, {45, 55}},
        {3, {100.0 / 3, 100.0 / 3, 100.0 / 3}, 0, 0, {33.33, 33, 100.0 / 3}},
    };
    for (const auto& c : colonnes) {
        WebAdvancedTab t;
        t.Largeur = 797;
        t.Hauteur = 400;
        t.InitMatrice(1, c.colonnes);
        fixerColonnes(t, c.avant);
        EXPECT_EQ(RedimensionnerColonne(t, 1, c.ecart), c.changement) << c.ecart;
        EXPECT_EQ(taillesColonnes(t), c.apres) << c.ecart;
    }

    WebAdvancedTab t;
    t.Largeur = 797;
    t.Hauteur = 400;
    t.InitMatrice(2, 1);
    // Rows keep the fraction that columns lose: 10 pixels of 400 are 2.5 %, and the change is
    // applied as 2.5 instead of a whole percent.
    EXPECT_EQ(RedimensionnerLigne(t, 1, 10), 2.5);
    EXPECT_EQ(taillesLignes(t), (QList<double>{52.5, 47.5}));
}

TEST(GeometrieCanevas, UneGlisseSArreteACinqPourCentDesVoisines)
{
    // Handles of a 2-column table 797 pixels wide: -3.5, 394.5, 797; 5 % is 39.85 pixels.
    const struct {
        double position;
        bool permis;
    } cas[] = {{36.3, false}, {36.4, true}, {394.5, true}, {757.1, true}, {757.2, false}};
    // The arguments are the two neighbouring handles, the wanted position and the table's width.
    // The limits are -3.5 + 39.85 = 36.35 and 797 - 39.85 = 757.15, so 36.3 and 757.2 fall just
    // outside.
    for (const auto& c : cas)
        EXPECT_EQ(DeplacementPermis(-3.5, 797, c.position, 797), c.permis) << c.position;
}

} // namespace
