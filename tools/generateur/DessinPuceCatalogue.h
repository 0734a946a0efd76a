#pragma once

#include <QString>

// Draws bmp/puce.gif, the bullet that opens and closes the default catalogue line of a designed
// data table.
class DessinPuceCatalogue
{
public:
    // Writes the picture below `ressources`; returns the number of files written.
    static int Generer(const QString& ressources);
};
