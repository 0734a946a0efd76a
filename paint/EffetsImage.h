#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>

// The image editor's effect commands as functions on the real-size picture, given the value that
// the command's dialog returned. Each answers whether it changed the picture: false when the value
// is one on which the command stops (a cancel mark, 0 where 0 means nothing), the picture then
// untouched. The editor asks its dialog, applies, and records one history step only on true.
namespace EffetsImage {

// The widest frame that the frame dialog offers: half the picture's shorter side, rounded half to
// even (a short side of 5 gives 2, of 3 gives 2, of 1 gives 0).
int32_t LimiteCadre(const QImage& image);

// The bounding box of a w × h picture turned by `angle` whole degrees about its centre, computed
// as the editor has always sized it (single-precision steps, rounding half to even), never below
// 1 × 1 pixel.
QSize TailleRotation(int32_t largeur, int32_t hauteur, int32_t angle);

// Colour effects.
bool Coloriser(QImage& image, int32_t resultat, float teinte, float saturation, float luminosite); // resultat 1
bool NiveauGris(QImage& image);
bool Negatif(QImage& image);
bool AntiYeuxRouges(QImage& image, int32_t coefficient); // 0 to 100; below 0 stops

// Brightness and contrast.
bool Assombrir(QImage& image);
bool AssombrirDavantage(QImage& image);
bool Eclaircir(QImage& image);
bool EclaircirDavantage(QImage& image);
bool Contraster(QImage& image);
bool ContrasterDavantage(QImage& image);

// Frame and distortions.
bool Cadre(QImage& image, int32_t largeur); // below 1 stops
bool Lisser(QImage& image);
bool LisserDavantage(QImage& image);
bool Bruit(QImage& image, int32_t pourcentage); // below 1 stops
bool Flou(QImage& image);
bool FlouDavantage(QImage& image); // the light blur twice, in one step
bool Mosaique(QImage& image, int32_t taille); // below 1 stops
bool Contours(QImage& image);
bool Emboss(QImage& image);

// Whole-picture transforms.
bool Renverser(QImage& image);
bool Retourner(QImage& image);
bool Inverser(QImage& image);
// The picture takes TailleRotation's size, filled with `couleurFond` (a colour number), and the
// former picture is drawn turned into its middle. 0 degrees stops.
bool Rotation(QImage& image, int32_t angle, int32_t couleurFond);
// The picture scaled to largeur × hauteur; stops when both equal the current size, or when either
// is below 1.
bool Redimensionner(QImage& image, int32_t largeur, int32_t hauteur);

} // namespace EffetsImage
