#pragma once

#include "metabase/DescChamp.h"

#include <QString>
#include <QVector>
#include <cstdint>

// The designed table that the record-entry window edits, and the descriptors of its fields in
// their order. DescChamps holds one entry more than there are fields, the last one empty.
struct TableSaisie
{
    int32_t NumTable = 0;
    int16_t Rang = 0;
    QString CodeTable;
    int16_t NbChamps = 0;
    QVector<DescChamp> DescChamps;
};
