#pragma once

#include "studio/ui/principal/PanneauxEdition.h"

// The property panels and line editor as the main window holds them: each call goes to the
// window's own member.
class PanneauxEditionStudio final : public PanneauxEdition
{
public:
    // The one the program installs.
    static PanneauxEdition* Raccordement();

    void ChargerProprietesPage(frmPrincipal& fenetre) override;
    void OuvrirLigne(frmPrincipal& fenetre, WebLigne& ligne, bool modification, int32_t numTable) override;
    void RafraichirApercu(frmPrincipal& fenetre, bool garderPointeur) override;
};
