/*
 * Draws small tool-bar pictures in code and saves them as PNG files. A table of drawing functions
 * is walked in order, and the position in the table becomes the number in the file name. Each
 * function paints on a canvas prepared by bouton, once plain and once over a highlight frame.
 * Several share the landscape and arrow helpers, which leave their own pen and brush set on the
 * painter. A picture that cannot be saved is left out of the returned count and raises no
 * exception.
 */
#include "tools/generateur/DessinOutilsPaint.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace {

constexpr int Cote = 24;
const QColor Encre(40, 40, 60);

// A small landscape (sky, sun, hill), the picture that most effects show changed.
void paysage(QPainter& p, const QRectF& r, QColor ciel, QColor colline, QColor soleil)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ciel);
    p.drawRect(r);
    p.setBrush(soleil);
    // Both sides come from the width, so the sun stays round whatever the shape of the frame.
    p.drawEllipse(QRectF(r.left() + r.width() * 0.6, r.top() + 2, r.width() * 0.28, r.width() * 0.28));
    QPainterPath c;
    c.moveTo(r.bottomLeft());
    // The curve rises only halfway to its control point: in Cadre the foot is at y = 18.5 and the
    // control at 10.05, so the hilltop is near 14.3.
    c.quadTo(QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.35), r.bottomRight());
    c.closeSubpath();
    p.setBrush(colline);
    p.drawPath(c);
    // The outline comes last, over the edges of sky and hill.
    p.setPen(QPen(Encre, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// The two points must differ, since the direction is divided by the distance between them.
void fleche(QPainter& p, QPointF de, QPointF a)
{
    p.setPen(QPen(Encre, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(de, a);
    // d is the direction scaled to 4, the length of the head; n is d turned a quarter, so 0.8 of
    // it puts the base corners 3.2 to each side of the shaft.
    const QPointF d = (a - de) / std::hypot(a.x() - de.x(), a.y() - de.y()) * 4.0;
    const QPointF n(-d.y(), d.x());
    p.setBrush(Encre);
    p.drawPolygon(QPolygonF({a, a - d + n * 0.8, a - d - n * 0.8}));
}

// Half-pixel edges let a one-pixel outline fill whole pixels instead of blurring over two. The
// rectangle is centred on (12, 12), which the half turn relies on.
const QRectF Cadre(3.5, 5.5, 17, 13);

// The drawings of the tool-bar buttons, in the order of the buttons.
const std::function<void(QPainter&)> Dessins[] = {
    // 0 colourise
    [](QPainter& p) { paysage(p, Cadre, QColor(230, 170, 220), QColor(170, 60, 150), QColor(250, 220, 120)); },
    // 1 brightness
    [](QPainter& p) {
        p.setPen(QPen(QColor(220, 160, 0), 1.5));
        // Eight rays, 45 degrees apart, from 6 to 10 pixels from the centre.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(QPointF(12 + 6 * std::cos(a), 12 + 6 * std::sin(a)), QPointF(12 + 10 * std::cos(a), 12 + 10 * std::sin(a)));
        }
        p.setBrush(QColor(255, 210, 40));
        p.drawEllipse(QPointF(12, 12), 4.5, 4.5);
    },
    // 2 grey levels
    [](QPainter& p) { paysage(p, Cadre, QColor(200, 200, 200), QColor(90, 90, 90), QColor(240, 240, 240)); },
    // 3 negative
    [](QPainter& p) { paysage(p, Cadre, QColor(120, 60, 20), QColor(200, 80, 210), QColor(10, 40, 140)); },
    // 4 rotation
    [](QPainter& p) {
        p.setPen(QPen(Encre, 1.6));
        // Angles are in sixteenths of a degree, anticlockwise from three o'clock: the arc goes
        // from 30 to 310 degrees and the arrow stands near its start.
        p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 280 * 16);
        fleche(p, QPointF(19, 9), QPointF(19.5, 4.5));
    },
    // 5 half turn
    [](QPainter& p) {
        // Moving the origin to the centre before turning keeps the picture in the same rectangle,
        // upside down.
        p.save();
        p.translate(12, 12);
        p.rotate(180);
        p.translate(-12, -12);
        paysage(p, Cadre, QColor(150, 200, 240), QColor(80, 160, 70), QColor(250, 210, 60));
        // The arrows are placed in unturned coordinates, so the turn has to be undone first.
        p.restore();
        fleche(p, QPointF(6, 21), QPointF(18, 21));
        fleche(p, QPointF(18, 3), QPointF(6, 3));
    },
    // 6 upside down
    [](QPainter& p) {
        paysage(p, QRectF(5.5, 4.5, 13, 15), QColor(150, 200, 240), QColor(80, 160, 70), QColor(250, 210, 60));
        fleche(p, QPointF(21, 5), QPointF(21, 19));
    },
    // 7 mirror
    [](QPainter& p) {
        paysage(p, QRectF(4.5, 5.5, 15, 13), QColor(150, 200, 240), QColor(80, 160, 70), QColor(250, 210, 60));
        fleche(p, QPointF(5, 21), QPointF(19, 21));
    },
    // 8 crop
    [](QPainter& p) {
        p.setPen(QPen(Encre, 2));
        // The two angles cross at (7, 7) and (17, 17) and enclose the square kept by the crop.
        p.drawPolyline(QPolygonF({QPointF(7, 2), QPointF(7, 17), QPointF(22, 17)}));
        p.drawPolyline(QPolygonF({QPointF(2, 7), QPointF(17, 7), QPointF(17, 22)}));
    },
    // 9 resize
    [](QPainter& p) {
        p.setPen(QPen(Encre, 1));
        p.setBrush(QColor(150, 200, 240));
        p.drawRect(QRectF(3.5, 11.5, 9, 9));
        // Without this the larger square would be filled too and hide the small one, whose lower
        // left corner it shares.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Encre, 1, Qt::DashLine));
        p.drawRect(QRectF(3.5, 3.5, 17, 17));
        fleche(p, QPointF(11, 13), QPointF(19, 5));
    },
    // 10 mosaic
    [](QPainter& p) {
        // Each row shifts the colours by two: rows start 0, 2, 0, 2, so tiles that share a side
        // differ in colour.
        const QColor tuiles[] = {QColor(230, 80, 60), QColor(250, 200, 60), QColor(80, 170, 90), QColor(70, 120, 220)};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                p.fillRect(QRectF(4 + x * 4, 4 + y * 4, 4, 4), tuiles[(x + y * 2) % 4]);
        p.setPen(QPen(Encre, 1));
        p.drawRect(QRectF(3.5, 3.5, 16, 16));
    },
    // 11 frame
    [](QPainter& p) {
        // The brown board exceeds the landscape by 3.5 on each side; it is painted first so that
        // only this border shows.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 100, 50));
        p.drawRect(QRectF(2, 3, 20, 18));
        paysage(p, QRectF(5.5, 6.5, 13, 11), QColor(150, 200, 240), QColor(80, 160, 70), QColor(250, 210, 60));
    },
    // 12 blur
    [](QPainter& p) {
        // Radii go from 10.4 down to 4 in steps of 1.6. The translucent discs add up, from about
        // 24 % opacity at the rim to about 74 % at the centre, which gives the soft edge.
        for (int i = 4; i >= 0; --i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 120, 220, 60));
            p.drawEllipse(QPointF(12, 12), 4 + i * 1.6, 4 + i * 1.6);
        }
    },
    // 13 noise
    [](QPainter& p) {
        p.fillRect(QRectF(4, 4, 16, 16), QColor(200, 210, 230));
        // A fixed seed makes the noise the same on every run.
        unsigned graine = 7;
        for (int i = 0; i < 60; ++i) {
            // Unsigned arithmetic wraps, which the generator relies on. Position and colour use
            // different bits; with 32 bits the first dot falls at (9, 16) in ink, and x and y stay
            // within 4 to 19.
            graine = graine * 1103515245u + 12345u;
            const int x = 4 + int((graine >> 8) % 16);
            const int y = 4 + int((graine >> 16) % 16);
            p.fillRect(QRect(x, y, 1, 1), (graine >> 4) % 2 ? Encre : Qt::white);
        }
        p.setPen(QPen(Encre, 1));
        // Clears any brush still set, such as the pale blue of the highlight, so that the border
        // does not cover the dots.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3.5, 3.5, 16, 16));
    },
};

