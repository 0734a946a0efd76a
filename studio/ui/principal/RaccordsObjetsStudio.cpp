/*
 * Answers the objects' questions from whatever main window and services are installed at the
 * moment of the call; nothing is cached. With none installed, the user counts as no administrator,
 * the address is empty and the busy count is left alone.
 */
#include "studio/ui/principal/RaccordsObjetsStudio.h"

#include "studio/project/OrvaneUser.h"
#include "studio/project/ServicesPrincipal.h"
#include "studio/ui/principal/FenetrePrincipale.h"
#include "studio/ui/principal/frmPrincipal.h"

bool RaccordsObjetsStudio::EstAdministrateur() const
{
    // dynamic_cast gives null both when no main window is installed and when the installed one is
    // not a frmPrincipal.
    auto* fenetre = dynamic_cast<frmPrincipal*>(FenetrePrincipale::Courant());
    const OrvaneUser* utilisateur = fenetre ? fenetre->Utilisateur() : nullptr;
    return utilisateur && utilisateur->Administrateur;
}

void RaccordsObjetsStudio::Entrer()
{
    if (ServicesPrincipal* services = ServicesPrincipal::Courant())
        services->Occuper();
}

void RaccordsObjetsStudio::Sortir()
{
    if (ServicesPrincipal* services = ServicesPrincipal::Courant())
        services->Liberer();
}

QString RaccordsObjetsStudio::Adresse() const
{
    auto* fenetre = dynamic_cast<frmPrincipal*>(FenetrePrincipale::Courant());
    return fenetre ? fenetre->InfosProjet.EmailReponse : QString();
}

void RaccordsObjetsStudio::Installer()
{
    DroitsGestionObjets::Installer(this);
    OccupationStudio::Installer(this);
    AdresseMailSite::Installer(this);
}
