// The main window's site-wide commands of the tree menu: the site settings, the site template
// chooser, attaching a page to a model page, and clearing generation marks.
#include "studio/ui/principal/frmPrincipal.h"

#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/DelaiCommande.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/Sablier.h"
#include "studio/generation/HoteGeneration.h"
#include "studio/generation/RegenerationSite.h"
#include "studio/project/OrvaneUser.h"
#include "studio/site/CleArbre.h"
#include "studio/site/WebSite.h"
#include "studio/ui/site/ChoixModeleSite.h"
#include "studio/ui/site/RattachementModele.h"

#include <QApplication>
#include <QTreeWidget>

// Opens the site settings for an administrator, then rebuilds the tree and puts the site title on
// its root node. An error from the settings is shown and the refresh still follows.
void frmPrincipal::Inter_Site_Click()
{
    if (!con || (UtilisateurCourant && !UtilisateurCourant->Administrateur)) {
        MsgBox(QStringLiteral("Pas de droits pour modifier l'interface du site"), vbInformation,
               QStringLiteral("Attention"));
        return;
    }
    DelaiCommande delai(con.get());
    // Created on first use and kept, so later calls reopen the same object.
    if (!SiteCourant)
        SiteCourant = std::make_unique<WebSite>();
    {
        Sablier sablier;
        try {
            SiteCourant->Ouvrir(*con, true);
        } catch (const Erreur& erreur) {
            MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        }
    }
    QCoreApplication::processEvents();
    charge_tree();
    if (QTreeWidgetItem* racine = NoeudParCle(CleArbre::DeRacine())) {
        const QString titre = SiteCourant->TitreSite;
        // Only a title above 45 characters is cut: 45 stay whole, while 50 become the first 45
        // plus "...", 48 in all.
        racine->setText(0, titre.size() > 45 ? titre.left(45) + QStringLiteral("...") : titre);
    }
    sauve = false;
    ActualiserVolet();
}

// Lets the user choose a site template. The preview and the side pane are refreshed only when the
// chooser reports that one was applied.
void frmPrincipal::OuvrirModeleSite()
{
    ChoixModeleSite* choix = ChoixModeleSite::Courant();
    if (!con || !choix)
        return;
    bool applique = false;
    {
        Sablier sablier;
        // Starting values handed to the chooser as variables; nothing here reads them afterwards.
        int32_t positionCategories = -1, positionPages = -1, tailleCategories = 60, taillePages = 60;
        applique = choix->Ouvrir(*con, ProgramFolder::Path(), 0, positionCategories, positionPages, tailleCategories,
                                 taillePages);
    }
    if (applique) {
        Apercumenu_Click();
        ActualiserVolet();
    }
}

// Attaches the selected page to a model page through the dialog. Any node other than a page is
// ignored without a message, and an error raised by the dialog is shown here.
void frmPrincipal::RattacherA_Click()
{
    if (!con)
        return;
    DelaiCommande delai(con.get());
    RattachementModele* dialogue = RattachementModele::Courant();
    if (!NodeSel || !dialogue)
        return;
    const CleArbre cle(CleNoeud(NodeSel));
    if (!cle.Est(CleArbre::Page))
        return;
    // Attaching changes the page's look: a right on its category is needed.
    if (!DroitCategorie(NodeSel->parent() ? NodeSel->parent()->text(0) : QString())) {
        MsgBox(QStringLiteral("Pas de droits pour modifier des pages dans cette catégorie !"), vbInformation,
               QStringLiteral("Attention"));
        return;
    }
    try {
        dialogue->Ouvrir(*con, cle.Numero());
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
    }
}

void frmPrincipal::pas_forcer_generation_Click()
{
    // A named local, so that the window's generation host stays in place until the call below has
    // returned.
    HoteGeneration::Portee hote(HoteGenerationFenetre);
    RegenerationSite::pas_forcer_generation_Click();
}
