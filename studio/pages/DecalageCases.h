#pragma once

#include <QString>
#include <cstdint>

// The animated swap of the selected cell with its neighbour on the line canvas: in four moving
// ticks each cell slides by a quarter of the other's width; the fifth exchanges their positions.
struct DecalageCases
{
    static constexpr int32_t TicksMouvement = 4;

    int32_t SensDecalage = 0;      // twips added to the selected cell's left at each moving tick
    int32_t PasDecalageVoisin = 0; // twips taken off the neighbour's left at each moving tick
    int32_t PasDecalage = 0;       // the pointer's travel (pixels) at the start

    // versGauche: the selected cell goes to the left; widths in twips; ecartX the travel.
    static DecalageCases Depart(bool versGauche, int32_t largeurVoisin, int32_t largeurSelection, int32_t ecartX);

    // The pointer's x (pixels) after a moving tick: it follows the selected cell.
    int32_t XPendant(int32_t x) const;
    // The pointer's x after the exchange.
    int32_t XFinal(int32_t x) const { return x + PasDecalage; }
    // The positions in the line after the exchange.
    void Echanger(int32_t& positionSelection, int32_t& positionVoisin) const;
    // The moved cell's alignment after the exchange: flipped to the side it came from while the
    // line has more than 5 % free width (RIGHT becomes LEFT, anything else RIGHT).
    static QString AlignApres(const QString& alignCase, int32_t largeurTotale);
};
