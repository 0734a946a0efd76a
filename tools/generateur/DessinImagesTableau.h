#pragma once

#include <QString>

// Draws the pictures of the table editor in bmp/tableau/ (24 × 24 PNG): the paste button.
class DessinImagesTableau
{
public:
    // Writes every picture below `ressources`; returns the number of files written.
    static int Generer(const QString& ressources);
};
