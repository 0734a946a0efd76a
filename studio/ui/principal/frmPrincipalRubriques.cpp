// The main window's category commands: add, modify and delete a category, and the category
// manager. The database work is CommandesRubriques'.
#include "studio/ui/principal/frmPrincipal.h"

#include "platform/db/Connexion.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/Sablier.h"
#include "studio/commandes/CommandesRubriques.h"
#include "studio/generation/BoutonsMenus.h"
#include "studio/generation/RegenerationSite.h"
#include "studio/pages/WebCategorie.h"
#include "studio/pages/WebMenu.h"
#include "studio/pages/webpage.h"
#include "studio/project/OrvaneUser.h"
#include "studio/site/CleArbre.h"

#include <QApplication>
#include <QTreeWidget>

namespace {

void erreur(const QString& texte)
{
    MsgBox(texte, vbCritical, QStringLiteral("Erreur"));
}

} // namespace

// The categories a user may change follow the categories that exist.
void frmPrincipal::RelireDroitsUtilisateur()
{
    // Without a user or a connection the rights stay as they are. Callers run this after changing
    // the categories and before charge_tree.
    if (!UtilisateurCourant || !con)
        return;
    if (UtilisateurCourant->Administrateur) {
        // An administrator without a connection is lent the window's own; one already set is kept.
        // TouteCateg is called after this, in either case.
        if (!UtilisateurCourant->ConnectionUser)
            UtilisateurCourant->ConnectionUser = con.get();
        UtilisateurCourant->TouteCateg();
    } else if (UtilisateurCourant->numUSER > OrvaneUser::AdministrateurIntegre) {
        // Other accounts get their list reread from the database by user number. An account that
        // is neither administrator nor above AdministrateurIntegre keeps the list it had.
        UtilisateurCourant->CollectionCateg = CommandesRubriques::CategoriesPermises(*con, UtilisateurCourant->numUSER);
    }
}

void frmPrincipal::AjouterRubrique()
{
    if (!con)
        return;
    WebCategorie categorie;
    // A result below 1 means that no category came out of the dialog, so the creation is undone
    // and nothing is regenerated.
    if (categorie.Initialiser(con.get(), true) < 1) {
        categorie.AnnulerCreation();
        return;
    }
    // Enregistrer and Supprimer answer with the text of a refusal; an empty text means success.
    const QString refus = categorie.Enregistrer();
    if (!refus.isEmpty()) {
        // The row made for the dialog goes with the refused label.
        categorie.AnnulerCreation();
        erreur(refus);
        return;
    }
    {
        Sablier sablier;
        BoutonsMenus::GenererCategories(*con);
        QCoreApplication::processEvents();
        CommandesRubriques::DroitsAdministrateurs(*con);
        CommandesRubriques::CreerPageAccueil(*con, PageDeTravail(), categorie.Libellecategorie);
        RegenerationSite::MarquerPagesPlanSite();
        sauve = false;
    }
    // Rights are reread only once DroitsAdministrateurs has run, and before the tree is rebuilt.
    RelireDroitsUtilisateur();
    charge_tree();
}

void frmPrincipal::ModifierRubrique()
{
    if (!NodeSel || !con)
        return;
    // The node's key gives the label, and the label gives the number. A negative number means that
    // no category matches, as when another kind of node is selected, and the command ends
    // silently.
    const int32_t numero = CommandesRubriques::NumeroCategorie(*con, CleArbre(CleNoeud(NodeSel)).Libelle());
    if (numero < 0)
        return;
    WebCategorie categorie;
    categorie.Ouvrir(numero, con.get(), true);
    const QString refus = categorie.Enregistrer();
    if (!refus.isEmpty()) {
        erreur(refus);
        return;
    }
    {
        Sablier sablier;
        BoutonsMenus::GenererCategories(*con);
        RelireDroitsUtilisateur();
        charge_tree();
    }
    sauve = false;
}

void frmPrincipal::SupprimerRubrique()
{
    if (!NodeSel || !con)
        return;
    const int32_t numero = CommandesRubriques::NumeroCategorie(*con, CleArbre(CleNoeud(NodeSel)).Libelle());
    if (numero < 0)
        return;
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer cette catégorie ?\nAttention ! Cette action entraîne la "
                              "suppression des pages associées"),
               vbYesNo | vbExclamation, QStringLiteral("Suppression d'une catégorie")) != vbYes)
        return;
    WebCategorie categorie;
    categorie.Ouvrir(numero, con.get(), false);
    const QString refus = categorie.Supprimer();
    if (!refus.isEmpty()) {
        erreur(refus);
        return;
    }
    // Rights are removed only after the deletion was accepted, so a refused one leaves them whole.
    // The second connection gets the same removal if it is open.
    CommandesRubriques::SupprimerDroits(*con, numero);
    if (ConVezuzIde && ConVezuzIde->EstOuvert())
        CommandesRubriques::SupprimerDroits(*ConVezuzIde, numero);
    // The selection is dropped before charge_tree, so that nothing run from here on works on the
    // node of the deleted category.
    NodeSel = nullptr;
    CommandesRubriques::MarquerToutesPages(*con);
    RegenerationSite::MarquerPagesPlanSite();
    {
        Sablier sablier;
        BoutonsMenus::GenererCategories(*con);
        RelireDroitsUtilisateur();
        charge_tree();
        SelectionOnglet(1, true);
    }
    sauve = false;
}

void frmPrincipal::modif_categ_Click()
{
    // With no current user the command is allowed; only a known user who is not an administrator
    // is turned away. This exit comes before the timeout and the editor state change, so it has
    // nothing to put back.
    if (!con || (UtilisateurCourant && !UtilisateurCourant->Administrateur)) {
        MsgBox(QStringLiteral("Pas de droits pour modifier les catégories du site"), vbInformation,
               QStringLiteral("Attention"));
        return;
    }
    con->SetCommandTimeout(15);
    EtatEditeurLigne(3);
    WebMenu menu;
    const bool valide = menu.Ouvrir(con.get(), true);
    // The name is noted before charge_tree rebuilds the tree.
    if (NodeSel)
        nompagesel = NodeSel->text(0);
    if (valide) {
        // A user whom VerifUser does not confirm gets TouteCateg directly; otherwise the usual
        // reread applies, which does nothing without a user.
        if (UtilisateurCourant && !UtilisateurCourant->VerifUser(*con))
            UtilisateurCourant->TouteCateg();
        else
            RelireDroitsUtilisateur();
        RegenerationSite::MarquerPagesPlanSite();
        charge_tree();
    }
    sauve = false;
    // State 4 follows the state 3 set before the dialog, whether or not it was validated; without
    // a selected node, state 0 then replaces it.
    EtatEditeurLigne(4);
    if (!NodeSel)
        EtatEditeurLigne(0);
    con->SetCommandTimeout(30);
}
