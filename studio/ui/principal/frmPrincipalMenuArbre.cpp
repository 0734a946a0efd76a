// The site tree's mouse, key and expand handling and its context menus: a right click selects a
// node without the node click and shows the menu of its kind; a click on an empty area goes back
// to the site level; Delete removes the selected line or page.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/WebLigne.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"
#include "studio/project/OrvaneUser.h"
#include "studio/site/CleArbre.h"
#include "studio/site/ConcepteurDonnees.h"
#include "studio/site/EditeurApparenceSite.h"
#include "studio/site/ObjetCatalogue.h"
#include "studio/site/WebSite.h"
#include "studio/ui/generation/CommandesGeneration.h"
#include "studio/ui/site/DeplacementObjets.h"
#include "studio/ui/site/ModelesDePages.h"
#include "studio/ui/site/RattachementModele.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {

// Hands the tree's presses and keys to the window before the tree sees them.
class FiltreArbre : public QObject
{
public:
    FiltreArbre(frmPrincipal* fenetre, QObject* parent) : QObject(parent), m_fenetre(fenetre) {}

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::MouseButtonPress) {
            auto* souris = static_cast<QMouseEvent*>(evenement);
            return m_fenetre->TreeGeneral_MouseDown(souris->button(), souris->position().toPoint());
        }
        if (evenement->type() == QEvent::KeyPress) {
            auto* touche = static_cast<QKeyEvent*>(evenement);
            if (touche->key() == Qt::Key_Delete) {
                m_fenetre->TreeGeneral_KeyDown(Qt::Key_Delete);
                return true;
            }
        }
        return false;
    }

private:
    frmPrincipal* m_fenetre;
};

} // namespace

void frmPrincipal::ConstruireMenuArbre()
{
    mnu_tree = new QMenu(this);
    mnu_tree->setObjectName(QStringLiteral("mnu_tree"));
    auto entree = [this](const char* nom, const QString& texte, const char* raccourci, std::function<void()> action) {
        QAction* a = mnu_tree->addAction(texte);
        a->setObjectName(QString::fromLatin1(nom));
        if (raccourci)
            a->setShortcut(QKeySequence(QString::fromLatin1(raccourci)));
        connect(a, &QAction::triggered, this, [action] {
            if (action)
                action();
        });
        MenuArbre.insert(QString::fromLatin1(nom), a);
        return a;
    };
    auto separateur = [this](const char* nom) {
        QAction* a = mnu_tree->addSeparator();
        a->setObjectName(QString::fromLatin1(nom));
        MenuArbre.insert(QString::fromLatin1(nom), a);
    };
    entree("Inter_Site", QStringLiteral("&Assistant graphique avancé"), "Ctrl+A", [this] { Inter_Site_Click(); });
    entree("modif_categ", QStringLiteral("&Gestion des rubriques"), nullptr, [this] { modif_categ_Click(); });
    separateur("barre99");
    entree("assistant_page", QStringLiteral("Assistant de création d'une page"), nullptr,
          [this] { assistant_page_Click(); });
    entree("cmd_galerie", QStringLiteral("Ajouter une galerie d'images"), nullptr, [this] { cmd_galerie_Click(); });
    entree("ajouter_page", QStringLiteral("&Ajouter une page"), nullptr, [this] { ajouter_page_Click(); });
    entree("modif_page", QStringLiteral("Modifier la &page"), "Ctrl+P", [this] { modif_page_Click(); });
    entree("supprime_page", QStringLiteral("&Supprimer la page"), nullptr, [this] { supprime_page_Click(); });
    separateur("barre5");
    entree("RattacherA", QStringLiteral("&Rattacher la page à..."), nullptr, [this] { RattacherA_Click(); });
    entree("CopierPage", QStringLiteral("Copier la page"), nullptr, [this] { CopierPage_Click(); });
    entree("envoyer_vers", QStringLiteral("&Déplacer la page..."), "Ctrl+D", [this] { envoyer_vers_Click(); });
    entree("force_generation", QStringLiteral("&Forcer la génération"), nullptr, [this] {
        if (CommandesGeneration* c = CommandesGeneration::Courant())
            c->force_generation_Click(*this);
    });
    entree("pas_forcer_generation", QStringLiteral("&Ne pas générer"), nullptr, [this] { pas_forcer_generation_Click(); });
    separateur("barrepagecatalogue");
    entree("Page_Catalogue", QStringLiteral("Ajouter une page avec &catalogue"), nullptr, nullptr)->setEnabled(false);
    separateur("barre9");
    entree("Apercumenu", QStringLiteral("Ap&erçu"), nullptr, [this] { Apercumenu_Click(); });

    mnu_metabase = new QMenu(this);
    mnu_metabase->setObjectName(QStringLiteral("mnu_metabase"));
    QAction* donnees = mnu_metabase->addAction(QStringLiteral("&Gestion des données"));
    donnees->setObjectName(QStringLiteral("GestDonnées"));
    donnees->setEnabled(false); // enabled at each showing while the data-table designer is installed
    mnu_metabase->addSeparator()->setObjectName(QStringLiteral("barredonnees"));
    mnu_metabase->addAction(QStringLiteral("&Enregistrements de la table"))
        ->setObjectName(QStringLiteral("EnregistrementsTable"));
    mnu_metabase->addAction(QStringLiteral("Assistant de création de &formulaires"))
        ->setObjectName(QStringLiteral("AssistantFormulaires"));
    ConstruireMenusObjets();

    TreeGeneral->viewport()->installEventFilter(new FiltreArbre(this, TreeGeneral));
    TreeGeneral->installEventFilter(new FiltreArbre(this, TreeGeneral));
    connect(TreeGeneral, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* noeud) { EtatsArbre.EcrireEtatNoeud(CleNoeud(noeud), false); });
    connect(TreeGeneral, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* noeud) { EtatsArbre.EcrireEtatNoeud(CleNoeud(noeud), true); });
    connect(TreeGeneral, &QTreeWidget::itemDoubleClicked, this, [this] { TreeGeneral_DblClick(); });
}

