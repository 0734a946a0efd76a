/*
 * Exercises the picture library through files on disk: pictures are scaled, converted, saved and
 * loaded, and the errors raised on the way are compared by number and text. A typical test writes
 * a small synthetic picture into the fixture's temporary folder, calls a library function on its
 * path, then reads the result back and checks its format, its size and a few pixels. Since the
 * synthetic pixels are known beforehand, lossless results can be compared exactly, while JPEG,
 * scaled and palette-reduced ones go through a tolerance. Size checks come before pixel checks as
 * assertions that stop the test, so that no pixel is read outside a picture of the wrong size.
 */
#include "platform/base/Erreur.h"
#include "platform/image/OrvaneImageLib.h"
#include "tests/support/ImpressionQt.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>

using namespace OrvaneImageLib;

namespace {

// Red and blue lie 200 apart in the red channel and 170 in the blue one, far beyond the tolerances
// used below, so a close match with one can never be a match with the other.
const QRgb Rouge = qRgb(220, 20, 30);
const QRgb Bleu = qRgb(20, 40, 200);
// Differs strongly from both bands, so it can serve as the background to make transparent without
// touching them.
const QRgb Vert = qRgb(0, 255, 0);

// Left half red, right half blue: a scaled copy must keep that layout.
QImage deuxBandes(int largeur, int hauteur)
{
    // RGB32 carries no alpha, so transparency in a saved copy can only come from the save call
    // itself.
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, x < largeur / 2 ? Rouge : Bleu);
    return image;
}

// More than 256 colours, so that a GIF needs a reduced palette.
QImage degrade(int largeur, int hauteur)
{
    // At 80 × 40 the red steps by about 3 per column and the green by about 6 per row, so no two
    // pixels share a colour: 3200 colours for a palette of at most 256.
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x * 255 / largeur, y * 255 / hauteur, (x + y) % 256));
    return image;
}

// Compares channel by channel with an inclusive bound and ignores alpha; a test that cares about
// transparency has to check qAlpha separately.
bool proche(QRgb a, QRgb b, int tolerance = 40)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// What a file turned out to hold. A file that cannot be opened gives a null picture and an empty
// format, so the size and format checks of the caller fail instead of crashing.
struct Relue
{
    QImage image;
    QByteArray format;
};

// Read back by content, never by name, so that a file's real type shows.
Relue relire(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    QImageReader lecteur(&fichier);
    Relue relue;
    // The format must be asked for before read(): once the picture has been consumed, the reader
    // may no longer report one.
    relue.format = lecteur.format();
    relue.image = lecteur.read();
    return relue;
}

