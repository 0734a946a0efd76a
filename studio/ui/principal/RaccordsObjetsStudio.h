#pragma once

#include "cells/DroitsGestionObjets.h"
#include "cells/OccupationStudio.h"
#include "cells/formulaire/AdresseMailSite.h"

// The objects' view of the studio: the logged-in user's administrator right and the busy count
// that keeps the autosave waiting, for the object manager, and the open project's e-mail address
// for the e-mail forms, all taken from the main window.
class RaccordsObjetsStudio final : public DroitsGestionObjets, public OccupationStudio, public AdresseMailSite
{
public:
    bool EstAdministrateur() const override;
    void Entrer() override;
    void Sortir() override;
    QString Adresse() const override;

    // Installs this object behind the three seams.
    void Installer();
};
