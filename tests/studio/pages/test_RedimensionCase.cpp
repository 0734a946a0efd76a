/*
 * Feeds RedimensionCase::Calculer pointer travels and cell geometries and checks the step it
 * returns, without a window. The travel is in pixels and the geometry in twips, at 15 twips a
 * pixel: 5 px out on a centred cell moves the left edge by 75 and widens it by 150. The table
 * covers the growth rules, the lack of free space and the minimum width; the other tests cover the
 * dead zone, the choice of border and the conversion to percentages.
 */
#include "studio/pages/RedimensionCase.h"

#include <gtest/gtest.h>

namespace {

struct CasRedimension
{
    const char* nom;
    // xPointeur does not enter the distance; it decides which border is being dragged.
    int32_t ecartX, xPointeur, gauche, largeur;
    const char* align;
    int32_t libre;
    // expected
    bool bloque;
    // 1 moves both borders, 2 the left one, 3 the right one and 4 ends the resize; 0 goes with a
    // blocked step.
    int regle;
    // The deltas are the computed ones, which the cell may not follow: 600 - 150 = 450 is held at
    // 540, and 690 - 150 = 540 leaves the cell at 690.
    int32_t deltaGauche, deltaLargeur, gaucheApres, largeurApres;
    bool minimum, ramener, fin;
};

// A centred 40 % cell sits at 1636-3764 with 3192 twips free on the line.
const CasRedimension Cas[] = {
    {"centred, right border 5 px out: both sides", -5, 3700, 1636, 2128, "CENTER", 3192,
     false, 1, -75, 150, 1561, 2278, false, false, false},
    {"centred, left border 5 px out", 5, 1700, 1636, 2128, "CENTER", 3192,
     false, 1, -75, 150, 1561, 2278, false, false, false},
    {"centred, right border 5 px in", 5, 3700, 1636, 2128, "CENTER", 3192,
     false, 1, 75, -150, 1711, 1978, false, false, false},
    {"unjustified grows on both sides too", -6, 3700, 1636, 2128, "NOJUSTIFY", 3192,
     false, 1, -90, 180, 1546, 2308, false, false, false},
    {"left cell at the start grows right only; the left border stays under the pointer", 5, 100, 40, 2128, "LEFT",
     3192, false, 3, 0, 75, 40, 2203, false, true, false},
    {"right cell at the end grows left only; the right border stays under the pointer", -5, 5200, 3152, 2128,
     "RIGHT", 3192, false, 2, -75, 75, 3077, 2203, false, true, false},
    {"growth with exactly 15 x D free does nothing", -5, 3700, 1636, 2128, "CENTER", 75,
     true, 0, 0, 0, 1636, 2128, false, false, false},
    {"no rule: the resize ends", 5, 100, 40, 5200, "LEFT", 1000,
     false, 4, 0, 0, 40, 5200, false, true, true},
    {"shrink below the minimum holds 540 with the left edge kept", 5, 1400, 1000, 600, "CENTER", 3000,
     false, 1, 75, -150, 1000, 540, true, false, false},
    {"shrink that would land on 540 exactly is not applied", 5, 1600, 1000, 690, "CENTER", 3000,
     false, 1, 75, -150, 1000, 690, false, false, false},
};

} // namespace

TEST(RedimensionCase, RulesFromTheTable)
{
    for (const CasRedimension& c : Cas) {
        const PasRedimension p = RedimensionCase::Calculer(c.ecartX, c.xPointeur, c.gauche, c.largeur,
                                                           QString::fromLatin1(c.align), c.libre);
        SCOPED_TRACE(c.nom);
        EXPECT_TRUE(p.Agit);
        EXPECT_EQ(p.Bloque, c.bloque);
        EXPECT_EQ(p.Regle, c.regle);
        EXPECT_EQ(p.DeltaGauche, c.deltaGauche);
        EXPECT_EQ(p.DeltaLargeur, c.deltaLargeur);
        EXPECT_EQ(p.Gauche, c.gaucheApres);
        EXPECT_EQ(p.Largeur, c.largeurApres);
        EXPECT_EQ(p.LargeurMinimum, c.minimum);
        EXPECT_EQ(p.RamenerPointeur, c.ramener);
        EXPECT_EQ(p.FinRedimension, c.fin);
        // Follows the computed deltas, not the final width: it is true even for the row that stays
        // at 690.
        EXPECT_EQ(p.LargeurObjetModifiee, c.deltaGauche != 0 || c.deltaLargeur != 0);
    }
}

// The dead zone includes 4; the table's rows start to act at 5.
TEST(RedimensionCase, FourPixelsOrLessDoNothing)
{
    for (int ecart : {-4, 0, 4}) {
        const PasRedimension p = RedimensionCase::Calculer(ecart, 3700, 1636, 2128, QStringLiteral("CENTER"), 3192);
        EXPECT_FALSE(p.Agit) << ecart;
    }
}

// The middle is 1636 + 2128 / 2 = 2700. That point still belongs to the left half, and 2701 is the
// first of the right.
TEST(RedimensionCase, SideFollowsTheHalfOfTheCellUnderThePointer)
{
    // The same travel to the left shrinks from the right half and grows from the left half.
    EXPECT_TRUE(RedimensionCase::Calculer(5, 2701, 1636, 2128, QStringLiteral("CENTER"), 3192).BordDroit);
    const PasRedimension gauche = RedimensionCase::Calculer(5, 2700, 1636, 2128, QStringLiteral("CENTER"), 3192);
    EXPECT_FALSE(gauche.BordDroit);
    EXPECT_EQ(gauche.D, 5);
}

// Pourcent is not LargeurObjet rounded to the nearest five: 2278 twips give 43 but 40 percent. It
// also stops at 100 where LargeurObjet reaches 102.
TEST(RedimensionCase, Percentages)
{
    const struct
    {
        int32_t twips, largeur, pourcent;
    } cas[] = {{1900, 36, 35}, {2100, 39, 40}, {2128, 40, 40}, {2670, 50, 50}, {5400, 102, 100}, {540, 10, 10},
               {2278, 43, 40}};
    for (const auto& c : cas) {
        EXPECT_EQ(RedimensionCase::LargeurObjet(c.twips), c.largeur) << c.twips;
        EXPECT_EQ(RedimensionCase::Pourcent(c.twips), c.pourcent) << c.twips;
    }
}
