/*
 * Manages user groups, their members and their authorised categories: a tree on the left, and
 * panes on the right for creating the admin group, for a group and for a user. Selectionner loads
 * the tree; a click stores the node's text key in m_noeud, which the button handlers read to know
 * what to act on. Database work goes through m_gestion inside essayer, after which the tree or the
 * category list is read again. Reloading destroys the items, so the key is kept between clicks
 * rather than an item pointer. The modifie callback tells the owner about changes.
 */
#include "studio/ui/projet/OngletUtilisateurs.h"

#include "platform/base/Erreur.h"
#include "platform/messages/MessageService.h"
#include "studio/ui/projet/frmCreerUser.h"
#include "studio/ui/site/frmListeCateg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// Holds each item's key: two letters for the kind, then the number, as in "gr3" for group 3,
// "us12" for user 12 or "ca5" for category 5. The tree's root has the key "racine", tested by its
// first two letters, "ra".
constexpr int RoleCle = Qt::UserRole;

QTreeWidgetItem* noeud(QTreeWidgetItem* parent, const QString& cle, const QString& texte)
{
    // Constructing the item with a parent appends it there and gives the parent ownership.
    auto* item = new QTreeWidgetItem(parent, {texte});
    item->setData(0, RoleCle, cle);
    return item;
}

class FabriqueOnglet final : public PanneauUtilisateurs::Fabrique
{
public:
    PanneauUtilisateurs* Creer(QWidget* parent, Connexion& connexion, std::function<void()> modifie) override
    {
        return new OngletUtilisateurs(parent, connexion, std::move(modifie));
    }
};

} // namespace

PanneauUtilisateurs::Fabrique* OngletUtilisateurs::Raccordement()
{
    // One shared instance that lives until the program ends; the caller must not delete it.
    static FabriqueOnglet fabrique;
    return &fabrique;
}

