/*
 * Applies one editor effect to a picture in place and reports whether it ran. Each command checks
 * its value if it has one, hands the pixels to the OrvaneImageLib routines or to Qt's scaling, and
 * answers true; the plain filters differ only by the code given to filtre. No state is kept
 * between calls. Rotation and Redimensionner change the size, so they build a second picture and
 * replace the caller's only once it exists. TailleRotation supplies the size for Rotation.
 */
#include "paint/EffetsImage.h"

#include "paint/mHLSRGB.h"
#include "platform/base/Basic.h"
#include "platform/image/OperationsImage.h"
#include "platform/image/OrvaneImageLib.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace EffetsImage {

using namespace OrvaneImageLib;

namespace {

// The constant of the editor's sizing, kept as it was written: not the full-precision pi.
constexpr double Pi = 3.14159265359;

int32_t entier(double valeur)
{
    return Basic::CLng(valeur);
}

bool filtre(QImage& image, int32_t code)
{
    OvxFiltre(image, code);
    return true;
}

} // namespace

int32_t LimiteCadre(const QImage& image)
{
    return entier(std::min(image.width(), image.height()) / 2.0);
}

// The corners lie on a circle about the centre: rayon is half the diagonal, alpha the diagonal's
// angle, and adding theta turns them. A picture of 100 x 50 turned by 90 degrees has x from 25 to
// 75 and y from -25 to 75, so the result is 50 x 100.
QSize TailleRotation(int32_t largeur, int32_t hauteur, int32_t angle)
{
    const double w = largeur;
    const double h = hauteur;
    const float theta = float(angle / 180.0 * Pi);
    const float rayon = float(std::sqrt(w * w / 4 + h * h / 4));
    // w must not be 0; Rotation turns null pictures away before calling.
    const double alpha = std::atan(h / w);
    const float cx = float(w / 2);
    const int32_t cy = entier(h / 2);
    const double phi1 = theta + alpha;
    const double phi3 = theta + (Pi - alpha);
    const double phi4 = theta - alpha;
    const auto cosinus = [rayon](double phi) { return float(rayon * std::cos(phi)); };
    const auto sinus = [rayon](double phi) { return float(rayon * std::sin(phi)); };
    const float x1 = cx + cosinus(phi1), y1 = float(cy) + sinus(phi1);
    const float x2 = cx - cosinus(phi1), y2 = float(cy) - sinus(phi1);
    const float x3 = cx + cosinus(phi3), y3 = float(cy) + sinus(phi3);
    const float x4 = cx + cosinus(phi4);
    // y4 is rounded before it is compared, y2 and y3 after; evening this out could change the
    // height by a pixel.
    const int32_t y4 = entier(float(float(cy) + sinus(phi4)));

    // Both bounds start on the first corner, so a later one can pass only one of them and "else
    // if" is enough.
    float minX = x1, maxX = x1;
    for (const float x : {x2, x3, x4}) {
        if (x < minX)
            minX = x;
        else if (x > maxX)
            maxX = x;
    }
    // The height compares unrounded corners with rounded bounds, as the editor always did.
    int32_t minY = entier(y1), maxY = minY;
    for (const float y : {y2, y3}) {
        if (y < float(minY))
            minY = entier(y);
        else if (y > float(maxY))
            maxY = entier(y);
    }
    if (y4 < minY)
        minY = y4;
    else if (y4 > maxY)
        maxY = y4;
    const int32_t largeurTournee = entier(float(maxX - minX));
    return QSize(std::max(1, largeurTournee), std::max(1, maxY - minY));
}

bool Coloriser(QImage& image, int32_t resultat, float teinte, float saturation, float luminosite)
{
    if (resultat <= 0)
        return false;
    // The call takes luminosity before saturation, the reverse of this function's parameters.
    OvxColoriser(image, teinte, luminosite, saturation);
    return true;
}

bool NiveauGris(QImage& image)
{
    OvxNiveauGris(image);
    return true;
}

bool Negatif(QImage& image)
{
    OvxNegatif(image);
    return true;
}

