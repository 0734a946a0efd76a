/*
 * Conception gives the starting rectangles and DisposerCadres derives a new set from the previous
 * one, so each pass feeds the next. Within a pass the order matters: outer frames are resized
 * first, then the inner ones are placed from the new sizes. A few values are deliberately read
 * from the previous set instead.
 */
#include "studio/pages/DispositionCadres.h"

#include "platform/base/Twips.h"

#include <cmath>

DispositionCadres DispositionCadres::Conception()
{
    DispositionCadres d;
    d.framebouton = QRectF(-30, 0, 11955, 610);
    d.TabFonction = QRectF(15, 15, 3750, 3285);
    d.Framesite = QRectF(45, 375, 3630, 2850);
    d.ImageAide = QRectF(2910, 2040, 600, 600);
    d.TreeGeneral = QRectF(15, 3300, 3825, 5000);
    d.FrameMenuHaut = QRectF(3780, 180, 9690, 330);
    d.Framepage = QRectF(3780, 15, 11555, 3285);
    d.Framepage1 = QRectF(120, 480, 5400, 2700);
    d.Framepage2 = QRectF(5640, 480, 5400, 2700);
    d.FrameLigne = d.Framepage;
    d.Frameligne1 = d.Framepage1;
    d.Frameligne2 = d.Framepage2;
    d.Frame2 = d.Framepage;
    d.FrameCaseGraphique = QRectF(120, 600, 8400, 2550);
    d.FrameCase = QRectF(8640, 600, 2700, 2550);
    d.BrowserPage = QRectF(3825, 3360, 11595, 4000);
    d.FrameAssistant = d.BrowserPage;
    d.BrowserAssistant = QRectF(30, 120, 11535, 3850);
    return d;
}

namespace {

// Nearest whole number, a half going to the even neighbour.
int arrondiPair(double valeur)
{
    // 2.5 gives 2 and 3.5 gives 4 under the default rounding mode, which nearbyint follows.
    return static_cast<int>(std::nearbyint(valeur));
}

// The left of a sub-frame centred in the part of its frame right of `gauche`, `ecart` after it.
double centreADroite(const QRectF& gauche, double gaucheEcart, double largeurCadre, double largeurInterieur)
{
    return gauche.left() + gauche.width() + gaucheEcart
        + (largeurCadre - gauche.width() - largeurInterieur) / 2;
}

} // namespace

DispositionCadres DisposerCadres(const DispositionCadres& avant, double W, double H, QPointF fenetre)
{
    DispositionCadres d = avant;
    const double T = avant.TabFonction.width();
    const double Th = avant.TabFonction.height();
    const double R = avant.TreeGeneral.width();

    d.framebouton.setWidth(W);
    d.TabFonction.moveTo(15, 15);

    // The old top is used on purpose: from the second pass on the tree ends 15 twips below the
    // work area, which clips it.
    const double hautArbreAvant = avant.TreeGeneral.top();
    d.TreeGeneral = QRectF(15, Th + 15, R, H - hautArbreAvant + 15);

    // The left is computed from the bar's width before this pass. From the designed places with W
    // at 15000, the left is 4507.5 and the new width 11055; a second pass at the same W gives
    // 3825.
    d.FrameMenuHaut = QRectF(T + 15 + (W - R - avant.FrameMenuHaut.width()) / 2, 180, W - R - 120,
                             avant.FrameMenuHaut.height());

    for (QRectF* cadre : {&d.Frame2, &d.Framepage, &d.FrameLigne})
        *cadre = QRectF(T + 30, 15, W - R - 120, cadre->height());

    const double hautOnglets = d.TabFonction.top();
    const double hautApercu = hautOnglets + d.Framepage.height() + 60;
    // Top and height add up to H, so the preview ends at the bottom of the work area.
    d.BrowserPage = QRectF(R, hautApercu, W - R - 80, H - hautOnglets - d.Framepage.height() - 60);

    d.FrameAssistant = d.BrowserPage;
    d.BrowserAssistant = QRectF(30, 120, d.FrameAssistant.width() - 60, d.FrameAssistant.height() - 150);

    d.Framesite.setWidth(T - 120);
    // Needs the panel width set just above: 3630 - 600 - 120 gives 2910.
    d.ImageAide.moveLeft(d.Framesite.width() - d.ImageAide.width() - 120);

    // Centred in the space right of the canvas.
    const double L = d.FrameCaseGraphique.left();
    const double Wc = d.FrameCaseGraphique.width();
    // With Frame2 11055 wide, the canvas ends at 8520 and 2535 remain for a frame of 2700, so the
    // left becomes 8437.5, slightly over the canvas.
    d.FrameCase.moveLeft(L + Wc + (d.Frame2.width() - L - Wc - d.FrameCase.width()) / 2);

    // Adds up the offsets of the nested frames, so it must follow their placement. The 38 is in
    // pixels and is added after the rounding.
    d.OrigineCanevas = QPoint(
        arrondiPair(Twips::EnPixelsExacts(fenetre.x() + d.Frame2.left() + d.FrameCaseGraphique.left())),
        arrondiPair(Twips::EnPixelsExacts(d.TreeGeneral.top() + fenetre.y() + d.Frame2.top()
                                          + d.FrameCaseGraphique.top() + d.framebouton.height()))
            + 38);

    // With a frame of 11055 and both sub-frames 5400 wide, the left is 120 + 5400 + 10 + 127.5,
    // that is 5657.5.
    d.Frameligne2.moveLeft(centreADroite(d.Frameligne1, 10, d.FrameLigne.width(), d.Frameligne2.width()));
    d.Framepage2.moveLeft(centreADroite(d.Framepage1, 10, d.Framepage.width(), d.Framepage2.width()));
    return d;
}
