/*
 * Works out one tick of a border drag as plain arithmetic, with no state kept between calls.
 * Calculer turns the pointer's travel into an outward or inward distance, lets choisirRegle pick
 * which borders move, then applies the two deltas unless the minimum width forbids it. Two helpers
 * turn a width in twips into a percentage.
 */
#include "studio/pages/RedimensionCase.h"

#include "platform/base/Basic.h"
#include "cells/StructLigneGraphique.h"
#include "platform/base/Twips.h"

#include <cstdlib>

namespace {

struct Regle
{
    int numero;
    int32_t deltaGauche;
    int32_t deltaLargeur;
};

// The first rule that holds for a border moving by `d` pixels (d > 0 outwards).
Regle choisirRegle(int32_t d, int32_t L, int32_t W, const QString& A)
{
    const int32_t t = Twips::ParPixel * d;
    const bool gauche = A == QLatin1String("LEFT");
    const bool droite = A == QLatin1String("RIGHT");
    const int32_t marge = RedimensionCase::MargeGauche;
    const int32_t limite = RedimensionCase::LimiteDroite;
    const int32_t minimum = RedimensionCase::LargeurMinimum;
    if (d > 0) {
        // A LEFT cell at 60, 1000 wide, pulled out by 10 pixels (t = 150) fails rules 1 and 2, as
        // 60 - 150 is not above 60, and gets rule 3: its left stays and its width becomes 1150.
        if ((L - t > marge || !gauche) && ((L + W + t < limite && W + 2 * t > minimum) || !droite))
            return {1, -t, 2 * t};
        if (L - t > marge)
            return {2, -t, t};
        if (L + W + t < limite && W + 2 * t > minimum)
            return {3, 0, t};
        return {4, 0, 0};
    }
    if ((L + t > marge || !gauche) && ((L + W - t < limite && W + 2 * t > minimum) || !droite))
        return {1, -t, 2 * t};
    if (L + W + t > marge)
        return {2, -t, t};
    if (L + W + t < limite && W + 2 * t > minimum)
        return {3, 0, t};
    return {4, 0, 0};
}

} // namespace

PasRedimension RedimensionCase::Calculer(int32_t ecartX, int32_t xPointeur, int32_t gauche, int32_t largeur,
                                         const QString& alignCase, int32_t espaceLibre)
{
    PasRedimension pas;
    if (std::abs(ecartX) <= Seuil)
        return pas;
    pas.Agit = true;
    pas.Gauche = gauche;
    pas.Largeur = largeur;
    pas.BordDroit = double(xPointeur) - gauche > double(largeur) / 2;
    // Reference minus pointer is positive when the pointer went left, which is outwards for the
    // left border and inwards for the right one.
    pas.D = pas.BordDroit ? -ecartX : ecartX;
    const int32_t D = pas.D;

    bool appliquer = true;
    if (D > 0) {
        if (espaceLibre <= Twips::ParPixel * D) {
            pas.Bloque = true;
            return pas;
        }
    }
    const Regle regle = choisirRegle(D, gauche, largeur, alignCase);
    pas.Regle = regle.numero;
    pas.DeltaGauche = regle.deltaGauche;
    pas.DeltaLargeur = regle.deltaLargeur;
    pas.FinRedimension = regle.numero == 4;
    if (D <= 0) {
        // At 800 twips, 10 pixels inwards on both sides would leave 800 - 300 = 500, so the width
        // becomes 540 and the left stays.
        if (largeur + 2 * Twips::ParPixel * D < LargeurMinimum) {
            pas.LargeurMinimum = true;
            pas.Largeur = LargeurMinimum;
            appliquer = false;
        } else {
            appliquer = largeur + pas.DeltaLargeur > LargeurMinimum;
        }
    }
    if (appliquer) {
        pas.Gauche += pas.DeltaGauche;
        pas.Largeur += pas.DeltaLargeur;
    }
    pas.LargeurObjetModifiee = pas.DeltaGauche != 0 || pas.DeltaLargeur != 0;
    // The right border moves by the sum of both deltas: rule 2 gives -t + t = 0, so it stands
    // still.
    pas.RamenerPointeur = (!pas.BordDroit && pas.DeltaGauche == 0)
        || (pas.BordDroit && pas.DeltaGauche + pas.DeltaLargeur == 0);
    return pas;
}

int32_t RedimensionCase::LargeurObjet(int32_t largeur)
{
    return Basic::CLng((double(largeur) * 100 + 50) / StructLigneGraphique::LargeurCanevas);
}

int32_t RedimensionCase::Pourcent(int32_t largeur)
{
    int32_t p = LargeurObjet(largeur);
    // 63 gives 60, 64 gives 65, and 104 goes to 105, then is cut to 100.
    const int32_t reste = p % 5;
    p = reste == 4 ? p - reste + 5 : p - reste;
    return p > 100 ? 100 : p;
}
