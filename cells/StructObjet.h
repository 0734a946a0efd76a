#pragma once

#include <QString>
#include <cstdint>

// One cell of the line shown by the line editor's canvas, as the editor fills it from the
// cell's row.
struct StructObjet
{
    int32_t IndexObj = 0;         // rank of the cell in the line, from 1
    int32_t IndexObjGlobale = 0;  // the index by which the editor finds the object again
    int32_t Position = 0;         // position of the cell in the line, from 1
    QString TypeObj;              // the cell's object kind
    int32_t numobj = 0;           // the cell's number
    int32_t CouleurFond = 0;      // background colour, -1 for none
    int32_t Largeur = 0;          // width in percent of the line
    QString AlignCase;            // "LEFT", "CENTER", "RIGHT" or "NOJUSTIFY"
    QString AlignObjCase;         // "LEFT", "CENTER" or "RIGHT"
    QString AlignObjVertical;     // the cell's vertical alignment
    bool Transparent = false;     // kept for the editor
};
