#pragma once

#include "studio/ui/generation/CommandesGeneration.h"

// The generation commands of the main window: each runs with the window as the generation's
// host and, for "Générer", the progress window over it.
class CommandesGenerationStudio : public CommandesGeneration
{
public:
    // The one instance the program installs.
    static CommandesGenerationStudio* Raccordement();

    void Exporter_Click(frmPrincipal& fenetre) override;
    void force_generation_Click(frmPrincipal& fenetre) override;
    void mnu_dynamique_Click(frmPrincipal& fenetre) override;
    void mnu_statique_Click(frmPrincipal& fenetre) override;
    void mnu_statique_ssl_Click(frmPrincipal& fenetre) override;
    void ModeGeneration_Click(frmPrincipal& fenetre) override;
};