// The packed byte of a GIF's first image descriptor, or -1.
int drapeauxDescripteurGif(const QByteArray& gif)
{
    // A GIF starts with a 6-byte signature and a 7-byte screen descriptor, hence 13. Bit 7 of byte
    // 10 announces a global colour table of 3 × 2^(n+1) bytes, n being the low three bits: with n
    // = 7 that is 768 bytes, and the first block starts at 781.
    qsizetype p = 13;
    if (gif.size() > 10 && (uchar(gif[10]) & 0x80))
        p += 3 * (qsizetype(1) << ((uchar(gif[10]) & 7) + 1));
    // Walks block by block instead of searching for 0x2C, because that value can also occur inside
    // the palette or an extension's data.
    while (p < gif.size()) {
        // The descriptor is its 0x2C mark, four 16-bit numbers for position and size, then the
        // packed byte: 1 + 4 × 2 = 9. The bound check covers a file cut short inside it.
        if (uchar(gif[p]) == 0x2C)
            return p + 9 < gif.size() ? uchar(gif[p + 9]) : -1;
        // Neither picture nor extension: the end mark 0x3B or damaged data, so there is no
        // descriptor to report.
        if (uchar(gif[p]) != 0x21)
            return -1;
        p += 2; // extension introducer and label, then sub-blocks up to an empty one
        // Each sub-block is a length byte followed by that many bytes. In a truncated file p
        // simply runs past the end, both loops stop and the result is -1.
        while (p < gif.size() && gif[p] != 0)
            p += uchar(gif[p]) + 1;
        // Steps over the zero length that closes the extension.
        ++p;
    }
    return -1;
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own empty
// folder and file names may repeat between tests. Helpers take bare names and turn them into paths
// inside that folder.
class OrvaneImageLibTest : public ::testing::Test
{
protected:
    QString chemin(const QString& nom) const { return dir.filePath(nom); }

    // The format is given explicitly and the name is not consulted, which lets tests create files
    // whose extension lies, such as a PNG called png.jpg. A failed save marks the test as failed
    // but still returns the path.
    QString ecrire(const QString& nom, const QImage& image, const char* format) const
    {
        const QString complet = chemin(nom);
        EXPECT_TRUE(image.save(complet, format)) << qPrintable(complet);
        return complet;
    }

    // A missing or unreadable file gives an empty array, which fails the checks on first bytes
    // made by the callers.
    QByteArray octets(const QString& nom) const
    {
        QFile fichier(chemin(nom));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }

    // Turns a thrown Erreur into a value, so a table of cases can compare number and text. When
    // nothing is thrown the number is 0, which none of the expected numbers equals, so a call that
    // wrongly succeeds shows up as a mismatch. Other exception types pass through.
    template <typename Appel>
    static Erreur erreurDe(Appel appel)
    {
        try {
            appel();
        } catch (const Erreur& erreur) {
            return erreur;
        }
        return Erreur(0, QStringLiteral("aucune erreur"));
    }

    // Removes the folder and its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(OrvaneImageLibTest, RedimFromFileScalesToThePercentage)
{
    const QString source = ecrire(QStringLiteral("source.png"), deuxBandes(200, 100), "PNG");
    // The sizes follow width × percentage / 100 on a 200 × 100 source: 33 % gives 66 × 33 and 1 %
    // gives 2 × 1, the smallest picture in which both bands can still appear.
    const struct {
        int32_t pourcentage;
        QSize attendue;
    } cas[] = {
        {50, {100, 50}},
        {100, {200, 100}},
        {150, {300, 150}},
        {33, {66, 33}},
        {1, {2, 1}},
    };
    for (const auto& c : cas) {
        const QString destination = chemin(QStringLiteral("r%1.png").arg(c.pourcentage));
        OvxRedimFromFile(source, destination, TypePng, TypePng, c.pourcentage);
        const Relue relue = relire(destination);
        EXPECT_EQ(relue.format, "png") << c.pourcentage;
        ASSERT_EQ(relue.image.size(), c.attendue) << c.pourcentage;
        EXPECT_TRUE(proche(relue.image.pixel(0, 0), Rouge)) << c.pourcentage;
        // The last column must still be blue: this catches a result cropped to the left part
        // rather than scaled.
        EXPECT_TRUE(proche(relue.image.pixel(c.attendue.width() - 1, 0), Bleu)) << c.pourcentage;
    }
}

TEST_F(OrvaneImageLibTest, RedimFromFileRewritesAFileInPlaceAndNeverBelowOnePixel)
{
    // The automatic shrinking passes one path as source and destination.
    const QString fichier = ecrire(QStringLiteral("photo.jpg"), deuxBandes(640, 480), "JPEG");
    // Fractions are dropped: 640 × 0.48 = 307.2 gives 307, and 480 × 0.48 = 230.4 gives 230.
    OvxRedimFromFile(fichier, fichier, TypeJpeg, TypeJpeg, 48);
    Relue relue = relire(fichier);
    EXPECT_EQ(relue.format, "jpeg");
    EXPECT_EQ(relue.image.size(), QSize(307, 230));
    // The folder listing must hold the photo alone, so any working file used while replacing it
    // has to be gone by the time the call returns.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) == QStringList{QStringLiteral("photo.jpg")});

    const QString petit = ecrire(QStringLiteral("petit.png"), deuxBandes(3, 3), "PNG");
    // 10 % of 3 is 0.3, which would come to zero; the side is held at 1 instead.
    OvxRedimFromFile(petit, petit, TypePng, TypePng, 10);
    EXPECT_EQ(relire(petit).image.size(), QSize(1, 1));
}

TEST_F(OrvaneImageLibTest, AllInWonderPlusWritesTheExactSizeInEachType)
{
    const QString source = ecrire(QStringLiteral("menu.png"), deuxBandes(120, 40), "PNG");
    // The target sizes do not share the 3:1 shape of the 120 × 40 source, 37 × 11 for example, so
    // the picture has to be stretched to fit, with no margin and no kept ratio.
    const struct {
        int32_t type;
        const char* nom;
        QByteArray format;
        int largeur;
        int hauteur;
    } cas[] = {
        {TypePng, "imghm_site_gen.png", "png", 37, 11},
        {TypeJpeg, "imghm_site_gen.jpg", "jpeg", 150, 60},
        {TypeGif, "imghm_site_gen.gif", "gif", 64, 20},
    };
    for (const auto& c : cas) {
        const QString destination = chemin(QString::fromLatin1(c.nom));
        OvxAllInWonderPlus(source, TypePng, destination, c.type, c.largeur, c.hauteur);
        const Relue relue = relire(destination);
        EXPECT_EQ(relue.format, c.format) << c.nom;
        ASSERT_EQ(relue.image.size(), QSize(c.largeur, c.hauteur)) << c.nom;
        // Sampled at the outer columns and at mid height, as far as possible from the red and blue
        // border, where scaling and JPEG blend the colours.
        EXPECT_TRUE(proche(relue.image.pixel(0, c.hauteur / 2), Rouge)) << c.nom;
        EXPECT_TRUE(proche(relue.image.pixel(c.largeur - 1, c.hauteur / 2), Bleu)) << c.nom;
    }
    // A later call replaces the older picture.
    const QString destination = chemin(QStringLiteral("imghm_site_gen.png"));
    OvxAllInWonderPlus(source, TypePng, destination, TypePng, 10, 10);
    EXPECT_EQ(relire(destination).image.size(), QSize(10, 10));
}

TEST(OrvaneImageLibTypes, TypeOfAnExtensionInAnyCase)
{
    // The match ignores case but is otherwise exact: "png " with its trailing space is not a PNG,
    // and bmp, though a picture type, has no code of its own.
    const struct {
        const char* extension;
        OrvaneImageLib::TypeImage type;
    } cas[] = {
        {"gif", OrvaneImageLib::TypeGif}, {"GIF", OrvaneImageLib::TypeGif},   {"jpg", OrvaneImageLib::TypeJpeg},
        {"Jpeg", OrvaneImageLib::TypeJpeg}, {"jpe", OrvaneImageLib::TypeJpeg}, {"PNG", OrvaneImageLib::TypePng},
        {"bmp", OrvaneImageLib::TypeAutre}, {"", OrvaneImageLib::TypeAutre},  {"png ", OrvaneImageLib::TypeAutre},
    };
    for (const auto& c : cas)
        EXPECT_EQ(OrvaneImageLib::TypeDeLExtension(QString::fromLatin1(c.extension)), c.type) << c.extension;
}

TEST_F(OrvaneImageLibTest, TheTypeCodeChoosesTheFormatNotTheExtension)
{
    const QString source = ecrire(QStringLiteral("source.png"), deuxBandes(40, 20), "PNG");
    // Each case pairs a name with a type code and the first bytes expected in the file, since
    // these show the real format whatever the name claims.
    const struct {
        const char* nom;
        int32_t type;
        QByteArray debut;
    } cas[] = {
        {"jpeg.png", TypeJpeg, QByteArray("\xFF\xD8\xFF")},
        {"gif.jpg", TypeGif, QByteArray("GIF8")},
        {"png.gif", TypePng, QByteArray("\x89PNG")},
        {"png.GIF", TypePng, QByteArray("\x89PNG")},
        // Type 0: the extension's type, where Qt or GraphicsMagick can write it.
        {"autre.bmp", TypeAutre, QByteArray("BM")},
        {"autre.TIF", TypeAutre, QByteArray("II*")},
        {"autre.pcx", TypeAutre, QByteArray("\x0A")},
        {"autre.gif", TypeAutre, QByteArray("GIF8")},
    };
    for (const auto& c : cas) {
        const QString nom = QString::fromLatin1(c.nom);
        OvxAllInWonderPlus(source, TypePng, chemin(nom), c.type, 8, 6);
        const QByteArray ecrit = octets(nom);
        // TIFF exists in two byte orders, marked II and MM, and either one is accepted.
        EXPECT_TRUE(ecrit.startsWith(c.debut) || (c.debut == "II*" && ecrit.startsWith("MM\0*")))
            << c.nom << " " << ecrit.left(4).toHex().constData();
    }

    // A source whose extension lies is read all the same; type 0 then keeps the type it was read in.
    QFile::copy(source, chemin(QStringLiteral("vraiment_png.jpg")));
    // Here neither hint helps: the source is declared JPEG but holds PNG, and xyz is no picture
    // extension. The output falls back on the format actually read, a fallback that exists only
    // because there is a source file; saving a bare QImage under an unknown extension raises error
    // 5, as the failure table further down shows.
    OvxRedimFromFile(chemin(QStringLiteral("vraiment_png.jpg")), chemin(QStringLiteral("copie.xyz")), TypeJpeg,
                     TypeAutre, 50);
    EXPECT_EQ(relire(chemin(QStringLiteral("copie.xyz"))).format, "png");

    // TypeDuFichier keeps the format of the source's bytes whatever either name says.
    const struct {
        const char* nom;
        const char* format;
        QByteArray debut;
    } fichiers[] = {
        {"bmp.jpg", "BMP", QByteArray("BM")},
        {"png.gif", "PNG", QByteArray("\x89PNG")},
        {"jpeg.png", "JPEG", QByteArray("\xFF\xD8\xFF")},
    };
    for (const auto& f : fichiers) {
        const QString nom = QString::fromLatin1(f.nom);
        ecrire(nom, deuxBandes(40, 20), f.format);
        // The source type passed is the one the misleading extension suggests, TypeJpeg for
        // bmp.jpg, and the file is replaced in place, so the format must be found from the bytes
        // before they are overwritten.
        OvxRedimFromFile(chemin(nom), chemin(nom), TypeDeLExtension(QFileInfo(nom).suffix()), TypeDuFichier, 50);
        const QByteArray ecrit = octets(nom);
        EXPECT_TRUE(ecrit.startsWith(f.debut)) << f.nom << " " << ecrit.left(4).toHex().constData();
        EXPECT_EQ(relire(chemin(nom)).image.size(), QSize(20, 10)) << f.nom;
    }
}

TEST_F(OrvaneImageLibTest, FormatsQtCannotReadAreReadThroughGraphicsMagick)
{
    for (const char* nom : {"source.tif", "source.pcx"}) {
        const QString source = chemin(QString::fromLatin1(nom));
        // With TypeAutre the extension picks the writer, so the library produces its own TIFF and
        // PCX samples.
        OvxSaveImage(deuxBandes(40, 20), source, TypeAutre, 0, 0, -1, -1, -1);
        OvxRedimFromFile(source, chemin(QStringLiteral("sortie.png")), TypeAutre, TypePng, 50);
        const Relue relue = relire(chemin(QStringLiteral("sortie.png")));
        ASSERT_EQ(relue.image.size(), QSize(20, 10)) << nom;
        EXPECT_TRUE(proche(relue.image.pixel(0, 5), Rouge)) << nom;
        EXPECT_TRUE(proche(relue.image.pixel(19, 5), Bleu)) << nom;
    }

    // GraphicsMagick would draw this; a picture file must not reach its drawing languages.
    if (QImageReader::supportedImageFormats().contains("svg"))
        GTEST_SKIP() << "Qt reads SVG itself here";
    QFile svg(chemin(QStringLiteral("dessin.svg")));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="7"><rect width="12" height="7"/></svg>)");
    // Closing flushes the text to disk, so the library reads the complete file.
    svg.close();
    const Erreur erreur = erreurDe([&] {
        OvxAllInWonderPlus(svg.fileName(), TypeAutre, chemin(QStringLiteral("dessin.png")), TypePng, 12, 7);
    });
    EXPECT_EQ(erreur.Number(), ErreurImageIncorrecte);
    // The refusal must also leave no output behind.
    EXPECT_FALSE(QFile::exists(chemin(QStringLiteral("dessin.png"))));
}

TEST_F(OrvaneImageLibTest, PictureSizeComesFromTheBytesNotTheExtension)
{
    EXPECT_EQ(TailleFichierImage(ecrire(QStringLiteral("png.jpg"), deuxBandes(20, 10), "PNG")), QSize(20, 10));
    const QString tiff = chemin(QStringLiteral("tiff.gif"));
    // Saved as .tif first and renamed afterwards: with TypeAutre the extension chooses the format,
    // so saving straight to tiff.gif would have written a GIF.
    OvxSaveImage(deuxBandes(40, 20), chemin(QStringLiteral("source.tif")), TypeAutre, 0, 0, -1, -1, -1);
    QFile::rename(chemin(QStringLiteral("source.tif")), tiff);
    EXPECT_EQ(TailleFichierImage(tiff), QSize(40, 20));
}

TEST_F(OrvaneImageLibTest, SaveImageMakesTheGivenColourTransparent)
{
    QImage bouton = deuxBandes(30, 10);
    for (int y = 6; y < 10; ++y)
        for (int x = 0; x < 30; ++x)
            bouton.setPixel(x, y, Vert); // the bottom rows are the background colour
    const struct {
        const char* nom;
        int32_t type;
    } cas[] = {{"bouton.gif", TypeGif}, {"bouton.png", TypePng}};
    for (const auto& c : cas) {
        const QString destination = chemin(QString::fromLatin1(c.nom));
        // The last three arguments are the red, green and blue of the colour to make transparent,
        // here exactly Vert.
        OvxSaveImage(bouton, destination, c.type, 0, 0, 0, 255, 0);
        // A GIF may come back with a palette and a PNG with full alpha; converting both to ARGB32
        // lets the same checks read them.
        const QImage relue = relire(destination).image.convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(relue.size(), QSize(30, 10)) << c.nom;
        EXPECT_EQ(qAlpha(relue.pixel(0, 9)), 0) << c.nom;
        EXPECT_EQ(qAlpha(relue.pixel(29, 9)), 0) << c.nom;
        // Compared exactly: the picture holds only three colours, so even the GIF palette has no
        // reason to alter the bands. Row 5 is the last one above the green.
        EXPECT_EQ(relue.pixel(0, 0), Rouge) << c.nom;
        EXPECT_EQ(relue.pixel(29, 5), Bleu) << c.nom;
    }

    // No transparent colour: -1 three times, or the -1, 0, 0 of a split "no colour".
    for (const auto& rgb : {std::array<int32_t, 3>{-1, -1, -1}, std::array<int32_t, 3>{-1, 0, 0}}) {
        OvxSaveImage(bouton, chemin(QStringLiteral("opaque.gif")), TypeGif, -1, -1, rgb[0], rgb[1], rgb[2]);
        const QImage relue = relire(chemin(QStringLiteral("opaque.gif"))).image;
        EXPECT_EQ(relue.pixel(0, 9), Vert);
        // Passes whether the reader returns a format without alpha or one with alpha where this
        // pixel is opaque.
        EXPECT_FALSE(relue.hasAlphaChannel() && qAlpha(relue.pixel(0, 9)) != 255);
    }

    // JPEG has no transparency: the colour stays a colour.
    OvxSaveImage(bouton, chemin(QStringLiteral("bouton.jpg")), TypeJpeg, 0, 0, 0, 255, 0);
    // Taken from the bottom row, away from the border with the bands, because JPEG blurs colours
    // across edges.
    EXPECT_TRUE(proche(relire(chemin(QStringLiteral("bouton.jpg"))).image.pixel(15, 9), Vert));
}

TEST_F(OrvaneImageLibTest, GifTransparencyAndManyColoursSurviveScaling)
{
    // The gradient is RGB32, which would drop the alpha written below, so it is converted first.
    QImage source = degrade(80, 40).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x)
            source.setPixel(x, y, qRgba(0, 0, 0, 0)); // a transparent left quarter
    // No transparent colour is passed, so the transparency of the GIF must come from the picture's
    // own alpha.
    OvxSaveImage(source, chemin(QStringLiteral("degrade.gif")), TypeGif, 0, -1, -1, -1, -1);

    OvxAllInWonderPlus(chemin(QStringLiteral("degrade.gif")), TypeGif, chemin(QStringLiteral("petit.gif")), TypeGif,
                       40, 20);
    const Relue relue = relire(chemin(QStringLiteral("petit.gif")));
    EXPECT_EQ(relue.format, "gif");
    ASSERT_EQ(relue.image.size(), QSize(40, 20));
    const QImage pixels = relue.image.convertToFormat(QImage::Format_ARGB32);
    // At half size the transparent quarter covers columns 0 to 9: column 2 lies well inside it and
    // column 30 well outside.
    EXPECT_EQ(qAlpha(pixels.pixel(2, 10)), 0);
    EXPECT_EQ(qAlpha(pixels.pixel(30, 10)), 255);
    // Pixel (30, 10) corresponds to (60, 20) in the full gradient. The wider tolerance of 60
    // allows for both the reduced palette and the scaling.
    EXPECT_TRUE(proche(pixels.pixel(30, 10), degrade(80, 40).pixel(60, 20), 60));
}

