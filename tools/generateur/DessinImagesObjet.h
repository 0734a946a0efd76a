#pragma once

#include <QString>

// Draws the pictures of the image object: bmp/new_img.gif, the placeholder picture of a new
// template image, and the icons of the image editor's buttons in bmp/image/ (24 × 24 PNG).
class DessinImagesObjet
{
public:
    // Writes every picture below `ressources`; returns the number of files written.
    static int Generer(const QString& ressources);
};
