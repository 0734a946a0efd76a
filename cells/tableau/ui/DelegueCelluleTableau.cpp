/*
 * Paints a grid cell in one of two ways, depending on whether its display text parses as a
 * MarqueurCellule. Plain text goes to Qt's stock delegate; a marker gets the usual item background
 * with its text blanked, then a centred icon. AvecIcone and Icone both read the one map of kinds,
 * so a kind added there is known to both.
 */
#include "cells/tableau/ui/DelegueCelluleTableau.h"

#include "cells/MarqueurCellule.h"
#include "platform/files/ProgramFolder.h"

#include <QApplication>
#include <QHash>
#include <QPainter>

namespace {

// The kinds a table cell shows by icon, with the object trees' picture of each.
const QHash<QString, QString>& imagesGenres()
{
    static const QHash<QString, QString> images = {
        {QStringLiteral("Image"), QStringLiteral("img")},
        {QStringLiteral("Compteur"), QStringLiteral("compteur")},
        {QStringLiteral("ConfigObjet"), QStringLiteral("configObjet")},
        {QStringLiteral("Recherche"), QStringLiteral("recherche")},
        {QStringLiteral("Tableau"), QStringLiteral("tableau")},
        {QStringLiteral("Texte"), QStringLiteral("txt")},
        {QStringLiteral("TexteAvance"), QStringLiteral("txtavance")},
        {QStringLiteral("Flash"), QStringLiteral("flash")},
        {QStringLiteral("Email"), QStringLiteral("email")},
    };
    return images;
}

constexpr int TailleIcone = 32;

} // namespace

bool DelegueCelluleTableau::AvecIcone(const QString& type)
{
    return imagesGenres().contains(type);
}

QIcon DelegueCelluleTableau::Icone(const QString& type)
{
    // Each icon is built at its first request and kept until the program ends, because paint asks
    // again at every repaint. The cache has no lock: call this from the GUI thread.
    static QHash<QString, QIcon> icones;
    const auto image = imagesGenres().constFind(type);
    if (image == imagesGenres().constEnd())
        return QIcon();
    auto it = icones.find(type);
    if (it == icones.end())
        it = icones.insert(type, QIcon(ProgramFolder::Fichier(QStringLiteral("\\bmp\\objets\\") + *image
                                                              + QStringLiteral(".png"))));
    return *it;
}

void DelegueCelluleTableau::paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const std::optional<MarqueurCellule> marqueur = MarqueurCellule::Lire(index.data(Qt::DisplayRole).toString());
    if (!marqueur) {
        QStyledItemDelegate::paint(peintre, option, index);
        return;
    }
    // The cell's background and selection, without its marker text.
    QStyleOptionViewItem vue = option;
    initStyleOption(&vue, index);
    // initStyleOption copies the text from the index, so clearing it any earlier would have no
    // effect.
    vue.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &vue, peintre, widget);
    const QIcon icone = Icone(marqueur->type);
    if (icone.isNull())
        return;
    // The icon keeps 4 pixels free on the shorter side: a 60 x 20 cell gives min(32, 20 - 4) = 16.
    // A side of 4 pixels or less leaves no room and draws nothing.
    const int cote = qMin(TailleIcone, qMin(option.rect.width(), option.rect.height()) - 4);
    if (cote <= 0)
        return;
    const QRect place(option.rect.center().x() - cote / 2, option.rect.center().y() - cote / 2, cote, cote);
    icone.paint(peintre, place);
}
