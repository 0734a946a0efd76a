#pragma once

#include <QString>

// Draws the pictures of the advanced-table editor in bmp/tableauavance/: the kind icons of the
// cells at 24 and 48 pixels (the 16-pixel ones are the object trees' icons of bmp/objets), and the
// column and row resize handles.
class DessinImagesTableauAvance
{
public:
    // Writes every picture below `ressources`; returns the number of files written.
    static int Generer(const QString& ressources);
};
