#pragma once

#include "cells/DroitsGestionObjets.h"
#include "cells/OccupationStudio.h"

// The object manager's view of the studio: the logged-in user's administrator right and the
// busy count that keeps the autosave waiting, both taken from the main window.
class RaccordsObjetsStudio final : public DroitsGestionObjets, public OccupationStudio
{
public:
    bool EstAdministrateur() const override;
    void Entrer() override;
    void Sortir() override;

    // Installs this object behind both seams.
    void Installer();
};
