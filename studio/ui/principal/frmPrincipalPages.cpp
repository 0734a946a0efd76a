// The main window's page copy, page move and page wizard on the site tree. The copy and the
// wizard's template lines are the page model's work; the move is the move dialog's.
#include "studio/ui/principal/frmPrincipal.h"

#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/DelaiCommande.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/Sablier.h"
#include "studio/commandes/CommandesPages.h"
#include "studio/generation/RegenerationSite.h"
#include "studio/pages/webpage.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/site/DeplacementObjets.h"
#include "studio/ui/site/ModelesDePages.h"
#include "studio/ui/principal/PanneauxEdition.h"
#include "studio/ui/site/frmChoixNouvellePage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// Used by the wizard's right check only; the copy and the move refuse through RefuserPage.
void refusPages(const QString& texte)
{
    MsgBox(texte, vbInformation | vbOKOnly, QStringLiteral("Attention"));
}

// Ending put on a page node's label. The copy uses it to name the node the rebuild must select,
// and the wizard adds it to the node it selects.
const QString Marque = QStringLiteral(" *");

} // namespace

// Builds the dialog on the first call, with the window as its parent, and returns the same
// instance afterwards. The wizard relies on this: it reads isvisible through a second call, after
// Ouvrir has returned.
frmChoixNouvellePage& frmPrincipal::ChoixNouvellePage()
{
    if (!m_choixNouvellePage)
        m_choixNouvellePage = new frmChoixNouvellePage(this);
    return *m_choixNouvellePage;
}

// Copies the selected page inside its project, then rebuilds the tree on the copy. The key in cle
// decides the last step: it still holds the source page when no copy was made, so that node is
// selected again, and it is emptied once a copy exists.
void frmPrincipal::CopierPage_Click()
{
    if (!NodeSel || !con)
        return;
    // A node without a parent gives an empty key, which fails the page test below and is not
    // selected again at the end.
    QString cle = NodeSel->parent() ? CleNoeud(NodeSel) : QString();
    EtatEditeurLigne(0);
    if (CleArbre(cle).Est(CleArbre::Page)) {
        if (!DroitCategorie(NodeSel->parent()->text(0))) {
            RefuserPage(QStringLiteral("Pas de droits pour modifier des pages dans cette catégorie !"));
            return;
        }
        webpage& page = PageDeTravail();
        // Stays -1 when the opening or the copy fails, and the whole refresh of the window is then
        // skipped.
        int32_t copie = -1;
        Essayer([&] {
            page.Ouvrir(CleArbre(cle).Numero(), con.get(), false);
            copie = page.Copier(ConVezuzIde.get());
        });
        if (copie != -1) {
            // The working page still holds the source; opening the copy makes NomPage the copy's
            // name for the next line.
            Essayer([&] { page.Ouvrir(copie, con.get(), false); });
            // Must be set before charge_tree, which looks for this text. A copy named "Contact" is
            // looked for as "Contact *".
            nompagesel = page.NomPage + Marque;
            cle.clear();
            Essayer([] { RegenerationSite::MarquerPagesPlanSite(); });
            charge_tree();
            QCoreApplication::processEvents();
            // The rebuild selects the first node of that text; the copy is the one of that number.
            if (!SelectionnerNoeud(CleArbre::DePage(copie)))
                NodeSel = TreeGeneral->currentItem();
            EtatEditeurLigne(1);
            SelectionOnglet(3, true);
            AfficherAideAccueil();
            ViderCanevasLigne();
            NumLigneOuverte = -1;
            if (auto* nom = findChild<QLineEdit*>(QStringLiteral("TextNomLigne")))
                nom->clear();
            AfficherCadreContenu();
        }
    }
    con->SetCommandTimeout(30);
    sauve = false;
    LigneSel = nullptr;
    if (!cle.isEmpty())
        SelectionnerNoeud(cle);
}

// Moves the selected page to another category through the move dialog. The checks come first: a
// page node, not one of the studio's own pages, a row in Page, and a right on its category.
void frmPrincipal::envoyer_vers_Click()
{
    if (!con)
        return;
    DelaiCommande delai(con.get());
    if (!NodeSel)
        return;
    const CleArbre cle(CleNoeud(NodeSel));
    if (!cle.Est(CleArbre::Page))
        return;
    if (cle.PageDuStudio()) {
        MsgBox(QStringLiteral("Vous ne pouvez déplacer une page d'accueil, veuillez en sélectionner une autre"),
               vbExclamation | vbOKOnly, QApplication::applicationName());
        return;
    }
    DeplacementObjets* dialogue = DeplacementObjets::Courant();
    if (!dialogue)
        return;
    // The page is the one of the key's number; its name and category come from its row.
    const int32_t numero = cle.Numero();
    QString nom, categorie;
    {
        // The block ends the recordset before the dialog starts working on the same connection.
        Recordset rs;
        rs.Open(QStringLiteral("Select NomPage, TypePage From Page WHERE NumPage = ?"), con.get(),
                Recordset::LectureSeule, {numero});
        if (rs.Eof())
            return;
        nom = rs.Texte("NomPage");
        categorie = rs.Texte("TypePage");
    }
    // The right is checked on the category read from the row, where the copy uses the parent
    // node's label.
    if (!DroitCategorie(categorie)) {
        RefuserPage(QStringLiteral("Pas de droits pour modifier des pages dans cette catégorie !"));
        return;
    }
    // The label is kept now because the rebuild follows; nompagesel receives it only if the page
    // really moved.
    const QString texte = NodeSel->text(0);
    if (NodeSel->parent())
        categsel2 = NodeSel->parent()->text(0);
    // An empty answer means that nothing was moved; otherwise it is the destination category.
    const QString destination =
        dialogue->Ouvrir(nom, numero, *con, categorie, QString(), false);
    if (!destination.isEmpty()) {
        nompagesel = texte;
        sauve = false;
        EtatsArbre.EcrireEtatNoeud(CleArbre::DeCategorie(destination), true);
        // Both categories' page menus changed.
        Essayer([&] { CommandesPages::MarquerCategories(*con, categorie, destination); });
    }
    // Done after a cancelled dialog too. The selection is then restored by key, and only after a
    // move, since the key stays valid when the nodes are rebuilt.
    Essayer([] { RegenerationSite::MarquerPagesPlanSite(); });
    charge_tree();
    if (!destination.isEmpty())
        SelectionnerNoeud(cle);
}

