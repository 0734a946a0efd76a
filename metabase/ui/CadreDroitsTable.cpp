/*
 * Builds the rights frame and answers its clicks. A click in the tree or the list only records the
 * key and caption of the chosen entry; the command buttons later turn that key back into a number
 * and hand it to DroitsTables or CreationUtilisateur. Changes to groups, members or grants are
 * followed by reading the tree or the list again from the database, not by patching the items
 * shown. Ouvrir has to come first: it sets the connection and table number that the loads and
 * commands share, and without a connection they stop early.
 */
#include "metabase/ui/CadreDroitsTable.h"

#include "metabase/CreationUtilisateur.h"
#include "metabase/DroitsTables.h"
#include "metabase/ui/frmDroitTable.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The key sits in column 0 under this role, for tree nodes and list items alike, so the visible
// text can be any name without affecting the commands.
constexpr int RoleCleDroits = Qt::UserRole;

// The tree's pictures: bmp/droits/racine.png, groupe.png, utilisateur.png of the program folder.
QIcon imageDroits(const QString& nom)
{
    return QIcon(Chemin::Joindre(ProgramFolder::Path(), QStringLiteral("bmp/droits/") + nom + QStringLiteral(".png")));
}

// The parent given to the constructor owns the item and appends it as its last child, so nodes
// appear in the order they are created.
QTreeWidgetItem* noeudDroits(QTreeWidgetItem* parent, const QString& cle, const QString& texte, const QIcon& image)
{
    auto* item = new QTreeWidgetItem(parent, {texte});
    item->setData(0, RoleCleDroits, cle);
    item->setIcon(0, image);
    return item;
}

// A button whose caption follows the node chosen: as wide as the widest of its captions, so that
// the frame keeps its size whichever it shows.
QPushButton* boutonDroits(const char* nom, const QStringList& textes, QWidget* parent)
{
    auto* bouton = new QPushButton(parent);
    bouton->setObjectName(QLatin1String(nom));
    int largeur = 0;
    for (const QString& texte : textes) {
        bouton->setText(texte);
        largeur = std::max(largeur, bouton->sizeHint().width());
    }
    // Measuring leaves the last caption on the button, so the first is put back. The list must
    // hold at least one caption, as first() requires.
    bouton->setText(textes.first());
    bouton->setMinimumWidth(largeur);
    return bouton;
}

} // namespace

