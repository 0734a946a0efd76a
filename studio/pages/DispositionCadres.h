#pragma once

#include <QPoint>
#include <QPointF>
#include <QRectF>

// The places of the main window's work area, in twips (1/1440 inch), as the layout pass
// computes them from the window's width and the work area's height. The window keeps one of
// these as the truth of its geometry and shows it in whole pixels (Twips::EnPixelsArrondis), so that fractions of a
// pass are still there for the next one.
struct DispositionCadres
{
    QRectF framebouton; // tool bar
    QRectF TabFonction; // task tab strip
    QRectF Framesite; // the six task panels share one place
    QRectF ImageAide; // the help picture of a task panel, in the panel
    QRectF TreeGeneral; // site tree
    QRectF FrameMenuHaut; // link bar
    QRectF Framepage, Framepage1, Framepage2; // page properties and its two sub-frames
    QRectF FrameLigne, Frameligne1, Frameligne2; // line properties and its two sub-frames
    QRectF Frame2; // line content
    QRectF FrameCaseGraphique; // the line canvas, in Frame2
    QRectF FrameCase; // the object frame, in Frame2
    QRectF BrowserPage; // preview browser
    QRectF FrameAssistant, BrowserAssistant; // assistant frame over the preview, its browser

    // Screen pixels of the line canvas's top-left corner, for the line editor.
    QPoint OrigineCanevas;

    // The designed places, before any pass.
    static DispositionCadres Conception();
};

// One layout pass. `avant` holds the current places; `largeurFenetre` is the window's width,
// `hauteurTravail` the work area's height and `fenetre` the window's screen position, all in
// twips. Widths and heights that the pass does not name keep their values; divisions keep their
// fractions and only the canvas origin is rounded (half to even).
DispositionCadres DisposerCadres(const DispositionCadres& avant, double largeurFenetre, double hauteurTravail,
                                 QPointF fenetre = QPointF());
