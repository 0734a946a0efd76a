// The line canvas's pointer engine in the real main window on a real project: gestures made
// with the mouse on the canvas, checked in the line's Case rows.
#include "tests/studio/ui/principal/EditeurLigneDeTest.h"

#include "platform/base/Twips.h"
#include "studio/ui/principal/MoteurPointeurLigne.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// Drives the canvas with synthetic mouse events, so a test depends on the order hover, press,
// drag, release. Cell rectangles are in twips and event points in canvas pixels. At the 15 twips
// per pixel the tests count with, a drag of 5 pixels is 75 twips.
class PointeurTest : public EditeurLigneTest
{
protected:
    // The window must be shown and active before a gesture starts. ASSERT macros do not compile in
    // a constructor, so a failed wait is recorded and the test body still runs.
    PointeurTest()
    {
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    }

    // A canvas point in pixels from twips.
    static QPoint px(double x, double y) { return Twips::EnPixelsExacts(QPointF(x, y)).toPoint(); }
    // Rounds to whole twips so that tests can compare rectangles exactly.
    QRect cadre(int i) { return canevas().Cases(i).rect.toRect(); }
    void survoler(const QPoint& p) { QTest::mouseMove(&canevas(), p); }
    void appuyer(const QPoint& p, Qt::KeyboardModifiers touches = {})
    {
        QTest::mousePress(&canevas(), Qt::LeftButton, touches, p);
    }
    // Uses mouseEvent because QTest::mouseMove takes no modifier keys, and the Shift drag needs
    // them on the moves as well as on the press.
    void glisser(const QPoint& p, Qt::KeyboardModifiers touches = {})
    {
        QTest::mouseEvent(QTest::MouseMove, &canevas(), Qt::NoButton, touches, p);
    }
    // Pending events have run when this returns, so a test can read the saved rows straight away.
    void relacher(const QPoint& p)
    {
        QTest::mouseRelease(&canevas(), Qt::LeftButton, {}, p);
        QApplication::processEvents(); // the idle tick after the release
    }
    // Selects cell i by a press beside its thumbnail, released at once.
    void selectionner(int i)
    {
        // The point lies 2 pixels in from the left edge and 4 down from the top. For a cell at
        // 1636, 40 that is 1666, 100 in twips, or pixel 111, 7.
        const QRectF c = canevas().Cases(i).rect;
        const QPoint p = px(c.left() + 30, c.top() + 60);
        appuyer(p);
        relacher(p);
        // A failed ASSERT leaves only this helper; the calling test goes on with the wrong
        // selection.
        ASSERT_EQ(f.ObjetSelectionne, i);
    }
};

} // namespace

TEST_F(PointeurTest, ResizeFollowsThePointerBeyondFourPixelsAndIsSavedAfterTheRelease)
{
    cellule(QStringLiteral("Image"), image(QStringLiteral("Logo")), 40);
    ouvrir();
    ASSERT_TRUE(f.tmrcursor.isActive());
    selectionner(1);
    EXPECT_EQ(cadre(1), QRect(1636, 40, 2128, 1440));

    // Over the right border the pointer offers the resize.
    const QPoint bord = px(3764 + 15, 700);
    // The right edge is 1636 + 2128 = 3764, so this point is one pixel outside the cell and still
    // has to count as its border.
    survoler(bord);
    EXPECT_EQ(canevas().MousePointer(), int(CanevasLigne::RedimensionHorizontal));
    appuyer(bord);
    glisser(bord + QPoint(4, 0));
    EXPECT_EQ(cadre(1), QRect(1636, 40, 2128, 1440));
    // Once past the threshold the whole distance from the press counts, not just the fifth pixel:
    // 1636 - 75 = 1561 and 2128 + 150 = 2278. The percentage stays at 40 for so small a change.
    glisser(bord + QPoint(5, 0));
    EXPECT_EQ(cadre(1), QRect(1561, 40, 2278, 1440)); // 75 twips more on each side
    EXPECT_EQ(f.Pourcent->text(), QStringLiteral("40"));
    glisser(bord + QPoint(25, 0));
    EXPECT_EQ(cadre(1), QRect(1261, 40, 2878, 1440));
    EXPECT_EQ(f.Pourcent->text(), QStringLiteral("55"));
    // Nothing is written while the button is held.
    EXPECT_EQ(cases(), QStringList{"Image|40|CENTER|CENTER|-1|1"});
    EXPECT_TRUE(pagesModifiees().isEmpty());
    EXPECT_TRUE(f.sauve);

    relacher(bord + QPoint(25, 0));
    // The row, the page mark and the cleared sauve flag all come with the release.
    EXPECT_EQ(cases(), QStringList{"Image|55|CENTER|CENTER|-1|1"});
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});
    EXPECT_FALSE(f.sauve);
}