// Only lays out and connects the controls; no data is read before Ouvrir. The group list and the
// member panel are stacked in the right-hand column, and the handlers show one or the other.
CadreDroitsTable::CadreDroitsTable(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameUtilisateurs"));
    m_arbre = new QTreeWidget(this);
    m_arbre->setObjectName(QStringLiteral("TreeView1"));
    m_arbre->setHeaderHidden(true);
    m_ajoute = boutonDroits("CmdAjoute", {QStringLiteral("Ajouter"), QStringLiteral("Ajouter un utilisateur"),
                                          QStringLiteral("Ajouter un groupe")},
                            this);
    m_suppA = boutonDroits("CmdSuppA", {QStringLiteral("Supprimer"), QStringLiteral("Supprimer le groupe"),
                                         QStringLiteral("Supprimer l'utilisateur")},
                           this);

    // The arrows and the list share this container, so hiding it for a member takes ">" and "<"
    // away with the list.
    m_categ = new QWidget(this);
    m_categ->setObjectName(QStringLiteral("FrameCateg"));
    m_listDetail = new QTreeWidget(m_categ);
    m_listDetail->setObjectName(QStringLiteral("ListDetail"));
    m_listDetail->setRootIsDecorated(false);
    m_listDetail->setHeaderLabels({QStringLiteral("Groupes autorisés")});
    m_listDetail->header()->setStretchLastSection(true);
    m_ajCateg = boutonDroits("CmdAjCateg", {QStringLiteral(">")}, m_categ);
    m_ajCateg->setToolTip(QStringLiteral("Autoriser le groupe"));
    m_supCateg = boutonDroits("CmdSupCateg", {QStringLiteral("<")}, m_categ);
    m_supCateg->setToolTip(QStringLiteral("Retirer l'autorisation"));
    auto* fleches = new QVBoxLayout;
    fleches->addStretch();
    fleches->addWidget(m_ajCateg);
    fleches->addWidget(m_supCateg);
    fleches->addStretch();
    auto* categ = new QHBoxLayout(m_categ);
    categ->setContentsMargins(0, 0, 0, 0);
    categ->addLayout(fleches);
    categ->addWidget(m_listDetail, 1);

    m_user = new QWidget(this);
    m_user->setObjectName(QStringLiteral("FrameUser"));
    m_nomUser = new QLabel(m_user);
    m_nomUser->setObjectName(QStringLiteral("Label12"));
    m_nomUser->setAlignment(Qt::AlignCenter);
    m_modifPass = boutonDroits("CmdModifPass", {QStringLiteral("&Modifier le mot de passe")}, m_user);
    auto* user = new QVBoxLayout(m_user);
    user->setContentsMargins(0, 0, 0, 0);
    user->addStretch();
    user->addWidget(m_nomUser);
    user->addWidget(m_modifPass, 0, Qt::AlignCenter);
    user->addStretch();

    m_modifAutorise = boutonDroits("CmdModifAutorise", {QStringLiteral("Autorisations")}, this);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(m_arbre, 1);
    gauche->addLayout(OutilsFenetre::RangeeBoutons({m_ajoute, m_suppA}));
    auto* droite = new QVBoxLayout;
    droite->addWidget(m_categ, 1);
    droite->addWidget(m_user, 1);
    droite->addWidget(m_modifAutorise, 0, Qt::AlignRight);
    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addLayout(gauche, 1);
    disposition->addLayout(droite, 1);

    // A database failure of one command is shown; the frame stays usable.
    const auto commande = [this](void (CadreDroitsTable::*handler)()) {
        // The inner lambda copies the member pointer: it runs at a later click, when the parameter
        // of the outer one no longer exists.
        return [this, handler] { OutilsFenetre::Executer([&] { (this->*handler)(); }); };
    };
    // itemClicked comes from the user's clicks alone, so clearing or refilling the tree does not
    // run the handler in the middle of a reload.
    connect(m_arbre, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { OutilsFenetre::Executer([&] { TreeView1_NodeClick(item); }); });
    // Not wrapped in Executer like the others, since this handler touches no database.
    connect(m_listDetail, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ListDetail_ItemClick(item); });
    connect(m_ajCateg, &QPushButton::clicked, this, commande(&CadreDroitsTable::CmdAjCateg_Click));
    connect(m_supCateg, &QPushButton::clicked, this, commande(&CadreDroitsTable::CmdSupCateg_Click));
    connect(m_modifAutorise, &QPushButton::clicked, this, commande(&CadreDroitsTable::CmdModifAutorise_Click));
    connect(m_ajoute, &QPushButton::clicked, this, commande(&CadreDroitsTable::CmdAjoute_Click));
    connect(m_suppA, &QPushButton::clicked, this, commande(&CadreDroitsTable::CmdSuppA_Click));
    connect(m_modifPass, &QPushButton::clicked, this, commande(&CadreDroitsTable::CmdModifPass_Click));

    m_user->hide();
    m_modifAutorise->hide();
}

// The fields are set before the load because ChargeArbreGroupes reads them. Emptying the controls
// comes before the connection test, so that opening without one leaves nothing of the previous
// table. The connection is kept as a bare pointer and must outlive its use here.
void CadreDroitsTable::Ouvrir(Connexion* conVezuzIde, const QString& nomType, int32_t numTable)
{
    m_con = conVezuzIde;
    m_nomType = nomType;
    m_numTable = numTable;
    m_noeud.clear();
    viderSelectionListe();
    m_arbre->clear();
    m_listDetail->clear();
    m_user->hide();
    if (!m_con)
        return;
    ChargeArbreGroupes(); // with the allowed groups
}

// Sets the six buttons alike without looking at the selection, which is why the handlers check the
// kind of key themselves.
void CadreDroitsTable::ActiverCommandes(bool actives)
{
    for (QPushButton* bouton : {m_ajoute, m_modifAutorise, m_modifPass, m_suppA, m_ajCateg, m_supCateg})
        bouton->setEnabled(actives);
}

// Keeps the rule that "Autorisations" is visible only while m_item holds a key. The highlight goes
// too, so the list does not show a choice that the commands would ignore.
void CadreDroitsTable::viderSelectionListe()
{
    m_item.clear();
    m_texteItem.clear();
    m_listDetail->setCurrentItem(nullptr);
    m_modifAutorise->hide();
}

