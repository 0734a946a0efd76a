#include "platform/image/OperationsImage.h"

#include "platform/base/Erreur.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <sched.h>
#include <thread>
#include <vector>

namespace OrvaneImageLib {

namespace {

// The loops below read pixels as 0xAARRGGBB words: other formats are converted for the work and
// back afterwards, so the caller's picture keeps its format. Operations that mix neighbouring
// pixels ask for premultiplied words where the picture has alpha, so that each colour weighs by
// its opacity: the hidden colour of a transparent pixel never bleeds into its neighbours.
class PixelsDeTravail
{
public:
    enum Melange { SansMelange, AvecMelange };

    explicit PixelsDeTravail(QImage& image, Melange melange = SansMelange) : m_image(image), m_format(image.format())
    {
        const bool premultiplie = melange == AvecMelange && image.hasAlphaChannel();
        const QImage::Format travail = premultiplie ? QImage::Format_ARGB32_Premultiplied
            : m_format == QImage::Format_RGB32 ? QImage::Format_RGB32
                                               : QImage::Format_ARGB32;
        if (m_format != travail)
            m_image.convertTo(travail);
        // The picture's own copy is made here, once: rows are then reached from its first byte, so
        // that threads writing rows never touch the picture object itself.
        m_debut = m_image.bits();
        m_pas = m_image.bytesPerLine();
    }
    ~PixelsDeTravail()
    {
        if (m_image.format() != m_format)
            m_image.convertTo(m_format);
    }
    PixelsDeTravail(const PixelsDeTravail&) = delete;
    PixelsDeTravail& operator=(const PixelsDeTravail&) = delete;

