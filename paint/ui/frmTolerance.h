#pragma once

#include "paint/ui/DialogueBoite.h"

// The fill tool's colour tolerance, 0 to 255; -1 after Annuler.
class frmTolerance : public DialogueBoite
{
public:
    explicit frmTolerance(QWidget* parent = nullptr);
};
