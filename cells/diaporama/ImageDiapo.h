#pragma once

#include <QString>
#include <cstdint>

// One slide of a slideshow: its Imagesdiapo row and the image object holding its picture.
// A slide added in the editor has num and numimage -1 and the chosen file in cheminimage until
// the slideshow is saved; l, h and nomimage only serve the editor's list.
struct ImageDiapo
{
    int32_t l = 0;
    int32_t h = 0;
    QString nomimage;
    bool supprimer = false;
    QString cheminimage;
    int32_t numimage = 0;
    int32_t numdiaporama = 0;
    int32_t num = 0;
};
