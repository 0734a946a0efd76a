#pragma once

#include <QString>
#include <cstdint>

// What one tick of a border drag does to the selected cell of the line canvas. Cells are in
// twips (15 to the pixel, the full line 5320 twips wide), pointer travel in pixels.
struct PasRedimension
{
    bool Agit = false;          // the travel passed the threshold; nothing else is set otherwise
    bool BordDroit = false;     // the pointer is in the cell's right half
    int32_t D = 0;              // pixels the dragged border travels outwards (negative: inwards)
    bool Bloque = false;        // growth with no room left: the cell and the reference point stay
    int Regle = 0;              // the rule that decided (1 to 4), 0 when blocked
    int32_t DeltaGauche = 0;    // twips
    int32_t DeltaLargeur = 0;   // twips
    bool LargeurMinimum = false; // the cell was held at the minimum width
    int32_t Gauche = 0;         // the cell's left and width after the tick
    int32_t Largeur = 0;
    bool LargeurObjetModifiee = false; // the object's width in percent follows the cell
    bool RamenerPointeur = false; // the dragged border did not move: the pointer goes back to the reference x
    bool FinRedimension = false;  // no rule lets the border move: the resize ends (arrow pointer)
};

// The resize rules of the line canvas: a centred or unjustified cell grows and shrinks on both
// sides, a left (right) aligned one only while it stays clear of the line's start (end), and no
// cell gets narrower than LargeurMinimum.
class RedimensionCase
{
public:
    static constexpr int32_t Seuil = 4;               // pixels of travel that do nothing
    static constexpr int32_t LargeurMinimum = 540;    // twips
    static constexpr int32_t MargeGauche = 60;        // twips from the canvas start
    static constexpr int32_t LimiteDroite = 5260;     // twips

    // ecartX: reference x minus pointer x (pixels); xPointeur: the pointer's x on the canvas
    // (twips); gauche, largeur: the cell; espaceLibre: the line's free width (twips).
    static PasRedimension Calculer(int32_t ecartX, int32_t xPointeur, int32_t gauche, int32_t largeur,
                                   const QString& alignCase, int32_t espaceLibre);

    // The width in percent of a cell of `largeur` twips, as the geometry keeps it.
    static int32_t LargeurObjet(int32_t largeur);
    // The same brought to a multiple of 5 (a remainder of 4 rounds up, others down), at most 100:
    // what the width box shows.
    static int32_t Pourcent(int32_t largeur);
};
