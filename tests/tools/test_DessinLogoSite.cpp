// The pictures drawn by the resources generator: captions in DejaVu Sans with a glyph for every
// letter (a machine without the font draws empty boxes), and the site logo shipped in the program
// folder the one drawn so.
#include "tools/generateur/DessinLogoSite.h"
#include "tools/generateur/PoliceDessin.h"

#include "platform/files/ProgramFolder.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(PoliceDessinTest, CaptionsAreDrawnInDejaVuSansWithEveryGlyph)
{
    const QFont police = PoliceDessin::Police(13, true);
    EXPECT_EQ(QFontInfo(police).family(), "DejaVu Sans");
    EXPECT_EQ(PoliceDessin::Manquants(police, DessinLogoSite::Legende + " Valider ? Aperçu éèàùôÉ 3,50 €"), "");
}

TEST(PoliceDessinTest, AMissingGlyphStopsTheDrawing)
{
    QImage image(40, 20, QImage::Format_RGB32);
    QPainter p(&image);
    p.setFont(PoliceDessin::Police(10));
    const QString texte = QStringLiteral("Orvane \uE000\uE001");
    EXPECT_EQ(PoliceDessin::Manquants(p.font(), texte), "\uE000\uE001");
    EXPECT_THROW(PoliceDessin::Ecrire(p, QRectF(0, 0, 40, 20), Qt::AlignCenter, texte), std::runtime_error);
}

TEST(DessinLogoSiteTest, TheShippedLogoIsTheOneDrawn)
{
    const QImage dessin = DessinLogoSite::Dessiner();
    const QImage livre = QImage(ProgramFolder::Fichier(QStringLiteral("\\data\\logoOrvane.gif"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(livre.size(), dessin.size());
    // The GIF holds a reduced palette: the two differ by a few levels, letters drawn as boxes by far more.
    qint64 ecart = 0;
    for (int y = 0; y < dessin.height(); ++y)
        for (int x = 0; x < dessin.width(); ++x) {
            const QRgb a = dessin.pixel(x, y);
            const QRgb b = livre.pixel(x, y);
            ecart += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_LT(double(ecart) / (dessin.width() * dessin.height() * 3), 4.0);
}

} // namespace
