/*
 * Paints small picture buttons in memory and saves each one twice as a PNG, once per state. A
 * table pairs a file name with the function that paints its symbol; the plate behind it is shared,
 * and the symbol goes on top in the colour of the state. Generer walks that table, so a new entry
 * yields two more files with no other change. A save that fails throws, and the files written
 * before it stay on disk.
 */
#include "tools/generateur/DessinBoutonsApercu.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <stdexcept>

namespace {

// The symbols use fixed pixel coordinates inside this frame: a new size would stretch the plate
// but not the symbols.
constexpr int Largeur = 37;
constexpr int Hauteur = 36;

const QColor Trait(40, 58, 84);
const QColor Repos(92, 132, 186);
const QColor Survol(236, 146, 42);

using Symbole = std::function<void(QPainter&, const QColor&)>;

// A left-pointing arrow, or a right-pointing one when mirrored.
void fleche(QPainter& p, const QColor& c, bool droite)
{
    QPainterPath forme;
    forme.moveTo(9, 18);
    forme.lineTo(18, 9);
    forme.lineTo(18, 14);
    forme.lineTo(28, 14);
    forme.lineTo(28, 22);
    forme.lineTo(18, 22);
    forme.lineTo(18, 27);
    forme.closeSubpath();
    p.save();
    if (droite) {
        // Maps x to 37 - x, so the tip moves from 9 to 28 and the tail from 28 to 9. The
        // translation must come first in the code, because Qt applies the latest transform to the
        // points first.
        p.translate(Largeur, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(Trait, 1.2));
    p.setBrush(c);
    p.drawPath(forme);
    p.restore();
}

const QList<std::pair<const char*, Symbole>>& symboles()
{
    // Built on the first call and kept, so the returned reference stays valid while Generer loops
    // over it.
    static const QList<std::pair<const char*, Symbole>> liste{
        {"precedent", [](QPainter& p, const QColor& c) { fleche(p, c, false); }},
        {"accueil", [](QPainter& p, const QColor& c) {
             p.setPen(QPen(Trait, 1.2));
             p.setBrush(c);
             p.drawPolygon(QPolygonF{{18.5, 8.5}, {29.5, 18.5}, {26.5, 18.5}, {26.5, 27.5}, {10.5, 27.5}, {10.5, 18.5}, {7.5, 18.5}});
             p.setBrush(Qt::white);
             p.drawRect(QRectF(16.5, 20.5, 4, 7));
         }},
        {"suivant", [](QPainter& p, const QColor& c) { fleche(p, c, true); }},
        {"imprimer", [](QPainter& p, const QColor& c) {
             p.setPen(QPen(Trait, 1.2));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(12.5, 7.5, 12, 8));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(8.5, 14.5, 20, 10), 2, 2);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(12.5, 21.5, 12, 7));
             p.drawLine(QPointF(14.5, 24.5), QPointF(22.5, 24.5));
         }},
        {"source", [](QPainter& p, const QColor& c) {
             // This symbol is made of strokes alone, so the state's colour goes to the pen instead
             // of the brush.
             p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPolyline(QPolygonF{{14, 11}, {8, 18}, {14, 25}});
             p.drawPolyline(QPolygonF{{23, 11}, {29, 18}, {23, 25}});
             p.drawLine(QPointF(20.5, 10), QPointF(16.5, 26));
         }},
        {"fermer", [](QPainter& p, const QColor& c) {
             p.setPen(QPen(Trait, 1.2));
             p.setBrush(c);
             p.drawEllipse(QRectF(8.5, 8.5, 20, 20));
             p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(14, 14), QPointF(23, 23));
             p.drawLine(QPointF(23, 14), QPointF(14, 23));
         }},
    };
    return liste;
}

// The button: a rounded plate, lit when hovered, with the symbol in the state's colour.
QImage bouton(const Symbole& symbole, bool survol)
{
    QImage image(Largeur, Hauteur, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; this also leaves the corners outside the plate clear.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fond(0, 0, 0, Hauteur);
    fond.setColorAt(0, survol ? QColor(255, 248, 226) : QColor(246, 248, 252));
    fond.setColorAt(1, survol ? QColor(250, 222, 170) : QColor(214, 222, 236));
    p.setPen(QPen(survol ? Survol.darker(130) : QColor(150, 164, 186), 1));
    p.setBrush(fond);
    // The 1-pixel border is centred on 1.5 and 35.5 across, which leaves one clear column on each
    // side of the 37.
    p.drawRoundedRect(QRectF(1.5, 1.5, Largeur - 3, Hauteur - 3), 6, 6);
    symbole(p, survol ? Survol : Repos);
    return image;
}

void enregistrer(const QImage& image, const QString& chemin)
{
    if (!image.save(chemin, "PNG"))
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
}

} // namespace

int DessinBoutonsApercu::Generer(const QString& ressources)
{
    QDir dossier(ressources);
    // If the folder can't be made, the first save fails and enregistrer throws.
    dossier.mkpath(QStringLiteral("bmp/apercu"));
    int ecrits = 0;
    for (const auto& [nom, symbole] : symboles()) {
        const QString base = dossier.filePath(QStringLiteral("bmp/apercu/") + QLatin1String(nom));
        enregistrer(bouton(symbole, false), base + QStringLiteral(".png"));
        enregistrer(bouton(symbole, true), base + QStringLiteral("_survol.png"));
        ecrits += 2;
    }
    return ecrits;
}
