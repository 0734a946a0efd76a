#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// An object that a table's content text names in one of its cells.
struct MarqueurObjet {
    QString type;
    int32_t numero = 0;
    bool operator==(const MarqueurObjet&) const = default;
};

// Reads the markers of a table's content text: line 1 the number of columns, line 2 the number
// of rows, then at most (rows + 1) x (columns + 1) lines; a line naming "<type>=" and "<num>="
// (in any case) gives one object, the kind up to the next blank compared exactly with the kinds a
// table can hold. A text whose counts are not whole numbers gives nothing; a line whose number is
// not one is passed over.
QList<MarqueurObjet> MarqueursTableau(const QString& texte);