    QRgb* Ligne(int y) const { return reinterpret_cast<QRgb*>(m_debut + qsizetype(y) * m_pas); }
    int Largeur() const { return m_image.width(); }
    int Hauteur() const { return m_image.height(); }

private:
    QImage& m_image;
    QImage::Format m_format;
    uchar* m_debut = nullptr;
    qsizetype m_pas = 0;
};

// The cores this process may run on: a process held to one core by its affinity gains nothing
// from more threads, and bands that take turns on one core spoil each other's cache.
int coeursPermis()
{
    cpu_set_t permis;
    CPU_ZERO(&permis);
    if (sched_getaffinity(0, sizeof permis, &permis) == 0)
        return CPU_COUNT(&permis);
    return int(std::thread::hardware_concurrency());
}

// Runs traitement(debut, fin) over bands of rows on the cores the process may use; a small
// picture is done in one band. Bands never share a row.
template <typename Traitement>
void parBandes(int hauteur, Traitement traitement)
{
    const int coeurs = std::clamp(coeursPermis(), 1, 8);
    const int bandes = hauteur < 256 ? 1 : coeurs;
    if (bandes == 1) {
        traitement(0, hauteur);
        return;
    }
    std::vector<std::thread> fils;
    for (int b = 1; b < bandes; ++b)
        fils.emplace_back(traitement, int(qint64(hauteur) * b / bandes), int(qint64(hauteur) * (b + 1) / bandes));
    traitement(0, hauteur / bandes);
    for (std::thread& fil : fils)
        fil.join();
}

template <typename Transformation>
void chaquePixel(QImage& image, Transformation transformation)
{
    if (image.isNull())
        return;
    PixelsDeTravail pixels(image);
    for (int y = 0; y < pixels.Hauteur(); ++y) {
        QRgb* ligne = pixels.Ligne(y);
        for (int x = 0; x < pixels.Largeur(); ++x)
            ligne[x] = transformation(ligne[x]);
    }
}

int borne(int valeur)
{
    return std::clamp(valeur, 0, 255);
}

// Components through a table of 256 entries: the same change on each of red, green and blue.
void chaqueComposante(QImage& image, const std::array<uchar, 256>& table)
{
    chaquePixel(image, [&table](QRgb p) {
        return qRgba(table[qRed(p)], table[qGreen(p)], table[qBlue(p)], qAlpha(p));
    });
}

std::array<uchar, 256> tableVers(int cible, double part)
{
    std::array<uchar, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = uchar(borne(int(std::lround(c + (cible - c) * part))));
    return table;
}

std::array<uchar, 256> tableContraste(double facteur)
{
    std::array<uchar, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = uchar(borne(int(std::lround(127.5 + (c - 127.5) * facteur))));
    return table;
}

// Mean over a square of side 2 x rayon + 1 cut by the edges, alpha included, in one sweep down
// the picture: each row's sliding sums along the row enter a ring of 2 x rayon + 2 rows as the
// row comes into the square (before it is written over), and the column sums slide down with
// them. The rounded division by the pixel count goes through exact fixed-point reciprocals.
void moyenneCarree(QImage& image, int rayon)
{
    if (image.isNull())
        return;
    PixelsDeTravail pixels(image, PixelsDeTravail::AvecMelange);
    const int largeur = pixels.Largeur();
    const int hauteur = pixels.Hauteur();
    const size_t pas = size_t(largeur) * 4;
    const int tailleAnneau = 2 * rayon + 2;
    std::vector<uint16_t> anneau(pas * size_t(tailleAnneau));
    const auto sommesDeLaLigne = [&](int j) {
        const auto* octets = reinterpret_cast<const uchar*>(pixels.Ligne(j));
        uint16_t* somme = anneau.data() + size_t(j % tailleAnneau) * pas;
        int s[4] = {0, 0, 0, 0};
        for (int i = 0; i < std::min(rayon, largeur); ++i)
            for (int c = 0; c < 4; ++c)
                s[c] += octets[4 * i + c];
        for (int x = 0; x < largeur; ++x) {
            if (x + rayon < largeur)
                for (int c = 0; c < 4; ++c)
                    s[c] += octets[4 * (x + rayon) + c];
            if (x - rayon - 1 >= 0)
                for (int c = 0; c < 4; ++c)
                    s[c] -= octets[4 * (x - rayon - 1) + c];
            for (int c = 0; c < 4; ++c)
                somme[4 * x + c] = uint16_t(s[c]);
        }
    };
    std::vector<uint32_t> colonnes(pas, 0u);
    const auto ajouter = [&](int j, bool retirer) {
        const uint16_t* somme = anneau.data() + size_t(j % tailleAnneau) * pas;
        if (retirer)
            for (size_t k = 0; k < pas; ++k)
                colonnes[k] -= somme[k];
        else
            for (size_t k = 0; k < pas; ++k)
                colonnes[k] += somme[k];
    };
    // (s + n / 2) / n as ((s + n / 2) × ceil(2^24 / n)) >> 24, exact while s stays below 2^24 / n.
    const int plusGrand = (2 * rayon + 1) * (2 * rayon + 1);
    std::vector<uint64_t> inverses(size_t(plusGrand) + 1, 0);
    for (int n = 1; n <= plusGrand; ++n)
        inverses[size_t(n)] = ((uint64_t(1) << 24) + uint64_t(n) - 1) / uint64_t(n);

    for (int j = 0; j < std::min(rayon, hauteur); ++j) {
        sommesDeLaLigne(j);
        ajouter(j, false);
    }
    for (int y = 0; y < hauteur; ++y) {
        if (y + rayon < hauteur) {
            sommesDeLaLigne(y + rayon);
            ajouter(y + rayon, false);
        }
        if (y - rayon - 1 >= 0)
            ajouter(y - rayon - 1, true);
        const int lignesCarre = std::min(hauteur - 1, y + rayon) - std::max(0, y - rayon) + 1;
        auto* octets = reinterpret_cast<uchar*>(pixels.Ligne(y));
        for (int x = 0; x < largeur; ++x) {
            const int n = (std::min(largeur - 1, x + rayon) - std::max(0, x - rayon) + 1) * lignesCarre;
            const uint64_t inverse = inverses[size_t(n)];
            for (int c = 0; c < 4; ++c)
                octets[4 * x + c] = uchar(((colonnes[size_t(4 * x + c)] + uint32_t(n / 2)) * inverse) >> 24);
        }
    }
}

// A 3 x 3 kernel K0..K8 (rows from the top) on red, green and blue plus `biais`, kept within
// 0-255, the picture's edge pixels repeated beyond it; alpha stays. The weights are constants
// of the code, so that zero terms vanish; the rows are read from copies of the row above and the
// row itself, the picture being written in place.
template <int K0, int K1, int K2, int K3, int K4, int K5, int K6, int K7, int K8>
void convolution3x3(QImage& image, int biais)
{
    if (image.isNull())
        return;
    PixelsDeTravail pixels(image);
    const int largeur = pixels.Largeur();
    const int hauteur = pixels.Hauteur();
    std::vector<QRgb> courante(pixels.Ligne(0), pixels.Ligne(0) + largeur);
    std::vector<QRgb> precedente = courante;
    for (int y = 0; y < hauteur; ++y) {
        const QRgb* haut = precedente.data();
        const QRgb* milieu = courante.data();
        const QRgb* bas = y + 1 < hauteur ? pixels.Ligne(y + 1) : courante.data();
        QRgb* ligne = pixels.Ligne(y);
        for (int x = 0; x < largeur; ++x) {
            const int g = x > 0 ? x - 1 : 0;
            const int d = x + 1 < largeur ? x + 1 : x;
            const QRgb p[9] = {haut[g], haut[x], haut[d], milieu[g], milieu[x], milieu[d], bas[g], bas[x], bas[d]};
            const auto somme = [&p](int decalage) {
                const auto c = [&p, decalage](int k) { return int((p[k] >> decalage) & 0xFF); };
                return K0 * c(0) + K1 * c(1) + K2 * c(2) + K3 * c(3) + K4 * c(4) + K5 * c(5) + K6 * c(6) + K7 * c(7)
                    + K8 * c(8);
            };
            ligne[x] = qRgba(borne(somme(16) + biais), borne(somme(8) + biais), borne(somme(0) + biais),
                             qAlpha(milieu[x]));
        }
        std::swap(precedente, courante);
        if (y + 1 < hauteur)
            std::copy_n(pixels.Ligne(y + 1), largeur, courante.begin());
    }
}

// A Gaussian blur of deviation `sigma` over 3 sigma each side (`rayon` when above 0), alpha
// included, the edge pixels repeated beyond the picture: a pass along the rows, then down the
// columns, in fixed point.
void flouGaussien(QImage& image, double rayon, double sigma)
{
    if (image.isNull() || sigma <= 0)
        return;
    const int r = rayon > 0 ? int(std::ceil(rayon)) : std::max(1, int(std::ceil(3 * sigma)));
    constexpr int Echelle = 1 << 14;
    std::vector<int> poids(size_t(2 * r + 1));
    double total = 0;
    for (int i = -r; i <= r; ++i)
        total += std::exp(-double(i * i) / (2 * sigma * sigma));
    int somme = 0;
    for (int i = -r; i <= r; ++i) {
        poids[size_t(i + r)] = int(std::lround(std::exp(-double(i * i) / (2 * sigma * sigma)) / total * Echelle));
        somme += poids[size_t(i + r)];
    }
    poids[size_t(r)] += Echelle - somme;

    PixelsDeTravail pixels(image, PixelsDeTravail::AvecMelange);
    const int largeur = pixels.Largeur();
    const int hauteur = pixels.Hauteur();
    // Components times 256 after the first pass.
    // Left unset: the first pass writes every entry.
    const std::unique_ptr<uint16_t[]> tampon(new uint16_t[size_t(largeur) * size_t(hauteur) * 4]);
    uint16_t* const passe = tampon.get();
    parBandes(hauteur, [&](int debut, int fin) {
        for (int y = debut; y < fin; ++y) {
            const QRgb* ligne = pixels.Ligne(y);
            uint16_t* sortie = passe + size_t(y) * size_t(largeur) * 4;
            for (int x = 0; x < largeur; ++x) {
                int s[4] = {0, 0, 0, 0};
                for (int i = -r; i <= r; ++i) {
                    const QRgb p = ligne[std::clamp(x + i, 0, largeur - 1)];
                    const int w = poids[size_t(i + r)];
                    s[0] += w * qRed(p);
                    s[1] += w * qGreen(p);
                    s[2] += w * qBlue(p);
                    s[3] += w * qAlpha(p);
                }
                for (int c = 0; c < 4; ++c)
                    sortie[4 * x + c] = uint16_t((s[c] + 32) >> 6);
            }
        }
    });
    parBandes(hauteur, [&](int debut, int fin) {
        for (int y = debut; y < fin; ++y) {
            QRgb* ligne = pixels.Ligne(y);
            for (int x = 0; x < largeur; ++x) {
                uint32_t s[4] = {0, 0, 0, 0};
                for (int j = -r; j <= r; ++j) {
                    const size_t rang = size_t(std::clamp(y + j, 0, hauteur - 1));
                    const uint16_t* entree = passe + (rang * size_t(largeur) + size_t(x)) * 4;
                    const uint32_t w = uint32_t(poids[size_t(j + r)]);
                    s[0] += w * entree[0];
                    s[1] += w * entree[1];
                    s[2] += w * entree[2];
                    s[3] += w * entree[3];
                }
                constexpr uint32_t Moitie = 1u << 21;
                ligne[x] = qRgba(int((s[0] + Moitie) >> 22), int((s[1] + Moitie) >> 22), int((s[2] + Moitie) >> 22),
                                 int((s[3] + Moitie) >> 22));
            }
        }
    });
}

// Hue in sixths, lightness and saturation from 0 to 1, back to a component from 0 to 255.
int composanteHls(float m1, float m2, float teinte)
{
    while (teinte < 0)
        teinte += 6;
    while (teinte >= 6)
        teinte -= 6;
    float valeur;
    if (teinte < 1)
        valeur = m1 + (m2 - m1) * teinte;
    else if (teinte < 3)
        valeur = m2;
    else if (teinte < 4)
        valeur = m1 + (m2 - m1) * (4 - teinte);
    else
        valeur = m1;
    return borne(int(std::lround(valeur * 255)));
}

} // namespace

void OvxCrop(QImage& destination, const QImage& source, int32_t x, int32_t y)
{
    if (destination.isNull() || source.isNull())
        return;
    const QRect region(x, y, destination.width(), destination.height());
    const QRect zone = region & source.rect();
    destination.fill(Qt::transparent);
    if (zone.isEmpty())
        return;
    QPainter peintre(&destination);
    peintre.setCompositionMode(QPainter::CompositionMode_Source);
    peintre.drawImage(zone.topLeft() - region.topLeft(), source, zone);
}

void OvxFiltre(QImage& image, int32_t code)
{
    switch (code) {
    case FiltreLisser:
        moyenneCarree(image, 1);
        return;
    case FiltreLisserDavantage:
        moyenneCarree(image, 2);
        return;
    case FiltreContours:
        // The Laplacian: flat areas go black, edges light up.
        convolution3x3<-1, -1, -1, -1, 8, -1, -1, -1, -1>(image, 0);
        return;
    case FiltreEmboss:
        // Relief lit from the top left, flat areas mid grey.
        convolution3x3<-1, -1, 0, -1, 0, 1, 0, 1, 1>(image, 128);
        return;
    case FiltreEclaircir:
        chaqueComposante(image, tableVers(255, 0.15));
        return;
    case FiltreEclaircirDavantage:
        chaqueComposante(image, tableVers(255, 0.30));
        return;
    case FiltreAssombrir:
        chaqueComposante(image, tableVers(0, 0.15));
        return;
    case FiltreAssombrirDavantage:
        chaqueComposante(image, tableVers(0, 0.30));
        return;
    case FiltreContraster:
        chaqueComposante(image, tableContraste(1.2));
        return;
    case FiltreContrasterDavantage:
        chaqueComposante(image, tableContraste(1.5));
        return;
    default:
        throw Erreur::Standard(Erreur::ArgumentIncorrect, QString::number(code));
    }
}

void OvxBlur(QImage& image, double rayon, double sigma)
{
    flouGaussien(image, rayon, sigma);
}

void OvxBruit(QImage& image, int32_t pourcentage, int32_t couleur)
{
    if (pourcentage <= 0)
        return;
    std::mt19937 hasard(20261215u);
    std::uniform_int_distribution<int> tirage(0, 99);
    std::uniform_int_distribution<uint32_t> teinte(0, 0xFFFFFFu);
    const QRgb fixe = qRgb(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
    chaquePixel(image, [&](QRgb p) -> QRgb {
        if (tirage(hasard) >= pourcentage)
            return p;
        const QRgb nouvelle = couleur == -1 ? QRgb(teinte(hasard)) : fixe;
        return qRgba(qRed(nouvelle), qGreen(nouvelle), qBlue(nouvelle), qAlpha(p));
    });
}

void OvxCadre(QImage& image, int32_t largeur)
{
    if (image.isNull() || largeur <= 0)
        return;
    PixelsDeTravail pixels(image);
    const int l = pixels.Largeur();
    const int h = pixels.Hauteur();
    for (int y = 0; y < h; ++y) {
        QRgb* ligne = pixels.Ligne(y);
        for (int x = 0; x < l; ++x) {
            const int gauche = x, haut = y, droite = l - 1 - x, bas = h - 1 - y;
            const int distance = std::min({gauche, haut, droite, bas});
            if (distance >= largeur)
                continue;
            // The nearest edge decides; on a corner's diagonal the top and left bands win.
            const bool clair = std::min(gauche, haut) <= std::min(droite, bas);
            const int cible = clair ? 255 : 0;
            const QRgb p = ligne[x];
            ligne[x] = qRgba((qRed(p) + cible + 1) / 2, (qGreen(p) + cible + 1) / 2, (qBlue(p) + cible + 1) / 2,
                             qAlpha(p));
        }
    }
}

void OvxColoriser(QImage& image, float teinte, float luminosite, float saturation)
{
    const float decalage = luminosite - 0.5f;
    const float s = std::clamp(saturation, 0.0f, 1.0f);
    // The new colour depends on the pixel's lightness alone, the sum of its largest and smallest
    // component: one entry for each of the 511 sums, worked out once.
    std::array<QRgb, 511> couleurs{};
    for (int somme = 0; somme < int(couleurs.size()); ++somme) {
        const float l = std::clamp(somme / 510.0f + decalage, 0.0f, 1.0f);
        const float m2 = l <= 0.5f ? l * (1 + s) : l + s - l * s;
        const float m1 = 2 * l - m2;
        couleurs[size_t(somme)] = qRgba(composanteHls(m1, m2, teinte + 2), composanteHls(m1, m2, teinte),
                                        composanteHls(m1, m2, teinte - 2), 0);
    }
    chaquePixel(image, [&couleurs](QRgb p) {
        const int maximum = std::max({qRed(p), qGreen(p), qBlue(p)});
        const int minimum = std::min({qRed(p), qGreen(p), qBlue(p)});
        return couleurs[size_t(maximum + minimum)] | (p & 0xFF000000u);
    });
}

void OvxMosaique(QImage& image, int32_t taille)
{
    if (image.isNull() || taille <= 1)
        return;
    PixelsDeTravail pixels(image, PixelsDeTravail::AvecMelange);
    for (int y0 = 0; y0 < pixels.Hauteur(); y0 += taille) {
        const int y1 = std::min(pixels.Hauteur(), y0 + taille);
        for (int x0 = 0; x0 < pixels.Largeur(); x0 += taille) {
            const int x1 = std::min(pixels.Largeur(), x0 + taille);
            long long s[4] = {0, 0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                const QRgb* ligne = pixels.Ligne(y);
                for (int x = x0; x < x1; ++x) {
                    s[0] += qRed(ligne[x]);
                    s[1] += qGreen(ligne[x]);
                    s[2] += qBlue(ligne[x]);
                    s[3] += qAlpha(ligne[x]);
                }
            }
            const long long n = (long long)(x1 - x0) * (y1 - y0);
            const QRgb moyenne = qRgba(int((s[0] + n / 2) / n), int((s[1] + n / 2) / n), int((s[2] + n / 2) / n),
                                       int((s[3] + n / 2) / n));
            for (int y = y0; y < y1; ++y)
                std::fill(pixels.Ligne(y) + x0, pixels.Ligne(y) + x1, moyenne);
        }
    }
}

void OvxAntiYeuxRouges(QImage& image, float coefficient)
{
    const float part = std::clamp(coefficient, 0.0f, 1.0f);
    chaquePixel(image, [part](QRgb p) {
        const int autre = std::max(qGreen(p), qBlue(p));
        if (qRed(p) <= autre)
            return p;
        return qRgba(autre + int(std::lround((qRed(p) - autre) * part)), qGreen(p), qBlue(p), qAlpha(p));
    });
}

void OvxInverser(QImage& image)
{
    if (!image.isNull())
        image.mirror(true, true);
}

void OvxNegatif(QImage& image)
{
    // QImage inverts colour words itself, alpha kept, much faster than a pixel at a time; other
    // formats (palettes among them, whose indexes it would invert) take the loop.
    const QImage::Format format = image.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32) {
        image.invertPixels(QImage::InvertRgb);
        return;
    }
    chaquePixel(image, [](QRgb p) { return qRgba(255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p), qAlpha(p)); });
}

