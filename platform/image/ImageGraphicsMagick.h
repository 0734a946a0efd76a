#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Pictures in the formats that Qt cannot handle itself (GIF writing, TIFF, PCX, ...), through
// GraphicsMagick. Pixels cross over as non-premultiplied RGBA; only the first frame of a file
// with several is read.
class ImageGraphicsMagick
{
public:
    // The decoded first frame, or a null image when the file is not one of the raster formats
    // read here (BMP, GIF, JPEG, PCX, PNG, PNM, TIFF, WebP) or cannot be decoded. `format`, when
    // given, receives the format the bytes were found to be in ("tiff", "pcx", ...).
    static QImage Lire(const QString& chemin, QByteArray* format = nullptr);

    // The pixel size of the same files, read from the header without decoding the pixels; an
    // empty size when the file is none of them.
    static QSize Taille(const QString& chemin);

    // True when GraphicsMagick has an encoder for the format ("gif", "tiff", "pcx", ...).
    static bool PeutEcrire(const QByteArray& format);

    // The encoded file, or an empty array when encoding failed. `entrelace` writes an interlaced
    // file where the format has that option; `tramage` dithers when the picture must be reduced
    // to a palette (GIF). In a GIF a pixel is either transparent or opaque: alpha below half
    // becomes transparent.
    static QByteArray Encoder(const QImage& image, const QByteArray& format, bool entrelace, bool tramage);
};
