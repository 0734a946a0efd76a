/*
 * Measures how far two colours differ in lightness and shifts a text colour until it reads on a
 * set of backgrounds. Every ratio goes from Luminance, which weighs the three linearised
 * components, to rapportLuminances. The functions keep no state between calls.
 */
#include "webutils/Contraste.h"

#include <algorithm>
#include <cmath>

namespace {

// One sRGB component (0 to 255) as linear light.
double lineaire(int32_t composante)
{
    // Components 0 to 10 take the straight part of the curve (10 / 255 is about 0.0392), 11 and up
    // the power part.
    const double c = composante / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double rapportLuminances(double l1, double l2)
{
    // The 0.05 keeps black from dividing by zero; black and white give 1.05 / 0.05 = 21.
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

int32_t composantes(int32_t rouge, int32_t vert, int32_t bleu)
{
    return rouge | (vert << 8) | (bleu << 16);
}

// `couleur` brought toward black (vers 0) or white (vers 255) by `pas` 255ths.
int32_t vers(int32_t couleur, int32_t cible, int32_t pas)
{
    // The 127 takes the sign of the move because the division truncates toward zero: together they
    // round to nearest. From 200 toward 0, step 1 gives (-200 - 127) / 255 = -1, so 199; step 255
    // lands exactly on the target.
    const auto un = [&](int32_t c) { return c + ((cible - c) * pas + (cible > c ? 127 : -127)) / 255; };
    return composantes(un(couleur & 0xFF), un((couleur >> 8) & 0xFF), un((couleur >> 16) & 0xFF));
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
    return rapportLuminances(Luminance(couleur1), Luminance(couleur2));
}

int32_t Contraste::FondLisible(int32_t couleur)
{
    return Rapport(couleur, Blanc) >= Rapport(couleur, Noir) ? Blanc : Noir;
}

double Contraste::RapportMinimal(int32_t texte, const std::vector<int32_t>& fonds)
{
    const double l = Luminance(texte);
    double pire = 21.0;
    for (int32_t fond : fonds)
        pire = std::min(pire, rapportLuminances(l, Luminance(fond)));
    return pire;
}

double Contraste::RapportAtteint(int32_t texte, const std::vector<int32_t>& fonds, double part)
{
    if (fonds.empty())
        return 21.0;
    const double l = Luminance(texte);
    std::vector<double> rapports;
    rapports.reserve(fonds.size());
    for (int32_t fond : fonds)
        rapports.push_back(rapportLuminances(l, Luminance(fond)));
    std::sort(rapports.begin(), rapports.end());
    // With 50 backgrounds and a part of 0.95 the index is 2, so the two lowest ratios are passed
    // over. The cap keeps a part of 0 inside the list.
    const auto pires = std::min(rapports.size() - 1, size_t((1.0 - part) * double(rapports.size())));
    return rapports[pires];
}

int32_t Contraste::TexteLisible(int32_t texte, const std::vector<int32_t>& fonds, double seuil)
{
    if (fonds.empty())
        return texte;
    // A picture has few colours: each luminance is computed once.
    std::vector<int32_t> couleurs = fonds;
    // Only this copy loses its duplicates: the fallback at the end measures `fonds` itself, where
    // a colour counts as often as it occurs.
    std::sort(couleurs.begin(), couleurs.end());
    couleurs.erase(std::unique(couleurs.begin(), couleurs.end()), couleurs.end());
    std::vector<double> luminances;
    luminances.reserve(couleurs.size());
    double moyenne = 0.0;
    for (int32_t fond : couleurs) {
        luminances.push_back(Luminance(fond));
        moyenne += luminances.back() / double(couleurs.size());
    }
    const auto lisible = [&](int32_t couleur) {
        const double l = Luminance(couleur);
        return std::all_of(luminances.begin(), luminances.end(),
                           [&](double fond) { return rapportLuminances(l, fond) >= seuil; });
    };
    if (lisible(texte))
        return texte;
    // The way the text already leans is tried first at each step.
    const bool plusSombre = Luminance(texte) <= moyenne;
    // Step 255 is pure black and pure white, so the loop runs out only when neither reaches
    // `seuil` on every background.
    for (int32_t pas = 1; pas <= 255; ++pas) {
        const int32_t fonce = vers(texte, 0, pas);
        const int32_t eclairci = vers(texte, 255, pas);
        const int32_t premier = plusSombre ? fonce : eclairci;
        const int32_t second = plusSombre ? eclairci : fonce;
        if (lisible(premier))
            return premier;
        if (lisible(second))
            return second;
    }
    // Black or white, whichever reads on more of them.
    return RapportAtteint(Noir, fonds, 0.95) >= RapportAtteint(Blanc, fonds, 0.95) ? Noir : Blanc;
}
