// The access side of the category dialog: the members-only switch, the groups and members of the
// generated site, the groups allowed into the category, and the access steps of confirmation.
#include "studio/ui/site/frmCategorie.h"

#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "studio/pages/AccesRubrique.h"
#include "studio/pages/WebCategorie.h"
#include "studio/ui/principal/FenetrePrincipale.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/projet/frmCreerUser.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Its first two letters, "ra", play the part of the kind that "gr" and "us" play in the other
// keys; no number follows them.
const QString CleRacine = QStringLiteral("racine");

// Each tree or list item carries a key made of a two-letter kind and a number: "gr12" gives "gr"
// here. An empty key gives an empty kind, which matches no branch of the handlers.
QString genre(const QString& cle)
{
    return cle.left(2);
}

// The part after the kind: "us45" gives 45. Text that is not a number gives 0, so the root's key
// must be told apart by its kind before its number is used.
int32_t numero(const QString& cle)
{
    return cle.mid(2).toInt();
}

} // namespace

// A connection set on the dialog itself wins over the main window's. When that one is closed the
// answer is null, with no fallback to the main window. The pointer is only lent, and callers must
// test it: null means that no members' database is open.
Connexion* frmCategorie::vezuzIde() const
{
    if (ConVezuzIde)
        return ConVezuzIde->EstOuvert() ? ConVezuzIde : nullptr;
    FenetrePrincipale* principale = FenetrePrincipale::Courant();
    auto* fenetre = principale ? dynamic_cast<frmPrincipal*>(principale) : nullptr;
    if (!fenetre || !fenetre->ConVezuzIde || !fenetre->ConVezuzIde->EstOuvert())
        return nullptr;
    return fenetre->ConVezuzIde.get();
}

// Brings the category and the frame in step with the check box. validerAcces calls it directly as
// well, after unticking the box itself. Without a category only the display changes.
void frmCategorie::CheckGestAcces_Click()
{
    if (m_categorie)
        m_categorie->ControleAccesCategorie = CheckGestAcces->isChecked();
    FrameGestAcces->setEnabled(CheckGestAcces->isChecked());
    Affiche();
}

// Rebuilds the whole tree from the members' database: the root, its groups, and each group's
// members below it. The root is made before the connection is tested, so it is there even when no
// database is open.
void frmCategorie::chargeArbreGroupes()
{
    // Clearing deletes the items, which is why the selection is kept as a key in m_noeud and not
    // as an item pointer.
    TreeView1->clear();
    auto* racine = new QTreeWidgetItem(TreeView1, {QStringLiteral("Gestion des groupes")});
    racine->setData(0, RoleCle, CleRacine);
    racine->setIcon(0, style()->standardIcon(QStyle::SP_DirHomeIcon));
    Connexion* con = vezuzIde();
    if (con)
        OutilsFenetre::Executer([&] {
            for (const AccesRubrique::Groupe& groupe : AccesRubrique(*con).Groupes()) {
                auto* noeud = new QTreeWidgetItem(racine, {groupe.nom});
                // The handlers later work from this key alone, so the prefix and the number must
                // stay in the form that genre and numero take apart.
                noeud->setData(0, RoleCle, QString(QStringLiteral("gr") + QString::number(groupe.numero)));
                noeud->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
                for (const AccesRubrique::Membre& membre : groupe.membres) {
                    auto* feuille = new QTreeWidgetItem(noeud, {membre.nom});
                    feuille->setData(0, RoleCle, QString(QStringLiteral("us") + QString::number(membre.numero)));
                    feuille->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
                }
            }
        });
    racine->setExpanded(true);
}

// Shows the frame and empties the list before testing the connection, so without a database or a
// category the user sees an empty list and not the rows of an earlier one.
void frmCategorie::chargeGroupesAutorises()
{
    FrameCateg->show();
    ListDetail->clear();
    Connexion* con = vezuzIde();
    if (!con || !m_categorie)
        return;
    OutilsFenetre::Executer([&] {
        for (const AccesRubrique::Groupe& groupe : AccesRubrique(*con).GroupesAutorises(m_categorie->NumCategorie)) {
            auto* item = new QTreeWidgetItem(ListDetail, {groupe.nom});
            // The number is the group's own, as in the tree's "gr" keys; only the prefix tells
            // that the row stands for an authorisation. CmdSupCateg_Click reads it back through
            // numero.
            item->setData(0, RoleCle, QString(QStringLiteral("ca") + QString::number(groupe.numero)));
        }
    });
}

