#pragma once

#include <QString>
#include <cstdint>

// One object slot of a page model's line: the kind of page object, its width in percent of the
// line, its placements and the cell's background colour (-1: none).
struct CobjetModele
{
    QString TypeObjet;
    int32_t largeur = 0;
    QString Align;
    QString VAlign;
    QString AlignObj;
    int32_t CouleurFondCase = 0;
};
