/*
 * Passes the structure commands on to the window given with each call, so this class keeps no
 * state of its own. Two commands go elsewhere: the product window is opened through frmOrvane, and
 * the referencing dialog gets its project record from the main window currently installed.
 */
#include "studio/ui/principal/CommandesStructureStudio.h"

#include "studio/project/InfoProjet.h"
#include "studio/ui/principal/frmOrvane.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/site/frmReferencement.h"

CommandesStructure* CommandesStructureStudio::Raccordement()
{
    // Created on the first call and shared by all later ones. It lives until the program ends, so
    // the caller must not delete the pointer.
    static CommandesStructureStudio commandes;
    return &commandes;
}

void CommandesStructureStudio::AjouterRubrique(frmPrincipal& fenetre) { fenetre.AjouterRubrique(); }
void CommandesStructureStudio::ModifierRubrique(frmPrincipal& fenetre) { fenetre.ModifierRubrique(); }
void CommandesStructureStudio::SupprimerRubrique(frmPrincipal& fenetre) { fenetre.SupprimerRubrique(); }
void CommandesStructureStudio::AjouterLigne(frmPrincipal& fenetre, bool afficher) { fenetre.AjouterLigne(afficher); }
void CommandesStructureStudio::ajouter_page_Click(frmPrincipal& fenetre) { fenetre.ajouter_page_Click(); }
void CommandesStructureStudio::ajouter_page_Intro(frmPrincipal& fenetre) { fenetre.ajouter_page_Intro(); }
// The window's method has another name here: modif_categ_Click is what carries out this command.
void CommandesStructureStudio::gestion_rubrique_Click(frmPrincipal& fenetre) { fenetre.modif_categ_Click(); }
void CommandesStructureStudio::supprime_page_Click(frmPrincipal& fenetre) { fenetre.supprime_page_Click(); }
void CommandesStructureStudio::copier_ligne_Click(frmPrincipal& fenetre) { fenetre.copier_ligne_Click(); }
void CommandesStructureStudio::supprimer_ligne_Click(frmPrincipal& fenetre) { fenetre.supprimer_ligne_Click(); }
void CommandesStructureStudio::assistant_page_Click(frmPrincipal& fenetre) { fenetre.assistant_page_Click(); }
void CommandesStructureStudio::CopierPage_Click(frmPrincipal& fenetre) { fenetre.CopierPage_Click(); }
void CommandesStructureStudio::envoyer_vers_Click(frmPrincipal& fenetre) { fenetre.envoyer_vers_Click(); }
void CommandesStructureStudio::envoi_ligne_Click(frmPrincipal& fenetre) { fenetre.envoi_ligne_Click(); }
void CommandesStructureStudio::copy_envoyer_vers_Click(frmPrincipal& fenetre) { fenetre.copy_envoyer_vers_Click(); }
// The window is passed as a pointer to a static function; no frmOrvane object is held here.
void CommandesStructureStudio::ProduitsServices(frmPrincipal& fenetre) { frmOrvane::Afficher(&fenetre); }
void CommandesStructureStudio::GestObjets_Click(frmPrincipal& fenetre) { fenetre.GestObjets_Click(); }
void CommandesStructureStudio::cmd_galerie_Click(frmPrincipal& fenetre) { fenetre.cmd_galerie_Click(); }

// The caller gives only the site, so the window is looked up through ServicesPrincipal. The cast
// gives null both when nothing is installed and when the installed object is not a frmPrincipal,
// and either case takes the path below.
bool CommandesStructureStudio::Referencement(WebSite& site)
{
    // The project record is the main window's; without one only the site's fields are edited.
    if (auto* fenetre = dynamic_cast<frmPrincipal*>(ServicesPrincipal::Courant()))
        return frmReferencement::Referencer(site, fenetre->InfosProjet, fenetre->FichierProjet());
    // This record lasts only for the call: whatever the dialog puts in it is dropped on return,
    // while the site belongs to the caller.
    InfoProjet projet;
    return frmReferencement::Referencer(site, projet, QString());
}
