#include "webutils/Contraste.h"

#include <algorithm>
#include <cmath>

namespace {

// One sRGB component (0 to 255) as linear light.
double lineaire(int32_t composante)
{
    const double c = composante / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double Contraste::Luminance(int32_t couleur)
{
    const int32_t rouge = couleur & 0xFF;
    const int32_t vert = (couleur >> 8) & 0xFF;
    const int32_t bleu = (couleur >> 16) & 0xFF;
    return 0.2126 * lineaire(rouge) + 0.7152 * lineaire(vert) + 0.0722 * lineaire(bleu);
}

double Contraste::Rapport(int32_t couleur1, int32_t couleur2)
{
    const double l1 = Luminance(couleur1);
    const double l2 = Luminance(couleur2);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

int32_t Contraste::FondLisible(int32_t couleur)
{
    return Rapport(couleur, Blanc) >= Rapport(couleur, Noir) ? Blanc : Noir;
}