void OvxNiveauGris(QImage& image)
{
    chaquePixel(image, [](QRgb p) {
        const int gris = (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p) + 500) / 1000;
        return qRgba(gris, gris, gris, qAlpha(p));
    });
}

void OvxRenverser(QImage& image)
{
    if (!image.isNull())
        image.mirror(false, true);
}

void OvxRetourner(QImage& image)
{
    if (!image.isNull())
        image.mirror(true, false);
}

namespace {

// The x of a destination row, within [0, largeur), whose source index debut + pas * x lies in
// [0, n); pas is -1, 0 or 1. An empty span has fin < debut.
void bornerPas(int debutSource, int pas, int n, int& premier, int& dernier)
{
    if (pas == 0) {
        if (debutSource < 0 || debutSource >= n)
            dernier = premier - 1;
        return;
    }
    const int a = pas > 0 ? -debutSource : debutSource - n + 1;
    const int b = pas > 0 ? n - 1 - debutSource : debutSource;
    premier = std::max(premier, a);
    dernier = std::min(dernier, b);
}

// A turn by a whole number of quarters (c and s the cosine and sine, each -1, 0 or 1): every
// destination pixel whose centre falls inside the source takes the source pixel under it, as the
// nearest-pixel turn does, found by whole steps along the row. Square tiles keep the source rows
// a tile reads in the cache when the turn walks the source by columns.
void tournerDUnQuart(const PixelsDeTravail& pixels, const QImage& depart, int c, int s, double centreX,
                     double centreY)
{
    constexpr int Tuile = 64;
    const int largeur = pixels.Largeur();
    const int ls = depart.width();
    const int hs = depart.height();
    const qsizetype pasLigne = depart.bytesPerLine() / qsizetype(sizeof(QRgb));
    const QRgb* source = reinterpret_cast<const QRgb*>(depart.constBits());
    // One destination pixel to the right moves the source point by (c, -s).
    const qsizetype pas = qsizetype(-s) * pasLigne + c;
    parBandes(pixels.Hauteur(), [&](int debut, int fin) {
        struct Rang {
            int premier;
            int dernier;
            qsizetype origine; // source index of the row's x = 0
        };
        Rang rangs[Tuile];
        for (int yTuile = debut; yTuile < fin; yTuile += Tuile) {
            const int yFin = std::min(fin, yTuile + Tuile);
            for (int y = yTuile; y < yFin; ++y) {
                // The source point of the row's first pixel centre, as the exact turn finds it.
                const double dy = y + 0.5 - centreY;
                const double dx0 = 0.5 - centreX;
                const int ix = int(std::floor(c * dx0 + s * dy + depart.width() / 2.0));
                const int iy = int(std::floor(-s * dx0 + c * dy + depart.height() / 2.0));
                Rang& rang = rangs[y - yTuile];
                rang.premier = 0;
                rang.dernier = largeur - 1;
                bornerPas(ix, c, ls, rang.premier, rang.dernier);
                bornerPas(iy, -s, hs, rang.premier, rang.dernier);
                rang.origine = qsizetype(iy) * pasLigne + ix;
            }
            // A half turn reads the source by rows: whole rows, no tiles.
            const int largeurTuile = s == 0 ? largeur : Tuile;
            for (int xTuile = 0; xTuile < largeur; xTuile += largeurTuile) {
                const int xFin = std::min(largeur, xTuile + largeurTuile) - 1;
                for (int y = yTuile; y < yFin; ++y) {
                    const Rang& rang = rangs[y - yTuile];
                    const int a = std::max(xTuile, rang.premier);
                    const int b = std::min(xFin, rang.dernier);
                    QRgb* ligne = pixels.Ligne(y);
                    const QRgb* p = source + (rang.origine + pas * a);
                    for (int x = a; x <= b; ++x, p += pas)
                        ligne[x] = *p;
                }
            }
        }
    });
}

// The four pixels around a source point (top left, top right, bottom left, bottom right) mixed as
// opaque ones, by their weights in 1/65536: (256 - ax)(256 - ay), ax (256 - ay), (256 - ax) ay and
// ax ay, ax and ay being the point's distances to the top left pixel in 1/256 of a pixel; each
// component rounded to the nearest. The sums are taken across, then down, several components in
// one word: across, red and blue 16 bits apart, and the greens of both rows likewise (a sum across
// stays below 2^16); down, red and blue 32 bits apart (a sum down stays below 2^24).
inline QRgb melangeOpaque(const QRgb (&p)[4], int ax, int ay)
{
    const uint32_t gauche = uint32_t(256 - ax), droite = uint32_t(ax);
    const uint32_t haut = uint32_t(256 - ay), bas = uint32_t(ay);
    const uint32_t rbHaut = (p[0] & 0xFF00FF) * gauche + (p[1] & 0xFF00FF) * droite;
    const uint32_t rbBas = (p[2] & 0xFF00FF) * gauche + (p[3] & 0xFF00FF) * droite;
    const auto verts = [](QRgb enHaut, QRgb enBas) { return ((enHaut >> 8) & 0xFF) | ((enBas << 8) & 0xFF0000); };
    const uint32_t vertsHautEtBas = verts(p[0], p[2]) * gauche + verts(p[1], p[3]) * droite;
    const auto ecarter = [](uint32_t rb) { return (rb & 0xFFFF) | (uint64_t(rb & 0xFFFF0000) << 16); };
    const uint64_t rb = ecarter(rbHaut) * haut + ecarter(rbBas) * bas + ((uint64_t(32768) << 32) | 32768);
    const uint32_t g = (vertsHautEtBas & 0xFFFF) * haut + (vertsHautEtBas >> 16) * bas + 32768;
    return 0xFF000000 | ((rb >> 32) & 0xFF0000) | ((g >> 8) & 0xFF00) | ((rb >> 16) & 0xFF);
}

// The four pixels mixed with each colour weighed by its opacity, so that transparent neighbours
// lend no colour. Four opaque pixels give what the opaque mix gives, without the divisions: the
// opacity 255 cancels out of every quotient.
inline QRgb melangeTransparent(const QRgb (&p)[4], int ax, int ay)
{
    if (qAlpha(p[0] & p[1] & p[2] & p[3]) == 255)
        return melangeOpaque(p, ax, ay);
    const int poids[4] = {(256 - ax) * (256 - ay), ax * (256 - ay), (256 - ax) * ay, ax * ay};
    int64_t a = 0, r = 0, g = 0, b = 0;
    for (int k = 0; k < 4; ++k) {
        const int64_t w = int64_t(poids[k]) * qAlpha(p[k]);
        a += w;
        r += w * qRed(p[k]);
        g += w * qGreen(p[k]);
        b += w * qBlue(p[k]);
    }
    if (a == 0)
        return 0;
    return qRgba(int((r + a / 2) / a), int((g + a / 2) / a), int((b + a / 2) / a), int((a + 32768) >> 16));
}

// The source as the smooth turn reads it: rows from the first byte, and the source point's steps
// along a destination row in fixed point, 32 bits after the point.
struct SourceEnPointFixe {
    const uchar* octets;
    qsizetype pasLigne;
    int64_t pasX;
    int64_t pasY;
};

// Destination pixels a to b of a row, whose source points, (fx, fy) at a, all have their right and
// lower neighbours inside the source: the four pixels around each point mixed, with the point's
// distances to the top left one rounded to 1/256 of a pixel.
template <bool Transparence>
void melangerInterieurs(const SourceEnPointFixe source, QRgb* ligne, int a, int b, int64_t fx, int64_t fy)
{
    for (int x = a; x <= b; ++x, fx += source.pasX, fy += source.pasY) {
        const int ax = int(((fx & 0xFFFFFFFF) + (int64_t(1) << 23)) >> 24);
        const int ay = int(((fy & 0xFFFFFFFF) + (int64_t(1) << 23)) >> 24);
        const uchar* octetsHaut = source.octets + qsizetype(fy >> 32) * source.pasLigne;
        const QRgb* haut = reinterpret_cast<const QRgb*>(octetsHaut) + (fx >> 32);
        const QRgb* bas = reinterpret_cast<const QRgb*>(octetsHaut + source.pasLigne) + (fx >> 32);
        const QRgb p[4] = {haut[0], haut[1], bas[0], bas[1]};
        if constexpr (Transparence)
            ligne[x] = melangeTransparent(p, ax, ay);
        else
            ligne[x] = melangeOpaque(p, ax, ay);
    }
}

} // namespace

