#include "studio/pages/DecalageCases.h"

#include <gtest/gtest.h>

TEST(DecalageCases, SwapToTheLeft)
{
    // The selected cell (1064 twips) goes left past a neighbour of 2128 twips; the pointer went
    // 20 pixels left of the reference point 300.
    const DecalageCases d = DecalageCases::Depart(true, 2128, 1064, 20);
    EXPECT_EQ(d.SensDecalage, -532);
    EXPECT_EQ(d.PasDecalageVoisin, -266);
    int32_t x = 280;
    for (int i = 0; i < DecalageCases::TicksMouvement; ++i)
        x = d.XPendant(x);
    // The pointer ends at the reference point moved by the neighbour's width (4 x 35 pixels).
    EXPECT_EQ(x, 140);
    EXPECT_EQ(d.XFinal(x), 160);
    int32_t selection = 2, voisin = 1;
    d.Echanger(selection, voisin);
    EXPECT_EQ(selection, 1);
    EXPECT_EQ(voisin, 2);
}

TEST(DecalageCases, SwapToTheRight)
{
    const DecalageCases d = DecalageCases::Depart(false, 1330, 2660, -19);
    EXPECT_EQ(d.SensDecalage, 332); // 332.5 to the even neighbour
    EXPECT_EQ(d.PasDecalageVoisin, 665);
    int32_t selection = 2, voisin = 3;
    d.Echanger(selection, voisin);
    EXPECT_EQ(selection, 3);
    EXPECT_EQ(voisin, 2);
}

TEST(DecalageCases, AlignmentAfterTheSwap)
{
    EXPECT_EQ(DecalageCases::AlignApres(QStringLiteral("RIGHT"), 94), QStringLiteral("LEFT"));
    EXPECT_EQ(DecalageCases::AlignApres(QStringLiteral("LEFT"), 94), QStringLiteral("RIGHT"));
    EXPECT_EQ(DecalageCases::AlignApres(QStringLiteral("CENTER"), 40), QStringLiteral("RIGHT"));
    EXPECT_EQ(DecalageCases::AlignApres(QStringLiteral("NOJUSTIFY"), 40), QStringLiteral("RIGHT"));
    EXPECT_EQ(DecalageCases::AlignApres(QStringLiteral("RIGHT"), 95), QStringLiteral("RIGHT"));
    EXPECT_EQ(DecalageCases::AlignApres(QStringLiteral("LEFT"), 100), QStringLiteral("LEFT"));
}
