/*
 * Appends points to a polygon's list and writes the list as text.
 */
#include "cells/image/CollectionPoint.h"

PointMap& CollectionPoint::Add(int16_t x, int16_t y, const QString& sKey)
{
    PointMap point;
    point.x = x;
    point.y = y;
    m_points.Add(point, sKey);
    // Positions start at 1, so Count() is the new point.
    return m_points.Item(m_points.Count());
}

QString CollectionPoint::ListePoints() const
{
    QString texte;
    for (const PointMap& point : m_points)
        texte += QString::number(point.x) + QLatin1Char(',') + QString::number(point.y) + QLatin1Char(';');
    return texte;
}