TEST_F(OrvaneImageLibTest, TheFirstSaveFlagWritesInterlacedGifAndProgressiveJpeg)
{
    const QImage image = degrade(32, 16);
    for (const int32_t entrelace : {0, -1}) {
        OvxSaveImage(image, chemin(QStringLiteral("f.gif")), TypeGif, entrelace, 0, -1, -1, -1);
        OvxSaveImage(image, chemin(QStringLiteral("f.jpg")), TypeJpeg, entrelace, 0, -1, -1, -1);
        const int drapeaux = drapeauxDescripteurGif(octets(QStringLiteral("f.gif")));
        // Needed before the bit test: -1 has all its bits set, so a GIF without a descriptor would
        // otherwise pass as interlaced.
        ASSERT_NE(drapeaux, -1);
        // Bit 0x40 of the packed byte is the interlace flag.
        EXPECT_EQ((drapeaux & 0x40) != 0, entrelace != 0);
        const QByteArray jpeg = octets(QStringLiteral("f.jpg"));
        // FF C2 opens the frame header of a progressive JPEG, where a baseline one has FF C0. In
        // the compressed data an FF byte is followed by 00 or a restart mark, so the pair cannot
        // turn up there by chance.
        EXPECT_EQ(jpeg.contains("\xFF\xC2"), entrelace != 0);
        EXPECT_EQ(relire(chemin(QStringLiteral("f.gif"))).image.size(), QSize(32, 16));
        EXPECT_EQ(relire(chemin(QStringLiteral("f.jpg"))).image.size(), QSize(32, 16));
    }
}

