// The main window's catalogue and data-object commands: the object manager in browsing mode, the
// data-table designer with the tree's data-objects branch, catalogue pages and lines, and the
// product commands. The database work is CommandesObjets' and ChargementArbreObjets'.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/GestionnaireObjets.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "metabase/ui/frmEnregistrements.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/DelaiCommande.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/Sablier.h"
#include "studio/commandes/CommandesObjets.h"
#include "studio/pages/PagesAGenerer.h"
#include "studio/pages/webpage.h"
#include "studio/project/OrvaneUser.h"
#include "studio/site/ChargementArbreObjets.h"
#include "studio/site/CleArbre.h"
#include "studio/site/ConcepteurDonnees.h"
#include "studio/site/EditeurProduit.h"
#include "studio/site/ObjetCatalogue.h"
#include "studio/ui/site/frmAssistantFormsQuilletKit.h"

#include <QFileInfo>
#include <QListWidgetItem>
#include <QMenu>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

const QString RefusObjets = QStringLiteral("Pas de droits pour modifier la gestion des objets");

void refusObjets(const QString& texte)
{
    MsgBox(texte, vbInformation | vbOKOnly, QStringLiteral("Attention"));
}

// The object commands are an administrator's: anyone else is told so. Without a logged-in user
// every command runs.
bool administrateur(const OrvaneUser* utilisateur, const QString& texte)
{
    if (!utilisateur || utilisateur->Administrateur)
        return true;
    refusObjets(texte);
    return false;
}

void erreur(const Erreur& e)
{
    MsgBox(e.Texte(), vbCritical, QStringLiteral("Erreur"));
}

} // namespace

// Builds the two menus and hooks commands onto entries that already exist in MenuArbre and
// mnu_metabase, so those must be filled first; an entry not found there is skipped. Run it once
// only: a second run would connect the existing entries again, and one click would then run the
// command twice.
void frmPrincipal::ConstruireMenusObjets()
{
    // The name serves both as the action's object name and as its key in MenuObjets, so it must be
    // unique among these entries.
    auto entree = [this](QMenu* menu, const char* nom, const QString& texte, std::function<void()> action) {
        QAction* a = menu->addAction(texte);
        a->setObjectName(QString::fromUtf8(nom));
        // An entry given nullptr stays unconnected; calling an empty std::function would throw.
        if (action)
            connect(a, &QAction::triggered, this, action);
        MenuObjets.insert(QString::fromUtf8(nom), a);
        return a;
    };
    // The line menu: its catalogue entry is enabled while the catalogue objects can be made.
    mnu_liste = new QMenu(this);
    mnu_liste->setObjectName(QStringLiteral("mnu_liste"));
    mnu_liste->addSeparator()->setObjectName(QStringLiteral("barrelignecatalogue"));
    QAction* catalogue =
        entree(mnu_liste, "Ligne_Catalogue", QStringLiteral("Ajouter un &catalogue"), [this] { Ligne_Catalogue_Click(); });
    catalogue->setEnabled(false);
    // The state is worked out each time the menu is about to open, because
    // ObjetCatalogue::Courant() may change after the menus are built.
    connect(mnu_liste, &QMenu::aboutToShow, this,
            [catalogue] { catalogue->setEnabled(ObjetCatalogue::Courant() != nullptr); });

    // The product menu: nothing shows it either; the entries without a command do nothing.
    mnu_listeobjet = new QMenu(this);
    mnu_listeobjet->setObjectName(QStringLiteral("mnu_listeobjet"));
    entree(mnu_listeobjet, "ajouter_objet", QStringLiteral("Ajouter un produit"), nullptr);
    entree(mnu_listeobjet, "modifier_objet", QStringLiteral("Modifier le produit"), [this] { modifier_objet_Click(); });
    entree(mnu_listeobjet, "Supprimer_objet", QStringLiteral("Supprimer le produit"), [this] { Supprimer_objet_Click(); });
    mnu_listeobjet->addSeparator()->setObjectName(QStringLiteral("barre6"));
    entree(mnu_listeobjet, "AjoutepageObjet", QStringLiteral("Ajouter une &page"), nullptr);
    entree(mnu_listeobjet, "ModifierpageObjet", QStringLiteral("M&odifier la page correspondante"), nullptr);
    entree(mnu_listeobjet, "SupprimerpageObjet", QStringLiteral("Supprimer la page correspondante"), nullptr);
    entree(mnu_listeobjet, "rattacher_objet", QStringLiteral("Attacher une page"), nullptr);
    entree(mnu_listeobjet, "detacherpage", QStringLiteral("Détacher la page"), [this] { detacherpage_Click(); });
    mnu_listeobjet->addSeparator()->setObjectName(QStringLiteral("barre8"));
    entree(mnu_listeobjet, "AjouteligneObjet", QStringLiteral("Ajouter une ligne au catalogue"), nullptr);
    entree(mnu_listeobjet, "AjouteligneObjetModele",
           QStringLiteral("Ajouter une l&igne au catalogue à partir d'un modèle"), nullptr);
    mnu_listeobjet->addSeparator()->setObjectName(QStringLiteral("barre7"));
    entree(mnu_listeobjet, "ModifierLigneObjet", QStringLiteral("M&odifier la ligne du catalogue"), nullptr);
    entree(mnu_listeobjet, "SupprimerLigneObjet", QStringLiteral("&Supprimer la ligne du catalogue"), nullptr);

    if (QAction* catalogue = MenuArbre.value(QStringLiteral("Page_Catalogue")))
        connect(catalogue, &QAction::triggered, this, [this] { Page_Catalogue_Click(); });
    if (mnu_metabase) {
        if (auto* donnees = mnu_metabase->findChild<QAction*>(QStringLiteral("GestDonnées"))) {
            connect(donnees, &QAction::triggered, this, [this] { GestDonnees_Click(); });
            MenuObjets.insert(QStringLiteral("GestDonnées"), donnees);
        }
        // Another command for an existing entry of mnu_metabase needs only a row here, its name
        // being the object name of the action.
        const QList<QPair<QString, void (frmPrincipal::*)()>> commandes = {
            {QStringLiteral("EnregistrementsTable"), &frmPrincipal::EnregistrementsTable_Click},
            {QStringLiteral("AssistantFormulaires"), &frmPrincipal::AssistantFormulaires_Click},
        };
        for (const auto& [nom, commande] : commandes) {
            if (auto* entree = mnu_metabase->findChild<QAction*>(nom)) {
                connect(entree, &QAction::triggered, this, commande);
                MenuObjets.insert(nom, entree);
            }
        }
    }
}

