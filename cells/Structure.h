#pragma once

#include <QString>
#include <cstdint>

// Routines on the texts of the page objects.
namespace Structure {

// Part n (1 to 4) of a text made of parts separated by "_" ("Image_12": 1 gives "Image",
// 2 gives "12"); an empty text for a text without "_", a part that is not there or another n.
QString ExtraitPartie(const QString& texte, int16_t n);

} // namespace Structure
