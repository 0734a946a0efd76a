#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

namespace OrvaneImageLib {

// The template picture and mask last read, kept decoded with the bytes they were decoded from:
// applying one template in one tint after another decodes its files once. Reading a file's bytes
// costs little beside decoding them; a file whose bytes changed is decoded again.
class MemoireModeles
{
public:
    using Lecture = QImage (*)(const QString& chemin, int32_t type);

    // The picture `lire` gives for the file: the one kept when the file holds the same bytes as
    // when it was kept, else read now and kept. Raises what `lire` raises.
    static QImage Lire(const QString& chemin, int32_t type, Lecture lire);
};

} // namespace OrvaneImageLib
