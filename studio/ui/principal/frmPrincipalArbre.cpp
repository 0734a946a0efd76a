// The main window's site tree: its rebuild from the project database and its node keys.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/WebLigne.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "studio/site/ChargementArbre.h"
#include "studio/pages/webpage.h"
#include "studio/site/CleArbre.h"
#include "studio/site/WebSite.h"
#include "studio/ui/principal/EtatVueArbre.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/PanneauxEdition.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWebEngineView>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <utility>

namespace {

constexpr int RoleCle = Qt::UserRole;
constexpr int RoleImage = Qt::UserRole + 1;
constexpr int RoleImageSel = Qt::UserRole + 2;

QPixmap imageArbre(const QString& cle)
{
    return QPixmap(Chemin::Joindre(ProgramFolder::Path(), QStringLiteral("bmp/arbre/") + cle + QStringLiteral(".png")));
}

} // namespace

QIcon frmPrincipal::IconeArbre(const QString& image, const QString& imageSel)
{
    const std::pair<QString, QString> paire(image, imageSel);
    auto it = m_iconesArbre.constFind(paire);
    if (it != m_iconesArbre.constEnd())
        return *it;
    QIcon icone;
    icone.addPixmap(imageArbre(image), QIcon::Normal);
    icone.addPixmap(imageArbre(imageSel), QIcon::Selected);
    m_iconesArbre.insert(paire, icone);
    return icone;
}

QVector<QTreeWidgetItem*> frmPrincipal::AjouterNoeudsArbre(const QVector<ChargementArbre::Noeud>& noeuds)
{
    QVector<QTreeWidgetItem*> items(noeuds.size(), nullptr);
    QList<QTreeWidgetItem*> racines;
    // Nodes in a row mostly share their pictures (a page's lines): the last icon serves again.
    const ChargementArbre::Noeud* precedent = nullptr;
    QIcon icone;
    for (int i = 0; i < noeuds.size(); ++i) {
        const ChargementArbre::Noeud& n = noeuds.at(i);
        QTreeWidgetItem* item = n.Parent >= 0 ? new QTreeWidgetItem(items.at(n.Parent)) : new QTreeWidgetItem();
        item->setText(0, n.Texte);
        item->setData(0, RoleCle, n.Cle);
        item->setData(0, RoleImage, n.Image);
        item->setData(0, RoleImageSel, n.ImageSel);
        if (!precedent || precedent->Image != n.Image || precedent->ImageSel != n.ImageSel)
            icone = IconeArbre(n.Image, n.ImageSel);
        precedent = &n;
        item->setIcon(0, icone);
        items[i] = item;
        if (n.Parent < 0)
            racines.append(item);
    }
    TreeGeneral->addTopLevelItems(racines);
    for (int i = 0; i < noeuds.size(); ++i) {
        if (noeuds.at(i).Ouvert)
            items[i]->setExpanded(true);
    }
    return items;
}

