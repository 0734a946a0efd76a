// A cell resized on the line canvas with the real mouse of the display: its right border, where the
// pointer turns into the resize arrows, dragged left narrows the cell, drawn and stored.
#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QMouseEvent>
#include <QTest>

namespace
{
// What the canvas took of the real mouse: a step waits until the program has seen the input that
// xdotool sent.
class TemoinSouris : public QObject
{
public:
    explicit TemoinSouris(QWidget* widget) { widget->installEventFilter(this); }
    QPoint DernierMouvement;
    bool Presse = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove)
            DernierMouvement = static_cast<QMouseEvent*>(e)->position().toPoint();
        else if (e->type() == QEvent::MouseButtonPress)
            Presse = true;
        return false;
    }
};

class RedimensionCaseTest : public StudioReelTest
{
protected:
    // The real pointer, moved to a point of the canvas, once the canvas has followed it.
    static bool Pointer(CanevasLigne* canevas, TemoinSouris& temoin, const QPoint& point)
    {
        EcranReel::DeplacerSouris(canevas, point);
        return EcranReel::Attendre([&] { return temoin.DernierMouvement == point; });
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

    const QPoint bord = Twips::EnPixelsExacts(QPointF(avant.right() - 15, avant.center().y())).toPoint();
    TemoinSouris temoin(canevas);
    ASSERT_TRUE(Pointer(canevas, temoin, bord));
    EXPECT_EQ(canevas->MousePointer(), int(CanevasLigne::RedimensionHorizontal));
    Etape(QStringLiteral("bord"));
    EcranReel::AppuyerSouris(canevas, bord);
    ASSERT_TRUE(EcranReel::Attendre([&] { return temoin.Presse; }));
    for (int pas = 1; pas <= 4; ++pas)
        EXPECT_TRUE(Pointer(canevas, temoin, bord - QPoint(10 * pas, 0)));
    EcranReel::RelacherSouris(canevas, bord - QPoint(40, 0));
    EXPECT_TRUE(EcranReel::Attendre([&] { return canevas->Cases(cellule).rect.width() < avant.width(); }));
    Etape(QStringLiteral("retrecie"));

    EXPECT_LT(canevas->Cases(cellule).rect.width(), avant.width());
    EXPECT_GT(largeurAvant, 0);
    EXPECT_TRUE(EcranReel::Attendre([&] { return LargeurStockee() < largeurAvant; })) << LargeurStockee();
    EXPECT_EQ(messages.Textes(), QStringList());
}
} // namespace