// `dessin` gets a transparent 24 by 24 canvas with smooth edges. With `survol` the pen and brush
// of the frame are still set when it starts.
QImage bouton(const std::function<void(QPainter&)>& dessin, bool survol)
{
    QImage image(Cote, Cote, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (survol) {
        // The highlighted button: a light frame behind the same drawing.
        p.setPen(QPen(QColor(60, 110, 190), 1));
        p.setBrush(QColor(205, 225, 250));
        p.drawRoundedRect(QRectF(0.5, 0.5, Cote - 1, Cote - 1), 3, 3);
    }
    dessin(p);
    return image;
}

} // namespace

int DessinOutilsPaint::Generer(const QString& ressources)
{
    QDir dossier(ressources);
    dossier.mkpath(QStringLiteral("bmp/paint"));
    int fichiers = 0;
    int n = 0;
    // n follows the table, so inserting or moving a drawing renumbers the files after it.
    for (const auto& dessin : Dessins) {
        // save() returns a bool, added as 1 or 0. When all succeed the total is 30: two for each
        // of the fourteen drawings, plus the two below.
        fichiers += bouton(dessin, false).save(dossier.filePath(QStringLiteral("bmp/paint/outil_%1.png").arg(n)));
        fichiers += bouton(dessin, true).save(dossier.filePath(QStringLiteral("bmp/paint/outil_%1_sel.png").arg(n)));
        ++n;
    }
    const auto valider = [](QPainter& p) {
        p.setPen(QPen(QColor(30, 140, 50), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(5, 12), QPointF(10, 18), QPointF(19, 6)}));
    };
    const auto annuler = [](QPainter& p) {
        p.setPen(QPen(QColor(200, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
    };
    fichiers += bouton(valider, false).save(dossier.filePath(QStringLiteral("bmp/paint/valider.png")));
    fichiers += bouton(annuler, false).save(dossier.filePath(QStringLiteral("bmp/paint/annuler.png")));
    return fichiers;
}
