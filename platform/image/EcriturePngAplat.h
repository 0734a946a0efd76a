#pragma once

#include <QByteArray>
#include <QImage>

namespace OrvaneImageLib {

// The bytes of an opaque picture made of flat areas and smooth shades (a tinted template piece)
// as an 8-bit RGB PNG file: its rows are left unfiltered and deflated at zlib's default level.
// Deflate finds such a row in the one above it, so the file is about as small as with a filter
// chosen for each row, and choosing those filters would cost more than the whole compression.
// The file names the picture's resolution, as Qt's writer does. Empty for a picture this writer
// does not take, which the usual writer then writes: a null one, one with an alpha channel, or
// one with more to say than its pixels and resolution (texts, a colour space, an offset).
QByteArray EncoderPngAplat(const QImage& image);

} // namespace OrvaneImageLib
