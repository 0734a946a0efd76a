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

// The objects that the cells of a table's content text name (TexteTableau, MarqueurCellule), in
// cell order, of the kinds a table can hold (compared exactly). A text whose counts are not whole
// numbers gives nothing; a marker whose number is not one is passed over.
QList<MarqueurObjet> MarqueursTableau(const QString& texte);
