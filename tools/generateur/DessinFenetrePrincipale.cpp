/*
 * Paints the pictures of a main window and saves them as PNG files in one folder: bar buttons in
 * three states, small link icons and a help bulb. A button is a painting function in Glyphes plus
 * a colour at the same index in CouleursBoutons. bouton turns the state into an outline colour, a
 * fill colour and, on hover, a plate, then calls the function, so the glyphs know nothing of
 * states. Generer makes the folder first and derives the file numbers from its loop counters; a
 * failure to make it or to save a picture throws.
 */
#include "tools/generateur/DessinFenetrePrincipale.h"

#include "tools/generateur/PoliceDessin.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

// 540 x 555 twips at 15 twips a pixel.
constexpr int LargeurBouton = 36;
// The glyphs use fixed pixel coordinates in this 36 × 37 frame, so they don't follow a change of
// size.
constexpr int HauteurBouton = 37;

// The file numbers follow the array in Generer, not the order of these values.
enum class Aspect { Survol, Normal, Inactif };

using Glyphe = std::function<void(QPainter&, const QColor& trait, const QColor& fond)>;

void enregistrer(const QImage& image, const QString& chemin)
{
    // No format is passed, so Qt takes it from the file suffix; the path must end in one it can
    // write.
    if (!image.save(chemin))
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
}

// A blank page with a folded corner.
void page(QPainter& p, const QColor& trait, const QColor& fond, qreal x, qreal y)
{
    // The page is 16 wide and 20 high from (x, y). The outline cuts 5 pixels off the top right
    // corner, and the two lines drawn after it add the fold.
    QPainterPath forme;
    forme.moveTo(x, y);
    forme.lineTo(x + 11, y);
    forme.lineTo(x + 16, y + 5);
    forme.lineTo(x + 16, y + 20);
    forme.lineTo(x, y + 20);
    forme.closeSubpath();
    p.setPen(QPen(trait, 1.3));
    p.setBrush(fond);
    p.drawPath(forme);
    p.drawLine(QPointF(x + 11, y), QPointF(x + 11, y + 5));
    p.drawLine(QPointF(x + 11, y + 5), QPointF(x + 16, y + 5));
}

