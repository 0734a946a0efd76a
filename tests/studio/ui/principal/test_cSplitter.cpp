// The splitter bar on a host window 5000 twips wide with a 300-twip border.
#include "studio/ui/principal/cSplitter.h"

#include <QApplication>
#include <QFrame>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A host 1000 x 600 pixels at 5 twips a pixel: 5000 x 3000 twips inside.
class Splitter : public ::testing::Test
{
protected:
    // Initialise runs last, after the scale, the border and the bar's starting geometry are set.
    // The bar's left edge at 100 pixels is 500 twips from the host's edge.
    Splitter()
    {
        m_hote.resize(1000, 600);
        m_barre = new QFrame(&m_hote);
        // A new QFrame has no frame, so Box is set here for the later NoFrame check to prove that
        // Initialise changes it.
        m_barre->setFrameShape(QFrame::Box);
        m_barre->setGeometry(100, 0, 6, 600);
        m_splitter.TwipsParPixel = 5;
        m_splitter.setBorderSize(300);
        m_splitter.Initialise(m_barre, &m_hote);
        // The slot runs inside the emit, so its answer is in bSplit before MouseDown goes on. It
        // reads m_accepter at each request, which lets a test refuse a drag after the connection
        // is made.
        QObject::connect(&m_splitter, &cSplitter::DoSplit, [this](bool& bSplit) {
            ++m_demandes;
            bSplit = m_accepter;
        });
    }

    // An empty result means that no override cursor is set, which is how the tests tell "no drag
    // pointer" from a particular shape.
    static std::optional<Qt::CursorShape> pointeur()
    {
        const QCursor* c = QApplication::overrideCursor();
        return c ? std::optional<Qt::CursorShape>(c->shape()) : std::nullopt;
    }

    // The host owns the bar as its child and is declared before the splitter, so the splitter is
    // destroyed while both widgets still exist.
    QWidget m_hote;
    QFrame* m_barre = nullptr;
    cSplitter m_splitter;
    bool m_accepter = true;
    int m_demandes = 0;
};

} // namespace

TEST_F(Splitter, FollowsPositionsStrictlyInsideTheBordersAndEndsInsideThem)
{
    EXPECT_EQ(m_barre->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(m_barre->cursor().shape(), Qt::SizeHorCursor);
    QSignalSpy fin(&m_splitter, &cSplitter::SplitComplete);

    m_splitter.MouseDown(500.5f); // starts at 500: halves go to the even neighbour
    EXPECT_EQ(m_demandes, 1);
    EXPECT_EQ(m_barre->width(), 4);
    EXPECT_EQ(m_barre->frameShape(), QFrame::Box);
    EXPECT_EQ(m_barre->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Dark));

    struct Cas {
        float position;
        int gauche; // the bar's left in pixels afterwards
        Qt::CursorShape pointeur;
    };
    // The order matters: a refused position must leave the bar where the case before it put it.
    // Positions are twips in the host, rounded to the nearest pixel: 301 / 5 = 60.2 gives 60, and
    // 4699 / 5 = 939.8 gives 940. The limits 300 and 4700 themselves are refused.
    const Cas cas[] = {
        {1000, 200, Qt::SizeHorCursor}, {300, 200, Qt::ForbiddenCursor}, {301, 60, Qt::SizeHorCursor},
        {4700, 60, Qt::ForbiddenCursor}, {4699, 940, Qt::SizeHorCursor}, {-50, 940, Qt::ForbiddenCursor},
        {6000, 940, Qt::ForbiddenCursor},
    };
    for (const Cas& c : cas) {
        m_splitter.MouseMove(c.position);
        EXPECT_EQ(m_barre->x(), c.gauche) << c.position;
        EXPECT_EQ(pointeur(), c.pointeur) << c.position;
    }

    // MouseUp writes the result back into its argument: 5200 is held at 4700, and less the start
    // of 500 that leaves 4200 twips, or 840 pixels.
    float position = 5200;
    EXPECT_TRUE(m_splitter.MouseUp(position));
    EXPECT_FLOAT_EQ(position, 4700 - 500);
    EXPECT_EQ(m_barre->x(), 4200 / 5);
    EXPECT_EQ(m_barre->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(m_barre->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(pointeur(), std::nullopt);
    EXPECT_EQ(fin.count(), 1);

    // Released below the border: kept at the border.
    m_splitter.MouseDown(1501.5f); // 1502
    position = 100;
    EXPECT_TRUE(m_splitter.MouseUp(position));
    // The result is negative when the drag ends before its start: 300 - 1502 = -1202.
    EXPECT_FLOAT_EQ(position, 300 - 1502);
    EXPECT_EQ(fin.count(), 2);
    // A drag ends once.
    position = 2000;
    EXPECT_FALSE(m_splitter.MouseUp(position));
    EXPECT_FLOAT_EQ(position, 2000);
}

TEST_F(Splitter, ARefusedDragChangesNothing)
{
    QSignalSpy fin(&m_splitter, &cSplitter::SplitComplete);
    const QPalette avant = m_barre->palette();
    m_accepter = false;
    m_splitter.MouseDown(1000);
    EXPECT_EQ(m_demandes, 1);
    EXPECT_EQ(m_barre->width(), 6);
    EXPECT_EQ(m_barre->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(m_barre->palette().color(QPalette::Window), avant.color(QPalette::Window));
    m_splitter.MouseMove(2000);
    EXPECT_EQ(m_barre->x(), 100);
    EXPECT_EQ(pointeur(), std::nullopt);
    float position = 2500;
    // A refused request starts no drag, so the release returns false and leaves the caller's value
    // as it was.
    EXPECT_FALSE(m_splitter.MouseUp(position));
    EXPECT_FLOAT_EQ(position, 2500);
    EXPECT_EQ(fin.count(), 0);
}

TEST_F(Splitter, AHorizontalBarMovesUpAndDownWithinTheInnerHeight)
{
    m_splitter.setOrientation(1);
    EXPECT_EQ(m_barre->cursor().shape(), Qt::SizeVerCursor);
    m_barre->setGeometry(0, 100, 1000, 6);
    m_splitter.MouseDown(500);
    EXPECT_EQ(m_barre->height(), 4);
    m_splitter.MouseMove(2699); // 3000 - 300 is the limit
    EXPECT_EQ(m_barre->y(), 540);
    EXPECT_EQ(pointeur(), Qt::SizeVerCursor);
    m_splitter.MouseMove(2700);
    EXPECT_EQ(m_barre->y(), 540);
    EXPECT_EQ(pointeur(), Qt::ForbiddenCursor);
    // 4000 is held at 2700, and 2700 - 500 = 2200 twips puts the top of the bar at 440 pixels.
    float position = 4000;
    EXPECT_TRUE(m_splitter.MouseUp(position));
    EXPECT_FLOAT_EQ(position, 2700 - 500);
    EXPECT_EQ(m_barre->y(), 440);
    EXPECT_EQ(m_barre->x(), 0);
}
