#pragma once

#include "studio/ui/principal/CommandesStructure.h"

// The structure commands as the main window runs them. Commands whose windows are not built
// yet do nothing.
class CommandesStructureStudio final : public CommandesStructure
{
public:
    // The one the program installs.
    static CommandesStructure* Raccordement();

    void AjouterRubrique(frmPrincipal& fenetre) override;
    void ModifierRubrique(frmPrincipal& fenetre) override;
    void SupprimerRubrique(frmPrincipal& fenetre) override;
    void AjouterLigne(frmPrincipal& fenetre, bool afficher) override;
    void ajouter_page_Click(frmPrincipal& fenetre) override;
    void ajouter_page_Intro(frmPrincipal& fenetre) override;
    void assistant_page_Click(frmPrincipal& fenetre) override;
    void gestion_rubrique_Click(frmPrincipal& fenetre) override;
    void GestObjets_Click(frmPrincipal& fenetre) override;
    void CopierPage_Click(frmPrincipal& fenetre) override;
    void envoyer_vers_Click(frmPrincipal& fenetre) override;
    void supprime_page_Click(frmPrincipal& fenetre) override;
    void copier_ligne_Click(frmPrincipal& fenetre) override;
    void envoi_ligne_Click(frmPrincipal& fenetre) override;
    void copy_envoyer_vers_Click(frmPrincipal& fenetre) override;
    void supprimer_ligne_Click(frmPrincipal& fenetre) override;
    void cmd_galerie_Click(frmPrincipal& fenetre) override;
    // The referencing dialog on the site and the main window's project record.
    bool Referencement(WebSite& site) override;
    void ProduitsServices(frmPrincipal& fenetre) override;
};
