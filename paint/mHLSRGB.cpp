/*
 * Splits and joins colour numbers through WebUtils, and converts red, green and blue into hue,
 * saturation and lightness using the largest and smallest component.
 */
#include "paint/mHLSRGB.h"

#include "webutils/WebUtils.h"

namespace mHLSRGB {

int32_t RougeCouleur(int32_t couleur)
{
    return WebUtils().ColorToRed(couleur);
}

int32_t VertCouleur(int32_t couleur)
{
    return WebUtils().ColorToGreen(couleur);
}

int32_t BleuCouleur(int32_t couleur)
{
    return WebUtils().ColorToBlue(couleur);
}

int32_t CouleurRGB(int32_t rouge, int32_t vert, int32_t bleu)
{
    return WebUtils().ComposantesToRGB(rouge, vert, bleu);
}

float MaxDeTrois(float a, float b, float c)
{
    float plusGrand = a > b ? a : b;
    return c > plusGrand ? c : plusGrand;
}

float MinDeTrois(float a, float b, float c)
{
    float plusPetit = a < b ? a : b;
    return c < plusPetit ? c : plusPetit;
}

void RgbVersHls(int32_t rouge, int32_t vert, int32_t bleu, float& teinte, float& saturation, float& luminosite)
{
    const float r = static_cast<float>(rouge) / 255.0f;
    const float g = static_cast<float>(vert) / 255.0f;
    const float b = static_cast<float>(bleu) / 255.0f;
    const float max = MaxDeTrois(r, g, b);
    const float min = MinDeTrois(r, g, b);

    luminosite = (max + min) / 2.0f;
    // Greys leave here because the hue would divide by zero; for black, the saturation would too.
    if (max == min) {
        saturation = 0.0f;
        teinte = 0.0f;
        return;
    }
    // The divisor changes above half lightness to keep the result within 0 to 1: (255, 128, 128)
    // has lightness 0.75 and gives 0.498 / 0.498 = 1.
    saturation = luminosite <= 0.5f ? (max - min) / (max + min) : (max - min) / (2.0f - max - min);

    const float ecart = max - min;
    // Exact equality works because max is an unchanged copy of one component. (255, 0, 128) gives
    // (0 - 0.502) / 1, about -0.5.
    if (r == max)
        teinte = (g - b) / ecart;
    else if (g == max)
        teinte = 2.0f + (b - r) / ecart;
    else
        teinte = 4.0f + (r - g) / ecart;
}

} // namespace mHLSRGB
