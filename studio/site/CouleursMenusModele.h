#pragma once

#include <cstdint>

class WebSite;
class cModeleSite;
struct MarquesApparenceSite;

// The menu colours of a templated site follow its page background colour: each component mixes
// the template colour, darkened by the template's factor, with the new colour, weighed by the
// template's mask weight; a menu at the top and a menu at a side each have their pair.
class CouleursMenusModele
{
public:
    struct Couleurs
    {
        int32_t haut = 0; // for a menu at the top
        int32_t cote = 0; // for a menu at a side
    };

    // One component: t = template × facteur / 255, then (poids × nouvelle + (255 - poids) × t) / 255,
    // each rounded to the nearest integer, halves to even.
    static int32_t Composante(int32_t modele, int32_t nouvelle, int32_t facteur, int32_t poids);

    // The two menu colours for the template colour and the new page background colour.
    static Couleurs Calculer(const cModeleSite& modele, int32_t couleurModele, int32_t nouvelle);

    // The menus to which the template gives a background take the colour of the side they
    // stand on in the template.
    static void Recolorer(WebSite& site, const cModeleSite& modele);

    // A page background colour chosen in the dialog (-1: none chosen). A new colour marks both
    // menus' looks and, on a templated site, recolours the menus from the template's description.
    // False when nothing changed.
    static bool ChangerCouleurFondPage(WebSite& site, MarquesApparenceSite& marques, int32_t choisie);
};
