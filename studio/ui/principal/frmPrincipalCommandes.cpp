// The main window's page commands on the site tree: add a page, add the intro page, modify and
// delete the selected page. The database work is CommandesPages'.
#include "studio/ui/principal/frmPrincipal.h"

#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/DelaiCommande.h"
#include "platform/messages/MessageService.h"
#include "studio/commandes/CommandesPages.h"
#include "studio/generation/RegenerationSite.h"
#include "studio/pages/webpage.h"
#include "studio/project/OrvaneUser.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/principal/LienTache.h"

#include <QTreeWidget>

namespace {

void refus(const QString& texte)
{
    MsgBox(texte, vbInformation | vbOKOnly, QStringLiteral("Attention"));
}

} // namespace

void frmPrincipal::RefuserPage(const QString& texte)
{
    refus(texte);
    NodeSel = nullptr;
    LigneSel = nullptr;
}

bool frmPrincipal::DroitCategorie(const QString& libelle) const
{
    return !UtilisateurCourant || UtilisateurCourant->VerifCateg(libelle);
}

webpage& frmPrincipal::PageDeTravail()
{
    if (!PageCourante)
        PageCourante = std::make_unique<webpage>();
    return *PageCourante;
}

// Selects, expands and shows the node of that key after a rebuild; it becomes NodeSel.
QTreeWidgetItem* frmPrincipal::SelectionnerNoeud(const QString& cle)
{
    QTreeWidgetItem* noeud = NoeudParCle(cle);
    if (!noeud)
        return nullptr;
    NodeSel = noeud;
    const bool bloque = TreeGeneral->blockSignals(true);
    TreeGeneral->setCurrentItem(noeud);
    noeud->setExpanded(true);
    TreeGeneral->scrollToItem(noeud);
    TreeGeneral->blockSignals(bloque);
    return noeud;
}

void frmPrincipal::ReafficherNoeud(const QString& cle)
{
    charge_tree();
    if (QTreeWidgetItem* noeud = SelectionnerNoeud(cle))
        TreeGeneral_NodeClick(noeud);
}

void frmPrincipal::ajouter_page_Click()
{
    if (!con)
        return;
    // A label still waiting belongs to the page shown, not to the page about to be made.
    ExecuterEditionsEnAttente();
    DelaiCommande delai(con.get());
    // The category by its node's key: the node's text may carry the star of a change.
    const CleArbre cle(CleNoeud(NodeSel));
    if (!cle.Est(CleArbre::Categorie)) {
        refus(QStringLiteral("Veuillez choisir la rubrique où ajouter la page."));
        return;
    }
    const QString categorie = cle.Libelle();
    if (!DroitCategorie(categorie)) {
        refus(QStringLiteral("Pas de droits pour ajouter des pages dans cette catégorie !"));
        return;
    }
    const int32_t numero = CommandesPages::AjouterPage(*con, PageDeTravail(), categorie);
    MontrerPageAjoutee(CleArbre::DePage(numero));
}

void frmPrincipal::MontrerPageAjoutee(const QString& cle)
{
    // The category's page menu changed: its pages are generated again.
    RegenerationSite::ForcerGenerationNoeud();
    NodeSel = nullptr;
    LigneSel = nullptr;
    RegenerationSite::MarquerPagesPlanSite();
    charge_tree();
    sauve = false;
    ActiveButton(3);
    // The new page is shown as a click on its node shows it: its properties with it.
    if (QTreeWidgetItem* noeud = SelectionnerNoeud(cle)) {
        TreeGeneral_NodeClick(noeud);
        return;
    }
    EtatEditeurLigne(1);
    SelectionOnglet(3, true);
}

void frmPrincipal::ajouter_page_Intro()
{
    if (!con)
        return;
    ExecuterEditionsEnAttente();
    DelaiCommande delai(con.get());
    const bool existe = CommandesPages::IntroExiste(*con);
    if (LienTache* lien = label_site1.value(5))
        lien->setEnabled(!existe && LienDisponible(5));
    if (existe)
        return;
    const int32_t numero = CommandesPages::AjouterPageIntro(*con, PageDeTravail());
    MontrerPageAjoutee(CleArbre::DeIntroduction(numero));
    ActiverLiensTaches(QStringLiteral("page"), false);
    for (int index : {14, 17, 4, 18, 15}) {
        if (LienTache* lien = label_site1.value(index))
            lien->setEnabled(LienDisponible(index));
    }
}

