#pragma once

#include "platform/base/Raccord.h"

class frmPrincipal;

// The site generation command, forced generation of the selected node and the generation
// mode menu, as the main window starts them. While none is installed their links, entries and
// tool buttons are disabled.
class CommandesGeneration : public Raccord<CommandesGeneration>
{
public:
    virtual ~CommandesGeneration() = default;

    virtual void Exporter_Click(frmPrincipal& fenetre) = 0;
    virtual void force_generation_Click(frmPrincipal& fenetre) = 0;
    virtual void mnu_dynamique_Click(frmPrincipal& fenetre) = 0;
    virtual void mnu_statique_Click(frmPrincipal& fenetre) = 0;
    virtual void mnu_statique_ssl_Click(frmPrincipal& fenetre) = 0;
    // The task link "Mode de génération": the three modes in a dialog, the current one selected.
    virtual void ModeGeneration_Click(frmPrincipal& fenetre) = 0;
};
