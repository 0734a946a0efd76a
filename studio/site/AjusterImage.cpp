#include "platform/base/Essayer.h"
#include "platform/files/Chemin.h"
#include "platform/image/OrvaneImageLib.h"
#include "studio/site/AjusterImage.h"
#include "webutils/CImageInfo.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

// The library's type of the picture as its header tells it, whatever its extension says; a
// picture of another kind (BMP...) is written back in the format its bytes were read in.
int32_t typeReel(int32_t type)
{
    switch (type) {
    case CImageInfo::Gif: return OrvaneImageLib::TypeGif;
    case CImageInfo::Jpeg: return OrvaneImageLib::TypeJpeg;
    case CImageInfo::Png: return OrvaneImageLib::TypePng;
    default: return OrvaneImageLib::TypeDuFichier;
    }
}

} // namespace

void AjusterImage(QString& chemin, int16_t mode, int32_t largeur, int32_t hauteur)
{
    if (!QFileInfo(Chemin::Normaliser(chemin)).isFile())
        return;
    CImageInfo info;
    info.ReadImageInfoStrict(chemin);
    const int32_t w = info.Width();
    const int32_t h = info.Height();
    int32_t boiteL = 0;
    int32_t boiteH = 0;
    switch (mode) {
    case 0: boiteL = 640; boiteH = 480; break;
    case 1: boiteL = 800; boiteH = 600; break;
    case 2: boiteL = 1024; boiteH = 768; break;
    case 3: boiteL = largeur; boiteH = hauteur; break;
    default: return;
    }
    // A picture without a size, or a box of nothing, is left alone.
    if (w <= 0 || h <= 0 || boiteL <= 1 || boiteH <= 1)
        return;
    // Shrunk by the larger ratio as soon as one side goes past the box.
    const double r = std::max(double(w) / boiteL, double(h) / boiteH);
    if (r <= 1.0)
        return;
    const int32_t pourcentage = int32_t(std::nearbyint(100.0 / r));
    if (pourcentage >= 100 || pourcentage < 1)
        return;
    const int32_t type = typeReel(info.ImageType());
    const int32_t lecture = type == OrvaneImageLib::TypeDuFichier ? int32_t(OrvaneImageLib::TypeAutre) : type;
    Essayer([&] { OrvaneImageLib::OvxRedimFromFile(chemin, chemin, lecture, type, pourcentage); });
}
