#pragma once

#include <QString>
#include <cstdint>

// The alignment steps of the line canvas's drags. Travel is the reference point minus the
// pointer, in pixels: positive x means the pointer went left, positive y that it went up.
// Alignment values are compared exactly ("LEFT", "CENTER", "RIGHT", "NOJUSTIFY", "TOP",
// "MIDDLE", "BOTTOM"); a step returns the value unchanged when it does not apply.
class AlignementsCase
{
public:
    static constexpr int32_t SeuilObjetX = 35; // pixels: the object's alignment in its cell
    static constexpr int32_t SeuilObjetY = 25;
    static constexpr int32_t SeuilCaseX = 18;  // the cell's alignment in the line
    static constexpr int32_t SeuilCaseY = 30;
    static constexpr int32_t LibreMinimum = 5; // percent of free width a cell needs to move in the line

    // The object inside its cell: LEFT <-> CENTER <-> RIGHT and TOP <-> MIDDLE <-> BOTTOM.
    static QString PasObjetHorizontal(const QString& align, int32_t ecartX);
    static QString PasObjetVertical(const QString& align, int32_t ecartY);
    // Where the thumbnail goes inside its cell (twips) for the new alignment.
    static int32_t GaucheVignette(const QString& align, int32_t gaucheCase, int32_t largeurCase,
                                  int32_t largeurVignette);
    static int32_t HautVignette(const QString& alignVertical, int32_t hauteurCase, int32_t hauteurVignette);

    // A sideways drag of the whole cell: one alignment step while the line has room and Shift is
    // not held on a line of several cells, else a swap with the neighbour in that direction.
    struct PasCase
    {
        enum Action { Rien, Alignement, Echange };
        Action action = Rien;
        QString AlignCase;       // the new alignment (Alignement)
        int32_t PositionVoisin = 0; // the neighbour's position in the line (Echange)
    };
    static PasCase PasCaseHorizontal(const QString& alignCase, int32_t ecartX, int32_t largeurTotale, int32_t nbObj,
                                     int32_t position, bool majuscule);
    // An upward drag makes the cell unjustified, a downward one centres an unjustified cell.
    static QString PasCaseVertical(const QString& alignCase, int32_t ecartY);

    // The captions of the current-object panel's lists, without regard to case; empty for a
    // value without caption.
    static QString TexteAlignObjet(const QString& align);
    static QString TexteAlignCase(const QString& align);
};
