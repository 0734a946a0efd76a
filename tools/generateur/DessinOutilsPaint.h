#pragma once

#include <QString>

// Draws bmp/paint/, the pictures of the image editor's panels: the fourteen tool-bar buttons, each
// as outil_<n>.png and highlighted as outil_<n>_sel.png, and the OK and cancel pictures
// valider.png and annuler.png.
class DessinOutilsPaint
{
public:
    // Writes the pictures below `ressources`; returns the number of files written.
    static int Generer(const QString& ressources);
};
