/*
 * Paints a miniature page for each built-in page model and saves it as a BMP file under the name
 * the model gives. The page is put together from three tables: a model selects its lines by model
 * number, and each line selects its slots by line number. Widths are nested percentages, slot of
 * line and line of page, and the type of a slot chooses one of three small drawings. A thumbnail
 * that cannot be saved ends the run with an exception.
 */
#include "tools/generateur/DessinVignettesPages.h"

#include "studio/site/ModelesIntegres.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstring>
#include <stdexcept>

namespace {

constexpr int Largeur = 72;
constexpr int Hauteur = 96;
constexpr int Marge = 6;
constexpr int LignesParPage = 3;

const QColor Papier(255, 255, 255);
const QColor Bord(176, 184, 196);
const QColor Texte(150, 158, 170);
const QColor Ciel(168, 200, 238);
const QColor Relief(92, 150, 96);
const QColor Soleil(246, 196, 80);
const QColor Grille(120, 140, 170);
const QColor EnTete(214, 226, 242);

// Rules spread evenly between 3 below the top and 3 above the bottom, the last one stopping at 60
// % like the end of a paragraph. A zone 24 high gets int(24 / 5) = 4 rules, at 3, 9, 15 and 21;
// lower zones still get two.
void texte(QPainter& p, const QRectF& zone)
{
    p.setPen(QPen(Texte, 1.4));
    const int lignes = qMax(2, int(zone.height() / 5));
    for (int i = 0; i < lignes; ++i) {
        const qreal y = zone.top() + 3 + i * (zone.height() - 6) / qMax(1, lignes - 1);
        const qreal fin = (i == lignes - 1) ? zone.left() + zone.width() * 0.6 : zone.right();
        p.drawLine(QPointF(zone.left() + 1, y), QPointF(fin - 1, y));
    }
}

void image(QPainter& p, const QRectF& zone)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ciel);
    p.drawRect(zone);
    p.setBrush(Soleil);
    // Both radii come from the height, so the sun stays round in wide slots.
    p.drawEllipse(QPointF(zone.right() - zone.width() * 0.25, zone.top() + zone.height() * 0.3),
                  zone.height() * 0.12, zone.height() * 0.12);
    QPainterPath montagne;
    montagne.moveTo(zone.bottomLeft());
    montagne.lineTo(zone.left() + zone.width() * 0.35, zone.top() + zone.height() * 0.4);
    montagne.lineTo(zone.left() + zone.width() * 0.6, zone.top() + zone.height() * 0.7);
    montagne.lineTo(zone.left() + zone.width() * 0.75, zone.top() + zone.height() * 0.55);
    montagne.lineTo(zone.bottomRight());
    montagne.closeSubpath();
    p.setBrush(Relief);
    p.drawPath(montagne);
}

void tableau(QPainter& p, const QRectF& zone)
{
    // The header fill goes first, so that the grid lines stay visible over it.
    p.setPen(Qt::NoPen);
    p.setBrush(EnTete);
    p.drawRect(QRectF(zone.left(), zone.top(), zone.width(), zone.height() / 4));
    p.setPen(QPen(Grille, 0.8));
    // Without this the outline would be filled and cover the header.
    p.setBrush(Qt::NoBrush);
    p.drawRect(zone);
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(zone.left(), zone.top() + i * zone.height() / 4),
                   QPointF(zone.right(), zone.top() + i * zone.height() / 4));
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(zone.left() + i * zone.width() / 3, zone.top()),
                   QPointF(zone.left() + i * zone.width() / 3, zone.bottom()));
}

void dessinerModele(QPainter& p, int numModele)
{
    // Covers the whole picture, which matters because the caller passes a QImage whose pixels are
    // not yet set.
    p.fillRect(QRect(0, 0, Largeur, Hauteur), QColor(232, 236, 242));
    p.setPen(QPen(Bord, 1));
    p.setBrush(Papier);
    p.drawRect(QRectF(2.5, 2.5, Largeur - 5, Hauteur - 5));

    const qreal largeurUtile = Largeur - 2 * Marge;
    // (96 - 12) / 3 = 28 for each line. Positions count from 1, so lines start at y = 6, 34 and
    // 62; a position of 4 would start at 90, at the end of the usable height.
    const qreal hauteurLigne = (Hauteur - 2 * Marge) / qreal(LignesParPage);
    for (const ModeleLigneIntegre& ligne : ModelesLigneIntegres) {
        if (ligne.NumModele != numModele)
            continue;
        // Lines stand at their position; slots are centred in their line, side by side.
        const qreal haut = Marge + (ligne.PositionLigne - 1) * hauteurLigne;
        const qreal largeurLigne = largeurUtile * ligne.Largeur / 100.0;
        // The widths are summed first because centring needs the total before the first slot is
        // placed. Slots are matched by NumLigne alone, so a line number must not be used by two
        // models.
        qreal total = 0;
        for (const ModeleObjetIntegre& objet : ModelesObjetIntegres)
            if (objet.NumLigne == ligne.NumLigne)
                total += largeurLigne * objet.Largeur / 100.0;
        // With a line at 100 %, two slots of 50 fill the 60 pixels and start at x = 6, while a
        // single slot of 50 starts at 21. Slots follow each other in table order.
        qreal x = Marge + (largeurUtile - total) / 2.0;
        for (const ModeleObjetIntegre& objet : ModelesObjetIntegres) {
            if (objet.NumLigne != ligne.NumLigne)
                continue;
            const qreal largeur = largeurLigne * objet.Largeur / 100.0;
            // The inset leaves 2 pixels between neighbouring slots and 4 between lines.
            const QRectF zone(x + 1, haut + 2, largeur - 2, hauteurLigne - 4);
            if (std::strcmp(objet.TypeObjet, "Image") == 0)
                image(p, zone);
            else if (std::strcmp(objet.TypeObjet, "Tableau") == 0)
                tableau(p, zone);
            else
                texte(p, zone);
            x += largeur;
        }
    }
}

} // namespace

int DessinVignettesPages::Generer(const QString& ressources)
{
    QDir().mkpath(ressources + QStringLiteral("/modeles"));
    for (const ModelePageIntegre& modele : ModelesPageIntegres) {
        QImage vignette(Largeur, Hauteur, QImage::Format_RGB32);
        {
            // The inner block ends the painter before the picture is converted.
            QPainter p(&vignette);
            p.setRenderHint(QPainter::Antialiasing);
            dessinerModele(p, modele.NumModele);
        }
        const QString chemin =
            ressources + QStringLiteral("/modeles/") + QString::fromLatin1(modele.FichierImageModele);
        // ThresholdDither takes the closest palette colour, which keeps flat areas free of
        // speckles. Naming the format makes it independent of the extension in the model's file
        // name.
        if (!vignette.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).save(chemin, "BMP"))
            throw std::runtime_error(QString("cannot write " + chemin).toStdString());
    }
    return int(ModelesPageIntegres.size());
}
