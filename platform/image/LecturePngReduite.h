#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace OrvaneImageLib {

// A PNG file reduced to `taille` while it is decoded, row by row, each pixel of the result the
// mean of the block of the file's pixels it covers: a camera-sized picture is never held whole.
// RGB32, or ARGB32_Premultiplied when the file has transparency. A null picture when the file is
// no PNG that this reading takes (an interlaced one, a damaged one) or when `taille` is larger
// than the file's picture in a direction: the caller then reads it otherwise.
QImage LirePngReduit(const QString& chemin, const QSize& taille);

} // namespace OrvaneImageLib
