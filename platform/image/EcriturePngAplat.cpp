/*
 * Encodes an opaque picture as PNG bytes in memory through libpng. EncoderPngAplat turns away
 * pictures it does not take, brings the others to RGB32 and hands libpng one packed row at a time,
 * while ajouter appends what libpng produces to the byte array held in Encodage. An early return
 * or a libpng error gives an empty array, and the destructor of Encodage then frees the libpng
 * structures.
 */
#include "platform/image/EcriturePngAplat.h"

#include <QColorSpace>

#include <csetjmp>
#include <memory>
#include <png.h>
#include <vector>
#include <zlib.h>

namespace OrvaneImageLib {

namespace {

// What lives across the encoder's error jumps: built before the jump point, so that a jump skips
// no destructor.
struct Encodage
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    QByteArray octets;
    std::vector<png_byte> ligne; // one row of the file: red, green, blue

    ~Encodage()
    {
        // The info pointer is still null when png_create_info_struct failed; the write structure
        // must be freed all the same.
        if (png)
            png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

void ajouter(png_structp png, png_bytep donnees, png_size_t taille)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(donnees), qsizetype(taille));
}

// Given a null flush function, libpng would use its default one, which treats the io pointer as a
// stdio file; here it is a QByteArray.
void rienAVider(png_structp) {}

} // namespace

QByteArray EncoderPngAplat(const QImage& image)
{
    if (image.isNull() || image.hasAlphaChannel() || !image.textKeys().isEmpty() || image.colorSpace().isValid()
        || !image.offset().isNull())
        return {};
    const QImage pixels = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);

    auto e = std::make_unique<Encodage>();
    e->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!e->png)
        return {};
    e->info = png_create_info_struct(e->png);
    if (!e->info)
        return {};
    e->ligne.resize(size_t(pixels.width()) * 3);
    // With no error handler given at creation, a libpng error jumps back here, so the calls that
    // can fail come after this point.
    if (setjmp(png_jmpbuf(e->png)))
        return {};

    png_set_write_fn(e->png, &e->octets, ajouter, rienAVider);
    png_set_filter(e->png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(e->png, Z_DEFAULT_COMPRESSION);
    png_set_compression_strategy(e->png, Z_DEFAULT_STRATEGY);
    png_set_IHDR(e->png, e->info, png_uint_32(pixels.width()), png_uint_32(pixels.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (pixels.dotsPerMeterX() > 0 || pixels.dotsPerMeterY() > 0)
        png_set_pHYs(e->png, e->info, png_uint_32(pixels.dotsPerMeterX()), png_uint_32(pixels.dotsPerMeterY()),
                     PNG_RESOLUTION_METER);
    png_write_info(e->png, e->info);
    const int largeur = pixels.width();
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        png_byte* sortie = e->ligne.data();
        // Each 32-bit pixel gives three bytes, its fourth being dropped: 0xFF102030 is written as
        // 0x10, 0x20, 0x30.
        for (int x = 0; x < largeur; ++x, sortie += 3) {
            sortie[0] = png_byte(qRed(source[x]));
            sortie[1] = png_byte(qGreen(source[x]));
            sortie[2] = png_byte(qBlue(source[x]));
        }
        png_write_row(e->png, e->ligne.data());
    }
    png_write_end(e->png, e->info);
    return std::move(e->octets);
}

} // namespace OrvaneImageLib
