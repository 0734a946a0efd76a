// The hit counter's picture sets: ten different digits per set, and the pictures shipped in the
// program folder the ones drawn.
#include "tools/generateur/DessinChiffresCompteur.h"

#include "platform/files/ProgramFolder.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The mean difference of the colour levels of two pictures of the same size.
double ecart(const QImage& a, const QImage& b)
{
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return double(total) / (a.width() * a.height() * 3);
}

TEST(DessinChiffresCompteurTest, EachSetShipsTenDifferentDigitsAsDrawn)
{
    const struct {
        const char* jeu;
        QImage (*dessiner)(int);
    } jeux[] = {{"Classic", &DessinChiffresCompteur::Classic}, {"Lcd", &DessinChiffresCompteur::Lcd}};
    for (const auto& j : jeux) {
        QList<QImage> dessins;
        for (int chiffre = 0; chiffre <= 9; ++chiffre) {
            SCOPED_TRACE(std::string(j.jeu) + " " + std::to_string(chiffre));
            const QImage dessin = j.dessiner(chiffre);
            EXPECT_EQ(dessin.size(), QSize(DessinChiffresCompteur::Largeur, DessinChiffresCompteur::Hauteur));
            const QImage livre =
                QImage(ProgramFolder::Fichier(QStringLiteral("\\Compteurs\\%1\\%2.gif").arg(QLatin1String(j.jeu)).arg(chiffre)))
                    .convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(livre.size(), dessin.size());
            // The GIF's palette moves the levels a little; another digit moves them far more.
            EXPECT_LT(ecart(dessin, livre), 1.0);
            for (const QImage& autre : dessins)
                EXPECT_GT(ecart(dessin, autre), 2.0);
            dessins << dessin;
        }
    }
}

} // namespace
