#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QRectF;

// The font of every caption the generator draws: DejaVu Sans (Debian's fonts-dejavu-core). A
// machine without it would draw each letter as an empty box and nobody would see it until the
// pictures are shipped, so the font is checked to be the one Qt really uses and to hold a glyph
// for every character drawn; otherwise the generator stops with the reason.
class PoliceDessin
{
public:
    static const QString Famille; // "DejaVu Sans"

    // The font at a pixel size; throws std::runtime_error when DejaVu Sans is not installed.
    static QFont Police(int taillePixels, bool gras = false);
    // The characters of `texte` that `police` has no glyph for (blanks aside); empty when none.
    static QString Manquants(const QFont& police, const QString& texte);
    // Draws `texte` in the painter's font after checking every glyph; throws std::runtime_error
    // naming the missing characters.
    static void Ecrire(QPainter& p, const QRectF& zone, int alignement, const QString& texte);
};