// Clearing the tree deletes its items. That is harmless to the selection fields because they hold
// key strings, not item pointers.
void CadreDroitsTable::ChargeArbreGroupes()
{
    viderSelectionListe();
    m_arbre->clear();
    m_noeud.clear();
    if (!m_con)
        return;
    auto* racine = new QTreeWidgetItem(m_arbre, {QStringLiteral("Gestion des groupes")});
    racine->setData(0, RoleCleDroits, QStringLiteral("racine"));
    racine->setIcon(0, imageDroits(QStringLiteral("racine")));
    const QIcon groupe = imageDroits(QStringLiteral("groupe"));
    const QIcon utilisateur = imageDroits(QStringLiteral("utilisateur"));
    for (const DroitsTables::Groupe& g : DroitsTables::Groupes(*m_con)) {
        // Group 12 gets the key "gr12" and its member 7 the key "us7"; numero drops the two
        // letters and gives 12 and 7 back.
        QTreeWidgetItem* item = noeudDroits(racine, QStringLiteral("gr%1").arg(g.numero), g.nom, groupe);
        for (const DroitsTables::Utilisateur& u : g.utilisateurs)
            noeudDroits(item, QStringLiteral("us%1").arg(u.numero), u.nom, utilisateur);
    }
    // Only the root is opened, so after a reload the groups are listed with their members folded.
    racine->setExpanded(true);
    // No member is selected any more: the table's allowed groups show again, as they now stand,
    // and keep the window's size.
    m_user->hide();
    ChargeGroupesAutorises();
}

// Shows the list's container but leaves m_user alone: hiding the member panel is up to the caller.
void CadreDroitsTable::ChargeGroupesAutorises()
{
    m_categ->show();
    m_listDetail->clear();
    viderSelectionListe();
    if (!m_con)
        return;
    for (const DroitsTables::Groupe& g : DroitsTables::GroupesAutorises(*m_con, m_numTable)) {
        auto* item = new QTreeWidgetItem(m_listDetail, {g.nom});
        // The number is the group's own, not that of a grant, so together with m_numTable it is
        // what Retirer, Code and Modifier need.
        item->setData(0, RoleCleDroits, QStringLiteral("ca%1").arg(g.numero));
    }
}

void CadreDroitsTable::TreeView1_NodeClick(QTreeWidgetItem* noeud)
{
    if (!noeud)
        return;
    m_noeud = noeud->data(0, RoleCleDroits).toString();
    m_texteNoeud = noeud->text(0);
    // For a member under "gr5" this gives 5. For a group the parent key is "racine", whose
    // remainder "cine" converts to 0, and the root has no parent, hence -1. Only the deletion of a
    // member uses the value.
    m_groupeNoeud = noeud->parent() ? numero(noeud->parent()->data(0, RoleCleDroits).toString()) : -1;
    const QString sorte = m_noeud.left(2);
    if (sorte == QLatin1String("ra") || sorte == QLatin1String("gr")) {
        const bool groupe = sorte == QLatin1String("gr");
        m_ajoute->setText(groupe ? QStringLiteral("Ajouter un utilisateur") : QStringLiteral("Ajouter un groupe"));
        m_ajoute->setEnabled(true);
        if (groupe)
            m_suppA->setText(QStringLiteral("Supprimer le groupe"));
        // The root cannot be deleted: its click leaves the caption as it was and disables the
        // button.
        m_suppA->setEnabled(groupe);
        m_user->hide();
        ChargeGroupesAutorises();
    } else if (sorte == QLatin1String("us")) {
        m_ajoute->setEnabled(false);
        m_suppA->setText(QStringLiteral("Supprimer l'utilisateur"));
        m_suppA->setEnabled(true);
        m_categ->hide();
        m_nomUser->setText(m_texteNoeud);
        m_user->show();
        // "Autorisations" is a child of the frame, not of m_categ, so hiding the list does not
        // hide it; this call does.
        viderSelectionListe();
    }
}

void CadreDroitsTable::ListDetail_ItemClick(QTreeWidgetItem* item)
{
    if (!item)
        return;
    m_item = item->data(0, RoleCleDroits).toString();
    m_texteItem = item->text(0);
    m_modifAutorise->show();
}

void CadreDroitsTable::CmdAjCateg_Click()
{
    // Only a group can be granted; the list and its arrows are hidden while a member is selected.
    if (!m_con || !m_noeud.startsWith(QLatin1String("gr")) || m_numTable < 0)
        return;
    const int32_t groupe = numero(m_noeud);
    // Tested before the dialog opens, so the user does not choose rights for a group that already
    // has some.
    if (DroitsTables::EstAutorise(*m_con, m_numTable, groupe)) {
        MsgBox(QStringLiteral("Groupe déjà autorisé pour «\u00a0%1\u00a0» !").arg(m_nomType), vbInformation,
               QStringLiteral("Impossible d'ajouter"));
        return;
    }
    frmDroitTable dialogue(window());
    const QString code = dialogue.Ouvrir(m_nomType, m_texteNoeud, DroitsTables::CodeInitial);
    // The list is read again only when Accorder reports success. The tree is untouched, so the
    // group stays selected there.
    if (DroitsTables::Accorder(*m_con, m_numTable, groupe, code))
        ChargeGroupesAutorises();
}

