// The quick PNG writer of the templates' tinted pieces: the file any reader takes back pixel for
// pixel, with the picture's resolution, and no file for what it does not take.
#include "platform/image/EcriturePngAplat.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <gtest/gtest.h>

using OrvaneImageLib::EncoderPngAplat;

namespace {

// Flat runs, a shade and lone pixels, on rows long enough for deflate to reach back.
QImage pictureAplat(QImage::Format format)
{
    QImage image(300, 7, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x < 100 ? qRgb(200, 100, 50) : qRgb(x % 256, (x * y) % 256, (7 * x + y) % 256));
    return image.convertToFormat(format);
}

QImage relireOctets(const QByteArray& octets, QByteArray* format = nullptr)
{
    QBuffer tampon;
    tampon.setData(octets);
    QImageReader lecteur(&tampon);
    if (format)
        *format = lecteur.format();
    return lecteur.read();
}

TEST(EcriturePngAplat, GivesEveryPixelBackWithTheResolution)
{
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Grayscale8, QImage::Format_RGB16}) {
        SCOPED_TRACE(format);
        QImage image = pictureAplat(format);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(2835);
        QByteArray lu;
        const QImage relue = relireOctets(EncoderPngAplat(image), &lu);
        EXPECT_EQ(lu, "png");
        EXPECT_EQ(relue.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(relue.dotsPerMeterX(), 3780);
        EXPECT_EQ(relue.dotsPerMeterY(), 2835);
    }
}

TEST(EcriturePngAplat, LeavesToTheUsualWriterWhatItDoesNotTake)
{
    QImage avecTexte = pictureAplat(QImage::Format_RGB32);
    avecTexte.setText(QStringLiteral("Description"), QStringLiteral("fond"));
    QImage decalee = pictureAplat(QImage::Format_RGB32);
    decalee.setOffset(QPoint(3, 4));
    QImage enSrgb = pictureAplat(QImage::Format_RGB32);
    enSrgb.setColorSpace(QColorSpace::SRgb);
    for (const QImage& image : {QImage(), pictureAplat(QImage::Format_ARGB32), avecTexte, decalee, enSrgb})
        EXPECT_TRUE(EncoderPngAplat(image).isEmpty());
}

} // namespace