void frmPrincipal::charge_tree()
{
    if (!con)
        return;
    if (!SiteCourant)
        SiteCourant = std::make_unique<WebSite>();
    // What the user sees of the project's tree stays as it is: the nodes open or folded, the one
    // selected and the commands' target, by their keys. The opening of a project empties the
    // tree first: its first build has nothing to keep.
    const bool vueGardee = TreeGeneral->topLevelItemCount() > 0;
    const EtatVueArbre vue = EtatVueArbre::Lire(*TreeGeneral, RoleCle);
    const QString cleCible = CleNoeud(NodeSel);
    NodeSel = nullptr;

    ChargementArbre arbre;
    ChargementArbre::Demande demande;
    demande.nompagesel = nompagesel;
    demande.categsel2 = categsel2;
    demande.numligne = LigneCourante ? LigneCourante->numligne : -1;
    demande.utilisateur = UtilisateurCourant;
    arbre.Charger(*con, *SiteCourant, EtatsArbre, demande);
    nompagesel = demande.nompagesel;

    // Built without signals: expanding from here is not the user's collapse or expand, and
    // selecting from here is not a click.
    const bool bloque = TreeGeneral->blockSignals(true);
    TreeGeneral->setUpdatesEnabled(false);
    TreeGeneral->clear();
    const QVector<QTreeWidgetItem*> items = AjouterNoeudsArbre(arbre.Noeuds);
    if (arbre.Selection >= 0)
        TreeGeneral->setCurrentItem(items.at(arbre.Selection));
    // The data objects close the tree, so that their designer is reachable in every project.
    QSet<QString> cles;
    cles.reserve(arbre.Noeuds.size());
    for (const ChargementArbre::Noeud& noeud : arbre.Noeuds)
        cles.insert(noeud.Cle);
    ChargerArbreObjets(*con, cles);
    // The rebuild's own choice (the page of nompagesel, the current line, categsel2's category)
    // holds only for what the user had not seen: new nodes, or a selection that is gone.
    if (vueGardee) {
        vue.Restaurer(*TreeGeneral);
        NodeSel = cleCible.isEmpty() ? nullptr : NoeudParCle(cleCible);
        // The expanded-state table says what the tree shows, as the user's own folds write it.
        for (qsizetype i = 0; i < arbre.Noeuds.size(); ++i) {
            if (CleArbre(arbre.Noeuds.at(i).Cle).Est(CleArbre::Categorie))
                EtatsArbre.EcrireEtatNoeud(arbre.Noeuds.at(i).Cle, items.at(i)->isExpanded());
        }
    } else if (arbre.NodeSel >= 0) {
        NodeSel = items.at(arbre.NodeSel);
    }
    TreeGeneral->setUpdatesEnabled(true);
    TreeGeneral->blockSignals(bloque);

    if (LienTache* intro = label_site1.value(5))
        intro->setEnabled(!arbre.IntroPresente && LienDisponible(5));

    NbExport = arbre.AExporter;
    TexteStatut = arbre.TexteComptes();
    EcrireTexteSauvegarde();
    PanneauStatut1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AfficherStatut();

    // The command that rebuilt the tree selects and shows what it wants first; what its panels
    // still show of another node than the one the rebuild selected is seen to once it is over.
    m_cleSelectionReconstruite = CleNoeud(TreeGeneral->currentItem());
    m_cleNodeSelReconstruit = CleNoeud(NodeSel);
    if (!m_suiviSelectionDemande) {
        m_suiviSelectionDemande = true;
        QTimer::singleShot(0, this, [this] { SuivreSelection(); });
    }
}

QString frmPrincipal::CleAffichee() const
{
    if (NumLigneOuverte != -1)
        return CleArbre::DeLigne(NumLigneOuverte);
    if (Framepage && !Framepage->isHidden() && PageCourante && PageCourante->numpage >= 0)
        return CleArbre::DePageDeType(PageCourante->numpage, PageCourante->TypePage,
                                      PageCourante->NomPage.startsWith(QLatin1Char('$')));
    return QString();
}

void frmPrincipal::SuivreSelection()
{
    m_suiviSelectionDemande = false;
    const bool panneau = NumLigneOuverte != -1 || (Framepage && !Framepage->isHidden());
    if (!con || EnChargement || !panneau)
        return;
    // A node selected or made the commands' target since the rebuild was chosen on purpose: by
    // the command, which shows what it wants, or by a right click, which leaves the panels as
    // they are. A command that only dropped its target chose nothing.
    QTreeWidgetItem* courant = TreeGeneral->currentItem();
    if (CleNoeud(courant) != m_cleSelectionReconstruite || (NodeSel && CleNoeud(NodeSel) != m_cleNodeSelReconstruit))
        return;
    // A page panel left on a page now gone has no key: it follows whatever is selected.
    const QString affichee = CleAffichee();
    if (!affichee.isEmpty() && CleNoeud(courant) == affichee)
        return;
    if (courant) {
        NodeSel = courant;
        TreeGeneral_NodeClick(courant);
    } else {
        AfficherNiveauSite();
    }
}

