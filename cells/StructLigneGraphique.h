#pragma once

#include "cells/ListeObj.h"

#include <QString>
#include <cstdint>

class Connexion;
class WebLigne;

// The geometry of the current line on the line editor's canvas, where the line's full width
// (100 %) is LargeurCanevas units. The editor fills ListeObj with the line's cells; the members
// below work on objects 1 to nbObj of it (an index beyond the list raises Erreur 9).
class StructLigneGraphique
{
public:
    static constexpr int32_t LargeurCanevas = 5320;
    static constexpr int32_t ToleranceBord = 60;

    ::ListeObj ListeObj;
    int32_t max = 0;           // set by the editor before CalculEcart
    int32_t ValTot = 0;        // gap unit, from CalculEcart
    int32_t LargeurTotale = 0; // sum of the widths, at most 100, from CalculEcart
    int32_t Hauteur = 0;
    int32_t Position = 0;
    int32_t nbObj = 0;
    int32_t SpacePrec = 0;
    int32_t numligne = 0;
    int32_t IndexLigne = 0;

    // Counts the line's cells into nbObj and takes the line's number and SpacePrec; ListeObj is
    // left to the editor. Always 0; a failing query reaches the caller.
    int16_t Ouvrir(Connexion& conn, const WebLigne& objli);
    int16_t Ouvrir(Connexion& conn, int32_t numligneLigne, int32_t SpacePrecLigne);

    // The free width of the line in canvas units; negative when the widths exceed 100 %.
    int32_t SommeTailleDispo(int16_t id = 0) const;

    // The offset from the cell's left side of an object of width largtemp aligned in a cell of
    // width temp ("LEFT", "CENTER" or "RIGHT", case-sensitive); never negative.
    int16_t PositionObjetCase(const QString& align, int32_t temp, int32_t largtemp) const;

    // 0 when (x, y) is inside the rectangle, edges included; -1 otherwise.
    int16_t RechercheObjetCase(int32_t lleft, int32_t lwidth, int32_t ltop, int32_t lheight, int16_t x,
                               int16_t y) const;

    // 2 near the right edge, 3 near the left edge (less than ToleranceBord away, within the
    // rectangle's height), -1 otherwise; the right edge wins.
    int16_t RechercheBord(int32_t lleft, int32_t lwidth, int32_t ltop, int32_t lheight, int16_t x,
                          int16_t y) const;

    // Scales the widths down to 100 % when tot exceeds it, then computes LargeurTotale and ValTot.
    void CalculEcart(int32_t tot);

    // Index in ListeObj of the first object with that Position / IndexObjGlobale, -1 when none.
    int16_t RechercheObjetParPosition(int32_t id) const;
    int16_t RechercheObjetParIndexGlobale(int32_t id) const;
    // 1 when an object of the line has that IndexObjGlobale, -1 otherwise.
    int16_t RechercheLigneParObjet(int32_t id) const;

    // Kept for the editor; changes nothing.
    void CalculPositionObjet(int16_t nbObjets, const StructObjet& objcour) const;
};
