/*
 * Pins the rules that turn a mouse drag in the line editor into a new alignment or a swap of
 * cells, plus the thumbnail places and the panel captions. The functions are static and take all
 * they need as arguments, so the tests run in any order without a project or a window. In the drag
 * tests a positive distance goes left or up and a negative one right or down. A drag must pass a
 * threshold to count, and one call moves by a single step at most.
 */
#include "studio/pages/AlignementsCase.h"

#include <gtest/gtest.h>

TEST(AlignementsCase, ObjectStepsInItsCell)
{
    // The threshold is 35: a distance of 35 changes nothing and 36 moves one step, from RIGHT to
    // CENTER. At either end the value stays, as with LEFT at 40. The last row shows that
    // lower-case "right" is not recognised and comes back unchanged.
    const struct
    {
        const char* avant;
        int32_t ecart;
        const char* apres;
    } horizontal[] = {{"RIGHT", 30, "RIGHT"},  {"RIGHT", 35, "RIGHT"},  {"RIGHT", 36, "CENTER"},
                      {"CENTER", 36, "LEFT"},  {"LEFT", 40, "LEFT"},    {"LEFT", -36, "CENTER"},
                      {"CENTER", -36, "RIGHT"}, {"RIGHT", -50, "RIGHT"}, {"right", 36, "right"}};
    for (const auto& c : horizontal)
        EXPECT_EQ(AlignementsCase::PasObjetHorizontal(QString::fromLatin1(c.avant), c.ecart),
                  QString::fromLatin1(c.apres))
            << c.avant << " " << c.ecart;

    // Same stepping with a lower threshold: 25 is still ignored and 26 goes from BOTTOM to MIDDLE.
    const struct
    {
        const char* avant;
        int32_t ecart;
        const char* apres;
    } vertical[] = {{"BOTTOM", 25, "BOTTOM"}, {"BOTTOM", 26, "MIDDLE"}, {"MIDDLE", 26, "TOP"}, {"TOP", 40, "TOP"},
                    {"TOP", -26, "MIDDLE"},   {"MIDDLE", -26, "BOTTOM"}, {"BOTTOM", -30, "BOTTOM"}};
    for (const auto& c : vertical)
        EXPECT_EQ(AlignementsCase::PasObjetVertical(QString::fromLatin1(c.avant), c.ecart),
                  QString::fromLatin1(c.apres))
            << c.avant << " " << c.ecart;
}

TEST(AlignementsCase, ThumbnailPlaceInItsCell)
{
    // A cell at 1636, 2128 wide and 1440 high; a thumbnail of 720 x 720.
    EXPECT_EQ(AlignementsCase::GaucheVignette(QStringLiteral("LEFT"), 1636, 2128, 720), 1636);
    // The expected place is 1636 + (2128 - 720) / 2 = 2340, although the width passed is 532.
    // Centring on 532 would give 2434, so this row pins the use of the full thumbnail width.
    EXPECT_EQ(AlignementsCase::GaucheVignette(QStringLiteral("CENTER"), 1636, 2128, 532), 2340);
    // The right edges coincide: 1636 + 2128 - 720 = 3044.
    EXPECT_EQ(AlignementsCase::GaucheVignette(QStringLiteral("RIGHT"), 1636, 2128, 720), 3044);
    // TOP keeps a margin of 60, whereas BOTTOM leaves none: 1440 - 720 = 720.
    EXPECT_EQ(AlignementsCase::HautVignette(QStringLiteral("TOP"), 1440, 720), 60);
    EXPECT_EQ(AlignementsCase::HautVignette(QStringLiteral("MIDDLE"), 1440, 720), 360);
    EXPECT_EQ(AlignementsCase::HautVignette(QStringLiteral("BOTTOM"), 1440, 720), 720);
}