// Entries whose command has no window yet stay disabled whatever the kind asks.
bool frmPrincipal::EntreeArbreDisponible(const QString& nom) const
{
    if (nom == QLatin1String("force_generation") || nom == QLatin1String("pas_forcer_generation"))
        return CommandesGeneration::Courant() != nullptr;
    if (nom == QLatin1String("Inter_Site"))
        return EditeurApparenceSite::Courant() != nullptr;
    if (nom == QLatin1String("assistant_page"))
        return ModelesDePages::Courant() != nullptr;
    if (nom == QLatin1String("RattacherA"))
        return RattachementModele::Courant() != nullptr;
    if (nom == QLatin1String("envoyer_vers"))
        return DeplacementObjets::Courant() != nullptr;
    if (nom == QLatin1String("Page_Catalogue"))
        return ObjetCatalogue::Courant() != nullptr;
    return true;
}

// Switches mnu_tree's entries for a node kind: 0 root, 1 category, 2 page, 3 home page, 4 intro.
void frmPrincipal::PreparerMenuArbre(int genre)
{
    // Per entry, its state for each kind: '1' enabled, '0' disabled, '-' kept.
    static const QList<QPair<QString, QString>> etats = {
        {"Inter_Site", "10000"},       {"modif_categ", "10000"},     {"assistant_page", "01000"},
        {"cmd_galerie", "00111"},      {"ajouter_page", "01000"},    {"modif_page", "001--"},
        {"supprime_page", "00101"},    {"RattacherA", "00110"},      {"CopierPage", "00110"},
        {"envoyer_vers", "00100"},     {"force_generation", "11110"}, {"pas_forcer_generation", "11110"},
        {"Apercumenu", "00111"},
    };
    for (const auto& [nom, etat] : etats) {
        const QChar c = etat.at(genre);
        if (c == u'-')
            continue;
        if (QAction* a = MenuArbre.value(nom))
            a->setEnabled(c == u'1' && EntreeArbreDisponible(nom));
    }
    QAction* catalogue = MenuArbre.value(QStringLiteral("Page_Catalogue"));
    catalogue->setVisible(genre == 1);
    catalogue->setEnabled(genre == 1 && EntreeArbreDisponible(catalogue->objectName()));
    MenuArbre.value(QStringLiteral("barrepagecatalogue"))->setVisible(genre == 1);
}