// Builds the controls without reading the database: the tree stays empty until Selectionner is
// called. The three right-hand panes share one layout place by being shown and hidden, and all
// start hidden.
OngletUtilisateurs::OngletUtilisateurs(QWidget* parent, Connexion& connexion, std::function<void()> modifie)
    : PanneauUtilisateurs(parent), m_con(connexion), m_gestion(connexion), m_modifie(std::move(modifie))
{
    setObjectName(QStringLiteral("OngletUtilisateurs"));
    m_arbre = new QTreeWidget(this);
    m_arbre->setObjectName(QStringLiteral("TreeView1"));
    m_arbre->setHeaderHidden(true);
    // Until a node is clicked the buttons show the pictures of the root's commands, disabled.
    m_ajoute = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogNewFolder), QString(), this);
    m_ajoute->setObjectName(QStringLiteral("CmdAjoute"));
    m_ajoute->setToolTip(QStringLiteral("Ajouter un groupe"));
    m_supp = new QPushButton(style()->standardIcon(QStyle::SP_DialogDiscardButton), QString(), this);
    m_supp->setObjectName(QStringLiteral("CmdSupp"));
    m_supp->setToolTip(QStringLiteral("Supprimer le groupe"));

    m_creer = new QWidget(this);
    m_creer->setObjectName(QStringLiteral("Framecreer"));
    m_gerer = new QPushButton(style()->standardIcon(QStyle::SP_DialogYesButton), QString(), m_creer);
    m_gerer->setObjectName(QStringLiteral("cmdgerer"));
    m_gerer->setToolTip(QStringLiteral("Création du groupe admin"));
    auto* note = new QLabel(QStringLiteral("Vous devrez enregistrer et ouvrir de nouveau votre projet pour activer les "
                                           "changements effectués sur les utilisateurs"),
                            m_creer);
    note->setWordWrap(true);
    auto* creer = new QVBoxLayout(m_creer);
    auto* invite = new QLabel(QStringLiteral("Pour gérer l'utilisation d'Orvane Studio, cliquez sur ce bouton"), m_creer);
    invite->setWordWrap(true);
    creer->addWidget(invite);
    creer->addWidget(m_gerer, 0, Qt::AlignCenter);
    creer->addWidget(note);
    creer->addStretch();

    m_categ = new QWidget(this);
    m_categ->setObjectName(QStringLiteral("FrameCateg"));
    m_listDetail = new QTreeWidget(m_categ);
    m_listDetail->setObjectName(QStringLiteral("ListDetail"));
    m_listDetail->setRootIsDecorated(false);
    m_listDetail->setHeaderLabels({QStringLiteral("Catégories autorisées")});
    m_listDetail->header()->setStretchLastSection(true);
    m_checkAdmin = new QCheckBox(QStringLiteral("Groupe Administrateur"), m_categ);
    m_checkAdmin->setObjectName(QStringLiteral("CheckAdmin"));
    auto* ajCateg = new QPushButton(QStringLiteral("+"), m_categ);
    ajCateg->setObjectName(QStringLiteral("CmdAjCateg"));
    auto* supCateg = new QPushButton(QStringLiteral("-"), m_categ);
    supCateg->setObjectName(QStringLiteral("CmdSupCateg"));
    auto* categ = new QVBoxLayout(m_categ);
    categ->addWidget(m_listDetail);
    auto* boutonsCateg = new QHBoxLayout;
    boutonsCateg->addWidget(m_checkAdmin);
    boutonsCateg->addStretch();
    boutonsCateg->addWidget(ajCateg);
    boutonsCateg->addWidget(supCateg);
    categ->addLayout(boutonsCateg);

    m_user = new QWidget(this);
    m_user->setObjectName(QStringLiteral("FrameUser"));
    m_nomUser = new QLabel(m_user);
    m_nomUser->setObjectName(QStringLiteral("NomUtilisateur"));
    m_nomUser->setAlignment(Qt::AlignCenter);
    QFont grand = m_nomUser->font();
    // Enlarges the inherited font in proportion, so a 10 point font gives an 18 point user name.
    grand.setPointSizeF(grand.pointSizeF() * 1.8);
    m_nomUser->setFont(grand);
    auto* modifPass = new QPushButton(QStringLiteral("&Modifier le mot de passe"), m_user);
    modifPass->setObjectName(QStringLiteral("CmdModifPass"));
    auto* user = new QVBoxLayout(m_user);
    user->addWidget(m_nomUser);
    user->addWidget(modifPass, 0, Qt::AlignCenter);
    user->addStretch();

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(m_arbre);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(m_ajoute);
    boutons->addWidget(m_supp);
    boutons->addStretch();
    gauche->addLayout(boutons);
    auto* disposition = new QHBoxLayout(this);
    disposition->addLayout(gauche, 1);
    disposition->addWidget(m_creer, 1);
    disposition->addWidget(m_categ, 1);
    disposition->addWidget(m_user, 1);

    connect(m_arbre, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { TreeView1_NodeClick(item); });
    connect(m_ajoute, &QPushButton::clicked, this, &OngletUtilisateurs::CmdAjoute_Click);
    connect(m_supp, &QPushButton::clicked, this, &OngletUtilisateurs::CmdSupp_Click);
    connect(m_gerer, &QPushButton::clicked, this, &OngletUtilisateurs::cmdgerer_Click);
    // clicked, unlike toggled, is not emitted by setChecked, so filling the box from the database
    // does not run the handler.
    connect(m_checkAdmin, &QCheckBox::clicked, this, &OngletUtilisateurs::CheckAdmin_Click);
    connect(ajCateg, &QPushButton::clicked, this, &OngletUtilisateurs::CmdAjCateg_Click);
    connect(supCateg, &QPushButton::clicked, this, &OngletUtilisateurs::CmdSupCateg_Click);
    connect(modifPass, &QPushButton::clicked, this, &OngletUtilisateurs::CmdModifPass_Click);

    m_creer->hide();
    // Comes last because it touches the buttons and panes created above.
    Preparer();
}

// A database failure of one operation is shown; the tab stays usable.
template<typename Travail>
void OngletUtilisateurs::essayer(Travail travail)
{
    // Catches Erreur alone; any other exception goes through. Because a failure returns normally,
    // callers preset their result to "nothing done", for example -1 or false, and test it
    // afterwards.
    try {
        travail();
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
    }
}

void OngletUtilisateurs::changer()
{
    // Calling an empty std::function would throw, so an owner may pass no callback.
    if (m_modifie)
        m_modifie();
}

QString OngletUtilisateurs::cle() const
{
    return m_noeud;
}

// Returns to the state before any node is chosen. The admin group pane is left alone, as
// Selectionner and ChargeArbreGroupes decide on it.
void OngletUtilisateurs::Preparer()
{
    m_ajoute->setEnabled(false);
    m_supp->setEnabled(false);
    m_categ->hide();
    m_user->hide();
}