TEST(AlignementsCase, CellDragSideways)
{
    using P = AlignementsCase::PasCase;
    // A drag past 18 changes the alignment while there is room, and swaps cells when the widths
    // total 95, when Shift is held with several cells, or when the alignment is already at its
    // end. voisin is the position to swap with, one less going left and one more going right, and
    // 0 when there is no swap.
    const struct
    {
        const char* nom;
        const char* align;
        int32_t ecart, largeurTotale, nbObj, position;
        bool majuscule;
        P::Action action;
        const char* apres;
        int32_t voisin;
    } cas[] = {
        {"18 px is not enough", "RIGHT", 18, 40, 2, 2, false, P::Rien, "RIGHT", 0},
        {"right to centre with more than 5 % free", "RIGHT", 19, 40, 2, 2, false, P::Alignement, "CENTER", 0},
        {"centre to left", "CENTER", 19, 40, 2, 2, false, P::Alignement, "LEFT", 0},
        {"unjustified to centre", "NOJUSTIFY", 19, 40, 1, 1, false, P::Alignement, "CENTER", 0},
        {"5 % free: swap with the left neighbour", "RIGHT", 19, 95, 2, 2, false, P::Echange, "RIGHT", 1},
        {"Shift on two cells: swap", "RIGHT", 19, 40, 2, 2, true, P::Echange, "RIGHT", 1},
        {"Shift on one cell: still a step", "RIGHT", 19, 40, 1, 1, true, P::Alignement, "CENTER", 0},
        {"already left at position 1: nothing", "LEFT", 30, 40, 3, 1, false, P::Rien, "LEFT", 0},
        {"already left at position 3: swap with 2", "LEFT", 30, 40, 3, 3, false, P::Echange, "LEFT", 2},
        {"right: left to centre", "LEFT", -19, 40, 3, 1, false, P::Alignement, "CENTER", 0},
        {"right: centre to right", "CENTER", -19, 40, 3, 1, false, P::Alignement, "RIGHT", 0},
        {"right at the last position: nothing", "RIGHT", -19, 40, 3, 3, false, P::Rien, "RIGHT", 0},
        {"right with Shift: swap with the next", "CENTER", -19, 40, 3, 2, true, P::Echange, "CENTER", 3},
    };
    for (const auto& c : cas) {
        const P p = AlignementsCase::PasCaseHorizontal(QString::fromLatin1(c.align), c.ecart, c.largeurTotale, c.nbObj,
                                                       c.position, c.majuscule);
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(p.action, c.action);
        // A swap leaves the alignment as it was; only the Alignement action changes it.
        EXPECT_EQ(p.AlignCase, QString::fromLatin1(c.apres));
        EXPECT_EQ(p.PositionVoisin, c.voisin);
    }
}

TEST(AlignementsCase, CellDragUpAndDown)
{
    EXPECT_EQ(AlignementsCase::PasCaseVertical(QStringLiteral("LEFT"), 30), QStringLiteral("LEFT"));
    // 31 is the first distance that counts. Only two moves exist here: LEFT goes to NOJUSTIFY on a
    // positive distance, and NOJUSTIFY goes to CENTER on a negative one.
    EXPECT_EQ(AlignementsCase::PasCaseVertical(QStringLiteral("LEFT"), 31), QStringLiteral("NOJUSTIFY"));
    EXPECT_EQ(AlignementsCase::PasCaseVertical(QStringLiteral("NOJUSTIFY"), 31), QStringLiteral("NOJUSTIFY"));
    EXPECT_EQ(AlignementsCase::PasCaseVertical(QStringLiteral("NOJUSTIFY"), -31), QStringLiteral("CENTER"));
    EXPECT_EQ(AlignementsCase::PasCaseVertical(QStringLiteral("RIGHT"), -31), QStringLiteral("RIGHT"));
}

TEST(AlignementsCase, PanelCaptions)
{
    // Captions are matched whatever the case, unlike the drag steps above.
    EXPECT_EQ(AlignementsCase::TexteAlignObjet(QStringLiteral("left")), QStringLiteral("Gauche"));
    EXPECT_EQ(AlignementsCase::TexteAlignObjet(QStringLiteral("CENTER")), QStringLiteral("Centre"));
    EXPECT_EQ(AlignementsCase::TexteAlignObjet(QStringLiteral("Right")), QStringLiteral("Droite"));
    // NOJUSTIFY applies to cells only, so as an object alignment it has no caption.
    EXPECT_EQ(AlignementsCase::TexteAlignObjet(QStringLiteral("NOJUSTIFY")), QString());
    EXPECT_EQ(AlignementsCase::TexteAlignCase(QStringLiteral("nojustify")), QStringLiteral("Non justifie"));
    EXPECT_EQ(AlignementsCase::TexteAlignCase(QStringLiteral("LEFT")), QStringLiteral("Gauche"));
    EXPECT_EQ(AlignementsCase::TexteAlignCase(QString()), QString());
}
