#pragma once

#include <QString>
#include <cstdint>

class WebSite;

// The 3 × 3 grid of the appearance dialog that places the page background picture: each cell
// stands for the CSS background-position words of the site. Columns 0-2 run from left to right,
// rows 0-2 from top to bottom. The grid remembers the cell under the pointer, which may lie
// outside the grid while the user drags past it.
class GrillePositionFond
{
public:
    // The cell of the thumbnail, in the grid's own units (the dialog draws it 330 twips square).
    static constexpr int32_t TailleCellule = 330;

    int32_t ColonneFond = 0;
    int32_t LigneFond = 0;
    // Where the thumbnail stands: the last cell inside the grid that it was moved to.
    int32_t ColonneVignette = 0;
    int32_t LigneVignette = 0;

    // The words of a cell ("top left" ... "bottom right", the top right cell "right top"); empty
    // outside the grid.
    static QString MotsDeCellule(int32_t colonne, int32_t ligne);

    // The cell of the words, compared exactly; any other text leaves colonne and ligne as given.
    static void CalculCoordPos(const QString& mots, int32_t& colonne, int32_t& ligne);

    // The column (or row) under a pointer coordinate measured from the grid's corner.
    static int32_t CelluleSous(double coordonnee, double tailleCellule = TailleCellule);

    // Moves the thumbnail to the cell and stores its words into the site. The same cell as the
    // current one does nothing; a cell outside the grid is remembered but neither moves the
    // thumbnail nor changes the words. True when the words were stored.
    bool PositionneImageFond(int32_t colonne, int32_t ligne, WebSite& site);

    // The mouse released on the thumbnail: the current cell goes back to the top left one,
    // the thumbnail stays.
    void RelacherVignette();
};
