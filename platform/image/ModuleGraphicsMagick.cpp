// The module orvane_graphicsmagick: GraphicsMagick and its codecs, loaded by ImageGraphicsMagick
// at its first call.
#include "platform/image/ModuleGraphicsMagick.h"

#include <Magick++.h>
#include <magick/magic.h>

#include <QFile>
#include <mutex>

namespace {

void initialiser()
{
    static std::once_flag once;
    std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

// The raster formats read here, told by their first bytes before any decoder runs: files are
// chosen by users, and GraphicsMagick also knows drawing languages and formats that call other
// programs, which a picture file must never reach.
QByteArray formatLisible(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    const QByteArray debut = fichier.read(4096);
    // The library's own table of signatures: asking the decoders (GetImageMagick) finds only
    // those already loaded, none in a process that has not written a picture yet.
    char nom[MaxTextExtent] = {};
    MagickLib::ExceptionInfo exception;
    MagickLib::GetExceptionInfo(&exception);
    const bool trouve = MagickLib::GetMagickFileFormat(reinterpret_cast<const unsigned char*>(debut.constData()),
                                                       size_t(debut.size()), nom, sizeof nom, &exception);
    MagickLib::DestroyExceptionInfo(&exception);
    QByteArray format = trouve ? QByteArray(nom).toLower() : QByteArray();
    // The table names each kind of portable map; one decoder reads them all.
    if (format == "pbm" || format == "pgm" || format == "ppm")
        format = "pnm";
    static const QByteArrayList lisibles = {"bmp", "gif", "jpeg", "pcx", "png", "pnm", "tiff", "webp"};
    return lisibles.contains(format) ? format : QByteArray();
}

bool estGif(const QByteArray& format)
{
    return format.compare("gif", Qt::CaseInsensitive) == 0;
}

// GIF keeps one transparent palette entry: every pixel is made fully opaque or fully
// transparent here, so that the result does not depend on the encoder's own threshold.
void seuillerAlpha(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<uchar*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            uchar& alpha = ligne[4 * x + 3];
            alpha = alpha >= 128 ? 255 : 0;
        }
    }
}

// Reads the picture, or only its header, through the decoder of the format found in its bytes;
// false when it cannot be read.
bool charger(Magick::Image& image, const QByteArray& lisible, const QString& chemin, bool enteteSeul)
{
    // The prefix holds the decoder to that format.
    const std::string nom = QByteArray(lisible.toUpper() + ':' + QFile::encodeName(chemin)).toStdString();
    try {
        if (enteteSeul)
            image.ping(nom);
        else
            image.read(nom);
    } catch (const Magick::Warning&) {
        // A warning (a damaged tail, an unknown tag) still leaves a usable picture.
    } catch (const Magick::Exception&) {
        return false;
    }
    return true;
}

class Codecs final : public ModuleGraphicsMagick
{
public:
    QImage Lire(const QString& chemin, QByteArray* format) override;
    QSize Taille(const QString& chemin) override;
    bool PeutEcrire(const QByteArray& format) override;
    QByteArray Encoder(const QImage& image, const QByteArray& format, bool entrelace, bool tramage) override;
};

QImage Codecs::Lire(const QString& chemin, QByteArray* format)
{
    initialiser();
    const QByteArray lisible = formatLisible(chemin);
    if (lisible.isEmpty())
        return {};
    Magick::Image image;
    if (!charger(image, lisible, chemin, false))
        return {};
    try {
        if (image.columns() == 0 || image.rows() == 0)
            return {};
        QImage resultat(int(image.columns()), int(image.rows()), QImage::Format_RGBA8888);
        if (resultat.isNull())
            return {};
        image.write(0, 0, image.columns(), image.rows(), "RGBA", Magick::CharPixel, resultat.bits());
        if (format)
            *format = lisible;
        return resultat;
    } catch (const Magick::Exception&) {
        return {};
    }
}

QSize Codecs::Taille(const QString& chemin)
{
    initialiser();
    const QByteArray lisible = formatLisible(chemin);
    if (lisible.isEmpty())
        return {};
    Magick::Image image;
    if (!charger(image, lisible, chemin, true))
        return {};
    return QSize(int(image.columns()), int(image.rows()));
}

bool Codecs::PeutEcrire(const QByteArray& format)
{
    initialiser();
    try {
        return Magick::CoderInfo(format.toUpper().toStdString()).isWritable();
    } catch (const Magick::Exception&) {
        return false;
    }
}

QByteArray Codecs::Encoder(const QImage& image, const QByteArray& format, bool entrelace, bool tramage)
{
    initialiser();
    // RGBA8888 lines are exactly 4 × width bytes, so the pixels form one contiguous block.
    QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    const bool gif = estGif(format);
    if (gif)
        seuillerAlpha(pixels);
    try {
        Magick::Image sortie(unsigned(pixels.width()), unsigned(pixels.height()), "RGBA", Magick::CharPixel,
                             pixels.constBits());
        sortie.matte(image.hasAlphaChannel());
        sortie.magick(format.toUpper().toStdString());
        if (entrelace)
            sortie.interlaceType(Magick::LineInterlace);
        if (gif && sortie.totalColors() > 256) {
            // One palette entry stays free for the transparent pixels.
            sortie.quantizeColors(255);
            sortie.quantizeDither(tramage);
            sortie.quantize();
        }
        Magick::Blob blob;
        sortie.write(&blob);
        return QByteArray(static_cast<const char*>(blob.data()), qsizetype(blob.length()));
    } catch (const Magick::Exception&) {
        return {};
    }
}

} // namespace

extern "C" ModuleGraphicsMagick& orvane_module_graphicsmagick()
{
    static Codecs codecs;
    return codecs;
}
