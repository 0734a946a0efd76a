/*
 * Forwards each structure command to a method of the frmPrincipal passed with it, so that code
 * holding only a CommandesStructure pointer can drive the window. Nothing is stored between calls:
 * the window comes in as an argument each time.
 */
#include "studio/ui/CommandesStructureStudio.h"

#include "studio/ui/frmPrincipal.h"

CommandesStructure* CommandesStructureStudio::Raccordement()
{
    // Built on the first call and kept until the program ends, so every call returns the same
    // object and the caller must not delete it.
    static CommandesStructureStudio commandes;
    return &commandes;
}

void CommandesStructureStudio::AjouterRubrique(frmPrincipal& fenetre) { fenetre.AjouterRubrique(); }
void CommandesStructureStudio::ModifierRubrique(frmPrincipal& fenetre) { fenetre.ModifierRubrique(); }
void CommandesStructureStudio::SupprimerRubrique(frmPrincipal& fenetre) { fenetre.SupprimerRubrique(); }
void CommandesStructureStudio::AjouterLigne(frmPrincipal& fenetre, bool afficher) { fenetre.AjouterLigne(afficher); }
void CommandesStructureStudio::ajouter_page_Click(frmPrincipal& fenetre) { fenetre.ajouter_page_Click(); }
void CommandesStructureStudio::ajouter_page_Intro(frmPrincipal& fenetre) { fenetre.ajouter_page_Intro(); }
// The one command whose name differs from the window's method: it runs modif_categ_Click.
void CommandesStructureStudio::gestion_rubrique_Click(frmPrincipal& fenetre) { fenetre.modif_categ_Click(); }
void CommandesStructureStudio::supprime_page_Click(frmPrincipal& fenetre) { fenetre.supprime_page_Click(); }
void CommandesStructureStudio::copier_ligne_Click(frmPrincipal& fenetre) { fenetre.copier_ligne_Click(); }
void CommandesStructureStudio::supprimer_ligne_Click(frmPrincipal& fenetre) { fenetre.supprimer_ligne_Click(); }
void CommandesStructureStudio::GestObjets_Click(frmPrincipal& fenetre) { fenetre.GestObjets_Click(); }
void CommandesStructureStudio::cmd_galerie_Click(frmPrincipal& fenetre) { fenetre.cmd_galerie_Click(); }
