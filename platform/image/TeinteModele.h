#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>

// The colours of a site template: the template's picture is in greys (its light and shade) and
// its mask tells how much of the tint each pixel takes. Where the mask is white a pixel is its
// grey times the tint, where it is black the page colour, and in between the weighted mix of the
// two. The thumbnails of the chooser and the pictures cut for the site go through this one
// routine, so that they show the same colours.
class TeinteModele
{
public:
    TeinteModele(QRgb teinte, QRgb page);

    // The picture tinted, as RGB32. A null mask tints the whole picture; a mask of another size
    // is stretched to the picture's.
    QImage Appliquer(const QImage& gris, const QImage& masque) const;

    // The colour of three components as callers pass them; each is kept within 0 to 255.
    static QRgb Couleur(int32_t rouge, int32_t vert, int32_t bleu);

    // One pixel: grey and mask weight 0 to 255.
    QRgb Pixel(int gris, int poids) const;

private:
    int m_teinte[3];
    int m_page[3];
};
