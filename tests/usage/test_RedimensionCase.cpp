// A cell resized on the line canvas with the real mouse of the display: its right border, where the
// pointer turns into the resize arrows, dragged left narrows the cell, drawn and stored.
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QTest>

namespace
{
class RedimensionCaseTest : public StudioReelTest
{
protected:
    // The real pointer, moved to a point of the canvas.
    static void Pointer(CanevasLigne* canevas, const QPoint& point)
    {
        const QPoint ecran = canevas->mapToGlobal(point);
        EcranReel::Xdotool({QStringLiteral("mousemove"), QString::number(ecran.x()), QString::number(ecran.y())});
        QTest::qWait(300); // the canvas follows the pointer on its timer
    }

    int32_t LargeurStockee()
    {
        Recordset rs;
        rs.Open(QStringLiteral("select LargeurCase from Case where NumLigne = ?"), Fenetre().con.get(),
                Recordset::LectureSeule, {Fenetre().NumLigneOuverte});
        return rs.Eof() ? -1 : rs.Entier("LargeurCase", -1);
    }
};

TEST_F(RedimensionCaseTest, ARightBorderDraggedWithTheMouseNarrowsTheCell)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    LigneAvecTexte(QStringLiteral("Pains au levain"));
    ASSERT_FALSE(HasFatalFailure());
    frmPrincipal& f = Fenetre();
    CanevasLigne* canevas = f.Canevas();
    int cellule = 0;
    while (cellule < CanevasLigne::Nombre && !canevas->Cases(cellule).visible)
        ++cellule;
    ASSERT_LT(cellule, CanevasLigne::Nombre);
    const QRectF avant = canevas->Cases(cellule).rect;
    const int32_t largeurAvant = LargeurStockee();

    const QPoint bord = CanevasLigne::EnPixels(QPointF(avant.right() - 15, avant.center().y())).toPoint();
    Pointer(canevas, bord);
    EXPECT_EQ(canevas->MousePointer(), int(CanevasLigne::RedimensionHorizontal));
    Etape(QStringLiteral("bord"));
    EcranReel::Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QTest::qWait(200);
    for (int pas = 1; pas <= 4; ++pas)
        Pointer(canevas, bord - QPoint(10 * pas, 0));
    EcranReel::Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    EXPECT_TRUE(EcranReel::Attendre([&] { return canevas->Cases(cellule).rect.width() < avant.width(); }));
    Etape(QStringLiteral("retrecie"));

    EXPECT_LT(canevas->Cases(cellule).rect.width(), avant.width());
    EXPECT_GT(largeurAvant, 0);
    EXPECT_TRUE(EcranReel::Attendre([&] { return LargeurStockee() < largeurAvant; })) << LargeurStockee();
    EXPECT_EQ(messages.Textes(), QStringList());
}
} // namespace
