#include "platform/image/LecturePngReduite.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <png.h>
#include <vector>

namespace OrvaneImageLib {

namespace {

// What lives across the decoder's error jumps: built before the jump point, so that a jump skips
// no destructor.
struct Decodage
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::FILE* fichier = nullptr;
    std::vector<png_byte> ligne; // one row of the file, RGBA
    std::vector<quint64> sommes; // the result row being summed: alpha, then the components
    std::vector<quint32> colonnes; // the result column of each of the file's columns
    std::vector<quint32> parColonne; // how many file columns each result column takes
    QImage resultat;

    ~Decodage()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (fichier)
            std::fclose(fichier);
    }
};

// The summed rows written as one row of the result, each pixel divided by its block's size.
void ecrireLigne(Decodage& d, int y, quint64 lignes, bool alpha)
{
    auto* sortie = reinterpret_cast<QRgb*>(d.resultat.scanLine(y));
    for (int x = 0; x < d.resultat.width(); ++x) {
        const quint64 n = quint64(d.parColonne[size_t(x)]) * lignes;
        const quint64* s = &d.sommes[size_t(x) * 4];
        if (alpha) {
            // Components summed already weighted by their alpha: premultiplied.
            sortie[x] = qRgba(int((s[1] + n * 127) / (n * 255)), int((s[2] + n * 127) / (n * 255)),
                              int((s[3] + n * 127) / (n * 255)), int((s[0] + n / 2) / n));
        } else {
            sortie[x] = qRgb(int((s[1] + n / 2) / n), int((s[2] + n / 2) / n), int((s[3] + n / 2) / n));
        }
    }
}

} // namespace

QImage LirePngReduit(const QString& chemin, const QSize& taille)
{
    auto d = std::make_unique<Decodage>();
    d->fichier = std::fopen(QFile::encodeName(chemin).constData(), "rb");
    if (!d->fichier || taille.isEmpty())
        return {};
    png_byte signature[8];
    if (std::fread(signature, 1, 8, d->fichier) != 8 || png_sig_cmp(signature, 0, 8) != 0)
        return {};
    d->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!d->png)
        return {};
    d->info = png_create_info_struct(d->png);
    if (!d->info)
        return {};
    if (setjmp(png_jmpbuf(d->png)))
        return {};

    png_init_io(d->png, d->fichier);
    png_set_sig_bytes(d->png, 8);
    png_read_info(d->png, d->info);
    const png_uint_32 largeur = png_get_image_width(d->png, d->info);
    const png_uint_32 hauteur = png_get_image_height(d->png, d->info);
    const int type = png_get_color_type(d->png, d->info);
    const bool alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(d->png, d->info, PNG_INFO_tRNS);
    if (png_get_interlace_type(d->png, d->info) != PNG_INTERLACE_NONE || png_uint_32(taille.width()) > largeur
        || png_uint_32(taille.height()) > hauteur)
        return {};
    // Every kind of PNG comes as 8-bit red, green, blue and alpha.
    png_set_expand(d->png);
    png_set_strip_16(d->png);
    png_set_gray_to_rgb(d->png);
    if (!alpha)
        png_set_filler(d->png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(d->png, d->info);
    if (png_get_rowbytes(d->png, d->info) != size_t(largeur) * 4)
        return {};

    const int l = taille.width();
    const int h = taille.height();
    d->resultat = QImage(taille, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (d->resultat.isNull())
        return {};
    d->ligne.resize(size_t(largeur) * 4);
    d->sommes.assign(size_t(l) * 4, 0);
    d->colonnes.resize(largeur);
    d->parColonne.assign(size_t(l), 0);
    for (png_uint_32 x = 0; x < largeur; ++x) {
        d->colonnes[x] = quint32(quint64(x) * quint64(l) / largeur);
        ++d->parColonne[d->colonnes[x]];
    }

    int yCourant = 0;
    quint64 lignes = 0;
    for (png_uint_32 y = 0; y < hauteur; ++y) {
        png_read_row(d->png, d->ligne.data(), nullptr);
        const int ySortie = int(quint64(y) * quint64(h) / hauteur);
        if (ySortie != yCourant) {
            ecrireLigne(*d, yCourant, lignes, alpha);
            std::fill(d->sommes.begin(), d->sommes.end(), 0);
            yCourant = ySortie;
            lignes = 0;
        }
        ++lignes;
        const png_byte* p = d->ligne.data();
        for (png_uint_32 x = 0; x < largeur; ++x, p += 4) {
            quint64* s = &d->sommes[size_t(d->colonnes[x]) * 4];
            const quint64 a = p[3];
            s[0] += a;
            if (alpha) {
                s[1] += p[0] * a;
                s[2] += p[1] * a;
                s[3] += p[2] * a;
            } else {
                s[1] += p[0];
                s[2] += p[1];
                s[3] += p[2];
            }
        }
    }
    ecrireLigne(*d, yCourant, lignes, alpha);
    return d->resultat;
}

} // namespace OrvaneImageLib
