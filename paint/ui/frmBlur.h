#pragma once

#include "paint/ui/DialogueBoite.h"

// A blur strength, -255 to 255; 0 after Annuler. No command of the editor opens it.
class frmBlur : public DialogueBoite
{
public:
    explicit frmBlur(QWidget* parent = nullptr);
};