// Collects the keys of every node now in the tree, collapsed ones included, and hands them to the
// loader as taken. A branch about to be replaced must therefore leave the tree before this call,
// as GestDonnees_Click makes sure.
void frmPrincipal::ChargerArbreObjets(Connexion& connexion)
{
    QSet<QString> cles;
    for (QTreeWidgetItemIterator it(TreeGeneral); *it; ++it)
        cles.insert(CleNoeud(*it));
    ChargerArbreObjets(connexion, cles);
}

// The nodes are first loaded into branche, then added to the tree in one go.
void frmPrincipal::ChargerArbreObjets(Connexion& connexion, const QSet<QString>& clesPrises)
{
    ChargementArbreObjets branche;
    branche.Charger(connexion, clesPrises);

    // Built without signals: expanding from here is not the user's.
    const bool bloque = TreeGeneral->blockSignals(true);
    AjouterNoeudsArbre(branche.Noeuds);
    // The earlier state is put back rather than false, so a caller that had already blocked the
    // signals keeps them blocked.
    TreeGeneral->blockSignals(bloque);
}

void frmPrincipal::GestObjets_Click()
{
    if (!con)
        return;
    DelaiCommande delai(con.get());
    if (!administrateur(UtilisateurCourant, RefusObjets))
        return;
    if (!GestionnaireObjets::Courant())
        return;
    // A cell of no line opens the object manager in browsing mode; it goes once the window is
    // closed, whatever the window did with it.
    Tessera cellule;
    int32_t numero = -1;
    try {
        numero = cellule.Initialiser(-1, con.get(), ConVezuzIde.get(), true, -1);
    } catch (const Erreur& e) {
        erreur(e);
    }
    // Runs whether or not Initialiser failed. After a failure numero is still -1, so the deletion
    // below is skipped.
    cellule.supprimer();
    if (numero > 0) {
        try {
            // The NumLigne = -1 condition limits the deletion to a cell attached to no line; a
            // cell that has been given a real line stays. An error here is not shown, unlike one
            // from Initialiser.
            con->Execute(QStringLiteral("delete * from [Case] where NumCase = ? and NumLigne = -1"), {numero});
        } catch (const Erreur&) {
        }
    }
}