void frmPrincipal::RafraichirApercuAffiche()
{
    QTreeWidgetItem* affiche = NoeudParCle(CleAffichee());
    if (!affiche)
        return;
    QTreeWidgetItem* cible = std::exchange(NodeSel, affiche);
    RafraichirApercuPointeur();
    NodeSel = cible;
}

void frmPrincipal::CompterPagesMarquees()
{
    if (!con)
        return;
    int charges = 0;
    int marquees = 0;
    Essayer([&] { ChargementArbre::Compter(*con, charges, marquees); });
    NbExport = marquees;
    TexteStatut = ChargementArbre::TexteComptes(charges, marquees);
    AfficherStatut();
}

void frmPrincipal::EffacerMarquesEnregistrees()
{
    const QString marque = QStringLiteral(" *");
    for (QTreeWidgetItemIterator it(TreeGeneral); *it; ++it) {
        const CleArbre cle(CleNoeud(*it));
        const QString texte = (*it)->text(0);
        if (cle.Est(CleArbre::Page) || !texte.endsWith(marque))
            continue;
        // A category shows its label, which the key holds whole, a star of its own included.
        (*it)->setText(0, cle.Est(CleArbre::Categorie) ? cle.Libelle() : texte.chopped(marque.size()));
    }
}

QString frmPrincipal::ChampCle(const QString& texte, int n)
{
    if (texte.isEmpty() || !texte.contains(QLatin1Char('_')) || n < 1 || n > 4)
        return QString();
    const QStringList champs = texte.split(QLatin1Char('_'));
    // Fields 3 and 4 need the separators before them.
    return n - 1 < champs.size() ? champs.at(n - 1) : QString();
}

QString frmPrincipal::CleNoeud(const QTreeWidgetItem* noeud)
{
    return noeud ? noeud->data(0, RoleCle).toString() : QString();
}

QString frmPrincipal::ImageNoeud(const QTreeWidgetItem* noeud)
{
    return noeud ? noeud->data(0, RoleImage).toString() : QString();
}

QString frmPrincipal::ImageSelNoeud(const QTreeWidgetItem* noeud)
{
    return noeud ? noeud->data(0, RoleImageSel).toString() : QString();
}

QTreeWidgetItem* frmPrincipal::NoeudParCle(const QString& cle) const
{
    for (QTreeWidgetItemIterator it(TreeGeneral); *it; ++it) {
        if (CleNoeud(*it) == cle)
            return *it;
    }
    return nullptr;
}

// The line editor's object slots go back hidden, to their first size, onto the canvas.
void frmPrincipal::ViderCanevasLigne()
{
    if (!FrameCaseGraphique)
        return;
    for (const char* nom : {"pivobj", "Cases", "Espaces"}) {
        for (QWidget* slot : FrameCaseGraphique->findChildren<QWidget*>(QString::fromLatin1(nom))) {
            slot->hide();
            if (qstrcmp(nom, "pivobj") == 0) {
                slot->resize(Twips::EnPixels(720), Twips::EnPixels(720));
                slot->setParent(FrameCaseGraphique);
            } else if (auto* cadre = qobject_cast<QFrame*>(slot); cadre && qstrcmp(nom, "Cases") == 0) {
                cadre->setFrameShape(QFrame::NoFrame);
            }
        }
    }
}

namespace {

void viderNomLigne(QWidget* fenetre)
{
    if (auto* nom = fenetre->findChild<QLineEdit*>(QStringLiteral("TextNomLigne")))
        nom->clear();
}

} // namespace

