#pragma once

#include <QImage>
#include <QString>

namespace OrvaneImageLib {

// Writes the picture as an uncompressed 32-bit BMP file whose rows run from the top down, the
// pixels written as they lie in memory: the fastest picture file to write, for the editor's
// history snapshots. A picture with an alpha channel gets the longer header that names the
// fourth byte as alpha, so that readers take its transparency back; any other has the plain
// header, whose readers take the fourth byte as unused. False when the picture is null or the
// file cannot be written whole.
bool EcrireBmp(const QImage& image, const QString& chemin);

} // namespace OrvaneImageLib
