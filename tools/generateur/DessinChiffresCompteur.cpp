/*
 * Paints the digits 0 to 9 in two styles and saves them as GIF files, one folder per style. One
 * style writes the digit as text over a gradient; the other looks up its lit segments in a table
 * and paints seven hexagons. Both painting functions share a signature and an image size, so
 * Generer runs one loop over the pair.
 */
#include "tools/generateur/DessinChiffresCompteur.h"

#include "platform/image/OrvaneImageLib.h"
#include "tools/generateur/PoliceDessin.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace {

// The segments of a seven-segment digit, a to g, lit for each digit.
constexpr const char* Segments[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg",
                                      "abcdfg"};

// One segment as a hexagon: horizontal from (x, y) over `longueur`, or vertical.
QPolygonF segment(double x, double y, double longueur, bool horizontal)
{
    const double e = 1.2; // half thickness
    // The points of the hexagon lie on the two ends, so segments that share a corner meet tip to
    // tip. With x = 3 and a length of 9, the tips are at 3 and 12 and the flat edges run from 4.2
    // to 10.8.
    if (horizontal)
        return QPolygonF({QPointF(x, y), QPointF(x + e, y - e), QPointF(x + longueur - e, y - e),
                          QPointF(x + longueur, y), QPointF(x + longueur - e, y + e), QPointF(x + e, y + e)});
    return QPolygonF({QPointF(x, y), QPointF(x + e, y + e), QPointF(x + e, y + longueur - e), QPointF(x, y + longueur),
                      QPointF(x - e, y + longueur - e), QPointF(x - e, y + e)});
}

} // namespace

QImage DessinChiffresCompteur::Classic(int chiffre)
{
    QImage image(Largeur, Hauteur, QImage::Format_RGB32);
    QPainter p(&image);
    // A drum: lighter in the middle, dark at the top and bottom edges.
    QLinearGradient tambour(0, 0, 0, Hauteur);
    tambour.setColorAt(0, QColor(10, 10, 10));
    tambour.setColorAt(0.5, QColor(60, 60, 60));
    tambour.setColorAt(1, QColor(10, 10, 10));
    // Covers every pixel, so the undefined content of the new image needs no fill before it.
    p.fillRect(image.rect(), tambour);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    p.setFont(PoliceDessin::Police(15, true));
    PoliceDessin::Ecrire(p, QRectF(0, 0, Largeur, Hauteur), Qt::AlignCenter, QString::number(chiffre));
    return image;
}

// The digit indexes Segments, so it must be from 0 to 9.
QImage DessinChiffresCompteur::Lcd(int chiffre)
{
    QImage image(Largeur, Hauteur, QImage::Format_RGB32);
    image.fill(QColor(12, 30, 12));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The corners keep 3 pixels free on each side of the 15 × 20 picture, and m is halfway between
    // h and b, so upper and lower bars are both 7 long.
    const double g = 3, d = 12, h = 3, m = 10, b = 17; // left, right, top, middle, bottom
    const struct {
        char nom;
        QPolygonF forme;
    } formes[] = {
        {'a', segment(g, h, d - g, true)},   {'b', segment(d, h, m - h, false)}, {'c', segment(d, m, b - m, false)},
        {'d', segment(g, b, d - g, true)},   {'e', segment(g, m, b - m, false)}, {'f', segment(g, h, m - h, false)},
        {'g', segment(g, m, d - g, true)},
    };
    // For 1 the entry is "bc": the two right-hand bars are lit and the other five stay dim.
    const QString allumes = QString::fromLatin1(Segments[chiffre]);
    for (const auto& f : formes) {
        // Unlit segments stay faintly visible, as on a real display.
        p.setBrush(allumes.contains(QLatin1Char(f.nom)) ? QColor(80, 255, 80) : QColor(30, 60, 30));
        p.drawPolygon(f.forme);
    }
    return image;
}

int DessinChiffresCompteur::Generer(const QString& ressources)
{
    QDir dossier(ressources);
    int fichiers = 0;
    // The braced list needs pairs of one type. It gets them because std::pair turns both names
    // into const char* and both functions have the same signature.
    for (const auto& [jeu, dessin] : {std::pair{"Classic", &Classic}, std::pair{"Lcd", &Lcd}}) {
        const QString sousDossier = QStringLiteral("Compteurs/") + QLatin1String(jeu);
        dossier.mkpath(sousDossier);
        for (int chiffre = 0; chiffre <= 9; ++chiffre) {
            OrvaneImageLib::OvxSaveImage(dessin(chiffre),
                                         dossier.filePath(sousDossier + QStringLiteral("/%1.gif").arg(chiffre)),
                                         OrvaneImageLib::TypeGif, 0, 0, -1, -1, -1);
            ++fichiers;
        }
    }
    return fichiers;
}
