#include "platform/image/EcritureBmp.h"

#include <QFile>
#include <QtEndian>

namespace OrvaneImageLib {

bool EcrireBmp(const QImage& image, const QString& chemin)
{
    if (image.isNull())
        return false;
    // RGB32 and ARGB32 words lie in memory as blue, green, red, alpha: a BMP's 32-bit pixels.
    const QImage pixels = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
        ? image
        : image.convertToFormat(QImage::Format_RGB32);
    const qint64 parLigne = qint64(pixels.width()) * 4;
    const qint64 taillePixels = parLigne * pixels.height();
    if (54 + taillePixels > 0xFFFFFFFFLL)
        return false;
    uchar entete[54] = {};
    entete[0] = 'B';
    entete[1] = 'M';
    qToLittleEndian<quint32>(quint32(54 + taillePixels), entete + 2);
    qToLittleEndian<quint32>(54, entete + 10);
    qToLittleEndian<quint32>(40, entete + 14);
    qToLittleEndian<qint32>(pixels.width(), entete + 18);
    // A negative height lists the rows from the top down, as they lie in memory.
    qToLittleEndian<qint32>(-pixels.height(), entete + 22);
    qToLittleEndian<quint16>(1, entete + 26);
    qToLittleEndian<quint16>(32, entete + 28);
    qToLittleEndian<quint32>(quint32(taillePixels), entete + 34);
    qToLittleEndian<qint32>(2835, entete + 38); // 72 dpi
    qToLittleEndian<qint32>(2835, entete + 42);

    // Unbuffered: the pixels go straight from the picture to the file in one write, the lines of a
    // 32-bit picture following each other with no padding.
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    bool ecrit = fichier.write(reinterpret_cast<const char*>(entete), sizeof entete) == qint64(sizeof entete);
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
