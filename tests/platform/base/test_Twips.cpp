// Twips to pixels and back, as the windows' layouts and the line canvas use them.
#include "platform/base/Twips.h"
#include "tests/support/ImpressionQt.h"

#include <gtest/gtest.h>

namespace {

TEST(Twips, WholePixelsDropTheFractionAndRoundedOnesTakeTheNearest)
{
    // A pixel is 15 twips: 7 / 15 = 0.47 rounds to 0 and 8 / 15 = 0.53 to 1. Dropping the fraction
    // goes towards zero, so -8 gives 0 where rounding gives -1.
    const struct {
        int twips;
        int entiers;
        int arrondis;
    } cas[] = {
        {0, 0, 0}, {7, 0, 0}, {8, 0, 1}, {14, 0, 1}, {15, 1, 1}, {22, 1, 1}, {23, 1, 2}, {555, 37, 37}, {10515, 701, 701},
        {15500, 1033, 1033}, {-8, 0, -1},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Twips::EnPixels(c.twips), c.entiers) << c.twips;
        EXPECT_EQ(Twips::EnPixelsArrondis(c.twips), c.arrondis) << c.twips;
    }
    static_assert(Twips::EnPixels(720) == 48 && Twips::EnPixelsArrondis(540) == 36);
    // Position and size are divided separately: 29 / 15 drops to 1 and 6495 / 15 is 433.
    EXPECT_EQ(Twips::EnPixels(QRect(60, 29, 6495, 255)), QRect(4, 1, 433, 17));
    EXPECT_EQ(Twips::EnPixels(60, 29, 6495, 255), QRect(4, 1, 433, 17));
    // 4715 / 15 = 314.33, rounded to 314.
    EXPECT_EQ(Twips::EnPixelsArrondis(QRectF(15, 3300, 3825, 4715)), QRect(1, 220, 255, 314));
}

TEST(Twips, TheCanvasKeepsFractions)
{
    EXPECT_DOUBLE_EQ(Twips::EnPixelsExacts(22.5), 1.5);
    EXPECT_EQ(Twips::EnPixelsExacts(QPointF(30, 7.5)), QPointF(2, 0.5));
    EXPECT_EQ(Twips::EnPixelsExacts(QRectF(15, 30, 45, 60)), QRectF(1, 2, 3, 4));
    EXPECT_EQ(Twips::EnTwips(QPointF(2, 0.5)), QPointF(30, 7.5));
    // The whole-number overload; the next line takes the fractional one.
    EXPECT_EQ(Twips::EnTwips(48), 720);
    EXPECT_DOUBLE_EQ(Twips::EnTwips(1.5), 22.5);
}

} // namespace
