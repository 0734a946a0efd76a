#include "platform/image/EcritureBmp.h"

#include <QFile>
#include <QtEndian>

namespace OrvaneImageLib {

bool EcrireBmp(const QImage& image, const QString& chemin)
{
    if (image.isNull())
        return false;
    // RGB32 and ARGB32 words lie in memory as blue, green, red, alpha: a BMP's 32-bit pixels.
    const bool alpha = image.hasAlphaChannel();
    const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage pixels = image.format() == format ? image : image.convertToFormat(format);
    // The plain header, or the one that also gives the masks of the components, alpha included.
    const quint32 tailleEntete = alpha ? 108 : 40;
    const quint32 debutPixels = 14 + tailleEntete;
    const qint64 parLigne = qint64(pixels.width()) * 4;
    const qint64 taillePixels = parLigne * pixels.height();
    if (debutPixels + taillePixels > 0xFFFFFFFFLL)
        return false;
    uchar entete[14 + 108] = {};
    entete[0] = 'B';
    entete[1] = 'M';
    qToLittleEndian<quint32>(quint32(debutPixels + taillePixels), entete + 2);
    qToLittleEndian<quint32>(debutPixels, entete + 10);
    qToLittleEndian<quint32>(tailleEntete, entete + 14);
    qToLittleEndian<qint32>(pixels.width(), entete + 18);
    // A negative height lists the rows from the top down, as they lie in memory.
    qToLittleEndian<qint32>(-pixels.height(), entete + 22);
    qToLittleEndian<quint16>(1, entete + 26);
    qToLittleEndian<quint16>(32, entete + 28);
    qToLittleEndian<quint32>(quint32(taillePixels), entete + 34);
    qToLittleEndian<qint32>(2835, entete + 38); // 72 dpi
    qToLittleEndian<qint32>(2835, entete + 42);
    if (alpha) {
        // Uncompressed still (rows from the top down allow no other), with the masks of red,
        // green, blue and alpha, in the sRGB colour space.
        qToLittleEndian<quint32>(0x00FF0000u, entete + 54);
        qToLittleEndian<quint32>(0x0000FF00u, entete + 58);
        qToLittleEndian<quint32>(0x000000FFu, entete + 62);
        qToLittleEndian<quint32>(0xFF000000u, entete + 66);
        qToLittleEndian<quint32>(0x73524742u, entete + 70); // "sRGB"
    }

    // Unbuffered: the pixels go straight from the picture to the file in one write, the lines of a
    // 32-bit picture following each other with no padding.
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    bool ecrit = fichier.write(reinterpret_cast<const char*>(entete), debutPixels) == qint64(debutPixels);
    if (ecrit && pixels.bytesPerLine() == parLigne)
        ecrit = fichier.write(reinterpret_cast<const char*>(pixels.constBits()), taillePixels) == taillePixels;
    else
        for (int y = 0; ecrit && y < pixels.height(); ++y)
            ecrit = fichier.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), parLigne) == parLigne;
    fichier.close();
    if (!ecrit || fichier.error() != QFileDevice::NoError) {
        fichier.remove();
        return false;
    }
    return true;
}

} // namespace OrvaneImageLib