// Fills a page with the lines of a template page. On a category node it first creates and saves a
// new page; on a page node it works on that page. The template is then chosen, its lines are
// copied, the page is saved and the tree is rebuilt on it.
void frmPrincipal::assistant_page_Click()
{
    if (!con)
        return;
    DelaiCommande delai(con.get());
    ModelesDePages* modeles = ModelesDePages::Courant();
    if (!NodeSel || !modeles)
        return;
    EtatEditeurLigne(3);
    QTreeWidgetItem* noeud = NodeSel;
    const CleArbre cle(CleNoeud(noeud));
    webpage& page = PageDeTravail();

    // The category acted on: the category node's label, or the page's own category.
    QString categorie;
    const bool nouvelle = cle.Est(CleArbre::Categorie);
    if (nouvelle) {
        categorie = cle.Libelle();
    } else if (cle.EstUnePage()) {
        // The key's page, also after a right click that left another page in the panels.
        if (!page.Ouvrir(cle.Numero(), con.get(), false))
            return;
        categorie = page.TypePage;
    } else {
        return;
    }
    if (!DroitCategorie(categorie)) {
        refusPages(QStringLiteral("Pas de droits pour ajouter des lignes dans cette catégorie !"));
        return;
    }

    int32_t numero = -1;
    if (nouvelle) {
        // The name is asked before anything is created, so leaving the dialog empty needs no
        // undoing.
        const QString nom = ChoixNouvellePage().Ouvrir(*con, categorie);
        if (nom.isEmpty())
            return;
        numero = page.Initialiser(categorie, con.get(), false, -1, QStringLiteral("Standard"));
        page.NomPage = nom;
        page.LibellePage = nom;
        page.VisibleMenuPage = ChoixNouvellePage().isvisible;
        page.ModifPage = true;
        Essayer([&] {
            bool bouton = page.ExportBouton;
            page.Enregistrer(bouton);
        });
    } else {
        numero = page.numpage;
    }

    const Sablier sablier;
    // Goes in with the target page's own number; what it holds after the call is the page
    // CopierFrom reads.
    int32_t modele = numero;
    QString dossierModele, nomModele;
    std::unique_ptr<Connexion> conModele;
    // Stays false if the chooser fails, which is then handled like a cancelled choice.
    bool choisi = false;
    Essayer([&] {
        choisi = modeles->OuvrirModelePage(*con, modele, ProgramFolder::Path(), dossierModele, nomModele, conModele);
    });
    if (!choisi) {
        // The page made for the wizard goes again; an existing page stays as it was.
        if (nouvelle)
            Essayer([&] {
                page.Supprimer();
                // The working page must not keep the number of a row that was just deleted.
                page.numpage = -1;
            });
    } else {
        Essayer([&] { page.CopierFrom(modele, dossierModele, conModele.get()); });
        // The template's connection is released once the lines are copied, before the save and the
        // rebuild.
        conModele.reset();
        QCoreApplication::processEvents();
        sauve = false;
        // The key is built from the number, the type and whether the name starts with "$":
        // "$Contact" passes true, "Contact" false.
        const CleArbre cible =
            CleArbre::DePageDeType(numero, page.TypePage, page.NomPage.startsWith(QLatin1Char('$')));
        Essayer([] { RegenerationSite::ForcerGenerationNoeud(); });
        // Cleared before events are processed and the tree is rebuilt, so that no handler works on
        // a node about to go.
        NodeSel = nullptr;
        LigneSel = nullptr;
        Essayer([&] {
            bool bouton = true;
            page.ModifPage = true;
            page.Enregistrer(bouton);
        });
        Essayer([] { RegenerationSite::MarquerPagesPlanSite(); });
        QCoreApplication::processEvents();
        charge_tree();
        ActiveButton(3);
        if (QTreeWidgetItem* choix = SelectionnerNoeud(cible)) {
            // The mark is added once: "Contact" becomes "Contact *", and "Contact *" stays as it
            // is.
            if (!choix->text(0).endsWith(Marque))
                choix->setText(0, choix->text(0) + Marque);
        }
        if (PanneauxEdition* panneaux = PanneauxEdition::Courant()) {
            Essayer([&] { panneaux->ChargerProprietesPage(*this); });
            Essayer([&] { panneaux->RafraichirApercu(*this, false); });
        }
    }
    EtatEditeurLigne(4);
}
