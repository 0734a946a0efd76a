/*
 * Reads, scales, converts and writes picture files, and turns pictures in memory into files and
 * back. Each file read goes through one routine that tries the expected Qt decoder, then Qt's own
 * detection, then GraphicsMagick, and hands back the picture with the format it was decoded as.
 * Each file write picks a format, encodes the whole picture in memory and only then replaces the
 * destination. The conversion routines chain the two and pass the read format on, so that the
 * writer can fall back on it. Failures travel as Erreur exceptions; the helpers below signal an
 * unsuccessful try with a null picture or empty bytes, which their callers turn into the next try
 * or into an exception.
 */
#include "platform/image/OrvaneImageLib.h"

#include "platform/files/FichierTexte.h"
#include "platform/files/Chemin.h"
#include "platform/base/Erreur.h"
#include "platform/image/EcriturePngAplat.h"
#include "platform/image/ImageGraphicsMagick.h"
#include "platform/image/LecturePngReduite.h"
#include "platform/image/TeinteModele.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sys/mman.h>

namespace OrvaneImageLib {

namespace {

constexpr int QualiteJpeg = 90;

struct ImageLue
{
    QImage image;
    QByteArray format; // the format the bytes were decoded as
};

// Gives an empty name for TypeAutre, TypeDuFichier and unknown codes. lire then goes straight to
// detection, and formatEcriture goes on to the extension.
QByteArray formatDuType(int32_t type)
{
    switch (type) {
    case TypeGif:
        return "gif";
    case TypeJpeg:
        return "jpeg";
    case TypePng:
        return "png";
    default:
        return {};
    }
}

Erreur erreurAcces(const QString& chemin)
{
    return Erreur(ErreurAccesFichier, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(chemin));
}

Erreur erreurImage(const QString& chemin)
{
    return Erreur(ErreurImageIncorrecte, QStringLiteral("Image incorrecte : %1").arg(chemin));
}

// Looks at the folder that holds the path, not at the path itself; a relative path is taken from
// the current directory.
bool dossierExiste(const QString& chemin)
{
    return QFileInfo(chemin).absoluteDir().exists();
}

// Pixels of a large picture in memory asked of the system in large pages: a camera's picture
// then costs a few dozen page faults instead of tens of thousands. A null picture for a small
// one, which takes the usual memory.
QImage imageEnGrandesPages(const QSize& taille, QImage::Format format)
{
    constexpr qsizetype GrandePage = 2 * 1024 * 1024;
    if (taille.isEmpty() || format == QImage::Format_Invalid)
        return {};
    // Rows are padded to 32 bits, as the QImage constructor used below requires: 5 pixels of 24
    // bits make 120 bits, rounded up to 4 words, so 16 bytes.
    const qsizetype parLigne = (qsizetype(taille.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    const qsizetype octets = parLigne * taille.height();
    // The threshold is 16 MiB. A 4000 × 3000 picture at 32 bits takes 48,000,000 bytes and passes;
    // a 1000 × 1000 one takes 4,000,000 and gets a null picture, which leaves the allocation to
    // the decoder.
    if (octets < 8 * GrandePage)
        return {};
    // aligned_alloc wants a size that is a multiple of the alignment: 48,000,000 bytes become 23
    // pages of 2 MiB.
    const qsizetype arrondi = (octets + GrandePage - 1) / GrandePage * GrandePage;
    void* memoire = std::aligned_alloc(GrandePage, size_t(arrondi));
    if (!memoire)
        return {};
    // Only a hint to the kernel: its result is ignored because a refusal leaves ordinary pages
    // that work just as well.
    madvise(memoire, size_t(arrondi), MADV_HUGEPAGE);
    // The QImage does not copy the buffer. The cleanup function frees it when the last QImage
    // sharing it goes away, so it must stay paired with aligned_alloc.
    return QImage(static_cast<uchar*>(memoire), taille.width(), taille.height(), parLigne, format,
                  [](void* p) { std::free(p); }, memoire);
}

// One decoding attempt. An empty `format` lets Qt detect the type from the file, a given one
// restricts it to that decoder. `formatLu` is set only on success, so a failed attempt leaves
// nothing behind for the next.
QImage lireAvecQt(QFile& fichier, const QByteArray& format, QByteArray& formatLu, const QSize& reduite)
{
    // lire may call this twice on the same open file, and the first attempt can leave the position
    // anywhere.
    fichier.seek(0);
    QImageReader lecteur(&fichier, format);
    lecteur.setAutoDetectImageFormat(format.isEmpty());
    // A JPEG decoder reduces while it decodes; the others decode whole and scale smoothly.
    if (reduite.isValid())
        lecteur.setScaledSize(reduite);
    // Asked before reading: the reader forgets what it detected once it has read.
    const QByteArray detecte = lecteur.format();
    // Decoders fill a picture of the size and format they would make in place.
    QImage image = reduite.isValid() ? QImage() : imageEnGrandesPages(lecteur.size(), lecteur.imageFormat());
    if (!lecteur.read(&image))
        return {};
    formatLu = detecte;
    return image;
}

// Raises 53 or 76 when the file is missing, 75 when it cannot be read.
void ouvrirEnLecture(QFile& fichier)
{
    const QString chemin = fichier.fileName();
    const QFileInfo info(chemin);
    // The missing file is tested first, so that the error can tell a missing folder (76) from a
    // missing file in an existing folder (53).
    if (!info.exists())
        throw dossierExiste(chemin) ? Erreur::Standard(Erreur::FichierIntrouvable, chemin) : Erreur::Standard(Erreur::CheminIntrouvable, chemin);
    if (!info.isFile() || !fichier.open(QIODevice::ReadOnly))
        throw erreurAcces(chemin);
}

// The decoder of the type first; then the one the bytes name (a ".jpg" that is really a PNG);
// then GraphicsMagick for what Qt cannot read (TIFF, PCX, ...). A valid `reduite` gives the
// picture at that size.
ImageLue lire(const QString& chemin, int32_t type, const QSize& reduite = {})
{
    QFile fichier(chemin);
    ouvrirEnLecture(fichier);

    ImageLue lue;
    const QByteArray attendu = formatDuType(type);
    if (!attendu.isEmpty())
        lue.image = lireAvecQt(fichier, attendu, lue.format, reduite);
    if (lue.image.isNull())
        lue.image = lireAvecQt(fichier, {}, lue.format, reduite);
    if (lue.image.isNull()) {
        // GraphicsMagick opens the file by its path and is given no target size, so the reduction
        // that Qt would have done while reading is done here afterwards.
        lue.image = ImageGraphicsMagick::Lire(chemin, &lue.format);
        if (reduite.isValid() && !lue.image.isNull() && lue.image.size() != reduite)
            lue.image = lue.image.scaled(reduite, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (lue.image.isNull())
        throw erreurImage(chemin);
    return lue;
}

bool qtSaitEcrire(const QByteArray& format)
{
    return QImageWriter::supportedImageFormats().contains(format);
}

bool saitEcrire(const QByteArray& format)
{
    return qtSaitEcrire(format) || ImageGraphicsMagick::PeutEcrire(format);
}

// Chooses the format in order: TypeDuFichier takes the source's or raises 5; a known code wins
// over the extension; otherwise the extension decides if a writer knows it, then the source's
// format. With type 0, a PNG source written to "a.JPG" gives "jpeg"; written to a name with an
// unknown extension it stays "png".
QByteArray formatEcriture(int32_t type, const QString& chemin, const QByteArray& formatSource)
{
    if (type == TypeDuFichier) {
        if (!formatSource.isEmpty() && saitEcrire(formatSource))
            return formatSource;
        throw Erreur(Erreur::ArgumentIncorrect,
                     QStringLiteral("Type d'image inconnu pour l'enregistrement : %1").arg(chemin));
    }
    const QByteArray duType = formatDuType(type);
    if (!duType.isEmpty())
        return duType;
    // Brought to the names that formatDuType and the decoders use, since encoder compares formats
    // as plain strings.
    QByteArray extension = Chemin::Extension(chemin).toLower().toLatin1();
    if (extension == "jpg")
        extension = "jpeg";
    else if (extension == "tif")
        extension = "tiff";
    if (saitEcrire(extension))
        return extension;
    if (saitEcrire(formatSource))
        return formatSource;
    throw Erreur(Erreur::ArgumentIncorrect,
                 QStringLiteral("Type d'image inconnu pour l'enregistrement : %1").arg(chemin));
}

bool estComposante(int32_t valeur)
{
    return valeur >= 0 && valeur <= 255;
}

// Pixels of the colour become fully transparent, whatever alpha they had.
QImage avecTransparence(const QImage& image, QRgb couleur)
{
    // Unpremultiplied on purpose: premultiplied components are scaled by alpha, and a
    // half-transparent pixel of the colour would no longer match the key. If the conversion shares
    // the caller's pixels, scanLine detaches them before they are changed.
    QImage resultat = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb cle = couleur & RGB_MASK;
    for (int y = 0; y < resultat.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        for (int x = 0; x < resultat.width(); ++x) {
            if ((ligne[x] & RGB_MASK) == cle)
                ligne[x] = cle; // alpha 0
        }
    }
    return resultat;
}

struct OptionsEcriture
{
    bool entrelace = false;
    bool tramage = false;
    std::optional<QRgb> transparente;
    bool aplat = false; // a picture of flat areas: EncoderPngAplat writes it as PNG
};

// Returns empty bytes on failure, which ecrire turns into error 75. Dithering matters only in the
// GraphicsMagick branch; interlacing also reaches the JPEG writer.
QByteArray encoder(const QImage& picture, const QByteArray& format, const OptionsEcriture& options)
{
    // JPEG keeps the transparent colour as a colour.
    const bool jpeg = format == "jpeg" || format == "jpg";
    const QImage image = options.transparente && !jpeg ? avecTransparence(picture, *options.transparente) : picture;
    if (options.aplat && format == "png") {
        // An empty result means that this encoder gave nothing for the picture; the ordinary PNG
        // writer below then takes over.
        QByteArray octets = EncoderPngAplat(image);
        if (!octets.isEmpty())
            return octets;
    }
    // GIF goes to GraphicsMagick whatever Qt can write, because that call takes both the
    // interlacing and the dithering flags.
    if (format == "gif" || !qtSaitEcrire(format))
        return ImageGraphicsMagick::Encoder(image, format, options.entrelace, options.tramage);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, format);
    if (jpeg) {
        ecrivain.setQuality(QualiteJpeg);
        ecrivain.setProgressiveScanWrite(options.entrelace);
    }
    if (!ecrivain.write(jpeg ? SurFondBlanc(image) : image))
        return {};
    return octets;
}

// Encoded whole in memory first, then replaces the file in one step: a failure leaves the
// former file as it was (which also lets a file be rewritten from itself).
void ecrire(const QImage& image, const QString& chemin, int32_t type, const OptionsEcriture& options,
            const QByteArray& formatSource = {})
{
    // Checked before encoding, so that a missing folder raises 76 without the cost of compressing
    // the picture.
    if (!dossierExiste(chemin))
        throw Erreur::Standard(Erreur::CheminIntrouvable, chemin);
    const QByteArray format = formatEcriture(type, chemin, formatSource);
    const QByteArray octets = encoder(image, format, options);
    if (octets.isEmpty())
        throw erreurAcces(chemin);
    FichierTexte::Remplacer(chemin, octets);
}

// Rounds a scaled side to the nearest pixel, never below 1: 5 pixels at 50 % give 2.5, so 3; 40
// pixels at 1 % give 0.4, so 1. The range test comes before the cast, since converting a double
// too large for int is undefined.
int dimension(double valeur)
{
    const double arrondi = std::round(valeur);
    if (arrondi > std::numeric_limits<int>::max())
        throw Erreur::Standard(Erreur::Depassement);
    return std::max(1, int(arrondi));
}

QImage redimensionner(const QImage& image, const QSize& taille)
{
    // An unchanged size skips the resampling, so a plain conversion (100 %) hands the decoded
    // pixels to the encoder untouched.
    if (image.size() == taille)
        return image;
    QImage resultat = image.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // lire never returns a null picture and the sizes asked are at least 1 × 1, so a null result
    // here is taken as a lack of memory.
    if (resultat.isNull())
        throw Erreur(7, QStringLiteral("Mémoire insuffisante"));
    return resultat;
}

} // namespace

QImage SurFondBlanc(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage fond(image.size(), QImage::Format_RGB32);
    fond.fill(Qt::white);
    QPainter peintre(&fond);
    peintre.drawImage(0, 0, image);
    return fond;
}

TypeImage TypeDeLExtension(const QString& extension)
{
    const QString e = extension.toLower();
    if (e == QLatin1String("gif"))
        return TypeGif;
    if (e == QLatin1String("jpg") || e == QLatin1String("jpeg") || e == QLatin1String("jpe"))
        return TypeJpeg;
    if (e == QLatin1String("png"))
        return TypePng;
    return TypeAutre;
}

void OvxRedimFromFile(const QString& source, const QString& destination, int32_t typeSource,
                      int32_t typeDestination, int32_t pourcentage)
{
    if (pourcentage <= 0)
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    // The source is fully decoded and its file closed before ecrire starts, which is what allows
    // both paths to name the same file.
    const ImageLue lue = lire(source, typeSource);
    const double facteur = pourcentage / 100.0;
    const QSize taille(dimension(lue.image.width() * facteur), dimension(lue.image.height() * facteur));
    ecrire(redimensionner(lue.image, taille), destination, typeDestination, {}, lue.format);
}

void OvxAllInWonderPlus(const QString& source, int32_t typeSource, const QString& destination,
                        int32_t typeDestination, int32_t largeur, int32_t hauteur)
{
    if (largeur <= 0 || hauteur <= 0)
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    const ImageLue lue = lire(source, typeSource);
    // Both sides are imposed, so the picture is stretched when the proportions differ.
    ecrire(redimensionner(lue.image, QSize(largeur, hauteur)), destination, typeDestination, {}, lue.format);
}

QSize TailleFichierImage(const QString& chemin)
{
    QFile fichier(chemin);
    ouvrirEnLecture(fichier);
    QImageReader lecteur(&fichier);
    // Ignores the extension when choosing the decoder, so a PNG named ".jpg" still gives its size.
    lecteur.setDecideFormatFromContent(true);
    QSize taille = lecteur.canRead() ? lecteur.size() : QSize();
    // Covers both a file that Qt cannot read and a decoder that does not tell the size from the
    // header.
    if (taille.isEmpty())
        taille = ImageGraphicsMagick::Taille(chemin);
    if (taille.isEmpty())
        throw erreurImage(chemin);
    return taille;
}

QImage LireFichierImage(const QString& chemin, int32_t type)
{
    return lire(chemin, type).image;
}

QImage LireFichierImageReduite(const QString& chemin, int32_t type, const QSize& taille)
{
    if (taille.isEmpty())
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    {
        // Opened only to raise 53, 76 or 75 before any decoding is tried; the block closes it
        // again before LirePngReduit gets the path.
        QFile fichier(chemin);
        ouvrirEnLecture(fichier);
    }
    // A PNG is reduced row by row; a JPEG by its decoder; the others after they are decoded.
    const QImage png = LirePngReduit(chemin, taille);
    if (!png.isNull())
        return png;
    return lire(chemin, type, taille).image;
}

QSize TailleDeTravail(const QSize& taille, const QSize& utile)
{
    if (!taille.isValid() || utile.isEmpty())
        return taille;
    // Each side is judged alone, so proportions may change: for a result of 300 × 200, 4000 × 3000
    // becomes 600 × 400, but 4000 × 300 becomes 600 × 300.
    const auto reduire = [](int cote, int besoin) { return cote > 2 * besoin ? 2 * besoin : cote; };
    return QSize(reduire(taille.width(), utile.width()), reduire(taille.height(), utile.height()));
}

void OvxLoadFileToPicture(QImage& picture, const QString& chemin, int32_t type, int32_t /*profondeur*/)
{
    const QImage fichier = lire(chemin, type).image;
    if (picture.isNull()) {
        picture = fichier.convertToFormat(fichier.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                    : QImage::Format_RGB32);
        return;
    }
    // QPainter cannot draw on palette or one-bit pictures.
    if (picture.depth() < 16)
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&picture);
    // Drawn over what the picture already holds: transparent parts of the file let it show
    // through, and whatever passes the picture's edges is cut.
    peintre.drawImage(0, 0, fichier);
}

void OvxSaveImage(const QImage& picture, const QString& chemin, int32_t type, int32_t entrelace,
                  int32_t tramage, int32_t rouge, int32_t vert, int32_t bleu)
{
    if (picture.isNull())
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    OptionsEcriture options{entrelace != 0, tramage != 0, std::nullopt};
    // One component outside 0-255 is enough to leave the option unset, and no pixel is then made
    // transparent.
    if (estComposante(rouge) && estComposante(vert) && estComposante(bleu))
        options.transparente = qRgb(rouge, vert, bleu);
    // No source format is passed, so TypeDuFichier raises 5 here, and so does type 0 with an
    // extension that no writer knows.
    ecrire(picture, chemin, type, options);
}

void EnregistrerImageAplat(const QImage& picture, const QString& chemin, int32_t type)
{
    if (picture.isNull())
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    OptionsEcriture options;
    // Takes effect only when the format chosen is PNG; other types are written as usual.
    options.aplat = true;
    ecrire(picture, chemin, type, options);
}

void OvxMiniAllInWonderSeul(QImage& picture, const QString& miniature, const QString& masque,
                            int32_t typeMiniature, int32_t typeMasque, int32_t rougeTeinte, int32_t vertTeinte,
                            int32_t bleuTeinte, int32_t rougePage, int32_t vertPage, int32_t bleuPage)
{
    const QImage gris = lire(miniature, typeMiniature).image;
    const QImage poids = masque.isEmpty() ? QImage() : lire(masque, typeMasque).image;
    const TeinteModele teinte(TeinteModele::Couleur(rougeTeinte, vertTeinte, bleuTeinte),
                              TeinteModele::Couleur(rougePage, vertPage, bleuPage));
    // Assigned last, so a thumbnail or mask that cannot be read leaves the caller's picture as it
    // was.
    picture = teinte.Appliquer(gris, poids);
}

void OvxRedim(QImage& destination, const QImage& source)
{
    if (destination.isNull() || source.isNull())
        return;
    // Only the destination's size is used: its former pixels and format are replaced by those of
    // the scaled source.
    destination = source.scaled(destination.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void OvxRedim2(QImage& destination, const QImage& source)
{
    OvxRedim(destination, source);
}

} // namespace OrvaneImageLib