void OvxRotate(QImage& destination, double centreX, double centreY, const QImage& source, int32_t,
               double angle, int32_t mode)
{
    if (destination.isNull() || source.isNull())
        return;
    // RGB32 words already read as opaque ARGB32 ones.
    const QImage depart =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    const double radians = angle * M_PI / 180.0;
    // Quarter turns take exact sines, so that every pixel centre lands on a pixel centre.
    const long long quarts = std::llround(angle / 90.0);
    const bool quart = std::abs(angle - double(quarts) * 90.0) < 1e-9;
    static const double sinus[4] = {0, 1, 0, -1};
    const double s = quart ? sinus[((quarts % 4) + 4) % 4] : std::sin(radians);
    const double c = quart ? sinus[((quarts + 1) % 4 + 4) % 4] : std::cos(radians);
    const double demiLargeur = depart.width() / 2.0;
    const double demiHauteur = depart.height() / 2.0;
    const bool lisse = mode == 2 && !quart;
    const bool transparence = source.hasAlphaChannel();
    const int ls = depart.width();
    const int hs = depart.height();
    // Rows are reached from the first byte: QImage's scanLine is a call for each pixel.
    const uchar* octetsSource = depart.constBits();
    const qsizetype pasSource = depart.bytesPerLine();
    auto ligneSource = [&](int y) { return reinterpret_cast<const QRgb*>(octetsSource + qsizetype(y) * pasSource); };
    // Pixel (x, y) of the destination, read back through the inverse turn: the exact way, used
    // where the source point may fall on the source's border.
    auto pixelExact = [&](QRgb* ligne, int x, double dy) {
        const double dx = x + 0.5 - centreX;
        const double sx = c * dx + s * dy + demiLargeur;
        const double sy = -s * dx + c * dy + demiHauteur;
        if (!lisse) {
            const int ix = int(std::floor(sx));
            const int iy = int(std::floor(sy));
            if (ix >= 0 && iy >= 0 && ix < ls && iy < hs)
                ligne[x] = ligneSource(iy)[ix];
            return;
        }
        const double fx = sx - 0.5;
        const double fy = sy - 0.5;
        if (fx < -0.5 || fy < -0.5 || fx > ls - 0.5 || fy > hs - 0.5)
            return;
        const int x0 = std::clamp(int(std::floor(fx)), 0, ls - 1);
        const int y0 = std::clamp(int(std::floor(fy)), 0, hs - 1);
        const int x1 = std::min(x0 + 1, ls - 1);
        const int y1 = std::min(y0 + 1, hs - 1);
        const int ax = int(std::clamp(fx - x0, 0.0, 1.0) * 256 + 0.5);
        const int ay = int(std::clamp(fy - y0, 0.0, 1.0) * 256 + 0.5);
        const QRgb* haut = ligneSource(y0);
        const QRgb* bas = ligneSource(y1);
        const QRgb p[4] = {haut[x0], haut[x1], bas[x0], bas[x1]};
        ligne[x] = transparence ? melangeTransparent(p, ax, ay) : melangeOpaque(p, ax, ay);
    };
    // Along a row the source point moves by (c, -s) a pixel: the x where it can be within the
    // source (with a pixel to spare) bound the row's work, so that the empty corners of a turned
    // picture cost nothing.
    auto etendue = [](double depart, double pas, double bas, double haut, double& debut, double& fin) {
        if (std::abs(pas) < 1e-12) {
            if (depart < bas || depart > haut)
                fin = -1;
            return;
        }
        double a = (bas - depart) / pas, b = (haut - depart) / pas;
        if (a > b)
            std::swap(a, b);
        debut = std::max(debut, a);
        fin = std::min(fin, b);
    };
    PixelsDeTravail pixels(destination);
    if (quart) {
        tournerDUnQuart(pixels, depart, int(c), int(s), centreX, centreY);
        return;
    }
    // Source points in fixed point, 32 bits after the point: stepping a row of a few thousand
    // pixels drifts by far less than a weight's 1/256.
    constexpr double Echelle = 4294967296.0;
    const int64_t pasX = std::llround(c * Echelle);
    const int64_t pasY = std::llround(-s * Echelle);
    const int largeur = pixels.Largeur();
    // A source point whose pixel has its right and lower neighbours inside the source.
    auto interieur = [&](int64_t fx, int64_t fy) {
        return unsigned(int(fx >> 32)) < unsigned(ls - 1) && unsigned(int(fy >> 32)) < unsigned(hs - 1);
    };
    const SourceEnPointFixe sourceFixe{octetsSource, pasSource, pasX, pasY};
    parBandes(pixels.Hauteur(), [&](int debut, int fin) {
        // The interior points of a row, from x = premier to dernier; (fx, fy) is the source point
        // of x = 0, and (fx + pasX x, fy + pasY x) that of x, the very point that stepping from
        // x = 0 reaches, whichever tile the run starts in.
        struct Rangee {
            int premier;
            int dernier;
            int64_t fx;
            int64_t fy;
        };
        // Tiles of rows and columns: a row of the destination crosses the source slantwise, through
        // more rows than the caches hold, while a tile's source points lie in a small area, whose
        // pixels the tile's next rows read again.
        constexpr int Tuile = 16;
        constexpr int LargeurTuile = 512;
        Rangee rangees[Tuile];
        for (int yTuile = debut; yTuile < fin; yTuile += Tuile) {
            const int yFin = std::min(fin, yTuile + Tuile);
            int xMin = largeur, xMax = -1;
            for (int y = yTuile; y < yFin; ++y) {
                Rangee& rangee = rangees[y - yTuile];
                rangee.premier = 0;
                rangee.dernier = -1;
                QRgb* ligne = pixels.Ligne(y);
                const double dy = y + 0.5 - centreY;
                // Source point of the destination's x = 0, in pixel-centre coordinates (fx, fy).
                const double dx0 = 0.5 - centreX;
                const double fx0 = c * dx0 + s * dy + demiLargeur - 0.5;
                const double fy0 = -s * dx0 + c * dy + demiHauteur - 0.5;
                double premier = 0, dernier = largeur - 1;
                etendue(fx0, c, -2.0, ls + 1.0, premier, dernier);
                etendue(fy0, -s, -2.0, hs + 1.0, premier, dernier);
                if (dernier < premier)
                    continue;
                const int xDebut = std::max(0, int(std::floor(premier)));
                const int xFin = std::min(largeur - 1, int(std::ceil(dernier)));
                if (!lisse) {
                    for (int x = xDebut; x <= xFin; ++x)
                        pixelExact(ligne, x, dy);
                    continue;
                }
                rangee.fx = std::llround(fx0 * Echelle);
                rangee.fy = std::llround(fy0 * Echelle);
                // The point moves one way along each axis: the interior points are one run, the
                // border pixels before and after it take the exact way.
                int x = xDebut;
                for (; x <= xFin && !interieur(rangee.fx + pasX * x, rangee.fy + pasY * x); ++x)
                    pixelExact(ligne, x, dy);
                int xDernier = xFin;
                for (; xDernier >= x && !interieur(rangee.fx + pasX * xDernier, rangee.fy + pasY * xDernier);
                     --xDernier)
                    pixelExact(ligne, xDernier, dy);
                rangee.premier = x;
                rangee.dernier = xDernier;
                if (x <= xDernier) {
                    xMin = std::min(xMin, x);
                    xMax = std::max(xMax, xDernier);
                }
            }
            for (int xTuile = xMin; xTuile <= xMax; xTuile += LargeurTuile) {
                for (int y = yTuile; y < yFin; ++y) {
                    const Rangee& rangee = rangees[y - yTuile];
                    const int a = std::max(xTuile, rangee.premier);
                    const int b = std::min(xTuile + LargeurTuile - 1, rangee.dernier);
                    if (a > b)
                        continue;
                    const int64_t fx = rangee.fx + pasX * a;
                    const int64_t fy = rangee.fy + pasY * a;
                    if (transparence)
                        melangerInterieurs<true>(sourceFixe, pixels.Ligne(y), a, b, fx, fy);
                    else
                        melangerInterieurs<false>(sourceFixe, pixels.Ligne(y), a, b, fx, fy);
                }
            }
        }
    });
}

