#pragma once

#include "platform/base/Raccord.h"

#include <QList>
#include <cstdint>

class Connexion;

// The advanced tables nested in the cells of an advanced table, in the order of its cells, read
// by the advanced-table class. Until one is installed an advanced table shows no nested table.
class SousTableauxAvances : public Raccord<SousTableauxAvances>
{
public:
    virtual ~SousTableauxAvances() = default;
    virtual QList<int32_t> SousTableaux(Connexion& connexion, int32_t numero) = 0;
};