// Opens the data designer on the selected node, then rebuilds the data branch whether or not the
// design was validated. Validation decides only whether the project becomes unsaved, the pages are
// marked and the preview is refreshed.
void frmPrincipal::GestDonnees_Click()
{
    if (!con)
        return;
    DelaiCommande delai(con.get());
    if (!NodeSel)
        return;
    if (!administrateur(UtilisateurCourant, RefusObjets))
        return;
    // The test is on the text shown, not on the node's key, so relabelling the root node would
    // make this command do nothing. GestDonneesLien_Click climbs to the root for this reason.
    if (NodeSel->text(0) != QLatin1String("Produits"))
        return;
    ConcepteurDonnees* concepteur = ConcepteurDonnees::Courant();
    if (!concepteur)
        return;
    // A validated design changed the project database (its tables and design rows): unsaved work,
    // and the pages that show the tables are generated again.
    const bool valide = concepteur->Ouvrir(con.get(), ConVezuzIde.get(), QFileInfo(CheminFichierProjet).fileName(),
                                           InfosProjet.MysqlServeur, InfosProjet.MysqlBase, InfosProjet.MysqlLogin,
                                           InfosProjet.MysqlPassword);
    if (valide) {
        sauve = false;
        PagesAGenerer::DonneesDesTables(*con);
    }
    // The branch is built again from the database; the node removed is no longer the one the
    // commands act on.
    QTreeWidgetItem* noeud = NodeSel;
    // Both calls only detach the node and its children; the tree no longer owns them, hence the
    // delete below.
    if (QTreeWidgetItem* parent = noeud->parent())
        parent->removeChild(noeud);
    else
        TreeGeneral->takeTopLevelItem(TreeGeneral->indexOfTopLevelItem(noeud));
    // Cleared before the delete so that nothing called during the rebuild can reach the freed node
    // through NodeSel.
    NodeSel = nullptr;
    delete noeud;
    // Comes after the removal: the overload called here gathers the keys in the tree, and those of
    // the old branch would otherwise count as taken.
    ChargerArbreObjets(*con);
    // The page shown may show the tables as designed now.
    if (valide)
        RafraichirApercuAffiche();
    EtatEditeurLigne(0);
}

bool frmPrincipal::NoeudDonnees(const QTreeWidgetItem* noeud)
{
    // The prefix takes in the root key "Produits" and any other key that begins with "Pr", with
    // case respected. A new kind of key with that prefix would count as data too.
    const CleArbre cle(CleNoeud(noeud));
    return cle.Texte().startsWith(QLatin1String("Pr")) || cle.Est(CleArbre::Groupement) || cle.Est(CleArbre::Table);
}

void frmPrincipal::ClicDonnees()
{
    AfficherCadreContenu();
    EtatEditeurLigne(0);
    // The index is the number of items in Framesite, one past the last of them counted from 0, so
    // it follows when that list grows.
    SelectionOnglet(int(Framesite.size()), true);
}

void frmPrincipal::EnregistrementsTable_Click()
{
    // The node must be a table: its key's number is what the records window is opened on.
    // Otherwise the command ends silently, before the rights are looked at.
    if (!con || !NodeSel || !CleArbre(CleNoeud(NodeSel)).Est(CleArbre::Table))
        return;
    DelaiCommande delai(con.get());
    if (!administrateur(UtilisateurCourant, RefusObjets))
        return;
    frmEnregistrements enregistrements(this);
    // Only a true result marks the project as unsaved and has the pages with table data generated
    // again.
    if (enregistrements.Ouvrir(CleArbre(CleNoeud(NodeSel)).Numero(), con.get(), ConVezuzIde.get())) {
        sauve = false;
        PagesAGenerer::DonneesDesTables(*con);
    }
}

