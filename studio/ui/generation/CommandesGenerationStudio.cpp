/*
 * Starts the generation commands on behalf of a main window. Each one sets up the window's
 * HoteGenerationFenetre in a local Portee, then calls the GenerationSite or RegenerationSite
 * function that does the work. The Portee objects must stay named locals, because a temporary
 * would end before that call.
 */
#include "studio/ui/generation/CommandesGenerationStudio.h"

#include "studio/generation/GenerationSite.h"
#include "studio/generation/RegenerationSite.h"
#include "studio/ui/generation/AffichageGeneration.h"
#include "studio/ui/generation/frmGenerationSite.h"
#include "studio/ui/generation/frmModeGeneration.h"
#include "studio/ui/principal/frmPrincipal.h"

CommandesGenerationStudio* CommandesGenerationStudio::Raccordement()
{
    static CommandesGenerationStudio commandes;
    return &commandes;
}

void CommandesGenerationStudio::Exporter_Click(frmPrincipal& fenetre)
{
    // Locals are destroyed in reverse order: suivi goes before the affichage it refers to, and the
    // host goes last.
    HoteGeneration::Portee hote(fenetre.HoteGenerationFenetre);
    AffichageGeneration affichage(&fenetre);
    SuiviGeneration::Portee suivi(affichage);
    GenerationSite::Exporter_Click();
}

void CommandesGenerationStudio::force_generation_Click(frmPrincipal& fenetre)
{
    HoteGeneration::Portee hote(fenetre.HoteGenerationFenetre);
    RegenerationSite::force_generation_Click();
}

void CommandesGenerationStudio::mnu_dynamique_Click(frmPrincipal& fenetre)
{
    HoteGeneration::Portee hote(fenetre.HoteGenerationFenetre);
    RegenerationSite::mnu_dynamique_Click();
}

void CommandesGenerationStudio::mnu_statique_Click(frmPrincipal& fenetre)
{
    HoteGeneration::Portee hote(fenetre.HoteGenerationFenetre);
    RegenerationSite::mnu_statique_Click();
}

void CommandesGenerationStudio::mnu_statique_ssl_Click(frmPrincipal& fenetre)
{
    HoteGeneration::Portee hote(fenetre.HoteGenerationFenetre);
    RegenerationSite::mnu_statique_ssl_Click();
}

void CommandesGenerationStudio::ModeGeneration_Click(frmPrincipal& fenetre)
{
    frmModeGeneration dialogue(&fenetre);
    // Cancelling, or validating with no option selected, leaves the mode as it was. The host is
    // set up only after this test.
    if (!dialogue.Ouvrir(fenetre.OptionsGener) || dialogue.Mode().isEmpty())
        return;
    HoteGeneration::Portee hote(fenetre.HoteGenerationFenetre);
    RegenerationSite::ChoisirMode(dialogue.Mode());
}
