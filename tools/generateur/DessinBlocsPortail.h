#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Draws the portal blocks shipped in BlocsPortail/<block>/: the picture above the menu (imghm),
// below it (imgbm), the category button (imgrub) and the page button (imgpag), twice the menu's
// width. One block has all four, one only its two buttons, and one lacks its page button, which
// the chooser does not offer.
class DessinBlocsPortail
{
public:
    enum Role { Haut, Bas, Rubrique, Page };

    // One picture of a block in its colours: a rounded header or footer, or a bevelled button.
    static QImage Dessiner(Role role, const QColor& fond, const QColor& trait);
    // Writes every block below `ressources`; returns the number of files written.
    static int Generer(const QString& ressources);
};
