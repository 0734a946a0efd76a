#pragma once

#include "paint/ui/DialogueBoite.h"

// A colour fade, 0 to 255, typed or chosen; -1 after Annuler. Ouvrir resets nothing. No command
// of the editor opens it.
class frmFade : public DialogueBoite
{
public:
    explicit frmFade(QWidget* parent = nullptr);
};
