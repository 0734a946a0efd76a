#pragma once

#include "cells/ChoixCorrectionLargeur.h"
#include "cells/image/BibliothequeImages.h"
#include "cells/image/EditeurMap.h"

// The windows of the cell library behind the seams that lines and cells call; the program
// installs one at start.
class FenetresCellules final : public ChoixCorrectionLargeur, public EditeurMap, public BibliothequeImages
{
public:
    int16_t Choisir(const QString& TypeObj) override;
    // A new map editor for each map, so that nothing of the last one shows.
    bool Ouvrir(CollectionMap& carte) override;
    QString Display(const QString& dossier) override;

    // Installs this object behind every seam it serves.
    void Installer();
};
