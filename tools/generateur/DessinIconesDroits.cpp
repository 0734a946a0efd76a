/*
 * Paints three 16-pixel icons and saves them as PNG files under bmp/droits. Generer's lambda
 * clears a canvas, lets one of the drawing functions fill it, saves it and counts it, throwing on
 * the first failed save. The two icons with people share one figure, placed and scaled by its
 * arguments.
 */
#include "tools/generateur/DessinIconesDroits.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <stdexcept>

namespace {

constexpr int CoteDroits = 16;

// A person: head and shoulders, centred on x, scaled by `taille` (1 fills the picture).
void personne(QPainter& p, qreal x, qreal taille, const QColor& couleur)
{
    p.setPen(QPen(couleur.darker(160), 1));
    p.setBrush(couleur);
    const qreal tete = 5 * taille;
    // Heights are measured up from the bottom edge, so smaller people stand on the same base. At
    // scale 1 the head starts at 1 and the shoulders at 7; at 0.8 they start at 4 and 8.8.
    p.drawEllipse(QRectF(x - tete / 2, 16 - 15 * taille, tete, tete));
    QPainterPath buste;
    const qreal largeur = 10 * taille;
    const qreal haut = 16 - 9 * taille;
    buste.moveTo(x - largeur / 2, 15.5);
    buste.lineTo(x - largeur / 2, haut + 3 * taille);
    // The control points lie on the corners of the bust, which rounds both shoulders towards the
    // middle.
    buste.quadTo(x - largeur / 2, haut, x, haut);
    buste.quadTo(x + largeur / 2, haut, x + largeur / 2, haut + 3 * taille);
    buste.lineTo(x + largeur / 2, 15.5);
    buste.closeSubpath();
    p.drawPath(buste);
}

void racine(QPainter& p)
{
    // A door in its frame: the way into the members area.
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(190, 140, 80));
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(5.5, 3.5, 5, 11));
    // Without this the outline would swallow a knob 1.6 pixels wide.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 60));
    p.drawEllipse(QRectF(8.6, 8.5, 1.6, 1.6));
}

void groupe(QPainter& p)
{
    // Back figure first: it spans 6.5 to 14.5, and the larger one in front (1 to 10) overlaps it.
    personne(p, 10.5, 0.8, QColor(110, 150, 210));
    personne(p, 5.5, 0.9, QColor(70, 120, 200));
}

void utilisateur(QPainter& p)
{
    personne(p, 8, 1, QColor(70, 150, 90));
}

} // namespace

int DessinIconesDroits::Generer(const QString& ressources)
{
    QDir dossier(ressources + QStringLiteral("/bmp/droits"));
    dossier.mkpath(QStringLiteral("."));
    int n = 0;
    const auto ecrire = [&](const QString& cle, const std::function<void(QPainter&)>& dessin) {
        QImage image(CoteDroits, CoteDroits, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The block ends the painter before the image is saved.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            dessin(p);
        }
        const QString chemin = dossier.filePath(cle + QStringLiteral(".png"));
        if (!image.save(chemin))
            throw std::runtime_error(QString("cannot write " + chemin).toStdString());
        ++n;
    };
    ecrire(QStringLiteral("racine"), racine);
    ecrire(QStringLiteral("groupe"), groupe);
    ecrire(QStringLiteral("utilisateur"), utilisateur);
    return n;
}