TEST_F(PointeurTest, NoCellGetsNarrowerThan540Twips)
{
    cellule(QStringLiteral("Image"), image(QStringLiteral("Logo")), 15);
    ouvrir();
    selectionner(1);
    const QRect avant = cadre(1);
    // QRect::right() is left + width - 1, so the 1 restores the true edge before going one pixel
    // inside it.
    const QPoint bord = px(avant.right() + 1 - 15, 700);
    survoler(bord);
    ASSERT_EQ(canevas().MousePointer(), int(CanevasLigne::RedimensionHorizontal));
    appuyer(bord);
    glisser(bord - QPoint(10, 0));
    // At the minimum width the left edge stays where it was, unlike in the centred widening, where
    // both edges move.
    EXPECT_EQ(cadre(1), QRect(avant.left(), 40, 540, 1440));
    relacher(bord - QPoint(10, 0));
    EXPECT_EQ(cases(), QStringList{"Image|10|CENTER|CENTER|-1|1"});
}

TEST_F(PointeurTest, ThumbnailDragStepsTheObjectInItsCellBeyond35Pixels)
{
    // The object starts at the right and bottom, which leaves a step free both to the left and
    // upwards.
    cellule(QStringLiteral("Image"), image(QStringLiteral("Logo")), 40, QStringLiteral("CENTER"),
            QStringLiteral("RIGHT"), QStringLiteral("BOTTOM"));
    ouvrir();
    cliquer(1);
    ASSERT_EQ(f.ObjetSelectionne, 1);
    const QPoint v = centre(1);
    survoler(v);
    ASSERT_EQ(canevas().MousePointer(), int(CanevasLigne::Deplacement));
    appuyer(v);
    glisser(v - QPoint(30, 0));
    EXPECT_EQ(cases(), QStringList{"Image|40|CENTER|RIGHT|-1|1"});
    // 40 left and 30 up at once: both steps with one save.
    glisser(v - QPoint(40, 30));
    EXPECT_EQ(cases(), QStringList{"Image|40|CENTER|CENTER|-1|1"});
    EXPECT_EQ(lignes(QStringLiteral("select AlignVertCase from Case")), QStringList{"MIDDLE"});
    // The remembered position is in screen coordinates and follows the thumbnail to its new
    // centre, not the pointer's own place.
    EXPECT_EQ(f.PositionSourisPrecedente, canevas().mapToGlobal(centre(1)));
    relacher(v - QPoint(40, 30));
    // Unlike a resize, the steps were already in the row while the button was down; the page mark
    // is checked after the release.
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});
}

TEST_F(PointeurTest, CellDragSteps19PixelsSidewaysWhileTheLineHasRoom)
{
    // A cell of 40 percent set to the right leaves 60 percent free on its left, so the drag can
    // step it to CENTER without touching a neighbour.
    cellule(QStringLiteral("Image"), image(QStringLiteral("Logo")), 40, QStringLiteral("RIGHT"));
    ouvrir();
    const QRectF c = canevas().Cases(1).rect;
    const QPoint p = px(c.left() + 30, 300);
    appuyer(p); // selects and starts the drag at once
    ASSERT_EQ(f.ObjetSelectionne, 1);
    ASSERT_EQ(canevas().MousePointer(), int(CanevasLigne::Main));
    glisser(p - QPoint(18, 0));
    EXPECT_EQ(cases(), QStringList{"Image|40|RIGHT|CENTER|-1|1"});
    glisser(p - QPoint(19, 0));
    EXPECT_EQ(cases(), QStringList{"Image|40|CENTER|CENTER|-1|1"});
    relacher(p - QPoint(19, 0));
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});
    EXPECT_TRUE(f.tmrcursor.isActive());
}