void OvxRemplirZoneFinal(QImage& image, int32_t x, int32_t y, int32_t rougeReference, int32_t vertReference,
                         int32_t bleuReference, int32_t rouge, int32_t vert, int32_t bleu, int32_t tolerance,
                         int32_t alphaReference)
{
    if (image.isNull() || x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    PixelsDeTravail pixels(image);
    const int largeur = pixels.Largeur();
    const int hauteur = pixels.Hauteur();
    auto dans = [&](QRgb p) {
        return std::abs(qRed(p) - rougeReference) <= tolerance && std::abs(qGreen(p) - vertReference) <= tolerance
            && std::abs(qBlue(p) - bleuReference) <= tolerance && std::abs(qAlpha(p) - alphaReference) <= tolerance;
    };
    // Visited pixels are marked apart: the fill colour itself may lie within the tolerance.
    std::vector<bool> vu(size_t(largeur) * size_t(hauteur), false);
    std::vector<std::pair<int, int>> pile{{x, y}};
    while (!pile.empty()) {
        const auto [px, py] = pile.back();
        pile.pop_back();
        const size_t k = size_t(py) * size_t(largeur) + size_t(px);
        if (vu[k])
            continue;
        vu[k] = true;
        QRgb& p = pixels.Ligne(py)[px];
        if (!dans(p))
            continue;
        p = qRgb(borne(rouge), borne(vert), borne(bleu));
        if (px > 0)
            pile.emplace_back(px - 1, py);
        if (px + 1 < largeur)
            pile.emplace_back(px + 1, py);
        if (py > 0)
            pile.emplace_back(px, py - 1);
        if (py + 1 < hauteur)
            pile.emplace_back(px, py + 1);
    }
}

} // namespace OrvaneImageLib
