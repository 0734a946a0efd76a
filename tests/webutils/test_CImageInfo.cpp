/*
 * Builds image headers byte by byte, and a few whole pictures through Qt and GraphicsMagick, to
 * check what CImageInfo reports about them. Bytes from the builder functions go through the
 * fixture into a temporary folder, a CImageInfo reads the file back, and resultats() gathers its
 * answers for comparison with an Attendu. The file size is compared apart from these four values.
 * Two ways of reading are covered: ReadImageInfo, which gives zeros for a file it cannot read, and
 * ReadImageInfoStrict, which raises an Erreur for it and empties the caller's path when the file
 * is empty.
 */
#include "platform/base/Erreur.h"
#include "platform/image/OrvaneImageLib.h"
#include "tests/support/ImpressionQt.h"
#include "webutils/CImageInfo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Keeps the low 16 bits and drops the rest without notice: 40000 is 0x9C40 and gives the bytes 40
// 9C.
QByteArray le16(uint32_t v)
{
    const char octets[] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    return QByteArray(octets, 2);
}
QByteArray be16(uint32_t v)
{
    const char octets[] = {char((v >> 8) & 0xFF), char(v & 0xFF)};
    return QByteArray(octets, 2);
}
// The low half goes first, so 70 gives 46 00 00 00. be32 sends the high half first, and the two
// must not be mixed within one header.
QByteArray le32(uint32_t v)
{
    return le16(v & 0xFFFF) + le16(v >> 16);
}
QByteArray be32(uint32_t v)
{
    return be16(v >> 16) + be16(v & 0xFFFF);
}
// Gives exactly one byte even for 0. A string literal could not do that, because QByteArray stops
// at the first zero byte when it gets no length.
QByteArray octet(int v)
{
    return QByteArray(1, char(v));
}

// The width lies at offset 16, the height at 20, the bits at 24 and the colour type at 25. The cut
// cases rely on this: left(20) ends just after the width and left(25) just before the colour type.
// The checksum is left at 0, and the cases still expect the header to be recognised.
QByteArray png(uint32_t largeur, uint32_t hauteur, int bits, int couleur)
{
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + be32(13) + "IHDR" + be32(largeur) + be32(hauteur) + octet(bits) +
           octet(couleur) + QByteArray(3, 0) + be32(0);
}

// The width is at offset 6, the height at 8 and the flags at 10. The expected depth is the low
// three bits of the flags plus one: 0xF7 gives 7 + 1 = 8, 0x91 gives 2 and 0x80 gives 1.
QByteArray gif(uint32_t largeur, uint32_t hauteur, int drapeaux)
{
    return QByteArray("GIF89a") + le16(largeur) + le16(hauteur) + octet(drapeaux) + QByteArray(2, 0) + ";";
}

QByteArray bmp(int32_t largeur, int32_t hauteur, int bits)
{
    // A negative height marks a top-down picture. It is written as its two's complement, so -100
    // becomes 0xFFFFFF9C and must come back as -100.
    QByteArray b = QByteArray("BM") + le32(70) + le32(0) + le32(54) + le32(40) + le32(uint32_t(largeur)) +
                   le32(uint32_t(hauteur)) + le16(1) + le16(bits);
    // The fields above take 30 bytes; 40 zeros bring the file to the 70 bytes that its own size
    // field announces.
    return b + QByteArray(70 - b.size(), 0);
}

// The window bounds are inclusive, so 10 to 19 is 10 pixels wide and 20 to 24 is 5 high. The
// expected depth is bits times planes, cut to one byte: 8 x 3 gives 24, but 8 x 40 = 320 gives 64.
QByteArray pcx(int xMin, int yMin, int xMax, int yMax, int bits, int plans)
{
    QByteArray b = octet(0x0A) + octet(5) + octet(1) + octet(bits) + le16(xMin) + le16(yMin) + le16(xMax) +
                   le16(yMax);
    // The first 12 bytes are padded to 65 so that the plane count falls at offset 65. The last 62
    // zeros complete the 128-byte header.
    b += QByteArray(65 - b.size(), 0);
    return b + octet(plans) + QByteArray(62, 0);
}