TEST_F(OrvaneImageLibTest, LoadFileToPictureFillsANullPictureOrDrawsIntoASizedOne)
{
    const QString fichier = ecrire(QStringLiteral("modele.png"), deuxBandes(20, 10), "PNG");

    QImage vide;
    // A null picture takes on the size of the file.
    OvxLoadFileToPicture(vide, fichier, TypePng, 24);
    ASSERT_EQ(vide.size(), QSize(20, 10));
    EXPECT_EQ(vide.pixel(0, 0), Rouge);
    EXPECT_EQ(vide.pixel(19, 9), Bleu);

    QImage boite(24, 12, QImage::Format_RGB32);
    boite.fill(Qt::white);
    // A picture that already has a size keeps it: the file is drawn unscaled from the top left
    // corner. (19, 9) is the last pixel covered, and (23, 11) keeps the white fill.
    OvxLoadFileToPicture(boite, fichier, TypePng, 24);
    EXPECT_EQ(boite.size(), QSize(24, 12));
    EXPECT_EQ(boite.pixel(0, 0), Rouge);
    EXPECT_EQ(boite.pixel(19, 9), Bleu);
    EXPECT_EQ(boite.pixel(23, 11), qRgb(255, 255, 255));

    // Read as it is: a grey picture stays grey, the colour one keeps its pixels.
    QImage gris(6, 4, QImage::Format_Grayscale8);
    gris.fill(QColor(77, 77, 77));
    const QImage lueGrise = LireFichierImage(ecrire(QStringLiteral("gris.png"), gris, "PNG"), TypePng);
    EXPECT_EQ(lueGrise.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(lueGrise, gris);
    const QImage lue = LireFichierImage(fichier, TypePng);
    // Equality of QImage also compares formats, hence the conversion before comparing with the
    // picture loaded above.
    EXPECT_EQ(lue.convertToFormat(QImage::Format_RGB32), vide);
}

TEST_F(OrvaneImageLibTest, RedimScalesTheSourceToTheDestinationsSize)
{
    const QImage source = deuxBandes(40, 20);
    QImage destination(10, 5, QImage::Format_RGB32);
    destination.fill(Qt::black);
    // The destination sets the target size and its earlier content is replaced: the black fill
    // must be gone.
    OvxRedim(destination, source);
    ASSERT_EQ(destination.size(), QSize(10, 5));
    EXPECT_TRUE(proche(destination.pixel(0, 2), Rouge, 10));
    EXPECT_TRUE(proche(destination.pixel(9, 2), Bleu, 10));

    QImage agrandie(80, 80, QImage::Format_RGB32);
    // From 40 × 20 to 80 × 80: the height grows twice as much as the width, so the proportions are
    // not kept.
    OvxRedim2(agrandie, source);
    EXPECT_EQ(agrandie.size(), QSize(80, 80));
    EXPECT_TRUE(proche(agrandie.pixel(79, 79), Bleu, 10));

    QImage nulle;
    // A null destination has no size to scale to, so it stays null and no error is raised.
    OvxRedim(nulle, source);
    EXPECT_TRUE(nulle.isNull());
}

TEST_F(OrvaneImageLibTest, FailuresRaiseTheirErrorAndLeaveNoFile)
{
    const QString source = ecrire(QStringLiteral("source.png"), deuxBandes(20, 10), "PNG");
    QFile dechet(chemin(QStringLiteral("dechet.png")));
    ASSERT_TRUE(dechet.open(QIODevice::WriteOnly));
    dechet.write("ceci n'est pas une image");
    dechet.close();
    // A folder bearing a picture's name, so that the path exists but cannot be written as a file.
    QDir(dir.path()).mkdir(QStringLiteral("dossier.png"));
    const QString absent = chemin(QStringLiteral("absent.png"));
    // The folder itself is missing here, which must give error 76, whereas a missing file in an
    // existing folder gives 53.
    const QString sansDossier = chemin(QStringLiteral("nulle/part/x.png"));
    const QString sortie = chemin(QStringLiteral("sortie.png"));
    QImage picture;

    // The calls are stored as lambdas and run later inside erreurDe. They capture the paths and
    // the picture by reference, so these must be declared before the table and outlive the loop.
    const struct {
        const char* cas;
        std::function<void()> appel;
        long numero;
        QString description;
    } cas[] = {
        {"missing source", [&] { OvxRedimFromFile(absent, sortie, TypePng, TypePng, 50); }, 53,
         QStringLiteral("Fichier introuvable : ") + absent},
        {"size of a missing file", [&] { TailleFichierImage(absent); }, 53, QStringLiteral("Fichier introuvable : ") + absent},
        {"size of no picture", [&] { TailleFichierImage(dechet.fileName()); }, 481,
         QStringLiteral("Image incorrecte : ") + dechet.fileName()},
        {"missing source folder", [&] { OvxAllInWonderPlus(sansDossier, TypePng, sortie, TypePng, 5, 5); }, 76,
         QStringLiteral("Chemin d'accès introuvable : ") + sansDossier},
        {"missing file to load", [&] { OvxLoadFileToPicture(picture, absent, TypePng, 24); }, 53,
         QStringLiteral("Fichier introuvable : ") + absent},
        {"missing file to read", [&] { picture = LireFichierImage(absent, TypePng); }, 53,
         QStringLiteral("Fichier introuvable : ") + absent},
        {"no picture to read", [&] { picture = LireFichierImage(dechet.fileName(), TypePng); }, 481,
         QStringLiteral("Image incorrecte : ") + dechet.fileName()},
        {"not a picture", [&] { OvxRedimFromFile(dechet.fileName(), sortie, TypePng, TypePng, 50); }, 481,
         QStringLiteral("Image incorrecte : ") + dechet.fileName()},
        {"missing destination folder", [&] { OvxAllInWonderPlus(source, TypePng, sansDossier, TypePng, 5, 5); },
         76, QStringLiteral("Chemin d'accès introuvable : ") + sansDossier},
        {"destination is a folder",
         [&] { OvxSaveImage(deuxBandes(4, 4), chemin(QStringLiteral("dossier.png")), TypePng, 0, 0, -1, -1, -1); },
         75, QStringLiteral("Erreur d'accès au chemin/fichier : ") + chemin(QStringLiteral("dossier.png"))},
        {"no writer for the extension",
         [&] { OvxSaveImage(deuxBandes(4, 4), chemin(QStringLiteral("x.inconnu")), TypeAutre, 0, 0, -1, -1, -1); },
         5, QStringLiteral("Type d'image inconnu pour l'enregistrement : ") + chemin(QStringLiteral("x.inconnu"))},
        {"zero width", [&] { OvxAllInWonderPlus(source, TypePng, sortie, TypePng, 0, 5); }, 5,
         QStringLiteral("Argument ou appel de procédure incorrect")},
        {"zero percent", [&] { OvxRedimFromFile(source, sortie, TypePng, TypePng, 0); }, 5,
         QStringLiteral("Argument ou appel de procédure incorrect")},
    };
    for (const auto& c : cas) {
        const Erreur erreur = erreurDe(c.appel);
        EXPECT_EQ(erreur.Number(), c.numero) << c.cas;
        EXPECT_EQ(erreur.Description(), c.description) << c.cas;
    }
    // Several failing calls share this destination, so a single check after the loop shows that
    // none of them left a file there.
    EXPECT_FALSE(QFile::exists(sortie));
    EXPECT_FALSE(QFile::exists(chemin(QStringLiteral("x.inconnu"))));
    // Loading and reading were both aimed at this picture; a failure must leave it untouched.
    EXPECT_TRUE(picture.isNull());
}

} // namespace

