/*
 * Shows the map picture inside a thin frame and turns mouse input into calls on the shared mouse
 * editing object. Press, move and release are shifted to picture pixels, handed to that object,
 * then announced with Souris so that the owner can refresh. Painting reads the selection and
 * rubber-band state back from it and draws that over the picture on screen, leaving Image
 * unchanged.
 */
#include "cells/image/ui/ImageVueMap.h"

#include "cells/image/EditionSourisMap.h"

#include <QMouseEvent>
#include <QPainter>

ImageVueMap::ImageVueMap(EditionSourisMap& souris, QWidget* parent) : QFrame(parent), m_souris(souris)
{
    setObjectName(QStringLiteral("sPic"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // A polygon being built follows the pointer with no button held.
    setMouseTracking(true);
    Ajuster();
}

void ImageVueMap::Ajuster()
{
    // The frame takes its width on both sides: a 100 x 50 picture with a frame of 1 gives a 102 x
    // 52 box. Call this after replacing Image by one of another size.
    const int bord = 2 * frameWidth();
    setFixedSize(Image.width() + bord, Image.height() + bord);
}

QPointF ImageVueMap::enPixels(const QMouseEvent* event) const
{
    // Not clamped: a point on the left or top frame gives a negative coordinate.
    return event->position() - QPointF(frameWidth(), frameWidth());
}

void ImageVueMap::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter peintre(this);
    peintre.translate(frameWidth(), frameWidth());
    peintre.drawImage(0, 0, Image);

    // The feedback inverts what lies under it: a black pen in not-merge mode.
    peintre.setCompositionMode(QPainter::RasterOp_NotSourceAndNotDestination);
    peintre.setBrush(Qt::NoBrush);
    if (m_souris.ShapeSelVisible) {
        const Qt::PenStyle trait = m_souris.ShapeSelBordure == EditionSourisMap::TraitPlein ? Qt::SolidLine : Qt::DotLine;
        peintre.setPen(QPen(Qt::black, 1, trait));
        const FormeSelection& forme = m_souris.ShapeSel;
        // A one-pixel pen outlines one pixel more than the rectangle's width, so a shape 10 wide
        // is passed as 9; the max keeps an empty shape at one pixel.
        const QRect cadre(forme.Left, forme.Top, std::max(1, forme.Width) - 1, std::max(1, forme.Height) - 1);
        if (forme.Shape == FormeSelection::Ovale)
            peintre.drawEllipse(cadre);
        else
            peintre.drawRect(cadre);
    }
    peintre.setPen(QPen(Qt::black, 1, Qt::DotLine));
    if (m_souris.LineSelVisible) {
        const LigneMap& l = m_souris.LineSel;
        peintre.drawLine(l.X1, l.Y1, l.X2, l.Y2);
    }
    if (m_souris.LineMoveVisible) {
        for (const LigneMap* l : {&m_souris.LineMove1, &m_souris.LineMove2})
            peintre.drawLine(l->X1, l->Y1, l->X2, l->Y2);
    }
}

namespace {

int16_t boutonDe(Qt::MouseButton bouton)
{
    switch (bouton) {
    case Qt::RightButton:
        return EditionSourisMap::Droit;
    case Qt::MiddleButton:
        return EditionSourisMap::Milieu;
    default:
        return EditionSourisMap::Gauche;
    }
}

} // namespace

void ImageVueMap::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = enPixels(event);
    m_souris.Appuyer(boutonDe(event->button()), p.x(), p.y());
    emit Souris();
}

void ImageVueMap::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = enPixels(event);
    m_souris.Deplacer(p.x(), p.y());
    emit Souris();
}

void ImageVueMap::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = enPixels(event);
    m_souris.Relacher(p.x(), p.y());
    emit Souris();
}