// Records the clicked node's key for the button handlers, then sets the buttons for its kind: the
// root can only gain a group, a group can gain a member or be deleted, a member can only be
// deleted.
void frmCategorie::TreeView1_NodeClick(QTreeWidgetItem* noeud)
{
    if (!noeud)
        return;
    m_noeud = noeud->data(0, RoleCle).toString();
    const QString g = genre(m_noeud);
    if (g == QLatin1String("ra")) {
        CmdAjoute->setText(QStringLiteral("Ajouter un groupe"));
        CmdAjoute->setEnabled(true);
        CmdSupp->setEnabled(false);
        FrameUser->hide();
        // This also shows FrameCateg, so the member frame is hidden first; the two frames take
        // turns.
        chargeGroupesAutorises();
    } else if (g == QLatin1String("gr")) {
        CmdAjoute->setText(QStringLiteral("Ajouter un utilisateur"));
        CmdAjoute->setEnabled(true);
        CmdSupp->setText(QStringLiteral("Supprimer le groupe"));
        CmdSupp->setEnabled(true);
        FrameUser->hide();
        chargeGroupesAutorises();
    } else if (g == QLatin1String("us")) {
        CmdAjoute->setEnabled(false);
        CmdSupp->setText(QStringLiteral("Supprimer l'utilisateur"));
        CmdSupp->setEnabled(true);
        // A member has no list of its own to load: the frame of allowed groups gives way to the
        // one that shows the member's name.
        FrameCateg->hide();
        FrameUser->show();
        Label12->setText(noeud->text(0));
    }
}

// A null item leaves the earlier choice in place. The key kept here is what CmdSupCateg_Click
// withdraws.
void frmCategorie::ListDetail_ItemClick(QTreeWidgetItem* item)
{
    if (item)
        m_autorisation = item->data(0, RoleCle).toString();
}

// What is added depends on the selected node: a group under the root, a member under a group. The
// tree is rebuilt afterwards to show it.
void frmCategorie::CmdAjoute_Click()
{
    Connexion* con = vezuzIde();
    if (m_noeud.isEmpty() || !con)
        return;
    const QString g = genre(m_noeud);
    if (g == QLatin1String("ra")) {
        const QString nom = MessageService::Actif().InputBox(QStringLiteral("Nom du nouveau groupe :"),
                                                             QStringLiteral("Création de groupe"),
                                                             QStringLiteral("Nouveau groupe"));
        // An empty answer adds nothing and leaves the tree as it is. After a group is added the
        // root's key stays in m_noeud; it is the same in the rebuilt tree, so another group can
        // follow without a new click.
        if (nom.isEmpty())
            return;
        OutilsFenetre::Executer([&] { AccesRubrique(*con).AjouterGroupe(nom); });
    } else if (g == QLatin1String("gr")) {
        // The member dialog stores the password as a hash.
        OutilsFenetre::Executer([&] {
            frmCreerUser dialogue(this);
            // The group's number goes in with -1 in the member's place, while CmdModifPass_Click
            // passes 1, 0 and the member's number.
            dialogue.Ouvrir(*con, 0, numero(m_noeud), -1);
        });
        FrameCateg->hide();
        // With an empty key the add and delete handlers return at once, until a node of the
        // rebuilt tree is clicked.
        m_noeud.clear();
    } else {
        return;
    }
    chargeArbreGroupes();
}

// Deletes the selected group after a confirmation, or the selected member without one. The tree is
// rebuilt at the end, even when the user answered no.
void frmCategorie::CmdSupp_Click()
{
    Connexion* con = vezuzIde();
    if (m_noeud.isEmpty() || !con)
        return;
    const QString g = genre(m_noeud);
    if (g == QLatin1String("gr")) {
        const int reponse = MsgBox(QStringLiteral("Voulez-vous continuer ?\r\nAttention tous les utilisateurs du groupe "
                                                  "seront supprimés !"),
                                   vbYesNo | vbQuestion, QStringLiteral("Suppression de groupe"));
        if (reponse == vbYes) {
            OutilsFenetre::Executer([&] { AccesRubrique(*con).SupprimerGroupe(numero(m_noeud)); });
            m_noeud.clear();
            FrameCateg->hide();
        }
    } else if (g == QLatin1String("us")) {
        // The member's key does not hold its group, so the node is looked up again by key and the
        // group is read from its parent. A node "us7" below "gr3" gives group 3; -1 stands for a
        // node not found or without a parent.
        const QTreeWidgetItem* noeud = nullptr;
        for (QTreeWidgetItemIterator it(TreeView1); *it && !noeud; ++it)
            if ((*it)->data(0, RoleCle).toString() == m_noeud)
                noeud = *it;
        const int32_t groupe = noeud && noeud->parent() ? numero(noeud->parent()->data(0, RoleCle).toString()) : -1;
        // Stays false unless SupprimerMembre answers true; in that case alone the member frame is
        // hidden and the selection forgotten.
        bool supprime = false;
        OutilsFenetre::Executer([&] { supprime = AccesRubrique(*con).SupprimerMembre(numero(m_noeud), groupe); });
        if (supprime) {
            FrameUser->hide();
            m_noeud.clear();
        }
    }
    chargeArbreGroupes();
}