TEST_F(OrvaneImageLibTest, MiniAllInWonderSeulTintsTheGreysWhereTheMaskIsWhite)
{
    // Columns: mask white, black, mid grey; rows: thumbnail grey 255 and 128.
    QImage gris(3, 2, QImage::Format_RGB32);
    QImage masque(3, 2, QImage::Format_RGB32);
    for (int x = 0; x < 3; ++x) {
        gris.setPixel(x, 0, qRgb(255, 255, 255));
        gris.setPixel(x, 1, qRgb(128, 128, 128));
        // 102 is two fifths of 255, so the mixed colours below come out as whole numbers and need
        // no tolerance.
        const int m = x == 0 ? 255 : (x == 1 ? 0 : 102);
        masque.setPixel(x, 0, qRgb(m, m, m));
        masque.setPixel(x, 1, qRgb(m, m, m));
    }
    // PNG is lossless, which the exact comparisons below depend on.
    const QString miniature = ecrire(QStringLiteral("miniature.png"), gris, "PNG");
    const QString masqueFichier = ecrire(QStringLiteral("miniature_mask.png"), masque, "PNG");

    QImage boite(300, 200, QImage::Format_RGB32);
    // The first three numbers are the tint, the last three the page colour. The tint is scaled by
    // the thumbnail's grey, then mixed with the page colour in proportion to the mask.
    OvxMiniAllInWonderSeul(boite, miniature, masqueFichier, TypePng, TypePng, 200, 100, 50, 10, 20, 30);
    ASSERT_EQ(boite.size(), QSize(3, 2)); // the thumbnail's own size
    EXPECT_EQ(boite.pixel(0, 0), qRgb(200, 100, 50)); // white grey, full tint
    // 200 × 128 / 255 = 100.4, 100 × 128 / 255 = 50.2 and 50 × 128 / 255 = 25.1, each brought to
    // the nearest whole number.
    EXPECT_EQ(boite.pixel(0, 1), qRgb(100, 50, 25)); // grey 128 darkens the tint
    EXPECT_EQ(boite.pixel(1, 0), qRgb(10, 20, 30)); // black mask: the page colour
    EXPECT_EQ(boite.pixel(1, 1), qRgb(10, 20, 30));
    // 102/255 of the tint, the rest of the page colour: (102*200 + 153*10) / 255 = 86.
    EXPECT_EQ(boite.pixel(2, 0), qRgb(86, 52, 38));

    QImage sansMasque;
    OvxMiniAllInWonderSeul(sansMasque, miniature, QString(), TypePng, TypePng, 200, 100, 50, 10, 20, 30);
    // Column 1 was black in the mask and showed the page colour above; without a mask it takes the
    // full tint.
    EXPECT_EQ(sansMasque.pixel(1, 0), qRgb(200, 100, 50));

    // Unlike the mask, the thumbnail is required: a missing one raises an Erreur.
    EXPECT_THROW(OvxMiniAllInWonderSeul(sansMasque, chemin(QStringLiteral("absente.png")), QString(), TypePng,
                                        TypePng, 0, 0, 0, 0, 0, 0),
                 Erreur);
}
