// The snapshot writer: 32-bit BMP files that every reader takes back pixel for pixel.
#include "platform/image/EcritureBmp.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        const QString chemin = dossier.filePath(QStringLiteral("imgpaint_%1.bmp").arg(int(format)));
        ASSERT_TRUE(OrvaneImageLib::EcrireBmp(motif(format), chemin)) << format;
        QImageReader lecteur(chemin);
        EXPECT_EQ(lecteur.format(), "bmp");
        const QImage relue = lecteur.read().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(relue, motif(QImage::Format_RGB32)) << format;
        EXPECT_EQ(QFile(chemin).size(), 54 + 5 * 3 * 4);
    }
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
    EXPECT_EQ(QString::fromUtf8(gm.readAllStandardOutput()).trimmed(), "BMP 5x3");
}

TEST(EcritureBmp, RefusesANullPictureAndAMissingFolder)
{
    QTemporaryDir dossier;
    EXPECT_FALSE(OrvaneImageLib::EcrireBmp(QImage(), dossier.filePath(QStringLiteral("a.bmp"))));
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("a.bmp"))));
    EXPECT_FALSE(OrvaneImageLib::EcrireBmp(motif(QImage::Format_RGB32), dossier.filePath(QStringLiteral("non/a.bmp"))));
}

} // namespace