// Works out a starting grouping and table from the selected node, runs the wizard, and compares
// the number of pages before and after to decide whether the tree must be reloaded.
void frmPrincipal::AssistantFormulaires_Click()
{
    if (!con)
        return;
    DelaiCommande delai(con.get());
    if (!administrateur(UtilisateurCourant, RefusObjets))
        return;
    // The grouping and table of the node chosen; from the object's node, its first grouping
    // that holds a table.
    int32_t groupement = -1;
    int32_t table = -1;
    const CleArbre cle(CleNoeud(NodeSel));
    if (cle.Est(CleArbre::Table)) {
        table = cle.Numero();
        // A table's grouping is its parent node. Without a parent the grouping stays -1 while the
        // table is kept.
        groupement = NodeSel->parent() ? CleArbre(CleNoeud(NodeSel->parent())).Numero() : -1;
    } else if (cle.Est(CleArbre::Groupement)) {
        groupement = cle.Numero();
    } else {
        // The walk stops at the first grouping with a child, since groupement is then no longer
        // negative. If there is none, the wizard opens with -1 for both the grouping and the
        // table.
        for (QTreeWidgetItemIterator it(TreeGeneral); *it && groupement < 0; ++it)
            if (CleArbre(CleNoeud(*it)).Est(CleArbre::Groupement) && (*it)->childCount() > 0)
                groupement = CleArbre(CleNoeud(*it)).Numero();
    }
    const auto nombrePages = [this] {
        Recordset rs;
        rs.Open(QStringLiteral("select count(*) as n from Page"), con.get());
        return rs.Entier("n", 0);
    };
    int avant = 0;
    try {
        // Without a count to compare with, the wizard is not opened.
        avant = nombrePages();
    } catch (const Erreur& e) {
        erreur(e);
        return;
    }
    frmAssistantFormsQuilletKit assistant(this);
    if (!assistant.Ouvrir(groupement, con.get(), ConVezuzIde.get(), table))
        return;
    try {
        // The table's dialog that the wizard may open changes what the catalogues show.
        PagesAGenerer::DonneesDesTables(*con);
        // With 12 pages before and 14 after, the tree is reloaded; with 12 both times the method
        // ends here. If marking or counting throws, control falls through to the reload, as though
        // pages had been made.
        if (nombrePages() == avant)
            return;
    } catch (const Erreur&) {
    }
    // The pages made show in the tree, in their category.
    sauve = false;
    charge_tree();
}

// Reaches the designer from anywhere: it starts at the selected node if that is in the data
// branch, otherwise at the node keyed "Produits", and climbs to the top. NodeSel is replaced
// because GestDonnees_Click acts on it.
void frmPrincipal::GestDonneesLien_Click()
{
    QTreeWidgetItem* objet = NodeSel && NoeudDonnees(NodeSel) ? NodeSel : NoeudParCle(QStringLiteral("Produits"));
    while (objet && objet->parent())
        objet = objet->parent();
    if (!objet)
        return;
    NodeSel = objet;
    GestDonnees_Click();
}

// Creates the page, line and cell first, then opens the cell for editing. Leaving that editor
// without saving undoes the creation, for which fait keeps the numbers.
void frmPrincipal::Page_Catalogue_Click()
{
    if (!con)
        return;
    DelaiCommande delai(con.get());
    if (!NodeSel || !CleArbre(CleNoeud(NodeSel)).Est(CleArbre::Categorie))
        return;
    if (!DroitCategorie(NodeSel->text(0))) {
        refusObjets(QStringLiteral("Pas de droits pour ajouter des pages dans cette catégorie !"));
        return;
    }
    if (!ObjetCatalogue::Courant())
        return;
    // The label comes from the key, whereas the rights test above uses the text shown.
    const QString libelle = CleArbre(CleNoeud(NodeSel)).Libelle();
    CommandesObjets::Catalogue fait;
    try {
        // Lasts only for this block, so it has ended before an error is shown or the cell is
        // opened.
        const Sablier sablier;
        fait = CommandesObjets::AjouterPageCatalogue(*con, ConVezuzIde.get(), PageDeTravail(), LigneDeTravail(), libelle);
    } catch (const Erreur& e) {
        erreur(e);
        return;
    }
    // Set as soon as the rows exist, so the project stays marked as unsaved even if the page is
    // withdrawn afterwards.
    sauve = false;
    Tessera cellule;
    if (cellule.Ouvrir(fait.cellule, con.get(), ConVezuzIde.get(), true, -1, -1) <= 0) {
        // The catalogue left without saving: the page made for it goes with its line and cell.
        try {
            CommandesObjets::RetirerPageCatalogue(*con, ConVezuzIde.get(), PageDeTravail(), fait);
        } catch (const Erreur& e) {
            erreur(e);
        }
        return;
    }
    ReafficherNoeud(CleArbre::DePage(fait.page));
}

