#pragma once

#include "cells/SousTableauxAvances.h"

// The sub-tables of an advanced table for the object trees: the table opened without its
// editor, the numbers of its colsoustab.
class SousTableauxOuverts final : public SousTableauxAvances
{
public:
    QList<int32_t> SousTableaux(Connexion& connexion, int32_t numero) override;
};
