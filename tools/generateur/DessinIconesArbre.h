#pragma once

#include <QString>

// Draws the 39 pictures of the main window's site tree (bmp/arbre/<key>.png): the site, the
// "Autres pages" folder, the line pictures with and without page break, and the categories and
// pages in their normal and selected forms, shown in the menu or not, protected or not, and
// marked when the user may not change them.
class DessinIconesArbre
{
public:
    // Writes them below `ressources`; returns the number of pictures written.
    static int Generer(const QString& ressources);
};