bool AntiYeuxRouges(QImage& image, int32_t coefficient)
{
    if (coefficient < 0)
        return false;
    // 0 gives a factor of 1, 30 gives 0.7 and 100 gives 0.
    OvxAntiYeuxRouges(image, float((100 - coefficient) / 100.0));
    return true;
}

bool Assombrir(QImage& image) { return filtre(image, FiltreAssombrir); }
bool AssombrirDavantage(QImage& image) { return filtre(image, FiltreAssombrirDavantage); }
bool Eclaircir(QImage& image) { return filtre(image, FiltreEclaircir); }
bool EclaircirDavantage(QImage& image) { return filtre(image, FiltreEclaircirDavantage); }
bool Contraster(QImage& image) { return filtre(image, FiltreContraster); }
bool ContrasterDavantage(QImage& image) { return filtre(image, FiltreContrasterDavantage); }
bool Lisser(QImage& image) { return filtre(image, FiltreLisser); }
bool LisserDavantage(QImage& image) { return filtre(image, FiltreLisserDavantage); }
bool Contours(QImage& image) { return filtre(image, FiltreContours); }
bool Emboss(QImage& image) { return filtre(image, FiltreEmboss); }

bool Cadre(QImage& image, int32_t largeur)
{
    if (largeur < 1)
        return false;
    OvxCadre(image, largeur);
    return true;
}

bool Bruit(QImage& image, int32_t pourcentage)
{
    if (pourcentage < 1)
        return false;
    OvxBruit(image, pourcentage, -1);
    return true;
}

bool Flou(QImage& image)
{
    OvxBlur(image, 0, 1);
    return true;
}

bool FlouDavantage(QImage& image)
{
    OvxBlur(image, 0, 1);
    OvxBlur(image, 0, 1);
    return true;
}

bool Mosaique(QImage& image, int32_t taille)
{
    if (taille < 1)
        return false;
    OvxMosaique(image, taille);
    return true;
}

bool Renverser(QImage& image)
{
    OvxRenverser(image);
    return true;
}

bool Retourner(QImage& image)
{
    OvxRetourner(image);
    return true;
}

bool Inverser(QImage& image)
{
    OvxInverser(image);
    return true;
}

bool Rotation(QImage& image, int32_t angle, int32_t couleurFond)
{
    if (angle == 0 || image.isNull())
        return false;
    // Keeps the old pixels for the drawing below, since image is replaced by the new canvas first.
    const QImage source = image;
    const QSize taille = TailleRotation(source.width(), source.height(), angle);
    QImage tournee(taille, source.format());
    if (tournee.isNull())
        return false; // too large to be made: the picture stays as it was
    image = std::move(tournee);
    // A quarter turn into a picture no larger than the turned one covers every pixel: nothing
    // of the background would show.
    const bool quart = angle % 90 == 0;
    // An even number of quarter turns keeps the sides, an odd one swaps them: 100 x 50 at 90
    // degrees covers 50 x 100, equal to taille, so the fill is skipped. Other angles fill whatever
    // this size is.
    const QSize couverte = (angle / 90) % 2 == 0 ? source.size() : source.size().transposed();
    // The mask keeps each component within 0 to 255, the range QColor accepts.
    if (!quart || taille.width() > couverte.width() || taille.height() > couverte.height())
        image.fill(QColor(mHLSRGB::RougeCouleur(couleurFond) & 0xFF, mHLSRGB::VertCouleur(couleurFond) & 0xFF,
                          mHLSRGB::BleuCouleur(couleurFond) & 0xFF));
    OvxRotate(image, taille.width() / 2.0, taille.height() / 2.0, source, 0xFFFFFF, double(angle), 2);
    return true;
}

bool Redimensionner(QImage& image, int32_t largeur, int32_t hauteur)
{
    // An unchanged size answers false, so that the editor records no empty history step.
    if (largeur < 1 || hauteur < 1 || image.isNull() || (largeur == image.width() && hauteur == image.height()))
        return false;
    QImage redimensionnee = image.scaled(largeur, hauteur, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (redimensionnee.isNull())
        return false; // too large to be made: the picture stays as it was
    image = std::move(redimensionnee);
    return true;
}

} // namespace EffetsImage
