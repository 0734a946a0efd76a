#pragma once

#include <QString>

// Draws the site templates of the program folder, one folder ModSite/<nom> each:
//  - "modele.png", the template picture, in greys: the light and shade of the site frame;
//  - "modele_mask.png", the same size: how much of the tint each pixel takes (white: all of it,
//    black: none, the page colour showing there);
//  - "miniature.png" and "miniature_mask.png", the two made small for the chooser;
//  - "desc.mod", where the menu bands and the site area lie and which button models go with it.
// The menu bands follow the description: a band at the top is HAUTEUR high, a band at a side
// LARGEUR wide; the corner (0, 0)-(OX, OY) is where they cross, and the site area runs from
// (OX, OY) to (DX, DY).
class DessinModelesSite
{
public:
    // Writes every template below `ressources`; returns the number written.
    static int Generer(const QString& ressources);
};
