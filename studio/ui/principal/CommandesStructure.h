#pragma once

#include "platform/base/Raccord.h"

class frmPrincipal;
class WebSite;

// The site tree's structure commands, the referencing dialog and the product window, as the
// main window's task links and menus start them. Each command reads the selection and the
// user's rights from the window itself. While none is installed their links and entries are
// disabled.
class CommandesStructure : public Raccord<CommandesStructure>
{
public:
    virtual ~CommandesStructure() = default;

    virtual void AjouterRubrique(frmPrincipal& fenetre) = 0;
    virtual void ModifierRubrique(frmPrincipal& fenetre) = 0;
    virtual void SupprimerRubrique(frmPrincipal& fenetre) = 0;
    virtual void AjouterLigne(frmPrincipal& fenetre, bool afficher) = 0;
    virtual void ajouter_page_Click(frmPrincipal& fenetre) = 0;
    virtual void ajouter_page_Intro(frmPrincipal& fenetre) = 0;
    virtual void assistant_page_Click(frmPrincipal& fenetre) = 0;
    virtual void gestion_rubrique_Click(frmPrincipal& fenetre) = 0;
    virtual void GestObjets_Click(frmPrincipal& fenetre) = 0;
    virtual void CopierPage_Click(frmPrincipal& fenetre) = 0;
    virtual void envoyer_vers_Click(frmPrincipal& fenetre) = 0;
    virtual void supprime_page_Click(frmPrincipal& fenetre) = 0;
    virtual void copier_ligne_Click(frmPrincipal& fenetre) = 0;
    virtual void envoi_ligne_Click(frmPrincipal& fenetre) = 0;
    virtual void copy_envoyer_vers_Click(frmPrincipal& fenetre) = 0;
    virtual void supprimer_ligne_Click(frmPrincipal& fenetre) = 0;
    virtual void cmd_galerie_Click(frmPrincipal& fenetre) = 0;

    // The referencing dialog on the site record; true when the user confirmed it.
    virtual bool Referencement(WebSite& site) = 0;
    // Shows the product window (modeless).
    virtual void ProduitsServices(frmPrincipal& fenetre) = 0;
};
