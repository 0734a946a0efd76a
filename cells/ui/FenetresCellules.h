#pragma once

#include "cells/ChoixCorrectionLargeur.h"
#include "cells/arbres/ChargementObjets.h"
#include "cells/image/EditeurMap.h"

// The windows of the cell library behind the seams that lines and cells call; the program
// installs one at start.
class FenetresCellules final : public ChoixCorrectionLargeur, public EditeurMap, public ChargementObjets
{
public:
    int16_t Choisir(const QString& TypeObj) override;
    // A new map editor for each map, so that nothing of the last one shows.
    bool Ouvrir(CollectionMap& carte) override;
    // A loading window for each load, over the window that asks for it.
    void Ouvrir(ChargeurArbre& chargeur, Tessera& cellule, int32_t TypePage) override;
    void Ouvrir2(ChargeurArbre& chargeur, Tessera& cellule, int32_t TypePage) override;
    void RefreshListeObjetPartiel(ChargeurArbre& chargeur, Tessera& cellule) override;

    // Installs this object behind every seam it serves.
    void Installer();
};
