/*
 * Tints a grey picture in two stages: the grey scales the tint, then the mask weight blends that
 * result with the page colour. Appliquer brings picture and mask to one byte per pixel and one
 * size, then fills the result row by row, calling Pixel only where neither shortcut nor previous
 * result serves.
 */
#include "platform/image/TeinteModele.h"

#include <algorithm>
#include <array>

namespace {

int composante(int valeur, int gris, int poids, int page)
{
    // Adding 127 before dividing by 255 rounds to nearest. With valeur 200, gris 128, poids 128
    // and page 255, teintee is 100 and the result 177.
    const int teintee = (gris * valeur + 127) / 255;
    return (poids * teintee + (255 - poids) * page + 127) / 255;
}

} // namespace

TeinteModele::TeinteModele(QRgb teinte, QRgb page)
    : m_teinte{qRed(teinte), qGreen(teinte), qBlue(teinte)}
    , m_page{qRed(page), qGreen(page), qBlue(page)}
{
}

QRgb TeinteModele::Couleur(int32_t rouge, int32_t vert, int32_t bleu)
{
    const auto borne = [](int32_t v) { return std::clamp(v, 0, 255); };
    return qRgb(borne(rouge), borne(vert), borne(bleu));
}

QRgb TeinteModele::Pixel(int gris, int poids) const
{
    return qRgb(composante(m_teinte[0], gris, poids, m_page[0]), composante(m_teinte[1], gris, poids, m_page[1]),
                composante(m_teinte[2], gris, poids, m_page[2]));
}

QImage TeinteModele::Appliquer(const QImage& source, const QImage& masque) const
{
    const QImage gris = source.convertToFormat(QImage::Format_Grayscale8);
    QImage poids;
    if (!masque.isNull()) {
        poids = masque.convertToFormat(QImage::Format_Grayscale8);
        if (poids.size() != gris.size())
            poids = poids.scaled(gris.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    // Each grey in the whole tint, worked out once: most pixels take it, or the page colour
    // where the mask is black. A pixel of another weight is worked out unless it is the same as
    // the one before it, as along a flat run.
    std::array<QRgb, 256> pleinePoids;
    for (int g = 0; g < 256; ++g)
        pleinePoids[size_t(g)] = Pixel(g, 255);
    // Weight 0 cancels the tinted term, so any grey would give this same colour.
    const QRgb page = Pixel(0, 0);
    QImage resultat(gris.size(), QImage::Format_RGB32);
    const int largeur = gris.width();
    for (int y = 0; y < gris.height(); ++y) {
        const uchar* ligneGris = gris.constScanLine(y);
        const uchar* lignePoids = poids.isNull() ? nullptr : poids.constScanLine(y);
        auto* sortie = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        // No grey or weight is -1, so the first mixed pixel of each row is computed.
        int grisPrecedent = -1, poidsPrecedent = -1;
        QRgb precedent = 0;
        for (int x = 0; x < largeur; ++x) {
            const int g = ligneGris[x];
            const int p = lignePoids ? lignePoids[x] : 255;
            // Both shortcuts leave precedent alone, so a mixed colour can still be reused after
            // them.
            if (p == 255) {
                sortie[x] = pleinePoids[size_t(g)];
                continue;
            }
            if (p == 0) {
                sortie[x] = page;
                continue;
            }
            if (g != grisPrecedent || p != poidsPrecedent) {
                precedent = Pixel(g, p);
                grisPrecedent = g;
                poidsPrecedent = p;
            }
            sortie[x] = precedent;
        }
    }
    return resultat;
}