// The length field counts its own two bytes but not the marker, hence the + 2. A reader that skips
// from segment to segment depends on it.
QByteArray segmentJpeg(int marqueur, const QByteArray& contenu)
{
    return octet(0xFF) + octet(marqueur) + be16(uint32_t(contenu.size() + 2)) + contenu;
}

// Takes the height before the width, in the order the frame stores them, whereas Attendu has the
// width first. With three components the content is 6 + 9 = 15 bytes and the segment length 17.
QByteArray cadreJpeg(int marqueur, int hauteur, int largeur, int composantes)
{
    QByteArray contenu = octet(8) + be16(hauteur) + be16(largeur) + octet(composantes);
    for (int i = 0; i < composantes; ++i)
        contenu += octet(i + 1) + octet(0x11) + octet(0);
    return segmentJpeg(marqueur, contenu);
}

// Start of image, an application segment, what comes before the frame, the frame header, a
// scan and the end of image.
QByteArray jpeg(const QByteArray& cadre, const QByteArray& avant = {})
{
    // The JFIF content holds zero bytes, so its length of 14 has to be given. With nothing in
    // `avant`, the frame starts at offset 20, so left(25) ends after its marker, length and
    // precision, before the height.
    return QByteArray("\xFF\xD8", 2) + segmentJpeg(0xE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14)) + avant +
           cadre + segmentJpeg(0xDA, QByteArray(10, 1)) + QByteArray(16, 0) + QByteArray("\xFF\xD9", 2);
}

// One directory entry. The cases use tags 256 for the width, 257 for the height and 258 for the
// bits per sample, with types 1 (BYTE), 3 (SHORT) and 4 (LONG).
struct EntreeTiff
{
    uint32_t etiquette;
    uint32_t type;
    uint32_t nombre;
    uint32_t valeur; // a SHORT value, a LONG value or an offset
};

// A header, one directory at offset 8, then `suite` at offset 14 + 12 × the number of entries.
// `couper` cuts the file short after that many bytes.
QByteArray tiff(bool grosBoutiste, const std::vector<EntreeTiff>& entrees, const QByteArray& suite = {},
                qsizetype couper = -1)
{
    // The byte order is chosen once here, because the header, the directory and its values must
    // all agree with the II or MM mark.
    const auto e16 = grosBoutiste ? be16 : le16;
    const auto e32 = grosBoutiste ? be32 : le32;
    QByteArray b = grosBoutiste ? QByteArray("MM\0*", 4) : QByteArray("II*\0", 4);
    b += e32(8) + e16(uint32_t(entrees.size()));
    for (const auto& e : entrees) {
        // An entry takes 12 bytes. Two SHORTs fill the value field exactly: 0x00080008 written
        // little-endian reads as 8 and 8, for a depth of 16.
        b += e16(e.etiquette) + e16(e.type) + e32(e.nombre);
        // A single SHORT sits in the first two bytes of the value field.
        b += e.type == 3 && e.nombre == 1 ? e16(e.valeur) + QByteArray(2, 0) : e32(e.valeur);
    }
    // The four zero bytes say that no other directory follows. With three entries `suite` starts
    // at 14 + 36 = 50, which is the offset the RGB and RGBA cases give for their sample sizes.
    b += e32(0) + suite + QByteArray(16, 0);
    // A negative `couper` keeps the whole file. A cut at 10 + 2 * 12 + 4 = 38 ends in the third
    // entry, after its tag and type.
    return couper >= 0 ? b.left(couper) : b;
}

struct Attendu
{
    int32_t width;
    int32_t height;
    int depth;
    int32_t type;
};