void frmPrincipal::modif_page_Click()
{
    if (!NodeSel || !con)
        return;
    const CleArbre cle(NodeSel->parent() ? CleNoeud(NodeSel) : QString());
    if (cle.EstUnePage()) {
        if (!DroitCategorie(NodeSel->parent()->text(0))) {
            RefuserPage(QStringLiteral("Pas de droits pour modifier des pages dans cette catégorie !"));
            return;
        }
        PageDeTravail().Ouvrir(cle.Numero(), con.get(), true);
        if (!ArbreAJour) {
            ArbreAJour = true;
            charge_tree();
        }
    }
    sauve = false;
    NodeSel = nullptr;
    LigneSel = nullptr;
    if (!cle.Est(CleArbre::Aucun))
        SelectionnerNoeud(cle);
}

// The node shown once `page` is deleted: the next page of its category, else the one before it,
// else the category itself.
QString frmPrincipal::NoeudApresSuppression(const QTreeWidgetItem* page)
{
    QTreeWidgetItem* parent = page ? page->parent() : nullptr;
    if (!parent)
        return QString();
    const int rang = parent->indexOfChild(const_cast<QTreeWidgetItem*>(page));
    for (int pas : {1, -1}) {
        for (int i = rang + pas; i >= 0 && i < parent->childCount(); i += pas) {
            if (CleArbre(CleNoeud(parent->child(i))).EstUnePage())
                return CleNoeud(parent->child(i));
        }
    }
    return CleNoeud(parent);
}

void frmPrincipal::supprime_page_Click()
{
    if (!con)
        return;
    DelaiCommande delai(con.get());
    if (!NodeSel)
        return;
    const CleArbre cle(CleNoeud(NodeSel));
    const bool page = cle.EstUnePage();
    if (page && !cle.PageDuStudio()) {
        QTreeWidgetItem* parent = NodeSel->parent();
        if (!DroitCategorie(parent ? parent->text(0) : QString())) {
            RefuserPage(QStringLiteral("Pas de droits pour supprimer des pages dans cette catégorie !"));
            return;
        }
        const int32_t numero = cle.Numero();
        webpage& courante = PageDeTravail();
        courante.Ouvrir(numero, con.get(), false);
        const bool lie = courante.VerifLien();
        bool annule = false;
        if (lie
            && MsgBox(QStringLiteral("Cet objet est relié à d'autres objets, êtes-vous sûr de vouloir le supprimer ?"),
                      vbQuestion | vbYesNo, QStringLiteral("Attention !")) != vbYes) {
            MsgBox(QStringLiteral("Opération annulée"), vbInformation | vbOKOnly, QStringLiteral("Suppression"));
            annule = true;
        }
        if (!annule) {
            if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer cette page ?"), vbQuestion | vbYesNo,
                       QStringLiteral("Suppression")) != vbYes)
                return;
            const bool intro = parent && CleArbre(CleNoeud(parent)).Est(CleArbre::Racine);
            const QString suivant = NoeudApresSuppression(NodeSel);
            CommandesPages::SupprimerPage(*con, courante, numero, lie, intro);
            DesActiveButton(3);
            NodeSel = nullptr;
            LigneSel = nullptr;
            try {
                RegenerationSite::MarquerPagesPlanSite();
            } catch (const Erreur&) {
            }
            ActiverLiensTaches(QStringLiteral("page"), false);
            charge_tree();
            EtatEditeurLigne(0);
            // A remaining page takes the deleted one's place, in the panels and in the preview,
            // whose menus no longer list the deleted page.
            if (QTreeWidgetItem* noeud = SelectionnerNoeud(suivant)) {
                TreeGeneral_NodeClick(noeud);
                if (!CleArbre(suivant).EstUnePage())
                    ActualiserVolet();
            }
            NodeSel = NoeudParCle(suivant);
            LigneSel = nullptr;
            sauve = false;
            return;
        }
        NodeSel = nullptr;
        LigneSel = nullptr;
    }
    sauve = false;
}
