/*
 * Implements the structure commands, the move dialog and the page-template chooser with bodies
 * that touch nothing and answer as if the user had cancelled. A test can then have an
 * implementation present without any window opening or any project data changing.
 */
#pragma once

#include "studio/ui/principal/CommandesStructure.h"
#include "studio/ui/site/DeplacementObjets.h"
#include "studio/ui/site/ModelesDePages.h"

#include <QString>
#include <memory>

// Structure commands that do nothing: their links can be enabled.
class CommandesVides final : public CommandesStructure
{
public:
    // The window passed in is left unnamed and untouched, here and in the commands below.
    void AjouterRubrique(frmPrincipal&) override {}
    void ModifierRubrique(frmPrincipal&) override {}
    void SupprimerRubrique(frmPrincipal&) override {}
    void AjouterLigne(frmPrincipal&, bool) override {}
    void ajouter_page_Click(frmPrincipal&) override {}
    void ajouter_page_Intro(frmPrincipal&) override {}
    void assistant_page_Click(frmPrincipal&) override {}
    void gestion_rubrique_Click(frmPrincipal&) override {}
    void GestObjets_Click(frmPrincipal&) override {}
    void CopierPage_Click(frmPrincipal&) override {}
    void envoyer_vers_Click(frmPrincipal&) override {}
    void supprime_page_Click(frmPrincipal&) override {}
    void copier_ligne_Click(frmPrincipal&) override {}
    void envoi_ligne_Click(frmPrincipal&) override {}
    void copy_envoyer_vers_Click(frmPrincipal&) override {}
    void supprimer_ligne_Click(frmPrincipal&) override {}
    void cmd_galerie_Click(frmPrincipal&) override {}
    // One of the two commands here that must answer: false, with the site left as it was.
    bool Referencement(WebSite&) override { return false; }
    void ProduitsServices(frmPrincipal&) override {}
};

// The move dialog and the page-template chooser, answering cancelled: the links of their
// commands can be enabled.
class DialoguesPagesVides final : public DeplacementObjets, public ModelesDePages
{
public:
    // The empty braces give a null QString, the cancelled answer.
    QString Ouvrir(const QString&, int32_t, Connexion&, const QString&, const QString&, bool) override { return {}; }
    // The reference arguments are not written, so the caller keeps its own values and connection.
    bool OuvrirModelePage(Connexion&, int32_t&, const QString&, QString&, QString&, std::unique_ptr<Connexion>&) override
    {
        return false;
    }
};