// GoogleTest uses this to print both sides of a failed EXPECT_EQ in readable form.
std::ostream& operator<<(std::ostream& os, const Attendu& a)
{
    return os << a.width << "x" << a.height << " depth " << a.depth << " type " << a.type;
}

bool operator==(const Attendu& a, const Attendu& b)
{
    return a.width == b.width && a.height == b.height && a.depth == b.depth && a.type == b.type;
}

// The order must follow the fields of Attendu. Width and height swapped here would still compile.
Attendu resultats(const CImageInfo& info)
{
    return {info.Width(), info.Height(), info.Depth(), info.ImageType()};
}

// GoogleTest builds a new fixture for each test, so each has its own folder, removed when `dir` is
// destroyed.
class CImageInfoTest : public ::testing::Test
{
protected:
    // Opening with WriteOnly truncates, so a name can be reused for shorter content. The file is
    // closed on return, before anything reads it. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    QString ecrire(const QString& nom, const QByteArray& octets) const
    {
        const QString chemin = dir.filePath(nom);
        QFile fichier(chemin);
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
        return chemin;
    }

    QString ecrireImage(const QString& nom, const QImage& image, const char* format, bool progressif = false) const
    {
        const QString chemin = dir.filePath(nom);
        QImageWriter ecrivain(chemin, format);
        // Must be set before the write. A progressive JPEG has a C2 frame where a baseline one has
        // C0.
        ecrivain.setProgressiveScanWrite(progressif);
        EXPECT_TRUE(ecrivain.write(image)) << qPrintable(chemin);
        return chemin;
    }

    QTemporaryDir dir;
};

const int Rien = CImageInfo::NonReconnu;

