#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a label of a drawn schematic goes: at the place asked when it fits there, else at the
// nearest place whole inside the frame and clear of the obstacles, found among the places that
// touch an obstacle's side or the frame's edge. When no place is clear, the one overlapping the
// obstacles least.
class PlacementLibelle
{
public:
    static QRect Placer(QSize taille, QPoint souhaite, const QRect& cadre, const QList<QRect>& obstacles);
};
