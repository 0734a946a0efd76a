// The main window's line moves through the move dialog: the current line moved to another page,
// or copied to the end of another page.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/WebLigne.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/DelaiCommande.h"
#include "platform/messages/MessageService.h"
#include "studio/commandes/CommandesPages.h"
#include "studio/pages/webpage.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/site/DeplacementObjets.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

void refusLigne()
{
    MsgBox(QStringLiteral("Pas de droits pour ajouter des lignes dans cette catégorie !"), vbInformation,
           QStringLiteral("Attention"));
}

// The move dialog for the open line's commands; none without a project, a stored open line or the
// dialog.
DeplacementObjets* dialogueLigne(const frmPrincipal& f)
{
    const WebLigne* ligne = f.Ligne();
    if (!f.con || !ligne || ligne->numligne < 1)
        return nullptr;
    return DeplacementObjets::Courant();
}

// The destination page of the move dialog's answer ("12" or "12$").
int32_t pageReponse(const QString& reponse)
{
    return (reponse.endsWith(QLatin1Char('$')) ? reponse.chopped(1) : reponse).toInt();
}

} // namespace

void frmPrincipal::envoi_ligne_Click()
{
    DeplacementObjets* dialogue = dialogueLigne(*this);
    if (!dialogue)
        return;
    DelaiCommande delai(con.get());
    WebLigne& ligne = *LigneCourante;
    const QString categorie = CategorieDeLigne(ligne);
    if (!DroitCategorie(categorie)) {
        refusLigne();
        return;
    }
    const int32_t source = ligne.numpage;
    Connexion& connexion = ligne.ConnexionLigne ? *ligne.ConnexionLigne : *con;
    QString reponse;
    Essayer([&] { reponse = dialogue->Ouvrir(ligne.nomligne, ligne.numligne, connexion, categorie,
                                               QStringLiteral("Ligne"), false); });
    if (reponse.isEmpty())
        return;
    const int32_t destination = pageReponse(reponse);
    // The page the line left and the page it joined are generated again.
    Essayer([&] { CommandesPages::MarquerPage(*con, source); });
    Essayer([&] { CommandesPages::MarquerPage(*con, destination); });

    webpage& page = PageDeTravail();
    Essayer([&] { page.Ouvrir(destination, con.get(), false); });
    const CleArbre cle = CleArbre::DePageDeType(destination, page.TypePage, reponse.endsWith(QLatin1Char('$')));
    // The tree shows the line under its new page: rebuilt with the destination shown.
    NumLigneOuverte = -1;
    ligne.numligne = -1;
    categsel2 = page.TypePage;
    Essayer([&] { charge_tree(); });
    sauve = false;
    if (QTreeWidgetItem* noeud = SelectionnerNoeud(cle)) {
        EtatsArbre.EcrireEtatNoeud(cle, true);
        Essayer([&] { TreeGeneral_NodeClick(noeud); });
    }
}

void frmPrincipal::copy_envoyer_vers_Click()
{
    DeplacementObjets* dialogue = dialogueLigne(*this);
    if (!dialogue)
        return;
    DelaiCommande delai(con.get());
    WebLigne& ligne = *LigneCourante;
    if (!DroitCategorie(CategorieDeLigne(ligne))) {
        refusLigne();
        return;
    }
    Essayer([&] { ligne.Ouvrir(ligne.numligne, con.get(), ConVezuzIde.get(), false, 0); });
    if (ligne.numligne < 1)
        return;
    Connexion& connexion = ligne.ConnexionLigne ? *ligne.ConnexionLigne : *con;
    QString reponse;
    Essayer([&] { reponse = dialogue->Ouvrir(ligne.nomligne, ligne.numligne, connexion, QString(),
                                               QStringLiteral("Ligne"), true); });
    QCoreApplication::processEvents();
    NumLigneOuverte = -1;
    if (reponse.isEmpty())
        return;
    const int32_t destination = pageReponse(reponse);
    Essayer([&] { CommandesPages::MarquerPage(*con, destination); });
    sauve = false;
    if (QTreeWidgetItem* courant = TreeGeneral->currentItem(); courant && !courant->text(0).isEmpty())
        courant->setSelected(false);
    const CleArbre clePage = CleArbre::DePage(destination, reponse.endsWith(QLatin1Char('$')));
    if (QTreeWidgetItem* page = NoeudParCle(clePage))
        nompagesel = page->text(0);
    EtatsArbre.EcrireEtatNoeud(clePage, true);
    Essayer([&] { charge_tree(); });
    Essayer([&] { SelectionnerNoeud(CleArbre::DeLigne(ligne.numligne)); });
    ViderCanevasLigne();
    NumLigneOuverte = -1;
    if (auto* nom = findChild<QLineEdit*>(QStringLiteral("TextNomLigne"))) {
        // Emptying the box resets the display only: the copied line, selected again, keeps its name.
        const QSignalBlocker silence(nom);
        nom->clear();
    }
    EtatEditeurLigne(1);
    AfficherAideAccueil();
}