TEST_F(CImageInfoTest, HeadersMadeByHand)
{
    // The content of 39998 bytes gives a length field of 40000, above 32767, so a reader that took
    // it as a signed 16-bit number would not reach the frame.
    QByteArray long40000 = jpeg(cadreJpeg(0xC0, 30, 40, 3), segmentJpeg(0xE1, QByteArray(40000 - 2, 'x')));
    // What a short file yields depends on the format: PNG, GIF and PCX keep the values found
    // before the cut, while JPEG and TIFF give nothing. Values too large differ too. A PNG width
    // of 70000 keeps its low 16 bits, 4464, but a TIFF height of 70000 stays whole. A PNG depth of
    // 255 x 4 becomes 0, and a TIFF depth of 3 x 100 rejects the file.
    const struct {
        const char* cas;
        QByteArray octets;
        Attendu attendu;
    } cas[] = {
        {"empty", {}, {0, 0, 0, Rien}},
        {"one byte", "\x0A", {0, 0, 0, Rien}},
        {"two bytes", "BM", {0, 0, 0, Rien}},
        {"unknown bytes", "ceci n'est pas une image, ni de près ni de loin", {0, 0, 0, Rien}},

        {"PNG RGB 8", png(120, 80, 8, 2), {120, 80, 24, CImageInfo::Png}},
        {"PNG grey 16", png(5, 6, 16, 0), {5, 6, 16, CImageInfo::Png}},
        {"PNG grey alpha 8", png(5, 6, 8, 4), {5, 6, 16, CImageInfo::Png}},
        {"PNG RGBA 16", png(5, 6, 16, 6), {5, 6, 64, CImageInfo::Png}},
        {"PNG palette 4", png(5, 6, 4, 3), {5, 6, 8, CImageInfo::Png}},
        {"PNG RGBA depth 255 does not fit", png(5, 6, 255, 6), {5, 6, 0, CImageInfo::Png}},
        {"PNG colour type 5", png(5, 6, 8, 5), {0, 0, 0, Rien}},
        {"PNG 70000 wide", png(70000, 3, 8, 2), {4464, 3, 24, CImageInfo::Png}},
        {"PNG cut after the width", png(300, 200, 8, 2).left(20), {300, 0, 0, CImageInfo::Png}},
        {"PNG cut before the colour type", png(300, 200, 8, 6).left(25), {300, 200, 8, CImageInfo::Png}},

        {"GIF packed F7", gif(16, 9, 0xF7), {16, 9, 8, CImageInfo::Gif}},
        {"GIF packed 80", gif(16, 9, 0x80), {16, 9, 1, CImageInfo::Gif}},
        {"GIF 40000 wide", gif(40000, 2, 0x91), {40000, 2, 2, CImageInfo::Gif}},
        {"GIF cut after the width", gif(16, 9, 0xF7).left(8), {16, 0, 0, CImageInfo::Gif}},

        {"BMP bottom-up", bmp(120, 100, 24), {120, 100, 24, CImageInfo::Bmp}},
        {"BMP top-down", bmp(120, -100, 32), {120, -100, 32, CImageInfo::Bmp}},

        {"PCX one plane", pcx(0, 0, 99, 49, 8, 1), {100, 50, 8, CImageInfo::Pcx}},
        {"PCX three planes", pcx(0, 0, 99, 49, 8, 3), {100, 50, 24, CImageInfo::Pcx}},
        {"PCX offset window", pcx(10, 20, 19, 24, 1, 4), {10, 5, 4, CImageInfo::Pcx}},
        {"PCX product past a byte", pcx(0, 0, 0, 0, 8, 40), {1, 1, 64, CImageInfo::Pcx}},
        {"PCX cut after the window", pcx(0, 0, 99, 49, 8, 3).left(12), {100, 50, 0, CImageInfo::Pcx}},

        {"JPEG three components", jpeg(cadreJpeg(0xC0, 480, 640, 3)), {640, 480, 24, CImageInfo::Jpeg}},
        {"JPEG grey", jpeg(cadreJpeg(0xC0, 48, 64, 1)), {64, 48, 8, CImageInfo::Jpeg}},
        {"JPEG four components", jpeg(cadreJpeg(0xC2, 48, 64, 4)), {64, 48, 32, CImageInfo::Jpeg}},
        {"JPEG lossless C3", jpeg(cadreJpeg(0xC3, 7, 9, 1)), {9, 7, 8, CImageInfo::Jpeg}},
        {"JPEG after 128 other bytes", QByteArray(128, 'z') + jpeg(cadreJpeg(0xC1, 20, 30, 3)),
         {30, 20, 24, CImageInfo::Jpeg}},
        {"JPEG arithmetic C9 only", jpeg(cadreJpeg(0xC9, 20, 30, 3)), {0, 0, 0, Rien}},
        {"JPEG Huffman table first",
         jpeg(cadreJpeg(0xC0, 20, 30, 3), segmentJpeg(0xC4, QByteArray(20, char(0xC0)))),
         {30, 20, 24, CImageInfo::Jpeg}},
        {"JPEG fill bytes", jpeg(cadreJpeg(0xC0, 20, 30, 3), QByteArray(5, char(0xFF))), {30, 20, 24, CImageInfo::Jpeg}},
        {"JPEG application segment of 40000", long40000, {40, 30, 24, CImageInfo::Jpeg}},
        {"JPEG of 12 bytes", QByteArray("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x10\x00\x10\x03", 12), {0, 0, 0, Rien}},
        {"JPEG cut inside a segment", jpeg(cadreJpeg(0xC0, 20, 30, 3)).left(25), {0, 0, 0, Rien}},

        {"TIFF little-endian", tiff(false, {{256, 3, 1, 300}, {257, 3, 1, 200}, {258, 3, 1, 8}}),
         {300, 200, 8, CImageInfo::Tiff}},
        {"TIFF big-endian", tiff(true, {{256, 3, 1, 300}, {257, 4, 1, 70000}, {258, 3, 1, 1}}),
         {300, 70000, 1, CImageInfo::Tiff}},
        {"TIFF BYTE depth and later entry wins",
         tiff(false, {{256, 3, 1, 10}, {257, 3, 1, 5}, {258, 1, 1, 4}, {256, 3, 1, 20}}),
         {20, 5, 4, CImageInfo::Tiff}},
        // One count per sample: inline when they fit the value field, else where it points.
        {"TIFF grey and alpha", tiff(false, {{256, 3, 1, 9}, {257, 3, 1, 9}, {258, 3, 2, 0x00080008}}),
         {9, 9, 16, CImageInfo::Tiff}},
        {"TIFF RGB", tiff(false, {{256, 3, 1, 9}, {257, 3, 1, 9}, {258, 3, 3, 50}}, le16(8) + le16(8) + le16(8)),
         {9, 9, 24, CImageInfo::Tiff}},
        {"TIFF RGBA 16 big-endian",
         tiff(true, {{256, 3, 1, 9}, {257, 3, 1, 9}, {258, 3, 4, 50}}, be16(16) + be16(16) + be16(16) + be16(16)),
         {9, 9, 64, CImageInfo::Tiff}},
        {"TIFF RGB of 3 x 100 bits", tiff(false, {{256, 3, 1, 9}, {257, 3, 1, 9}, {258, 3, 3, 50}},
                                          le16(100) + le16(100) + le16(100)),
         {0, 0, 0, Rien}},
        {"TIFF RGB counts past the end", tiff(false, {{256, 3, 1, 9}, {257, 3, 1, 9}, {258, 3, 3, 5000}}),
         {0, 0, 0, Rien}},
        {"TIFF without bits per sample", tiff(false, {{256, 3, 1, 9}, {257, 3, 1, 9}}), {0, 0, 0, Rien}},
        {"TIFF width 0", tiff(false, {{256, 3, 1, 0}, {257, 3, 1, 9}, {258, 3, 1, 8}}), {0, 0, 0, Rien}},
        {"TIFF unknown field type", tiff(false, {{256, 3, 1, 9}, {257, 3, 1, 9}, {258, 3, 1, 8}, {257, 5, 1, 9}}),
         {0, 0, 0, Rien}},
        {"TIFF cut inside the directory",
         tiff(false, {{256, 3, 1, 9}, {257, 3, 1, 9}, {258, 3, 1, 8}}, {}, 10 + 2 * 12 + 4), {0, 0, 0, Rien}},
        {"TIFF directory past the end", tiff(false, {}).left(8), {0, 0, 0, Rien}},
    };
    for (const auto& c : cas) {
        const QString chemin = ecrire(QStringLiteral("cas.bin"), c.octets);
        // A separate copy, so that the last check can compare it with the original and show that
        // this reading leaves the path alone, even for an empty file.
        QString passe = chemin;
        // A new object for each case, so no value can come from the case before.
        CImageInfo info;
        info.ReadImageInfo(passe);
        EXPECT_EQ(resultats(info), c.attendu) << c.cas;
        EXPECT_EQ(info.FileSize(), c.octets.size()) << c.cas;
        EXPECT_EQ(passe, chemin) << c.cas;
    }
}

