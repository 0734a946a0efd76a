#pragma once

#include "studio/publishing/TransfertSite.h"
#include "studio/ui/publication/CommandesPublication.h"

// The publishing commands of the main window: the transfer runs with the window as its host and
// the transfer window as its display.
class CommandesPublicationStudio : public CommandesPublication
{
public:
    // The one instance the program installs.
    static CommandesPublicationStudio* Raccordement();

    // The MySQL set-up that a dynamic site's transfer runs: the project's database account and
    // site address (Mod_MySQL); with none the transfer tells that the site's database was not
    // updated.
    TransfertSite::MiseEnPlace MiseEnPlace = TransfertSite::MiseEnPlaceDuProjet;

    void Transfert_Click(frmPrincipal& fenetre) override;
    void sauveligne_projet_Click(frmPrincipal& fenetre) override;
};