void frmCategorie::CmdModifPass_Click()
{
    Connexion* con = vezuzIde();
    // An empty selection has an empty kind, so this one test also covers the case where nothing is
    // selected.
    if (!con || genre(m_noeud) != QLatin1String("us"))
        return;
    OutilsFenetre::Executer([&] {
        frmCreerUser dialogue(this);
        dialogue.Ouvrir(*con, 1, 0, numero(m_noeud));
    });
}

void frmCategorie::CmdAjCateg_Click()
{
    Connexion* con = vezuzIde();
    if (!con || !m_categorie || m_noeud.isEmpty() || genre(m_noeud) == QLatin1String("ra"))
        return;
    // Two outcomes are kept apart: fait tells whether the call went through, autorise what it
    // answered. Without the test on fait, a call that failed would leave autorise false and be
    // reported as a group already allowed.
    bool autorise = false;
    const bool fait =
        Essayer([&] { autorise = AccesRubrique(*con).Autoriser(m_categorie->NumCategorie, numero(m_noeud)); });
    if (!fait)
        return;
    if (!autorise) {
        MsgBox(QStringLiteral("Groupe déjà autorisé pour cette catégorie !"), vbInformation,
               QStringLiteral("Impossible d'ajouter"));
        return;
    }
    chargeGroupesAutorises();
}

// Withdraws the group last clicked in ListDetail, after a confirmation, then reloads the list from
// the database.
void frmCategorie::CmdSupCateg_Click()
{
    Connexion* con = vezuzIde();
    if (!con || !m_categorie || m_autorisation.isEmpty())
        return;
    const int reponse =
        MsgBox(QStringLiteral("Voulez-vous continuer ?\r\nCe groupe n'aura plus accès à cette catégorie !"),
               vbYesNo | vbInformation, QStringLiteral("Annulation de droits"));
    if (reponse != vbYes)
        return;
    OutilsFenetre::Executer([&] { AccesRubrique(*con).Retirer(m_categorie->NumCategorie, numero(m_autorisation)); });
    chargeGroupesAutorises();
}

// The access steps of confirmation. The pages' flags follow the category's switch on the
// project database even without the members' database, so that a members-only category never
// has its pages left outside the access page.
bool frmCategorie::validerAcces()
{
    // m_categorie is used below without a test, so a category must be set before this is called. A
    // null con skips the members' database steps only.
    Connexion* con = vezuzIde();
    // The category's own connection comes before the dialog's.
    Connexion* projet = m_categorie->ConCategorie ? m_categorie->ConCategorie : m_connexion;
    bool poursuivre = true;
    OutilsFenetre::Executer([&] {
        // The category as the project database holds it, opened beside the edited one so that the
        // old switch can be compared with the new.
        WebCategorie stockee;
        stockee.Libellecategorie = m_categorie->Libellecategorie;
        if (projet)
            stockee.Ouvrir(m_categorie->NumCategorie, projet, false);
        if (m_categorie->ControleAccesCategorie) {
            // A switch that is on with no group allowed would shut everyone out, so the user is
            // asked to go on without access control. The count needs the members' database;
            // without it the question is not asked.
            if (con && AccesRubrique(*con).NombreAutorisations(m_categorie->NumCategorie) <= 0) {
                const int reponse = MsgBox(QStringLiteral("Contrôle d'accès désactivé !\r\nPas d'utilisateur sélectionné "
                                                          "pour l'accès à cette catégorie !"),
                                           vbYesNo | vbInformation, QStringLiteral("Attention"));
                if (reponse != vbYes) {
                    poursuivre = false;
                    // Leaves the lambda only; poursuivre carries the refusal out to the caller.
                    return;
                }
                CheckGestAcces->setChecked(false);
                // setChecked emits no clicked signal. The direct call turns the category's own
                // switch off, which the next test reads.
                CheckGestAcces_Click();
            }
            // The switch is read again because the answer above may have turned it off. The pages
            // are marked only when it goes from off in the database to on in the dialog.
            if (m_categorie->ControleAccesCategorie && !stockee.ControleAccesCategorie && projet)
                AccesRubrique::MarquerPages(*projet, stockee.Libellecategorie, true);
        } else {
            // With the switch off, the authorisations are removed and the pages unmarked whatever
            // the stored switch was.
            if (con)
                AccesRubrique(*con).RetirerTout(m_categorie->NumCategorie);
            if (projet)
                AccesRubrique::MarquerPages(*projet, stockee.Libellecategorie, false);
        }
    });
    return poursuivre;
}
