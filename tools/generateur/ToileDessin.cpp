/*
 * Prepares a transparent, smoothed canvas for a drawing function, and writes captions through the
 * font checks of PoliceDessin, whose exceptions pass on to the caller.
 */
#include "tools/generateur/ToileDessin.h"

#include "tools/generateur/PoliceDessin.h"

#include <QPainter>

QImage ToileDessin::Peindre(int largeur, int hauteur, const std::function<void(QPainter&)>& dessin)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    dessin(p);
    return image;
}

void ToileDessin::Texte(QPainter& p, const QRectF& place, const QString& mots, int taille, bool gras,
                        const QColor& couleur, int alignement)
{
    // Must come before Ecrire, which checks the painter's font; font and pen stay set afterwards.
    p.setFont(PoliceDessin::Police(taille, gras));
    p.setPen(couleur);
    PoliceDessin::Ecrire(p, place, alignement, mots);
}
