#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>

// The question of how to bring a line's cell widths back to 100 % (the window frmLargeurCase):
// 1 scale every cell, 2 every cell but the kept one, 3 nothing. TypeObj ends the second
// choice's caption ("ajouté" or "modifié"). With none installed nothing is corrected.
class ChoixCorrectionLargeur : public Raccord<ChoixCorrectionLargeur>
{
public:
    virtual ~ChoixCorrectionLargeur() = default;
    virtual int16_t Choisir(const QString& TypeObj) = 0;
};
