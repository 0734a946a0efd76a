// The snapshot writer: 32-bit BMP files that every reader takes back pixel for pixel.
#include "platform/image/EcritureBmp.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Opaque pixels that all differ: red gives the column and green the row, with a maximum of 160. A
// flipped row order or swapped channels would show. The formats the tests ask for hold these
// colours without loss.
QImage motif(QImage::Format format)
{
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgb(40 * x, 80 * y, 7 * x + y));
    return image.convertToFormat(format);
}

TEST(EcritureBmp, WritesEveryPixelBackInPlace)
{
    QTemporaryDir dossier;
    // RGB888 has three bytes a pixel in memory, so it also checks the widening to the four that
    // are written.
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        const QString chemin = dossier.filePath(QStringLiteral("imgpaint_%1.bmp").arg(int(format)));
        ASSERT_TRUE(OrvaneImageLib::EcrireBmp(motif(format), chemin)) << format;
        QImageReader lecteur(chemin);
        EXPECT_EQ(lecteur.format(), "bmp");
        const QImage relue = lecteur.read().convertToFormat(QImage::Format_RGB32);
        // Compared with the RGB32 pattern rather than with the picture passed in, because QImage
        // equality also depends on the format.
        EXPECT_EQ(relue, motif(QImage::Format_RGB32)) << format;
        // A picture with an alpha channel takes the header that names it.
        EXPECT_EQ(QFile(chemin).size(), (format == QImage::Format_ARGB32 ? 122 : 54) + 5 * 3 * 4) << format;
    }
}

// The samples include the ends of the alpha range, 0 and 255, and their neighbours 1 and 254,
// where rounding or a wrong test for opacity would show.
TEST(EcritureBmp, APictureWithAlphaComesBackWithItsTransparency)
{
    QImage transparente(3, 2, QImage::Format_ARGB32);
    const QRgb pixels[] = {qRgba(200, 10, 20, 128), qRgba(1, 2, 3, 0), qRgba(5, 6, 7, 255),
                           qRgba(200, 100, 50, 1), qRgba(9, 9, 9, 254), qRgba(0, 0, 0, 0)};
    for (int i = 0; i < 6; ++i)
        transparente.setPixel(i % 3, i / 3, pixels[i]);
    QTemporaryDir dossier;
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QString chemin = dossier.filePath(QStringLiteral("imgpaint_%1.bmp").arg(int(format)));
        // Premultiplying loses colour at low alpha: (1, 2, 3) at alpha 0 becomes plain zero. The
        // file is therefore compared with this converted picture, not with the original samples.
        const QImage ecrite = transparente.convertToFormat(format);
        ASSERT_TRUE(OrvaneImageLib::EcrireBmp(ecrite, chemin));
        const QImage relue(chemin);
        ASSERT_TRUE(relue.hasAlphaChannel()) << format;
        EXPECT_EQ(relue.convertToFormat(QImage::Format_ARGB32), ecrite.convertToFormat(QImage::Format_ARGB32))
            << format;
    }

    // GraphicsMagick, the library's other reader, takes the alpha back too (it counts opacity).
    QProcess gm;
    gm.start(QStringLiteral("gm"), {QStringLiteral("convert"), dossier.filePath(QStringLiteral("imgpaint_%1.bmp")
                                                                                   .arg(int(QImage::Format_ARGB32))),
                                    QStringLiteral("txt:-")});
    // Also false when gm cannot be started, so this test needs GraphicsMagick installed.
    ASSERT_TRUE(gm.waitForFinished(30000));
    const QString texte = QString::fromUtf8(gm.readAllStandardOutput());
    // Alpha 128 reads as 255 - 128 = 127 in this output.
    EXPECT_TRUE(texte.contains(QStringLiteral("0,0: (200, 10, 20,127)"))) << texte.toStdString();
    // Alpha 0 reads as 255, and the colour under the fully transparent pixel is still there, since
    // the ARGB32 file was chosen.
    EXPECT_TRUE(texte.contains(QStringLiteral("1,0: (  1,  2,  3,255)"))) << texte.toStdString();
}

TEST(EcritureBmp, GraphicsMagickReadsTheFile)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("imgpaint_0.bmp"));
    ASSERT_TRUE(OrvaneImageLib::EcrireBmp(motif(QImage::Format_RGB32), chemin));
    QProcess gm;
    gm.start(QStringLiteral("gm"), {QStringLiteral("identify"), QStringLiteral("-format"), QStringLiteral("%m %wx%h"),
                                    chemin});
    ASSERT_TRUE(gm.waitForFinished(30000));
    // Trimmed because the command may end its output with a newline.
    EXPECT_EQ(QString::fromUtf8(gm.readAllStandardOutput()).trimmed(), "BMP 5x3");
}

TEST(EcritureBmp, RefusesANullPictureAndAMissingFolder)
{
    QTemporaryDir dossier;
    EXPECT_FALSE(OrvaneImageLib::EcrireBmp(QImage(), dossier.filePath(QStringLiteral("a.bmp"))));
    // A refusal must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("a.bmp"))));
    // The folder "non" does not exist, and the writer is expected to fail rather than create it.
    EXPECT_FALSE(OrvaneImageLib::EcrireBmp(motif(QImage::Format_RGB32), dossier.filePath(QStringLiteral("non/a.bmp"))));
}

} // namespace
