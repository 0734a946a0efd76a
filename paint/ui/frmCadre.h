#pragma once

#include "paint/ui/DialogueBoite.h"

// The frame command's width: 0 to the limit that the command gives, typed or chosen; -1 after
// Annuler. Only the slider's maximum changes at each opening: the box and the slider keep what
// they held, so after a cancel the box reads -1 until the slider moves.
class frmCadre : public DialogueBoite
{
public:
    explicit frmCadre(QWidget* parent = nullptr);

    // A limit beyond the box's whole numbers (a picture over 65534 pixels each way) is cut to
    // 32767, so that the slider never offers a width that the box cannot give back.
    int16_t Ouvrir(int32_t limite);
    void Preparer(int32_t limite);
};
