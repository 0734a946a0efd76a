/*
 * Draws into a stored picture and shows it with the selection and guides on top. CopierImage and
 * Boite change the picture and ask for a repaint; paintEvent then copies it to the screen and
 * draws the overlays from the public fields, so they never enter the picture. Mouse events go the
 * other way, converted to units and emitted as signals.
 */
#include "cells/tableauavance/ui/CanevasTableauAvance.h"

#include <QMouseEvent>
#include <QPainter>

CanevasTableauAvance::CanevasTableauAvance(QWidget* parent)
    : QWidget(parent), m_image(LargeurPixels, HauteurPixels, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("Apercu"));
    setFixedSize(LargeurPixels, HauteurPixels);
    m_image.fill(palette().color(QPalette::Window));
}

QPointF CanevasTableauAvance::EnUnites(const QPointF& pixels)
{
    // The middle of the width, pixel 398.5, becomes 398.5 * 795 / 797 = 397.5 units.
    return {pixels.x() * LargeurUnites / LargeurPixels, pixels.y() * HauteurUnites / HauteurPixels};
}

QPointF CanevasTableauAvance::EnPixels(const QPointF& unites)
{
    return {unites.x() * LargeurPixels / LargeurUnites, unites.y() * HauteurPixels / HauteurUnites};
}

void CanevasTableauAvance::CopierImage(const QImage& image, int x, int y, int largeur, int hauteur)
{
    QPainter p(&m_image);
    // Source mode replaces the pixels instead of blending transparent ones with what was there.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect source(0, 0, largeur < 0 ? image.width() : largeur, hauteur < 0 ? image.height() : hauteur);
    p.drawImage(QPoint(x, y), image, source);
    update();
}

void CanevasTableauAvance::Boite(double x1, double y1, double x2, double y2, const QColor& couleur, bool pleine)
{
    QPainter p(&m_image);
    p.scale(LargeurPixels / LargeurUnites, HauteurPixels / HauteurUnites);
    if (pleine) {
        // The extra unit takes in the far edges: a box from 10 to 20 is filled 11 units wide.
        p.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().adjusted(0, 0, 1, 1), couleur);
    } else {
        QPen stylo(couleur, EpaisseurTrait);
        stylo.setJoinStyle(Qt::MiterJoin);
        p.setPen(stylo);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    }
    update();
}

void CanevasTableauAvance::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Drawn before the scaling, so the picture lands pixel for pixel.
    p.drawImage(0, 0, m_image);
    p.scale(LargeurPixels / LargeurUnites, HauteurPixels / HauteurUnites);
    const QColor vert(0, 255, 0);
    // Changing these fields does not repaint by itself; whoever sets them must call update().
    if (FormeSelVisible) {
        p.setPen(QPen(vert, 2));
        p.setBrush(QBrush(vert, Qt::BDiagPattern));
        p.drawRect(FormeSel);
    }
    p.setPen(QPen(vert, 2));
    if (GuideColonneVisible)
        p.drawLine(QPointF(xGuide, yDebutGuide), QPointF(xGuide, yFinGuide));
    if (GuideLigneVisible)
        p.drawLine(QPointF(xDebutGuide, yGuide), QPointF(xFinGuide, yGuide));
}

void CanevasTableauAvance::mousePressEvent(QMouseEvent* evenement)
{
    const QPointF u = EnUnites(evenement->position());
    emit Appui(evenement->button(), evenement->modifiers(), u.x(), u.y());
}

void CanevasTableauAvance::mouseMoveEvent(QMouseEvent* evenement)
{
    const QPointF u = EnUnites(evenement->position());
    emit Deplacement(evenement->buttons(), evenement->modifiers(), u.x(), u.y());
}

void CanevasTableauAvance::mouseReleaseEvent(QMouseEvent* evenement)
{
    const QPointF u = EnUnites(evenement->position());
    emit Relachement(evenement->button(), evenement->modifiers(), u.x(), u.y());
}

void CanevasTableauAvance::mouseDoubleClickEvent(QMouseEvent*)
{
    emit DoubleClic();
}
