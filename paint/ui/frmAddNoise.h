#pragma once

#include "paint/ui/DialoguePourcentage.h"

// The noise command's percentage of pixels, 0 to 100; 0 after CmdAnnuler.
class frmAddNoise : public DialoguePourcentage
{
public:
    explicit frmAddNoise(QWidget* parent = nullptr);

    int32_t Percentage() const { return Valeur(); }
};
