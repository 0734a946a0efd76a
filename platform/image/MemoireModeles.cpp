#include "platform/image/MemoireModeles.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <array>
#include <optional>

namespace OrvaneImageLib {

namespace {

std::optional<QByteArray> octetsDe(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fichier.readAll();
}

struct PictureGardee
{
    QString chemin;
    int32_t type = 0;
    QByteArray octets;
    QImage image;
};

// A picture and its mask; the place taken the longest time ago is given first.
constexpr size_t PlacesGardees = 2;

QMutex verrouMemoire;
std::array<PictureGardee, PlacesGardees> picturesGardees;
size_t prochainePlace = 0;

} // namespace

QImage MemoireModeles::Lire(const QString& chemin, int32_t type, Lecture lire)
{
    // A file that cannot be read is left to `lire`, which says why.
    const std::optional<QByteArray> octets = octetsDe(chemin);
    if (!octets)
        return lire(chemin, type);
    const auto memeFichier = [&](const PictureGardee& g) { return g.type == type && g.chemin == chemin; };
    {
        const QMutexLocker garde(&verrouMemoire);
        const auto gardee = std::find_if(picturesGardees.begin(), picturesGardees.end(), memeFichier);
        if (gardee != picturesGardees.end() && gardee->octets == *octets)
            return gardee->image;
    }
    const QImage image = lire(chemin, type);
    // Kept only when the file did not change while it was decoded.
    if (octetsDe(chemin) == octets) {
        const QMutexLocker garde(&verrouMemoire);
        auto place = std::find_if(picturesGardees.begin(), picturesGardees.end(), memeFichier);
        if (place == picturesGardees.end()) {
            place = picturesGardees.begin() + qsizetype(prochainePlace);
            prochainePlace = (prochainePlace + 1) % PlacesGardees;
        }
        *place = {chemin, type, *octets, image};
    }
    return image;
}

} // namespace OrvaneImageLib
