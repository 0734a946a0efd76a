#pragma once

#include <QString>
#include <QTreeWidgetItem>

// What the list grids of the objects' windows (news items, mail fields) share: widths given in
// twips, rows ordered by a hidden two-digit position, each row keyed by a prefix and its index.
namespace RangeesGrille {

// A position of the grid: two digits at least, so that the texts sort in the positions' order.
inline QString PositionAffichee(int position)
{
    return position >= 0 && position < 10 ? QStringLiteral("0") + QString::number(position)
                                          : QString::number(position);
}

// The number of a row's key after its two-letter prefix ("li12" gives 12).
inline int IndiceDeCle(const QTreeWidgetItem* rangee)
{
    return rangee->data(0, Qt::UserRole).toString().mid(2).toInt();
}

} // namespace RangeesGrille
