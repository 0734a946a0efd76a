#pragma once

#include <cstdint>
#include <vector>

// How well two colours read against each other, as WCAG measures it: the ratio of their
// relative luminances, from 1 (the same) to 21 (black on white). Colours are 0x00BBGGRR, as
// everywhere in the studio; the caller leaves out -1 (no colour).
namespace Contraste {

// Below it a body text is hard to read; menu labels and titles, bold and large, ask for
// SeuilTitres.
inline constexpr double SeuilTexte = 4.5;
inline constexpr double SeuilTitres = 3.0;

inline constexpr int32_t Noir = 0x000000;
inline constexpr int32_t Blanc = 0xFFFFFF;

// The relative luminance, 0 for black to 1 for white.
double Luminance(int32_t couleur);
// The contrast ratio of the two colours, whichever is the lighter.
double Rapport(int32_t couleur1, int32_t couleur2);
// White or black, whichever reads better under (or behind) `couleur`.
int32_t FondLisible(int32_t couleur);

// The lowest ratio of `texte` to the colours of `fonds` (a picture's pixels, say); 21 when there
// are none.
double RapportMinimal(int32_t texte, const std::vector<int32_t>& fonds);
// The ratio that a share `part` of the colours of `fonds` give `texte` at least (0.95: all but
// the twentieth that reads worst, such as a shaped button's outline under a label's corners).
double RapportAtteint(int32_t texte, const std::vector<int32_t>& fonds, double part);
// `texte` when it reads at `seuil` on every colour of `fonds`; else the colour of its hue nearest
// to it that does, darkened or lightened just enough, whichever changes it less; else black or
// white, whichever reads on more of them.
int32_t TexteLisible(int32_t texte, const std::vector<int32_t>& fonds, double seuil = SeuilTitres);

} // namespace Contraste
