#pragma once

#include "paint/ui/DialogueBoite.h"

// The mosaic command's tile size, 1 to 40 pixels; 0 after Annuler.
class frmMosaique : public DialogueBoite
{
public:
    explicit frmMosaique(QWidget* parent = nullptr);
};