// Adds a catalogue line to the selected page, then opens its cell. The result of that opening is
// not tested, so the line stays even when the editor is left without saving, unlike the page made
// by Page_Catalogue_Click.
void frmPrincipal::Ligne_Catalogue_Click()
{
    if (!con)
        return;
    DelaiCommande delai(con.get());
    if (!NodeSel || !CleArbre(CleNoeud(NodeSel)).Est(CleArbre::Page))
        return;
    // The rights belong to the category, which is the parent of the page node. A page node without
    // a parent is tested with an empty name.
    if (!DroitCategorie(NodeSel->parent() ? NodeSel->parent()->text(0) : QString())) {
        refusObjets(QStringLiteral("Pas de droits pour ajouter des lignes dans cette catégorie !"));
        return;
    }
    if (!ObjetCatalogue::Courant())
        return;
    // The key is copied before the editor opens, so the refresh at the end does not depend on
    // NodeSel still being the same node.
    const CleArbre cle(CleNoeud(NodeSel));
    const int32_t numPage = cle.Numero();
    CommandesObjets::Catalogue fait;
    try {
        fait = CommandesObjets::AjouterLigneCatalogue(*con, ConVezuzIde.get(), LigneDeTravail(), numPage);
        // The page shows a new line: it is generated again.
        con->Execute(QStringLiteral("Update Page set ModifPage = True where NumPage = ?"), {numPage});
    } catch (const Erreur& e) {
        erreur(e);
        return;
    }
    sauve = false;
    Tessera cellule;
    cellule.Ouvrir(fait.cellule, con.get(), ConVezuzIde.get(), true, -1, -1);
    // The key is rebuilt with the page's own PageDuStudio value, so that it names the node that
    // was selected.
    ReafficherNoeud(CleArbre::DePage(numPage, cle.PageDuStudio()));
}

QString frmPrincipal::CleProduitSelectionne() const
{
    // The key is stored in the list row's user data. With no row selected it is empty, and the
    // product commands below then do nothing.
    return LigneSel ? LigneSel->data(Qt::UserRole).toString() : QString();
}

void frmPrincipal::modifier_objet_Click()
{
    // The rights come last in the condition, so the refusal appears only when a product is
    // selected and a database is open.
    const QString cle = CleProduitSelectionne();
    if (cle.isEmpty() || !con
        || !administrateur(UtilisateurCourant, QStringLiteral("Pas de droits pour modifier cet objet !")))
        return;
    EditeurProduit* editeur = EditeurProduit::Courant();
    if (!editeur)
        return;
    const CommandesObjets::Produit produit = CommandesObjets::Produit::Lire(cle);
    // The editor's result is not used: once it has been opened, the project counts as unsaved and
    // the pages are marked, whatever was done in it.
    editeur->Ouvrir(*con, ConVezuzIde.get(), produit.numero, produit.table);
    sauve = false;
    PagesAGenerer::DonneesDesTables(*con);
}

void frmPrincipal::Supprimer_objet_Click()
{
    if (!con)
        return;
    DelaiCommande delai(con.get());
    const QString cle = CleProduitSelectionne();
    if (cle.isEmpty()
        || !administrateur(UtilisateurCourant, QStringLiteral("Pas de droits pour supprimer cet objet !")))
        return;
    // Any answer other than Yes leaves the product in place.
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer cette donnée ?"), vbYesNo | vbQuestion,
               QStringLiteral("Suppression"))
        != vbYes)
        return;
    try {
        // The project becomes unsaved only if the deletion reports true; a false result passes
        // without a message.
        if (CommandesObjets::SupprimerProduit(*con, CommandesObjets::Produit::Lire(cle)))
            sauve = false;
    } catch (const Erreur& e) {
        erreur(e);
    }
}

void frmPrincipal::detacherpage_Click()
{
    if (!con)
        return;
    DelaiCommande delai(con.get());
    const QString cle = CleProduitSelectionne();
    if (cle.isEmpty() || !administrateur(UtilisateurCourant, RefusObjets))
        return;
    try {
        CommandesObjets::DetacherPage(*con, CommandesObjets::Produit::Lire(cle));
        // Reached only when detaching did not throw, so a failure leaves the saved state as it
        // was.
        sauve = false;
    } catch (const Erreur& e) {
        erreur(e);
    }
}