TEST_F(CImageInfoTest, PicturesWrittenByQtAndGraphicsMagick)
{
    // Width and height differ, so that swapping them would be noticed.
    QImage rgb(37, 21, QImage::Format_RGB32);
    rgb.fill(qRgb(200, 100, 50));
    QImage argb(37, 21, QImage::Format_ARGB32);
    argb.fill(qRgba(200, 100, 50, 128));
    QImage gris(37, 21, QImage::Format_Grayscale8);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x)
            gris.setPixel(x, y, qRgb(x * 6, x * 6, x * 6));
    QImage palette = rgb.convertToFormat(QImage::Format_Indexed8);
    // Red and green together make each of the 37 x 21 = 777 pixels a different colour, more than a
    // GIF table can hold. This leads to the full table that the expected depth of 8 stands for.
    QImage nuances(37, 21, QImage::Format_RGB32);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x)
            nuances.setPixel(x, y, qRgb(x * 7, y * 12, (x * y) % 256));

    // GraphicsMagick writes an RGB TIFF with its directory at the end of the file.
    const QString tif = dir.filePath(QStringLiteral("rgb.tif"));
    // The result is not tested here. If nothing were written, the reading below would give zeros
    // and the comparison would fail.
    OrvaneImageLib::OvxSaveImage(rgb, tif, OrvaneImageLib::TypeAutre, 0, 0, -1, -1, -1);
    const QString gifFichier = dir.filePath(QStringLiteral("nuances.gif"));
    OrvaneImageLib::OvxSaveImage(nuances, gifFichier, OrvaneImageLib::TypeGif, 0, -1, -1, -1, -1);

    // Building this table writes the pictures, so all the files exist together before the loop and
    // need different names.
    const struct {
        QString chemin;
        Attendu attendu;
    } cas[] = {
        {ecrireImage(QStringLiteral("rgb.png"), rgb, "png"), {37, 21, 24, CImageInfo::Png}},
        {ecrireImage(QStringLiteral("argb.png"), argb, "png"), {37, 21, 32, CImageInfo::Png}},
        {ecrireImage(QStringLiteral("gris.png"), gris, "png"), {37, 21, 8, CImageInfo::Png}},
        {ecrireImage(QStringLiteral("palette.png"), palette, "png"), {37, 21, 8, CImageInfo::Png}},
        {ecrireImage(QStringLiteral("rgb.jpg"), rgb, "jpeg"), {37, 21, 24, CImageInfo::Jpeg}},
        {ecrireImage(QStringLiteral("gris.jpg"), gris, "jpeg"), {37, 21, 8, CImageInfo::Jpeg}},
        {ecrireImage(QStringLiteral("progressif.jpg"), rgb, "jpeg", true), {37, 21, 24, CImageInfo::Jpeg}},
        {ecrireImage(QStringLiteral("rgb.bmp"), rgb, "bmp"), {37, 21, 24, CImageInfo::Bmp}},
        {gifFichier, {37, 21, 8, CImageInfo::Gif}},
        {tif, {37, 21, 24, CImageInfo::Tiff}},
    };
    for (const auto& c : cas) {
        CImageInfo info;
        info.ReadImageInfo(c.chemin);
        EXPECT_EQ(resultats(info), c.attendu) << qPrintable(c.chemin);
        // The size is taken from the disk, since the length an encoder produces is not known
        // beforehand.
        EXPECT_EQ(info.FileSize(), QFileInfo(c.chemin).size()) << qPrintable(c.chemin);
    }
}

