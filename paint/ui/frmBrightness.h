#pragma once

#include "paint/ui/DialogueBoite.h"

// A brightness change, -255 to 255; 0 after Annuler. No command of the editor opens it.
class frmBrightness : public DialogueBoite
{
public:
    explicit frmBrightness(QWidget* parent = nullptr);
};