void frmPrincipal::TreeGeneral_NodeClick(QTreeWidgetItem* noeud)
{
    if (!noeud)
        return;
    // An edit still waiting belongs to the page or line shown until now.
    ExecuterEditionsEnAttente();
    NodeSel = noeud;
    {
        const bool bloque = TreeGeneral->blockSignals(true);
        TreeGeneral->setCurrentItem(noeud);
        TreeGeneral->blockSignals(bloque);
    }
    LigneSelectionnee = 0;
    if (con)
        con->SetCommandTimeout(15);
    if (!EnChargement) {
        LigneSel = nullptr;
        const CleArbre cle(CleNoeud(noeud));
        if (cle.Est(CleArbre::Racine)) {
            AfficherStatut();
            BrowserPage->show();
            ActiveButton(3);
            PictureToolBar[3]->setToolTip(QStringLiteral("Aperçu de la page"));
            ActiveButton(4);
            PictureToolBar[4]->setToolTip(QStringLiteral("Forcer la génération"));
            Framepage->hide();
            FrameLigne->hide();
            AfficherCadreContenu();
            EtatEditeurLigne(0);
            SelectionOnglet(1, true);
            AfficherAideAccueil();
            ViderCanevasLigne();
            NumLigneOuverte = -1;
            ActiverLiensTaches(QStringLiteral("ligne"), false);
        } else if (cle.Est(CleArbre::Categorie)) {
            AfficherStatut();
            if (LigneCourante)
                LigneCourante->numligne = -1;
            BrowserPage->show();
            Framepage->hide();
            FrameLigne->hide();
            ActiveButton(3);
            ActiveButton(4);
            if (noeud->text(0) != QLatin1String("Accueil")) {
                ActiveButton(4);
                PictureToolBar[4]->setToolTip(QStringLiteral("Forcer la génération"));
            }
            noeud->setExpanded(true);
            AfficherCadreContenu();
            EtatEditeurLigne(0);
            SelectionOnglet(2, true);
            AfficherAideAccueil();
            ViderCanevasLigne();
            NumLigneOuverte = -1;
            viderNomLigne(this);
            ActiverLiensTaches(QStringLiteral("ligne"), false);
            ActiverLiensTaches(QStringLiteral("page"), false);
            // The two first categories (home and other pages) cannot be deleted.
            bool supprimable = true;
            if (con) {
                try {
                    Recordset rs;
                    rs.Open(QStringLiteral("select numCategorie from Categorie where LibelleCategorie = ?"), con.get(),
                            Recordset::LectureSeule, {noeud->text(0)});
                    if (!rs.Eof()) {
                        const int32_t numero = rs.Entier("NumCategorie", -1);
                        supprimable = numero != 0 && numero != 1;
                    }
                } catch (const Erreur&) {
                }
            }
            if (LienTache* lien = label_site1.value(6))
                lien->setEnabled(supprimable && LienDisponible(6));
        } else if (cle.EstUnePage()) {
            ClicPage(noeud, cle.Est(CleArbre::Introduction));
        } else if (cle.Est(CleArbre::Ligne)) {
            ClicLigne(noeud);
        } else if (NoeudDonnees(noeud)) {
            ClicDonnees();
        } else {
            AfficherCadreContenu();
        }
        // A table's records are listed from its own node only.
        if (LienTache* enregistrements = label_site1.value(37))
            enregistrements->setEnabled(cle.Est(CleArbre::Table));
    }
    if (con)
        con->SetCommandTimeout(30);
}