TEST_F(CImageInfoTest, EveryReadingStartsFromZeroAndAMissingFileStaysMissing)
{
    const QString gifFichier = ecrire(QStringLiteral("a.gif"), gif(16, 9, 0xF7));
    const QString absent = dir.filePath(QStringLiteral("absent.gif"));
    CImageInfo info;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(resultats(info), (Attendu{0, 0, 0, Rien}));
    info.ReadImageInfo(gifFichier);
    EXPECT_EQ(resultats(info), (Attendu{16, 9, 8, CImageInfo::Gif}));
    // Must follow the successful reading: the same object still holds 16 x 9 and the GIF type, and
    // all of it has to go back to zero.
    info.ReadImageInfo(absent);
    EXPECT_EQ(resultats(info), (Attendu{0, 0, 0, Rien}));
    EXPECT_EQ(info.FileSize(), 0);
    EXPECT_FALSE(QFile::exists(absent));
    info.ReadImageInfo(dir.path()); // a folder is no file
    EXPECT_EQ(info.FileSize(), 0);
}

TEST_F(CImageInfoTest, StrictReadingClearsThePathOfAnEmptyFileAndPadsShortOnes)
{
    const QString vide = ecrire(QStringLiteral("vide.png"), {});
    // The strict reading changes this string in place, so the test hands over a copy and a caller
    // that still needs the path must do the same.
    QString chemin = vide;
    CImageInfo info;
    info.ReadImageInfoStrict(chemin);
    EXPECT_TRUE(chemin.isEmpty());
    EXPECT_EQ(info.FileSize(), 0);

    // Zeros past the end still go through each format's arithmetic. The lone byte 0A is taken as a
    // PCX with the window 0 to 0, hence 1 x 1. The cut GIF has flags of 0, hence a depth of 0 + 1
    // = 1, where the lenient reading gives 0.
    const struct {
        const char* cas;
        QByteArray octets;
        Attendu lenient;
        Attendu strict;
    } cas[] = {
        // A file of one or two bytes is read; bytes past the end read as 0.
        {"one byte", "\x0A", {0, 0, 0, Rien}, {1, 1, 0, CImageInfo::Pcx}},
        {"two bytes", "BM", {0, 0, 0, Rien}, {0, 0, 0, CImageInfo::Bmp}},
        {"GIF cut after the width", gif(16, 9, 0xF7).left(8), {16, 0, 0, CImageInfo::Gif},
         {16, 0, 1, CImageInfo::Gif}},
        {"whole PNG", png(120, 80, 8, 2), {120, 80, 24, CImageInfo::Png}, {120, 80, 24, CImageInfo::Png}},
    };
    for (const auto& c : cas) {
        const QString fichier = ecrire(QStringLiteral("court.bin"), c.octets);
        chemin = fichier;
        // Both readings use one object kept across the cases, so a value left over from an earlier
        // reading would show up in the comparisons.
        info.ReadImageInfo(chemin);
        EXPECT_EQ(resultats(info), c.lenient) << c.cas;
        info.ReadImageInfoStrict(chemin);
        EXPECT_EQ(resultats(info), c.strict) << c.cas;
        EXPECT_EQ(info.FileSize(), c.octets.size()) << c.cas;
        EXPECT_EQ(chemin, fichier) << c.cas;
    }
}