// The position is the button's index: it picks the colour in CouleursBoutons and sets the numbers
// of three files. Moving an entry means moving its colour too, and it changes which files hold the
// picture.
const Glyphe Glyphes[9] = {
    // New project: a page with a star.
    [](QPainter& p, const QColor& t, const QColor& f) {
        page(p, t, Qt::white, 9, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(f);
        QPolygonF etoile;
        for (int k = 0; k < 10; ++k) {
            const qreal r = (k % 2) ? 2.6 : 6.0;
            // Ten points 36 degrees apart, outer and inner radius in turn, starting straight up.
            // The sine is subtracted because y grows downwards: k = 0 gives (24, 11 - 6) = (24,
            // 5), the top tip.
            const qreal a = M_PI / 2 + k * M_PI / 5;
            etoile << QPointF(24 + r * std::cos(a), 11 - r * std::sin(a));
        }
        p.drawPolygon(etoile);
    },
    // Open: a folder.
    [](QPainter& p, const QColor& t, const QColor& f) {
        p.setPen(QPen(t, 1.3));
        // The back is lighter than the flap, so the two parts stay distinct in a single colour.
        p.setBrush(f.lighter(130));
        p.drawRoundedRect(QRectF(6, 11, 24, 17), 2, 2);
        p.setBrush(f);
        QPolygonF rabat{{6, 28}, {10, 16}, {32, 16}, {29, 28}};
        p.drawPolygon(rabat);
        p.drawRect(QRectF(7, 8, 9, 3));
    },
    // Save: a diskette.
    [](QPainter& p, const QColor& t, const QColor& f) {
        p.setPen(QPen(t, 1.3));
        p.setBrush(f);
        p.drawRoundedRect(QRectF(8, 8, 20, 21), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(12, 8, 12, 7));
        p.drawRect(QRectF(11, 20, 14, 9));
        p.setBrush(t);
        p.drawRect(QRectF(20, 9.5, 2.5, 4));
    },
    // Preview: an eye.
    [](QPainter& p, const QColor& t, const QColor& f) {
        QPainterPath oeil;
        oeil.moveTo(5, 18);
        // A curve of this kind goes only halfway to its control point, so the lids reach y = 11.5
        // and 24.5. The iris, from 12.5 to 23.5, fits between them with a pixel to spare at each
        // end.
        oeil.quadTo(18, 5, 31, 18);
        oeil.quadTo(18, 31, 5, 18);
        p.setPen(QPen(t, 1.4));
        p.setBrush(Qt::white);
        p.drawPath(oeil);
        p.setBrush(f);
        p.drawEllipse(QPointF(18, 18), 5.5, 5.5);
        p.setBrush(t);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(18, 18), 2.2, 2.2);
    },
    // Force: a lightning bolt.
    [](QPainter& p, const QColor& t, const QColor& f) {
        p.setPen(QPen(t, 1.2));
        p.setBrush(f);
        QPolygonF eclair{{20, 5}, {9, 20}, {17, 20}, {14, 32}, {27, 15}, {19, 15}, {23, 5}};
        p.drawPolygon(eclair);
    },
    // Generate: a page with gears of arrows turning.
    [](QPainter& p, const QColor& t, const QColor& f) {
        page(p, t, Qt::white, 6, 8);
        p.setPen(QPen(f, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts in sixteenths of a degree, anticlockwise from three o'clock. The arc runs from
        // 30 to 280 degrees, and its start, near (30.1, 18.5), lies under the arrowhead painted
        // next.
        p.drawArc(QRectF(17, 15, 14, 14), 30 * 16, 250 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(f);
        p.drawPolygon(QPolygonF{{31.5, 14}, {31.5, 21}, {25, 18.5}});
    },
    // Transfer: a globe with an upward arrow.
    [](QPainter& p, const QColor& t, const QColor& f) {
        p.setPen(QPen(t, 1.2));
        p.setBrush(f.lighter(150));
        p.drawEllipse(QPointF(15, 21), 9, 9);
        p.drawLine(QPointF(6, 21), QPointF(24, 21));
        p.drawEllipse(QPointF(15, 21), 4, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(f);
        p.drawPolygon(QPolygonF{{26, 4}, {33, 12}, {28.5, 12}, {28.5, 20}, {23.5, 20}, {23.5, 12}, {19, 12}});
    },
    // Settings: three sliders.
    [](QPainter& p, const QColor& t, const QColor& f) {
        p.setPen(QPen(t, 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(7, 11 + 7 * k), QPointF(29, 11 + 7 * k));
        p.setPen(QPen(t, 1.1));
        p.setBrush(f);
        // Centres of the knobs along x. The knobs come after the rails so that their fill hides
        // the line; knob 1 spans y = 15 to 21, centred on its rail at 18.
        const qreal curseurs[3] = {12, 23, 17};
        for (int k = 0; k < 3; ++k)
            p.drawRoundedRect(QRectF(curseurs[k] - 3, 8 + 7 * k, 6, 6), 1.5, 1.5);
    },
    // Help: a question mark in a bubble.
    [](QPainter& p, const QColor& t, const QColor& f) {
        p.setPen(QPen(t, 1.3));
        p.setBrush(f);
        p.drawEllipse(QPointF(18, 18), 12, 12);
        p.setFont(PoliceDessin::Police(17, true));
        p.setPen(Qt::white);
        // The box is the square around the bubble, 18 - 12 = 6 to 30, so centring in it centres
        // the mark in the bubble.
        PoliceDessin::Ecrire(p, QRectF(6, 6, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
    },
};

const QColor CouleursBoutons[9] = {QColor(236, 170, 30), QColor(226, 180, 70), QColor(52, 102, 178),
                                   QColor(60, 140, 90),  QColor(240, 190, 20), QColor(40, 150, 120),
                                   QColor(60, 120, 200), QColor(120, 110, 160), QColor(60, 120, 200)};

// The index must be from 0 to 8, as it reads both arrays. Normal takes neither branch and keeps
// the dark outline and the table's colour.
QImage bouton(int index, Aspect aspect)
{
    QImage image(LargeurBouton, HauteurBouton, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QColor trait(50, 55, 70);
    QColor fond = CouleursBoutons[index];
    if (aspect == Aspect::Survol) {
        // A soft raised plate behind the picture.
        QLinearGradient plaque(0, 0, 0, HauteurBouton);
        plaque.setColorAt(0, QColor(255, 248, 220));
        plaque.setColorAt(1, QColor(250, 222, 150));
        p.setPen(QPen(QColor(214, 170, 70), 1));
        p.setBrush(plaque);
        // The half-pixel inset keeps the whole 1-pixel border inside the picture.
        p.drawRoundedRect(QRectF(0.5, 0.5, LargeurBouton - 1, HauteurBouton - 1), 5, 5);
        fond = fond.lighter(115);
    } else if (aspect == Aspect::Inactif) {
        trait = QColor(150, 150, 150);
        // qGray weighs red, green and blue by how bright they look, so light and dark buttons
        // still differ once grey. Button 0, (236, 170, 30), gives 170, which lighter(135) raises
        // to about 229.
        const int gris = qGray(fond.rgb());
        fond = QColor(gris, gris, gris).lighter(135);
    }
    // Comes last because the glyph must lie over the plate.
    Glyphes[index](p, trait, fond);
    return image;
}

// The link bar's icons: category, line, page, line properties, line content.
QImage icone(int index)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor trait(50, 70, 120);
    // The common outline pen; a case that needs a thicker coloured stroke replaces it after its
    // outline is drawn.
    p.setPen(QPen(trait, 1));
    switch (index) {
    case 0: // a folder tab
        p.setBrush(QColor(240, 200, 90));
        // Coordinates ending in .5 centre the 1-pixel pen on a pixel, which keeps the edges sharp;
        // with antialiasing, whole numbers would smear them over two.
        p.drawRect(QRectF(1.5, 4.5, 13, 9));
        p.drawRect(QRectF(1.5, 2.5, 5, 2));
        break;
    case 1: // a plus over a line
        p.setBrush(QColor(200, 220, 250));
        p.drawRect(QRectF(1.5, 9.5, 13, 4));
        p.setPen(QPen(QColor(40, 140, 60), 2));
        p.drawLine(QPointF(8, 1), QPointF(8, 8));
        p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 4.5));
        break;
    case 2: // a page
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(5, 5 + 3 * k), QPointF(11, 5 + 3 * k));
        break;
    case 3: // a line with a pencil stroke
        p.setBrush(QColor(200, 220, 250));
        p.drawRect(QRectF(1.5, 5.5, 13, 5));
        p.setPen(QPen(QColor(200, 80, 40), 2));
        p.drawLine(QPointF(9, 14), QPointF(15, 8));
        break;
    // Generer reaches this with index 4, but a value outside 0 to 3 would draw the same icon.
    default: // cells of a line
        p.setBrush(QColor(200, 220, 250));
        p.drawRect(QRectF(1.5, 4.5, 4, 7));
        p.drawRect(QRectF(6.5, 4.5, 3, 7));
        p.drawRect(QRectF(10.5, 4.5, 4, 7));
        break;
    }
    return image;
}

// The help picture of the task panels: a light bulb.
QImage aide()
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient is set in picture coordinates, not relative to the shape: it starts at the
    // bulb's top, 15 - 11 = 4, and ends 2 pixels below its bottom at 26.
    QLinearGradient verre(0, 4, 0, 28);
    verre.setColorAt(0, QColor(255, 250, 200));
    verre.setColorAt(1, QColor(250, 205, 60));
    p.setPen(QPen(QColor(170, 130, 30), 1.3));
    p.setBrush(verre);
    QPainterPath ampoule;
    ampoule.addEllipse(QPointF(20, 15), 11, 11);
    p.drawPath(ampoule);
    p.setBrush(QColor(150, 150, 160));
    p.setPen(QPen(QColor(90, 90, 100), 1));
    p.drawRoundedRect(QRectF(15, 26, 10, 8), 2, 2);
    p.drawLine(QPointF(15, 29), QPointF(25, 29));
    p.drawLine(QPointF(15, 32), QPointF(25, 32));
    return image;
}

} // namespace

int DessinFenetrePrincipale::Generer(const QString& ressources)
{
    QDir dossier(ressources);
    // mkpath also succeeds when the folder exists, so the generator can run again over earlier
    // output.
    if (!dossier.mkpath(QStringLiteral("bmp/principal")))
        throw std::runtime_error("cannot make bmp/principal");
    // Must follow mkpath, since cd fails on a folder that doesn't exist. The file names below are
    // relative to this folder.
    dossier.cd(QStringLiteral("bmp/principal"));
    int ecrits = 0;
    for (int i = 0; i < 9; ++i) {
        const Aspect aspects[3] = {Aspect::Survol, Aspect::Normal, Aspect::Inactif};
        for (int k = 0; k < 3; ++k) {
            // Each button takes three numbers in the order hover, normal, inactive: button 0 has 1
            // to 3, and the last picture is 8 * 3 + 2 + 1 = 27.
            enregistrer(bouton(i, aspects[k]), dossier.filePath(QStringLiteral("barre%1.png").arg(i * 3 + k + 1)));
            ++ecrits;
        }
    }
    for (int k = 0; k < 5; ++k) {
        // These numbers start at 0, unlike those of the bar, and match the cases in icone.
        enregistrer(icone(k), dossier.filePath(QStringLiteral("lien%1.png").arg(k)));
        ++ecrits;
    }
    enregistrer(aide(), dossier.filePath(QStringLiteral("aide.png")));
    // Adds the bulb: 27 + 5 + 1 = 33 files.
    return ecrits + 1;
}