TEST_F(PointeurTest, WithoutRoomOrWithShiftTheCellSwapsWithItsNeighbour)
{
    // Two halves: no free width, the second cell dragged left changes places with the first.
    cellule(QStringLiteral("Image"), image(QStringLiteral("A")), 50, QStringLiteral("LEFT"));
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("B")), 50, QStringLiteral("RIGHT"));
    ouvrir();
    // The second half begins at 2700 twips; 60 more puts the press 4 pixels inside it.
    QPoint p = px(2700 + 60, 300);
    appuyer(p);
    ASSERT_EQ(f.ObjetSelectionne, 2);
    glisser(p - QPoint(19, 0));
    EXPECT_TRUE(f.TimerDecaleObjet.isActive());
    EXPECT_FALSE(f.tmrcursor.isActive());
    // The swap runs on a timer and needs the event loop, which qWaitFor keeps turning. The 60
    // seconds are only an upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.TimerDecaleObjet.isActive(); }, 60000));
    // The cells trade positions 1 and 2 but keep their own alignments, RIGHT for the text and LEFT
    // for the image.
    EXPECT_EQ(cases(), (QStringList{"Texte|50|RIGHT|CENTER|-1|1", "Image|50|LEFT|CENTER|-1|2"}));
    relacher(p - QPoint(19, 0));
    EXPECT_TRUE(f.tmrcursor.isActive());

    // Shift held on a line with room: a swap instead of a step, and the moved cell turns right.
    f.con->Execute(QStringLiteral("update [Case] set LargeurCase = 30, AlignCase = 'CENTER'"));
    // The rows were changed by SQL behind the window, so the line is opened again to lay the cells
    // out at 30 percent each, 40 percent being free.
    ouvrir();
    // The left edge is read from the canvas because cell 2, now the image, no longer starts at
    // 2700.
    p = px(canevas().Cases(2).rect.left() + 60, 300);
    appuyer(p, Qt::ShiftModifier);
    ASSERT_EQ(f.ObjetSelectionne, 2);
    glisser(p - QPoint(19, 0), Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.TimerDecaleObjet.isActive(); }, 60000));
    relacher(p - QPoint(19, 0));
    EXPECT_EQ(cases(), (QStringList{"Image|30|RIGHT|CENTER|-1|1", "Texte|30|CENTER|CENTER|-1|2"}));
}

TEST_F(PointeurTest, A31PixelDragUpUnjustifiesAndBackCentres)
{
    cellule(QStringLiteral("Image"), image(QStringLiteral("Logo")), 40, QStringLiteral("LEFT"));
    ouvrir();
    const QPoint p = px(canevas().Cases(1).rect.left() + 30, 700);
    appuyer(p);
    glisser(p - QPoint(0, 30));
    EXPECT_EQ(cases(), QStringList{"Image|40|LEFT|CENTER|-1|1"});
    glisser(p - QPoint(0, 31));
    EXPECT_EQ(cases(), QStringList{"Image|40|NOJUSTIFY|CENTER|-1|1"});
    // The pointer goes from 31 pixels above the press to 31 below it, 62 in one move. The cell
    // ends at CENTER, not at the LEFT it began with.
    glisser(p + QPoint(0, 31));
    EXPECT_EQ(cases(), QStringList{"Image|40|CENTER|CENTER|-1|1"});
    relacher(p + QPoint(0, 31));
}

TEST_F(PointeurTest, ARightClickAnywhereDeselectsAndTheNextThumbnailClickIsSwallowed)
{
    cellule(QStringLiteral("Image"), image(QStringLiteral("Logo")), 40);
    ouvrir();
    cliquer(1);
    ASSERT_EQ(f.ObjetSelectionne, 1);
    survoler(centre(1));
    ASSERT_EQ(canevas().MousePointer(), int(CanevasLigne::Deplacement));
    // The click lands on the tree, not the canvas, so the deselection cannot depend on the canvas
    // receiving the event.
    QTest::mouseClick(f.TreeGeneral->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(f.ObjetSelectionne, -1);
    EXPECT_FALSE(f.CommandSupprimer->isEnabled());
    EXPECT_TRUE(f.TextObjSel->text().isEmpty());
    cliquer(1);
    EXPECT_EQ(f.ObjetSelectionne, -1);
    cliquer(1);
    EXPECT_EQ(f.ObjetSelectionne, 1);
}
