#pragma once

#include "studio/pages/GestionRubriques.h"

// The studio's windows behind the seams of its site model that are not served by a dialog
// object of their own; the program installs one at start.
class FenetresStudio final : public GestionRubriques
{
public:
    bool Ouvrir(WebMenu& menu) override;

    // Installs this object behind every seam it serves.
    void Installer();
};
