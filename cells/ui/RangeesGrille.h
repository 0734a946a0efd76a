#pragma once

#include "platform/base/Twips.h"

#include <QHeaderView>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

// What the list grids of the objects' windows (news items, mail fields) share: widths given in
// twips, rows ordered by a hidden two-digit position, each row keyed by a prefix and its index.
namespace RangeesGrille {

// A position of the grid: two digits at least, so that the texts sort in the positions' order.
inline QString PositionAffichee(int position)
{
    return position >= 0 && position < 10 ? QStringLiteral("0") + QString::number(position)
                                          : QString::number(position);
}

// The grid emptied, its columns made anew: (heading, width in twips). The widest column takes
// the room the grid has and gives it up first; every other titled column is as wide as its
// heading and its widest text, so that neither is cut whatever the grid's width; a column of
// width 0 stays out of sight.
inline void Colonnes(QTreeWidget* grille, std::initializer_list<std::pair<QString, int>> colonnes)
{
    grille->clear();
    grille->setColumnCount(int(colonnes.size()));
    QStringList titres;
    for (const auto& colonne : colonnes)
        titres << colonne.first;
    grille->setHeaderLabels(titres);
    int large = 0;
    int i = 0;
    for (const auto& [titre, largeur] : colonnes) {
        if (largeur > std::data(colonnes)[large].second)
            large = i;
        ++i;
    }
    QHeaderView* entetes = grille->header();
    entetes->setStretchLastSection(false);
    entetes->setMinimumSectionSize(0);
    i = 0;
    for (const auto& [titre, largeur] : colonnes) {
        const int entete = titre.isEmpty() ? 0 : entetes->sectionSizeHint(i);
        grille->setColumnWidth(i, std::max(::Twips::EnPixels(largeur), entete));
        if (i == large)
            entetes->setSectionResizeMode(i, QHeaderView::Stretch);
        else if (!titre.isEmpty())
            entetes->setSectionResizeMode(i, QHeaderView::ResizeToContents);
        else
            entetes->setSectionResizeMode(i, QHeaderView::Fixed);
        ++i;
    }
}

// The number of a row's key after its two-letter prefix ("li12" gives 12).
inline int IndiceDeCle(const QTreeWidgetItem* rangee)
{
    return rangee->data(0, Qt::UserRole).toString().mid(2).toInt();
}

} // namespace RangeesGrille