// Works on the item clicked in the list, not on the tree's node. The reload empties m_item, so a
// second press does nothing until another group is clicked.
void CadreDroitsTable::CmdSupCateg_Click()
{
    if (!m_con || m_item.isEmpty())
        return;
    if (MsgBox(QStringLiteral("Ce groupe n'aura plus accès à ce Type !\r\nVoulez-vous continuer ?"),
               vbYesNo + vbInformation, QStringLiteral("Annulation de droits"))
        != vbYes)
        return;
    DroitsTables::Retirer(*m_con, m_numTable, numero(m_item));
    ChargeGroupesAutorises();
}

void CadreDroitsTable::CmdModifAutorise_Click()
{
    if (m_con && !m_item.isEmpty()) {
        const int32_t groupe = numero(m_item);
        // Read at the click, so the dialog starts from the stored rights; an empty code opens no
        // dialog.
        const QString code = DroitsTables::Code(*m_con, m_numTable, groupe);
        if (!code.isEmpty()) {
            frmDroitTable dialogue(window());
            DroitsTables::Modifier(*m_con, m_numTable, groupe, dialogue.Ouvrir(m_nomType, m_texteItem, code));
        }
    }
    // m_item keeps its key, so "<" still applies to this group, and clicking it again brings the
    // button back.
    m_modifAutorise->hide();
}

void CadreDroitsTable::CmdAjoute_Click()
{
    if (!m_con)
        return;
    // With no node selected, the button adds what the root adds: a group.
    const QString sorte = m_noeud.isEmpty() ? QStringLiteral("ra") : m_noeud.left(2);
    if (sorte == QLatin1String("ra")) {
        const QString nom = MessageService::Actif().InputBox(
            QStringLiteral("Nom du nouveau groupe :"), QStringLiteral("Création de groupe"), QStringLiteral("Nouveau groupe"));
        // An empty name ends the command before the reload, so the tree and its selection stay as
        // they were.
        if (nom.isEmpty())
            return;
        DroitsTables::AjouterGroupe(*m_con, nom);
    } else if (sorte == QLatin1String("gr")) {
        // Passes 0 with the group's number and -1 for the member, where CmdModifPass_Click passes
        // 1 with the member's number. Without a current CreationUtilisateur nothing opens, but the
        // tree is still reloaded.
        if (CreationUtilisateur* creation = CreationUtilisateur::Courant())
            creation->Ouvrir(*m_con, 0, numero(m_noeud), -1);
        m_noeud.clear();
    } else {
        // A member has nothing to add beneath it; the selection is kept.
        return;
    }
    ChargeArbreGroupes();
}

void CadreDroitsTable::CmdSuppA_Click()
{
    if (!m_con || m_noeud.isEmpty())
        return;
    const QString sorte = m_noeud.left(2);
    if (sorte == QLatin1String("gr")) {
        if (MsgBox(QStringLiteral("Attention tous les utilisateurs du groupe seront supprimés !\r\nVoulez-vous continuer ?"),
                   vbYesNo + vbQuestion, QStringLiteral("Suppression de groupe"))
            == vbYes) {
            DroitsTables::SupprimerGroupe(*m_con, numero(m_noeud));
            m_noeud.clear();
        }
    } else if (sorte == QLatin1String("us")) {
        // The member's number goes with that of the group it was clicked under, recorded by
        // TreeView1_NodeClick.
        if (DroitsTables::SupprimerUtilisateur(*m_con, numero(m_noeud), m_groupeNoeud))
            m_noeud.clear();
    }
    // Runs after a refusal as well, so a node must be clicked again before the next deletion.
    ChargeArbreGroupes();
}

// No reload follows, since the tree shows no passwords; the member stays selected.
void CadreDroitsTable::CmdModifPass_Click()
{
    if (!m_con || !m_noeud.startsWith(QLatin1String("us")))
        return;
    if (CreationUtilisateur* creation = CreationUtilisateur::Courant())
        creation->Ouvrir(*m_con, 1, 0, numero(m_noeud));
}
