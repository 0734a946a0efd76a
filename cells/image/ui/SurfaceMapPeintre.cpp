/*
 * Draws the primitives that areas ask for through a borrowed QPainter, which must outlive the
 * surface and be active on its target. Each call sets the pen or colour it needs, so calls can
 * come in any order.
 */
#include "cells/image/ui/SurfaceMapPeintre.h"

#include <QPainter>

namespace {

// 0x00BBGGRR, red in the low byte.
QColor couleurDe(int32_t couleur)
{
    return QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
}

QRect boite(int x1, int y1, int x2, int y2)
{
    // Corners may come in any order and both are included: 14 and 10 give x 10, width 5.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

} // namespace

void SurfaceMapPeintre::Ligne(int x1, int y1, int x2, int y2, int32_t couleur)
{
    m_peintre.setPen(QPen(couleurDe(couleur), 1));
    m_peintre.drawLine(x1, y1, x2, y2);
}

void SurfaceMapPeintre::Boite(int x1, int y1, int x2, int y2, int32_t couleur)
{
    m_peintre.setPen(QPen(couleurDe(couleur), 1));
    m_peintre.setBrush(Qt::NoBrush);
    const QRect r = boite(x1, y1, x2, y2);
    // One less each way, so the outline ends on the corner itself: width 5 from 10 is drawn with 4
    // and covers 10 to 14.
    m_peintre.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
}

void SurfaceMapPeintre::BoitePleine(int x1, int y1, int x2, int y2, int32_t couleur)
{
    m_peintre.fillRect(boite(x1, y1, x2, y2), couleurDe(couleur));
}

void SurfaceMapPeintre::Cercle(int x, int y, int rayon, int32_t couleur)
{
    m_peintre.setPen(QPen(couleurDe(couleur), 1));
    m_peintre.setBrush(Qt::NoBrush);
    m_peintre.drawEllipse(QPoint(x, y), rayon, rayon);
}
