#pragma once

#include <cstdint>

// Colour numbers of the image editor: red + green * 256 + blue * 65536, -1 for no colour.
// Components are taken with signed remainders, so -1 splits into (-1, 0, 0).
namespace mHLSRGB {

int32_t RougeCouleur(int32_t couleur);
int32_t VertCouleur(int32_t couleur);
int32_t BleuCouleur(int32_t couleur);
// Raises Erreur 6 when the number leaves the 32-bit range.
int32_t CouleurRGB(int32_t rouge, int32_t vert, int32_t bleu);

// Hue in sixths of the colour circle, from -1 to 5 (0 red, 2 green, 4 blue; negative between
// magenta and red), saturation and lightness from 0 to 1. Ties go to red, then green.
void RgbVersHls(int32_t rouge, int32_t vert, int32_t bleu, float& teinte, float& saturation, float& luminosite);

float MaxDeTrois(float a, float b, float c);
float MinDeTrois(float a, float b, float c);

} // namespace mHLSRGB