// Rebuilds the whole tree, which invalidates every item pointer taken earlier. Without groups it
// also shows the pane that creates the admin group; hiding that pane is left to the callers and to
// node clicks.
void OngletUtilisateurs::ChargeArbreGroupes()
{
    m_arbre->clear();
    // The root is added before the query, so if reading the groups throws, the tree still has a
    // root without children.
    auto* racine = new QTreeWidgetItem(m_arbre, {QStringLiteral("Gestion des groupes")});
    racine->setData(0, RoleCle, QStringLiteral("racine"));
    const QList<GestionUtilisateurs::Groupe> groupes = m_gestion.Groupes();
    if (groupes.isEmpty()) {
        m_gerer->setEnabled(true);
        m_gerer->show();
        m_creer->show();
    }
    for (const GestionUtilisateurs::Groupe& groupe : groupes) {
        // Group 3 with user 12 becomes a node "gr3" holding a child "us12"; CmdSupp_Click relies
        // on this nesting to find a user's group.
        QTreeWidgetItem* item = noeud(racine, QStringLiteral("gr%1").arg(groupe.numero), groupe.nom);
        for (const GestionUtilisateurs::Utilisateur& utilisateur : groupe.utilisateurs)
            noeud(item, QStringLiteral("us%1").arg(utilisateur.numero), utilisateur.nom);
    }
    racine->setExpanded(true);
}

void OngletUtilisateurs::Selectionner()
{
    essayer([this] { ChargeArbreGroupes(); });
    // The root's children are the groups. With none, or after a failed load, the tree is disabled
    // and the creation button is the way forward.
    if (m_arbre->topLevelItemCount() > 0 && m_arbre->topLevelItem(0)->childCount() > 0) {
        m_gerer->setEnabled(false);
        m_gerer->hide();
        m_ajoute->show();
        m_supp->show();
        m_arbre->setEnabled(true);
    } else {
        m_gerer->setEnabled(true);
        m_gerer->show();
        m_ajoute->hide();
        m_supp->hide();
        m_arbre->setEnabled(false);
        m_creer->show();
    }
}

void OngletUtilisateurs::TreeView1_NodeClick(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Stored for the button handlers, which act on this key and not on the tree's current item.
    m_noeud = item->data(0, RoleCle).toString();
    const QString sorte = m_noeud.left(2);
    if (sorte == QLatin1String("ra")) {
        // The add button has two jobs: under the root it adds a group, under a group it adds a
        // user. Picture and tooltip follow the node, and CmdAjoute_Click makes the same choice
        // from the key.
        m_ajoute->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
        m_ajoute->setToolTip(QStringLiteral("Ajouter un groupe"));
        m_ajoute->setEnabled(true);
        m_supp->setEnabled(false);
        m_categ->hide();
        m_user->hide();
    } else if (sorte == QLatin1String("gr")) {
        m_ajoute->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
        m_ajoute->setToolTip(QStringLiteral("Ajouter un utilisateur"));
        m_supp->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
        m_supp->setToolTip(QStringLiteral("Supprimer le groupe"));
        m_ajoute->setEnabled(true);
        m_supp->setEnabled(true);
        m_user->hide();
        m_creer->hide();
        AfficheCategGroupe();
    } else if (sorte == QLatin1String("us")) {
        m_supp->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
        m_supp->setToolTip(QStringLiteral("Supprimer l'utilisateur"));
        m_supp->setEnabled(true);
        // Nothing can be added beneath a user, so the button is disabled.
        m_ajoute->setEnabled(false);
        m_categ->hide();
        m_creer->hide();
        m_nomUser->setText(item->text(0));
        m_user->show();
    }
}

// Shows the chosen group's admin flag and categories, read afresh each time; handlers call it
// again after a change.
void OngletUtilisateurs::AfficheCategGroupe()
{
    if (m_noeud.isEmpty())
        return;
    // While set, CheckAdmin_Click returns at once. essayer absorbs an Erreur, so the reset below
    // still runs after a database failure.
    m_chargement = true;
    m_categ->show();
    const int32_t groupe = numero(m_noeud);
    essayer([&] {
        m_checkAdmin->setChecked(m_gestion.EstAdmin(groupe));
        m_listDetail->clear();
        for (const GestionUtilisateurs::Categorie& categorie : m_gestion.CategoriesGroupe(groupe)) {
            auto* item = new QTreeWidgetItem(m_listDetail, {categorie.libelle});
            item->setData(0, RoleCle, QStringLiteral("ca%1").arg(categorie.numero));
        }
    });
    m_chargement = false;
}

void OngletUtilisateurs::CmdAjoute_Click()
{
    const QString noeudChoisi = cle();
    if (noeudChoisi.isEmpty())
        return;
    const QString sorte = noeudChoisi.left(2);
    if (sorte == QLatin1String("ra")) {
        // Stays at -1 if the call fails; a negative number ends the handler with neither reload
        // nor change notice.
        int32_t numeroGroupe = -1;
        essayer([&] { numeroGroupe = m_gestion.AjouterGroupe(); });
        if (numeroGroupe < 0)
            return;
    } else if (sorte == QLatin1String("gr")) {
        frmCreerUser dialogue(window());
        dialogue.Ouvrir(m_con, 0, numero(noeudChoisi));
        m_categ->hide();
        // Drops the selection, so the add and delete handlers do nothing until a node is clicked
        // again. After adding a group, by contrast, the root stays selected and another click adds
        // another group.
        m_noeud.clear();
    } else {
        return;
    }
    essayer([this] { ChargeArbreGroupes(); });
    changer();
}