bool frmPrincipal::TreeGeneral_MouseDown(Qt::MouseButton bouton, const QPoint& position)
{
    // An edit still waiting belongs to the page or line shown until now: it runs before the
    // press makes another node the selected one, and before a menu's command acts.
    ExecuterEditionsEnAttente();
    QTreeWidgetItem* noeud = TreeGeneral->itemAt(position);
    TreeGeneral->setProperty("boutonPresse", int(bouton));
    if (bouton == Qt::RightButton) {
        NodeSel = noeud;
        if (!noeud)
            return true;
        const bool bloque = TreeGeneral->blockSignals(true);
        TreeGeneral->setCurrentItem(noeud);
        TreeGeneral->blockSignals(bloque);
        const int genre = GenreMenuArbre(noeud);
        if (genre >= 0) {
            PreparerMenuArbre(genre);
            MontrerMenu(mnu_tree, TreeGeneral->viewport()->mapToGlobal(position));
        } else if (NoeudDonnees(noeud)) {
            // The designer from the object's node, a table's records from its own node.
            const CleArbre cle(CleNoeud(noeud));
            if (QAction* donnees = MenuObjets.value(QStringLiteral("GestDonnées")))
                donnees->setEnabled(ConcepteurDonnees::Courant() != nullptr
                                    && cle.Texte().startsWith(QLatin1String("Pr")));
            if (QAction* enregistrements = MenuObjets.value(QStringLiteral("EnregistrementsTable")))
                enregistrements->setEnabled(cle.Est(CleArbre::Table));
            MontrerMenu(mnu_metabase, TreeGeneral->viewport()->mapToGlobal(position));
        }
        return true; // the node click does not run
    }
    // A left press on a node makes it the target through the node click; a press on the arrow
    // that opens or folds a node is no press of the node (the tree gives no click), and leaves
    // the selection and the commands' target where they were.
    if (!noeud) {
        NodeSel = nullptr;
        AfficherNiveauSite();
    }
    return false;
}

void frmPrincipal::AfficherNiveauSite()
{
    if (NumLigneOuverte != -1) {
        NumLigneOuverte = -1;
        LigneSelectionnee = 0;
        AfficherAideAccueil();
        ViderCanevasLigne();
    }
    AfficherCadreContenu();
    EtatEditeurLigne(0);
    SelectionOnglet(1, true);
    ActiverLiensTaches(QStringLiteral("rubrique"), false);
    ActiverLiensTaches(QStringLiteral("page"), false);
    ActiverLiensTaches(QStringLiteral("ligne"), false);
}

// The menu of a node: 0 root, 1 category other than "Accueil", 2 page, 3 home page, 4 intro
// page; -1 for no menu.
int frmPrincipal::GenreMenuArbre(const QTreeWidgetItem* noeud)
{
    const CleArbre cle(CleNoeud(noeud));
    if (cle.Est(CleArbre::Racine))
        return 0;
    // By its key's label: the node's text may carry the star of a change.
    if (cle.Est(CleArbre::Categorie))
        return cle.Libelle() == QLatin1String("Accueil") ? -1 : 1;
    if (cle.Est(CleArbre::Page))
        return cle.PageDuStudio() ? 3 : 2;
    if (cle.Est(CleArbre::Introduction))
        return 4;
    return -1;
}

void frmPrincipal::MontrerMenu(QMenu* menu, const QPoint& position)
{
    if (MontrerMenuArbre)
        MontrerMenuArbre(menu, position);
    else
        menu->popup(position);
}

void frmPrincipal::TreeGeneral_KeyDown(int touche)
{
    if (touche != Qt::Key_Delete || !NodeSel)
        return;
    const CleArbre cle(CleNoeud(NodeSel));
    if (cle.Est(CleArbre::Ligne)) {
        // The right-clicked line is the one deleted, not the line the panels show.
        if (!con)
            return;
        LigneDeTravail().Ouvrir(cle.Numero(), con.get(), ConVezuzIde.get(), false, -1);
        supprimer_ligne_Click();
    } else if (cle.Est(CleArbre::Page)) {
        supprime_page_Click();
    }
}

void frmPrincipal::TreeGeneral_DblClick()
{
    if (!NodeSel)
        return;
    ArbreAJour = false;
    const CleArbre cle(CleNoeud(NodeSel));
    const bool administrateur = !UtilisateurCourant || UtilisateurCourant->Administrateur;
    if (cle.Est(CleArbre::Racine)) {
        if (!administrateur) {
            MsgBox(QStringLiteral("Pas de droits pour modifier l'interface du site"), vbInformation,
                   QStringLiteral("Attention"));
            return;
        }
        if (!con)
            return;
        // The site appearance dialog, on a site row made first when the project has none.
        con->SetCommandTimeout(15);
        NodeSel->setExpanded(true);
        if (!SiteCourant)
            SiteCourant = std::make_unique<WebSite>();
        try {
            bool existe = false;
            {
                Recordset rs;
                rs.Open(QStringLiteral("Select NumSite from Site"), con.get());
                existe = !rs.Eof();
            }
            if (existe)
                SiteCourant->Ouvrir(*con, true);
            else
                SiteCourant->Initialiser(*con, true);
            NodeSel->setText(0, SiteCourant->TitreSite);
            sauve = false;
        } catch (const Erreur& erreur) {
            MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        }
        con->SetCommandTimeout(30);
        return;
    }
    if (cle.Est(CleArbre::Table) || cle.Est(CleArbre::Categorie))
        return;
    if (!administrateur)
        MsgBox(QStringLiteral("Pas de droits pour modifier la gestion des objets"), vbInformation,
               QStringLiteral("Attention"));
}
