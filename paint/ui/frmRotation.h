#pragma once

#include "paint/ui/DialogueBoite.h"

// The rotation command's angle in whole degrees, -180 to 180; 0 after Annuler.
class frmRotation : public DialogueBoite
{
public:
    explicit frmRotation(QWidget* parent = nullptr);
};