void OngletUtilisateurs::CmdSupp_Click()
{
    const QString noeudChoisi = cle();
    if (noeudChoisi.isEmpty())
        return;
    const QString sorte = noeudChoisi.left(2);
    if (sorte == QLatin1String("us")) {
        // The user's group is the parent node's.
        int32_t groupe = -1;
        // Searches by key because no item pointer is kept. For "us12" under "gr3" the group is 3;
        // it stays -1 if no such node is found.
        for (QTreeWidgetItemIterator it(m_arbre); *it; ++it)
            if ((*it)->data(0, RoleCle).toString() == noeudChoisi && (*it)->parent())
                groupe = numero((*it)->parent()->data(0, RoleCle).toString());
        bool supprime = false;
        essayer([&] { supprime = m_gestion.SupprimerUtilisateur(numero(noeudChoisi), groupe); });
        // After a refusal or a failure the user stays selected and displayed.
        if (supprime) {
            m_user->hide();
            m_noeud.clear();
        }
        changer();
    } else if (sorte == QLatin1String("gr")) {
        // Starting from Annule makes a database failure behave like a cancelled deletion:
        // selection and pane are kept.
        GestionUtilisateurs::Suppression resultat = GestionUtilisateurs::Suppression::Annule;
        essayer([&] { resultat = m_gestion.SupprimerGroupe(numero(noeudChoisi)); });
        if (resultat != GestionUtilisateurs::Suppression::Annule) {
            m_noeud.clear();
            m_categ->hide();
        }
        // With the last group gone, the pane for creating the admin group is offered again.
        if (resultat == GestionUtilisateurs::Suppression::DernierSupprime)
            m_creer->show();
        changer();
    }
    // Runs whatever the outcome, so the tree shows what the database now holds.
    essayer([this] { ChargeArbreGroupes(); });
}

void OngletUtilisateurs::cmdgerer_Click()
{
    bool cree = false;
    essayer([&] { cree = m_gestion.CreerGroupeAdmin(); });
    // Covers both a refusal and an Erreur already shown by essayer.
    if (!cree)
        return;
    changer();
    essayer([this] { ChargeArbreGroupes(); });
    // Has to follow the reload, which shows this pane itself when it finds no group. The lines
    // below undo what Selectionner did for an empty tree.
    m_creer->hide();
    m_ajoute->show();
    m_supp->show();
    m_arbre->setEnabled(true);
}

void OngletUtilisateurs::CheckAdmin_Click()
{
    if (m_noeud.isEmpty() || m_chargement)
        return;
    const int32_t groupe = numero(m_noeud);
    bool admin = m_checkAdmin->isChecked();
    // The box then takes the state the call returns, which may differ from the one clicked. If the
    // call throws, AfficheCategGroupe reads the stored flag again.
    essayer([&] { admin = m_gestion.ChangerAdmin(groupe, m_checkAdmin->isChecked()); });
    m_checkAdmin->setChecked(admin);
    AfficheCategGroupe();
    changer();
}

void OngletUtilisateurs::CmdAjCateg_Click()
{
    if (m_noeud.isEmpty())
        return;
    frmListeCateg dialogue(window());
    dialogue.Ouvrir(m_con, numero(m_noeud));
    // The dialog works on the same group, so its list is read again once the dialog closes.
    AfficheCategGroupe();
    changer();
}

void OngletUtilisateurs::CmdSupCateg_Click()
{
    QTreeWidgetItem* item = m_listDetail->currentItem();
    if (!item || m_noeud.isEmpty())
        return;
    const int32_t categorie = numero(item->data(0, RoleCle).toString());
    bool supprime = false;
    // The count is taken before the list is rebuilt, so it still includes the category to remove.
    essayer([&] { supprime = m_gestion.SupprimerCategorie(numero(m_noeud), categorie, m_listDetail->topLevelItemCount()); });
    // Clears the current item, so a second click without a new choice removes nothing.
    m_listDetail->setCurrentItem(nullptr);
    if (supprime)
        AfficheCategGroupe();
}

void OngletUtilisateurs::CmdModifPass_Click()
{
    // Also turns away an empty key.
    if (!m_noeud.startsWith(QLatin1String("us")))
        return;
    frmCreerUser dialogue(window());
    // Mode 1 goes with group 0 and the user's number, whereas CmdAjoute_Click passes mode 0 with a
    // group number to create a user.
    dialogue.Ouvrir(m_con, 1, 0, numero(m_noeud));
}