void frmPrincipal::ClicPage(QTreeWidgetItem* noeud, bool intro)
{
    if (!PageCourante)
        PageCourante = std::make_unique<webpage>();
    if (LigneCourante)
        LigneCourante->numligne = -1;
    try {
        PageCourante->Ouvrir(CleArbre(CleNoeud(noeud)).Numero(), con.get(), false);
    } catch (const Erreur&) {
    }
    nompagesel = noeud->text(0);
    PanneauStatut1->setText(TexteTaillePage + TexteSauvegarde);
    noeud->setExpanded(true);
    ActiveButton(3);
    PictureToolBar[3]->setToolTip(QStringLiteral("Aperçu de la page"));
    ActiveButton(4);
    PictureToolBar[4]->setToolTip(QStringLiteral("Forcer la génération"));
    PanneauxEdition* panneaux = PanneauxEdition::Courant();
    if (intro) {
        SelectionOnglet(3, true);
        ActiverLiensTaches(QStringLiteral("ligne"), false);
        if (panneaux) {
            panneaux->ChargerProprietesPage(*this);
            panneaux->RafraichirApercu(*this, false);
        }
        EtatEditeurLigne(1);
        // The preview ends where the page panel begins.
        BrowserPage->resize(BrowserPage->width(), qMax(0, Framepage->y() - BrowserPage->y()));
        Frame2->hide();
        Framepage->show();
        FrameLigne->hide();
        ActiverLiensTaches(QStringLiteral("page"), false);
        for (int lien : {14, 4, 17, 18, 15}) {
            if (LienTache* l = label_site1.value(lien))
                l->setEnabled(LienDisponible(lien));
        }
        // The open line is forgotten, as for any page, so that clicking it again reloads it.
        NumLigneOuverte = -1;
        return;
    }
    AfficherCadreProprietes(1, true);
    ActiverLiensTaches(QStringLiteral("ligne"), false);
    if (panneaux)
        panneaux->ChargerProprietesPage(*this);
    EtatEditeurLigne(1);
    SelectionOnglet(3, true);
    AfficherAideAccueil();
    ViderCanevasLigne();
    NumLigneOuverte = -1;
    if (ChargementLigne)
        viderNomLigne(this);
    ChargementLigne = false;
    Framepage->show();
    if (panneaux)
        panneaux->RafraichirApercu(*this, false);
}

void frmPrincipal::ClicLigne(QTreeWidgetItem* noeud)
{
    const int32_t numero = CleArbre(CleNoeud(noeud)).Numero();
    if (numero == NumLigneOuverte)
        return;
    NumLigneOuverte = numero;
    LigneSelectionnee = 1;
    if (con)
        con->SetCommandTimeout(15);
    ChargementLigne = true;
    TableCataloguePage = -1;
    if (!LigneCourante)
        LigneCourante = std::make_unique<WebLigne>();
    if (!PageCourante)
        PageCourante = std::make_unique<webpage>();
    try {
        LigneCourante->Ouvrir(numero, con.get(), ConVezuzIde.get(), false, TableCataloguePage);
        PageCourante->Ouvrir(LigneCourante->numpage, con.get(), false);
    } catch (const Erreur&) {
    }
    EtatEditeurLigne(1);
    SelectionOnglet(4, true);
    ActiverLiensTaches(QStringLiteral("page"), false);
    PanneauxEdition* panneaux = PanneauxEdition::Courant();
    if (panneaux)
        panneaux->ChargerProprietesPage(*this);
    QCoreApplication::processEvents();
    AfficherCadreProprietes(3, true);
    QCoreApplication::processEvents();
    if (panneaux) {
        panneaux->OuvrirLigne(*this, *LigneCourante, false, -1);
        FrameLigne->update();
        panneaux->RafraichirApercu(*this, true);
    }
    if (con)
        con->SetCommandTimeout(30);
    ChargementLigne = false;
}

// A left click on a node is the node click; selecting from code raises nothing.
void frmPrincipal::ConnecterArbre()
{
    ConstruireMenuArbre();
    connect(TreeGeneral, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* noeud) {
        // The button of the press, as the tree's mouse handling noted it.
        if (TreeGeneral->property("boutonPresse").toInt() == Qt::LeftButton)
            TreeGeneral_NodeClick(noeud);
    });
    // A page's star set or taken away outside a rebuild (which writes the counts itself).
    connect(TreeGeneral, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* noeud) {
        if (CleArbre(CleNoeud(noeud)).Est(CleArbre::Page))
            CompterPagesMarquees();
    });
}
