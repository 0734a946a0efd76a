#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>

class QPainter;
class QRectF;

// The wizards' pictures: transparent pictures painted with smooth edges, and their captions.
class ToileDessin
{
public:
    // A transparent picture of that size, painted by `dessin` with smooth edges and text.
    static QImage Peindre(int largeur, int hauteur, const std::function<void(QPainter&)>& dessin);
    // `mots` in DejaVu Sans at `taille` pixels, in `couleur`, placed by `alignement` in `place`.
    static void Texte(QPainter& p, const QRectF& place, const QString& mots, int taille, bool gras,
                      const QColor& couleur, int alignement);
};
