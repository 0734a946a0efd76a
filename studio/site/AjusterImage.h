#pragma once

#include <QString>
#include <cstdint>

// Shrinks a picture file in place to fit a box: mode 0 640 x 480, 1 800 x 600, 2 1024 x 768,
// 3 largeur x hauteur. A picture with a side past the box is scaled by its larger ratio, keeping
// its proportions and its real format; a picture within the box, of no size, or a box of 1 pixel
// or less is left as it is. An empty file empties chemin.
void AjusterImage(QString& chemin, int16_t mode, int32_t largeur = 0, int32_t hauteur = 0);
