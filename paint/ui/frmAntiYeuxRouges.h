#pragma once

#include "paint/ui/DialoguePourcentage.h"

// The red-eye command's coefficient, 0 to 100; -1 after CmdAnnuler. Its border can be resized and
// it opens where the system places new windows.
class frmAntiYeuxRouges : public DialoguePourcentage
{
public:
    explicit frmAntiYeuxRouges(QWidget* parent = nullptr);
};
