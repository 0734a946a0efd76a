/*
 * Checks how the page editor's frames are laid out in twips for a given window size.
 * DisposerCadres takes an arrangement and returns a new one, and some of its results depend on the
 * sizes it was given, so the same window size can give different places on a second pass. The
 * tests therefore start from the designed arrangement and either run one pass or feed the first
 * result back in.
 */
#include "studio/pages/DispositionCadres.h"

#include "platform/base/Twips.h"
#include "tests/support/ImpressionQt.h"

#include <gtest/gtest.h>

namespace {

// The designed sizes: tab strip 3750 x 3285, tree 3825 wide, link bar 9690 wide.
DispositionCadres conception()
{
    // The expected numbers in the tests are derived from these sizes, so a change of design fails
    // here first, next to its cause.
    DispositionCadres d = DispositionCadres::Conception();
    EXPECT_EQ(d.TabFonction.width(), 3750);
    EXPECT_EQ(d.TabFonction.height(), 3285);
    EXPECT_EQ(d.TreeGeneral.width(), 3825);
    EXPECT_EQ(d.FrameMenuHaut.width(), 9690);
    return d;
}

TEST(DispositionCadres, FirstPassAtTheMinimumWidth)
{
    const double H = 8000;
    const DispositionCadres d = DisposerCadres(conception(), 15500, H);

    EXPECT_EQ(d.framebouton.width(), 15500);
    EXPECT_EQ(d.TabFonction.topLeft(), QPointF(15, 15));
    EXPECT_EQ(d.TreeGeneral.topLeft(), QPointF(15, 3300));
    EXPECT_EQ(d.TreeGeneral.width(), 3825);
    // The tree's height uses its top before the pass (3300 by design).
    EXPECT_EQ(d.TreeGeneral.height(), H - 3300 + 15);
    // The bar is centred with its designed width, before it is widened: 3825 + (11555 - 9690) / 2
    // = 4757.5. Swapping these two steps would give 3825 at once.
    EXPECT_EQ(d.FrameMenuHaut.left(), 4757.5);
    EXPECT_EQ(d.FrameMenuHaut.top(), 180);
    // What the tree leaves of the window: 15500 - 3825 - 120 = 11555.
    EXPECT_EQ(d.FrameMenuHaut.width(), 11555);
    for (const QRectF& cadre : {d.Frame2, d.Framepage, d.FrameLigne}) {
        EXPECT_EQ(cadre.left(), 3780);
        EXPECT_EQ(cadre.top(), 15);
        EXPECT_EQ(cadre.width(), 11555);
    }
    EXPECT_EQ(d.BrowserPage.left(), 3825);
    EXPECT_EQ(d.BrowserPage.width(), 11595);
    EXPECT_EQ(d.BrowserPage.top(), 15 + d.Framepage.height() + 60);
    EXPECT_EQ(d.BrowserPage.height(), H - 15 - d.Framepage.height() - 60);
    EXPECT_EQ(d.FrameAssistant, d.BrowserPage);
    // Its origin is counted from the corner of FrameAssistant, not of the window, with margins of
    // 30 at the sides and bottom and 120 at the top.
    EXPECT_EQ(d.BrowserAssistant, QRectF(30, 120, 11595 - 60, d.BrowserPage.height() - 150));
    EXPECT_EQ(d.Framesite.width(), 3630);
    EXPECT_EQ(d.ImageAide.left(), 3630 - d.ImageAide.width() - 120);
}

TEST(DispositionCadres, SecondPassMovesTheLinkBarAndClipsTheTree)
{
    const DispositionCadres premiere = DisposerCadres(conception(), 15500, 8000);
    const DispositionCadres seconde = DisposerCadres(premiere, 15500, 8000);

    // The bar now comes in already 11555 wide, so centring it adds nothing and it moves from
    // 4757.5 to 3825.
    EXPECT_EQ(seconde.FrameMenuHaut.left(), 3825); // 3750 + 15 + 60
    EXPECT_EQ(seconde.FrameMenuHaut.width(), 11555);
    EXPECT_EQ(seconde.TreeGeneral.top(), 3300);
    EXPECT_EQ(seconde.TreeGeneral.top() + seconde.TreeGeneral.height(), 8000 + 15);
    // Everything else stays where the first pass put it.
    EXPECT_EQ(seconde.BrowserPage, premiere.BrowserPage);
    EXPECT_EQ(seconde.Framepage, premiere.Framepage);
}

TEST(DispositionCadres, SubFramesAreCentredRightOfTheirNeighbour)
{
    DispositionCadres d = conception();
    // The left-hand neighbours get explicit rectangles and the right-hand frames only a width,
    // because their left edge is what the pass computes.
    d.FrameCaseGraphique = QRectF(120, 600, 8400, 2550);
    d.FrameCase.setWidth(2700);
    d.Frameligne1 = QRectF(100, 400, 5000, 2000);
    d.Frameligne2.setWidth(4000);
    d.Framepage1 = QRectF(90, 400, 4000, 2000);
    d.Framepage2.setWidth(3000);
    const DispositionCadres r = DisposerCadres(d, 16000, 9000);

    const double W2 = 16000 - 3825 - 120; // the right-hand frames' new width
    // W2 is 12055, so the free space is 835 and the left edge 8937.5. This formula also subtracts
    // the neighbour's own left of 120; the two below do not, and add a gap of 10 instead.
    EXPECT_EQ(r.FrameCase.left(), 120 + 8400 + (W2 - 120 - 8400 - 2700) / 2);
    EXPECT_EQ(r.Frameligne2.left(), 100 + 5000 + 10 + (W2 - 5000 - 4000) / 2); // keeps the half: 1527.5
    EXPECT_EQ(r.Framepage2.left(), 90 + 4000 + 10 + (W2 - 4000 - 3000) / 2);
}

TEST(DispositionCadres, CanvasOriginInPixelsRoundsHalvesToEven)
{
    // The rows at 260.5 and 261.5 work as a pair: rounding halves up would give 261 for the first,
    // and rounding them down would give 261 for the second.
    DispositionCadres d = conception();
    d.FrameCaseGraphique.moveTopLeft(QPointF(120, 600));
    d.framebouton.setHeight(610);
    // x = (window left + 3780 + 120) / 15; y = (3300 + window top + 15 + 600 + 610) / 15 + 38.
    const struct {
        double gauche, haut;
        int x, y;
    } cas[] = {
        {0, 0, 260, 38 + 302},           // 3900/15 = 260; 4525/15 = 301.67 -> 302
        {7.5, 5, 260, 38 + 302},         // 3907.5/15 = 260.5 -> 260 (even); 4530/15 = 302
        {22.5, 20, 262, 38 + 303},       // 3922.5/15 = 261.5 -> 262 (even); 4545/15 = 303
        {1500, 1125, 360, 38 + 377},     // 5400/15; 5650/15 = 376.67 -> 377
    };
    for (const auto& c : cas) {
        const DispositionCadres r = DisposerCadres(d, 15500, 8000, QPointF(c.gauche, c.haut));
        EXPECT_EQ(r.OrigineCanevas, QPoint(c.x, c.y)) << c.gauche << "," << c.haut;
    }
}

TEST(DispositionCadres, PixelsAreFifteenTwips)
{
    // Only the height does not divide evenly: 4715 / 15 = 314.33, which rounds to 314.
    EXPECT_EQ(Twips::EnPixelsArrondis(QRectF(15, 3300, 3825, 4715)), QRect(1, 220, 255, 314));
}

} // namespace
