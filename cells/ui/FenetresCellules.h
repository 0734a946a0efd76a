#pragma once

#include "cells/ChoixCorrectionLargeur.h"

// The windows of the cell library behind the seams that lines and cells call; the program
// installs one at start.
class FenetresCellules final : public ChoixCorrectionLargeur
{
public:
    int16_t Choisir(const QString& TypeObj) override;

    // Installs this object behind every seam it serves.
    void Installer();
};
