#pragma once

#include <QIcon>
#include <QString>
#include <QStyledItemDelegate>

// Draws the cells of the table editor's grid: a cell naming another page object
// (MarqueurCellule) shows its kind's icon and hides its marker text; other cells show their text.
class DelegueCelluleTableau : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The icon of an object kind in the grid; a null icon for a kind without one.
    static QIcon Icone(const QString& type);
    static bool AvecIcone(const QString& type);
};
