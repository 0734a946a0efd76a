#pragma once

#include <QString>
#include <cstdint>

// A cell's look as a record (alignments, colour, spacing, border, name and number); kept for
// the library's interface, nothing reads or writes it.
struct StyleBorder {
    QString valign;
    QString align;
    QString bgcolor;
    int32_t cellpadding = 0;
    int32_t cellspacing = 0;
    int32_t Border = 0;
    QString nom;
    int32_t num = 0;
};