TEST_F(CImageInfoTest, StrictReadingRaisesReadErrors)
{
    const QString absent = dir.filePath(QStringLiteral("absent.png"));
    // The folder "nulle" is never created. That separates this case, error 76, from a file absent
    // from an existing folder, error 53.
    const QString sansDossier = dir.filePath(QStringLiteral("nulle/part.png"));
    const struct {
        QString chemin;
        long numero;
        QString description;
    } cas[] = {
        {absent, 53, QStringLiteral("Fichier introuvable : ") + absent},
        {sansDossier, 76, QStringLiteral("Chemin d'accès introuvable : ") + sansDossier},
        {dir.path(), 75, QStringLiteral("Erreur d'accès au chemin/fichier : ") + dir.path()},
    };
    for (const auto& c : cas) {
        CImageInfo info;
        // Stands outside the try block, so an exception from the lenient reading would fail the
        // test instead of being taken for the expected error.
        info.ReadImageInfo(c.chemin); // the lenient reading only gives zeros
        QString chemin = c.chemin;
        try {
            info.ReadImageInfoStrict(chemin);
            // Reached when nothing was raised. It records the failure without stopping, so the
            // remaining cases still run.
            ADD_FAILURE() << "no error for " << qPrintable(c.chemin);
        } catch (const Erreur& erreur) {
            EXPECT_EQ(erreur.Number(), c.numero);
            EXPECT_EQ(erreur.Description(), c.description);
        }
        // After an error the path stays as it was given, unlike after an empty file.
        EXPECT_EQ(chemin, c.chemin);
        EXPECT_EQ(info.FileSize(), 0);
    }
    EXPECT_FALSE(QFile::exists(absent));
}

} // namespace
