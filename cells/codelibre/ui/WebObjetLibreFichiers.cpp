// The free-code editor's attached-files page: the file grid and a file's properties, the folder
// tree and the folder list, and their commands. Every command changes the object's lists at once.
#include "cells/codelibre/ui/WebObjetLibre.h"

#include "cells/codelibre/WebObjLibre.h"
#include "cells/codelibre/ui/frmaddfichier.h"
#include "cells/ui/ControlesCompacts.h"
#include "platform/base/Twips.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using namespace ControlesCompacts;

// Shown when GrilleFichiers_Click or cmdNouveau_Click refuses to leave a file that FichierComplet
// finds unfinished.
const QString MessageIncomplet = QStringLiteral("Certains paramètres du fichier sont manquants");

// Reads the folder key that ChargerArbreRepertoires stores on each node. A null node gives an
// empty key, so callers may pass NoeudCourant before any folder has been chosen.
QString CleDeNoeud(const QTreeWidgetItem* noeud)
{
    return noeud ? noeud->data(0, Qt::UserRole).toString() : QString();
}

} // namespace

// Builds the page from its three frames and sets the starting state: no file chosen, its
// properties hidden, and only the adding commands enabled. The other methods use these widgets
// without null checks, so this must run before them.
void WebObjetLibre::construireFichiers()
{
    FrameFichiers = Cadre("FrameFichiers", QStringLiteral("Gestion des fichiers"), optionsonglets);

    QGroupBox* liste = Cadre("FrameListeFichiers", QStringLiteral("Liste des fichiers"), FrameFichiers);
    GrilleFichiers = Grille("GrilleFichiers", liste);
    GrilleFichiers->setHeaderLabels({QString(), QStringLiteral("Nom"), QStringLiteral("Accès")});
    GrilleFichiers->setColumnWidth(0, Twips::EnPixels(600));
    GrilleFichiers->setColumnWidth(1, Twips::EnPixels(1700));
    GrilleFichiers->setColumnWidth(2, Twips::EnPixels(2500));
    GrilleFichiers->setMinimumHeight(Twips::EnPixels(1455));
    cmdNouveau = Bouton("cmdNouveau", QStringLiteral("&Ajouter"), liste);
    cmdSupprimer = Bouton("cmdSupprimer", QStringLiteral("&Supprimer"), liste);
    auto* boutonsListe = new QVBoxLayout;
    boutonsListe->addWidget(cmdNouveau);
    boutonsListe->addWidget(cmdSupprimer);
    boutonsListe->addStretch();
    auto* dispositionListe = new QHBoxLayout(liste);
    Serrer(dispositionListe);
    dispositionListe->addWidget(GrilleFichiers, 1);
    dispositionListe->addLayout(boutonsListe);

    detail_fichier = Cadre("detail_fichier", QStringLiteral("Propriétés du fichier"), FrameFichiers);
    LabelNom = new QLabel(QStringLiteral("Nom du fichier"), detail_fichier);
    LibelleFichier = Boite("LibelleFichier", detail_fichier);
    LabelSource = new QLabel(QStringLiteral("Source du fichier"), detail_fichier);
    CheminFichier = Boite("CheminFichier", detail_fichier);
    // The source cannot be typed: CommandRech_Click stores the chosen path in the file, then
    // AfficherDetailFichier shows it here.
    CheminFichier->setReadOnly(true);
    CommandRech = OutilsFenetre::BoutonImage("CommandRech", QStyle::SP_DirOpenIcon,
                                             QStringLiteral("Source du fichier"), detail_fichier);
    LabelRepertoire = new QLabel(QStringLiteral("Répertoire d'accès sur le site"), detail_fichier);
    listrepfichier = Liste("listrepfichier", detail_fichier);
    auto* grille = new QGridLayout(detail_fichier);
    Serrer(grille);
    grille->addWidget(LabelNom, 0, 0);
    grille->addWidget(LibelleFichier, 0, 1, 1, 2);
    grille->addWidget(LabelSource, 1, 0);
    grille->addWidget(CheminFichier, 1, 1);
    grille->addWidget(CommandRech, 1, 2);
    grille->addWidget(LabelRepertoire, 2, 0);
    grille->addWidget(listrepfichier, 2, 1, 1, 2);
    grille->setColumnStretch(1, 1);

    FrameRepertoires = Cadre("FrameRepertoires", QStringLiteral("Répertoires de l'objet"), FrameFichiers);
    TreeFichier = new QTreeWidget(FrameRepertoires);
    TreeFichier->setObjectName(QStringLiteral("TreeFichier"));
    TreeFichier->setHeaderHidden(true);
    cmd_add_rep = Bouton("cmd_add_rep", QStringLiteral("&Ajouter"), FrameRepertoires);
    cmd_mod_rep = Bouton("cmd_mod_rep", QStringLiteral("&Modifier"), FrameRepertoires);
    cmd_sup_rep = Bouton("cmd_sup_rep", QStringLiteral("&Supprimer"), FrameRepertoires);
    auto* boutonsRep = new QVBoxLayout;
    for (QPushButton* b : {cmd_add_rep, cmd_mod_rep, cmd_sup_rep})
        boutonsRep->addWidget(b);
    boutonsRep->addStretch();
    auto* dispositionRep = new QHBoxLayout(FrameRepertoires);
    Serrer(dispositionRep);
    dispositionRep->addWidget(TreeFichier, 1);
    dispositionRep->addLayout(boutonsRep);

    auto* page = new QVBoxLayout(FrameFichiers);
    Serrer(page);
    page->addWidget(liste, 1);
    page->addWidget(detail_fichier);
    page->addWidget(FrameRepertoires, 1);
    for (QGroupBox* c : {liste, detail_fichier, FrameRepertoires})
        PoliceNormale(c);
    PoliceNormale(FrameFichiers);

    // Three widths are enough for five buttons, because the two adding buttons share one caption
    // and the two deleting buttons another.
    const int largeur = std::max({cmdNouveau->minimumWidth(), cmdSupprimer->minimumWidth(),
                                  cmd_mod_rep->minimumWidth()});
    for (QPushButton* b : {cmdNouveau, cmdSupprimer, cmd_add_rep, cmd_mod_rep, cmd_sup_rep})
        b->setFixedWidth(largeur);
    cmdSupprimer->setEnabled(false);
    cmd_mod_rep->setEnabled(false);
    cmd_sup_rep->setEnabled(false);
    ActiverDetailFichier(false);
    // This must follow ActiverDetailFichier(false), which disables the tree along with the
    // properties. Folders can thus be managed before a file is chosen.
    TreeFichier->setEnabled(true);
}

QString WebObjetLibre::NumRacine() const
{
    return weblibre ? weblibre->NumRacine() : QString();
}

// Gives the folder text shown for a file, here and in frmaddfichier. For object 12, the root key
// gives "/Objets/obj12/"; an empty key gives the root folder's stored name, or that same path when
// the root is not in the list; another key goes through getFullPath.
QString WebObjetLibre::DossierSurSite(WebObjLibre& objet, const QString& numrepdest)
{
    const QString racine = QStringLiteral("/Objets/obj%1/").arg(objet.NumObjLibre);
    if (numrepdest.isEmpty()) {
        const RepertoireFichier* r = objet.ListRep().Trouver(objet.NumRacine());
        return r ? r->nomrep : racine;
    }
    if (numrepdest == objet.NumRacine())
        return racine;
    return objet.getFullPath(numrepdest);
}

// --- The file grid -----------------------------------------------------------------------------

void WebObjetLibre::RemplirGrilleFichiers()
{
    // The previous value is saved and put back, rather than set to false, so that a call made
    // during a longer loading does not end that loading's protection.
    const bool chargement = Chargement;
    Chargement = true;
    GrilleFichiers->clear();
    if (weblibre) {
        int i = 0;
        for (const Fichiers& f : weblibre->ListFichiers()) {
            ++i;
            auto* ligne = new QTreeWidgetItem(GrilleFichiers,
                                              {f.Marqueur(), f.nomfichier, DossierSurSite(*weblibre, f.numrepdest)});
            // The key holds the file's position counted from 1, which frmaddfichier::Position
            // reads back: the third file gets "li3", hence 3.
            ligne->setData(0, Qt::UserRole, QStringLiteral("li%1").arg(i));
        }
    }
    // The marker column widens for long numbers.
    GrilleFichiers->resizeColumnToContents(0);
    // Fitting to the contents may also shrink the column, so 600 twips remain its minimum.
    GrilleFichiers->setColumnWidth(0, std::max(GrilleFichiers->columnWidth(0), Twips::EnPixels(600)));
    GrilleFichiers->clearSelection();
    // The old rows are destroyed and none is chosen now. A caller that wants to keep the selection
    // must call SelectionnerLigne afterwards.
    GrilleFichiers->setCurrentItem(nullptr);
    Chargement = chargement;
}

// Makes a file's row current from its position counted from 1, so position 3 is the row of index
// 2. A position out of range, such as the -1 of "no file", leaves the selection as it was.
void WebObjetLibre::SelectionnerLigne(int position)
{
    const bool chargement = Chargement;
    Chargement = true;
    if (position >= 1 && position <= GrilleFichiers->topLevelItemCount()) {
        QTreeWidgetItem* ligne = GrilleFichiers->topLevelItem(position - 1);
        GrilleFichiers->setCurrentItem(ligne);
        GrilleFichiers->scrollToItem(ligne);
    }
    Chargement = chargement;
}

// Shows or hides the properties together with their enabled state. TreeFichier is in the list
// although it sits in another frame, so passing false disables the folder tree too.
void WebObjetLibre::ActiverDetailFichier(bool on)
{
    // The element type is spelled out because the pointers are of different classes, from which a
    // braced list cannot deduce a common type.
    for (QWidget* w : std::initializer_list<QWidget*>{detail_fichier, LibelleFichier, CommandRech, TreeFichier, LabelNom,
                                                      LabelSource, LabelRepertoire, listrepfichier})
        w->setEnabled(on);
    detail_fichier->setVisible(on);
}

// Restores the row and the properties of the current file after a folder command has rebuilt the
// lists. Nothing happens when IndexFichier designates no file.
void WebObjetLibre::MontrerFichierChoisi()
{
    if (!weblibre || IndexFichier < 1 || IndexFichier > weblibre->ListFichiers().Count())
        return;
    SelectionnerLigne(IndexFichier);
    AfficherDetailFichier();
}

// Tells whether the user may leave the current file. With IndexFichier at -1 there is nothing to
// complete; otherwise both the name and the source must be filled in. The folder is not checked,
// since AfficherDetailFichier falls back to the root.
bool WebObjetLibre::FichierComplet() const
{
    return IndexFichier == -1 || (!LibelleFichier->text().isEmpty() && !CheminFichier->text().isEmpty());
}

// Copies the current file into the property boxes. It can also change the file itself, when the
// folder it names is missing from the object's list.
void WebObjetLibre::AfficherDetailFichier()
{
    if (!weblibre || IndexFichier < 1 || IndexFichier > weblibre->ListFichiers().Count())
        return;
    const bool chargement = Chargement;
    // Without this flag, setting the name would come back through LibelleFichier_Change, which
    // writes to the file and rebuilds the grid.
    Chargement = true;
    Fichiers& f = weblibre->ListFichiers().Item(IndexFichier);
    LibelleFichier->setText(f.nomfichier);
    CheminFichier->setText(f.chemin);
    // Clears the previous file's folder first, so that it does not stay displayed when this file's
    // folder is not found.
    listrepfichier->setCurrentIndex(-1);
    if (!f.numrepdest.isEmpty() && weblibre->ListRep().Trouver(f.numrepdest)) {
        // The list's entries carry only the number at the end of the folder key, so the key is
        // reduced to it before the search. findData gives -1 when no entry matches, which leaves
        // the list without a choice.
        const int suffixe = RepertoireFichier::Suffixe(f.numrepdest);
        listrepfichier->setCurrentIndex(listrepfichier->findData(suffixe));
    } else {
        // A file whose folder is gone is published at the root.
        f.numrepdest = weblibre->NumRacine();
    }
    Chargement = chargement;
}

// Moves the properties to the row just clicked. That row is already current when this runs, while
// IndexFichier still designates the file being left.
void WebObjetLibre::GrilleFichiers_Click()
{
    QTreeWidgetItem* ligne = GrilleFichiers->currentItem();
    if (!ligne || !weblibre)
        return;
    if (!FichierComplet()) {
        MsgBox(MessageIncomplet, vbInformation);
        // Puts the selection back on the unfinished file, so that the grid and the property boxes
        // keep showing the same one.
        SelectionnerLigne(IndexFichier);
        return;
    }
    ListFichiers& fichiers = weblibre->ListFichiers();
    if (!ligne->text(0).isEmpty()) {
        ActiverDetailFichier(true);
        cmdSupprimer->setEnabled(true);
        // Both positions must move together: AfficherDetailFichier reads IndexFichier, while the
        // name and folder handlers write to the file at IdSelected.
        IndexFichier = fichiers.IdSelected = frmaddfichier::Position(ligne);
        GrilleFichiers->scrollToItem(ligne);
        AfficherDetailFichier();
    } else {
        cmdSupprimer->setEnabled(false);
        ActiverDetailFichier(false);
        fichiers.IdSelected = -1;
    }
}

// Adds a file under a provisional name, at the root, and opens it for editing. With three files
// present the new one is "nouveau 4". Its source is empty, so FichierComplet refuses a second
// addition until a source has been chosen.
void WebObjetLibre::cmdNouveau_Click()
{
    if (!weblibre)
        return;
    if (!FichierComplet()) {
        MsgBox(MessageIncomplet, vbInformation);
        return;
    }
    ActiverDetailFichier(true);
    ListFichiers& fichiers = weblibre->ListFichiers();
    // The file takes at once the number its marker and its row will keep.
    fichiers.Add(QStringLiteral("nouveau %1").arg(fichiers.Count() + 1), QString(), weblibre->NumRacine(),
                 weblibre->NumeroNouveauFichier());
    // The new file is the last of the list, so its position is the new count.
    IndexFichier = fichiers.IdSelected = fichiers.Count();
    // The order matters: the row must exist before it can be selected, and IndexFichier must be
    // set before the properties are displayed.
    RemplirGrilleFichiers();
    SelectionnerLigne(IndexFichier);
    AfficherDetailFichier();
    cmdSupprimer->setEnabled(true);
    LibelleFichier->setFocus();
    // The provisional name is selected whole, so the first key typed replaces it.
    LibelleFichier->selectAll();
}

// Carries each change of the name box into the selected file at once. Changes made by the code
// itself are ignored through Chargement.
void WebObjetLibre::LibelleFichier_Change()
{
    if (Chargement || !weblibre)
        return;
    ListFichiers& fichiers = weblibre->ListFichiers();
    if (fichiers.IdSelected < 1 || fichiers.IdSelected > fichiers.Count())
        return;
    fichiers.Item(fichiers.IdSelected).nomfichier = LibelleFichier->text();
    // The whole grid is rebuilt to show the new name, which loses the selection; the row is
    // therefore selected again by its position, which a change of name does not alter.
    RemplirGrilleFichiers();
    SelectionnerLigne(IndexFichier);
    // The user is still typing, so the name box keeps the keyboard after the grid has been
    // rebuilt.
    LibelleFichier->setFocus();
}

// Moves the selected file to the folder picked in the list. A negative index means that the list
// has no choice, and must not be stored as a folder.
void WebObjetLibre::listrepfichier_Click(int index)
{
    if (Chargement || !weblibre || index < 0)
        return;
    ListFichiers& fichiers = weblibre->ListFichiers();
    if (fichiers.IdSelected < 1 || fichiers.IdSelected > fichiers.Count())
        return;
    // Rebuilds the full folder key from the number kept in the entry: object 12 and number 3 give
    // "12_3". It must keep the form that RepertoireFichier::Suffixe takes apart.
    fichiers.Item(fichiers.IdSelected).numrepdest =
        QStringLiteral("%1_%2").arg(weblibre->NumObjLibre).arg(listrepfichier->itemData(index).toInt());
    RemplirGrilleFichiers();
    SelectionnerLigne(IndexFichier);
}

void WebObjetLibre::CommandRech_Click()
{
    if (!weblibre || IndexFichier < 1 || IndexFichier > weblibre->ListFichiers().Count())
        return;
    const QString chemin = MessageService::Actif().ChoisirFichierOuvrir(QStringLiteral("Source du fichier"),
                                                                      QStringLiteral("Fichier (*)"), QString());
    // A cancel keeps the source the file had: a stored file must not lose its copy.
    if (chemin.isEmpty())
        return;
    // The path goes into the file first, because AfficherDetailFichier fills the boxes from the
    // file. The filled source box then lets FichierComplet accept a file that has a name.
    weblibre->ListFichiers().Item(IndexFichier).chemin = chemin;
    AfficherDetailFichier();
}

// Deletes the selected file after confirmation, and takes its marker out of the code so that the
// text no longer refers to it.
void WebObjetLibre::cmdSupprimer_Click()
{
    if (!weblibre)
        return;
    ListFichiers& fichiers = weblibre->ListFichiers();
    QTreeWidgetItem* ligne = GrilleFichiers->currentItem();
    // With no usable row or position, the command only closes the properties and forgets the
    // selection.
    if (!ligne || ligne->text(0).isEmpty() || fichiers.IdSelected < 1 || fichiers.IdSelected > fichiers.Count()) {
        ActiverDetailFichier(false);
        fichiers.IdSelected = -1;
        return;
    }
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer ce fichier ?"), vbYesNo | vbQuestion,
               QStringLiteral("Suppression d'un fichier")) != vbYes)
        return;
    // The marker is copied before the removal, after which the file can no longer be asked for it.
    const QString marqueur = fichiers.Item(fichiers.IdSelected).Marqueur();
    QString code = codertf->toPlainText();
    if (code.contains(marqueur)) {
        // Every occurrence goes, since a file's marker may have been inserted several times.
        code.remove(marqueur);
        const bool chargement = Chargement;
        Chargement = true;
        codertf->setPlainText(code);
        Chargement = chargement;
    }
    fichiers.Remove(fichiers.IdSelected);
    // The positions are reset before the grid is refilled, because rows are numbered again from 1
    // and an old position could designate another file. The -1 also makes FichierComplet accept
    // the boxes emptied below.
    IndexFichier = fichiers.IdSelected = -1;
    RemplirGrilleFichiers();
    ActiverDetailFichier(false);
    // Emptying the boxes must not be taken for a change of name typed by the user.
    Chargement = true;
    LibelleFichier->clear();
    CheminFichier->clear();
    Chargement = false;
    // The button needs a current row as well as a file, as the command itself does.
    cmdSupprimer->setEnabled(fichiers.Count() > 0 && GrilleFichiers->currentItem());
}

// --- The folders ----------------------------------------------------------------------------------

void WebObjetLibre::ChargerArbreRepertoires()
{
    // The selected folder is remembered by its key, because clear() destroys the nodes and
    // NoeudCourant would then point to a deleted one.
    const QString retenu = CleDeNoeud(NoeudCourant);
    TreeFichier->hide();
    TreeFichier->clear();
    NoeudCourant = nullptr;
    QHash<QString, QTreeWidgetItem*> noeuds;
    if (weblibre) {
        const QString racine = weblibre->NumRacine();
        // The root first, then each folder under its parent; a folder whose parent has no node
        // is left out, and so are its own sub-folders.
        auto* noeudRacine = new QTreeWidgetItem(TreeFichier, {QStringLiteral("/Objets/obj%1/").arg(weblibre->NumObjLibre)});
        noeudRacine->setData(0, Qt::UserRole, racine);
        noeuds.insert(racine, noeudRacine);
        bool ajoute = true;
        // These pointers lead into the object's own folder list, which must not change while the
        // tree is being built.
        QList<const RepertoireFichier*> restants;
        for (const RepertoireFichier& r : weblibre->ListRep())
            if (r.numrep != racine)
                restants << &r;
        // Folders may be listed before their parent, so the passes repeat. If "12_3" lies under
        // "12_2" but comes first, pass one skips it and places "12_2", and pass two places "12_3".
        // A pass that places nothing ends the loop, even when folders name each other as parent.
        while (ajoute && !restants.isEmpty()) {
            ajoute = false;
            for (auto it = restants.begin(); it != restants.end();) {
                QTreeWidgetItem* parent = noeuds.value((*it)->parent);
                if (!parent) {
                    ++it;
                    continue;
                }
                auto* noeud = new QTreeWidgetItem(parent, {(*it)->nomrep + QLatin1Char('/')});
                noeud->setData(0, Qt::UserRole, (*it)->numrep);
                noeuds.insert((*it)->numrep, noeud);
                it = restants.erase(it);
                ajoute = true;
            }
        }
    }
    TreeFichier->expandAll();
    TreeFichier->show();

    const bool chargement = Chargement;
    // The first entry added to an empty list becomes its choice by itself. The flag makes
    // listrepfichier_Click ignore this, so that the selected file is not moved to the root.
    Chargement = true;
    listrepfichier->clear();
    if (TreeFichier->topLevelItemCount() > 0)
        RemplirListeRepertoires(TreeFichier->topLevelItem(0), QString());
    Chargement = chargement;

    // Finds the new node of the folder selected before. An empty key or a deleted folder gives
    // null, and the root is taken instead, with only the adding command enabled.
    NoeudCourant = noeuds.value(retenu);
    if (!NoeudCourant && TreeFichier->topLevelItemCount() > 0) {
        NoeudCourant = TreeFichier->topLevelItem(0);
        TreeFichier->setCurrentItem(NoeudCourant);
        TreeFichier->scrollToItem(NoeudCourant);
        cmd_mod_rep->setEnabled(false);
        cmd_sup_rep->setEnabled(false);
        cmd_add_rep->setEnabled(true);
    } else if (NoeudCourant) {
        TreeFichier->setCurrentItem(NoeudCourant);
    }
}

// Adds a folder and then its sub-folders, each under its full path. The path grows on the way
// down: "/Objets/obj12/" and then "img/" give "/Objets/obj12/img/". Each entry keeps the number
// from its key for the handlers to find.
void WebObjetLibre::RemplirListeRepertoires(QTreeWidgetItem* noeud, const QString& prefixe)
{
    const QString texte = prefixe + noeud->text(0);
    listrepfichier->addItem(texte, RepertoireFichier::Suffixe(CleDeNoeud(noeud)));
    for (int i = 0; i < noeud->childCount(); ++i)
        RemplirListeRepertoires(noeud->child(i), texte);
}

// Makes the clicked folder the target of the folder commands. The root accepts sub-folders but can
// be neither renamed nor deleted.
void WebObjetLibre::TreeFichier_Click(QTreeWidgetItem* noeud)
{
    if (!noeud || !weblibre)
        return;
    cmd_add_rep->setEnabled(true);
    const bool racine = CleDeNoeud(noeud) == weblibre->NumRacine();
    cmd_mod_rep->setEnabled(!racine);
    cmd_sup_rep->setEnabled(!racine);
    NoeudCourant = noeud;
}

// Creates a folder under the selected one. The file grid is not refilled, because a new folder
// changes no existing file's path.
void WebObjetLibre::cmd_add_rep_Click()
{
    if (!weblibre || !NoeudCourant)
        return;
    // A name that cannot be joined into the site's paths counts as no name.
    const QString nom = nommerRepertoire(QString());
    if (!RepertoireFichier::NomUtilisable(nom))
        return;
    ListRep& reps = weblibre->ListRep();
    reps.Add(reps.NouveauNumero(weblibre->NumObjLibre), nom, CleDeNoeud(NoeudCourant), weblibre->NumObjLibre);
    ChargerArbreRepertoires();
    // Rebuilding the tree has also refilled listrepfichier, so the current file's folder must be
    // chosen in it again.
    MontrerFichierChoisi();
}

// Renames the selected folder in place. Its key does not change, so files and sub-folders stay
// attached to it and the rebuilt tree finds it again.
void WebObjetLibre::cmd_mod_rep_Click()
{
    if (!weblibre || !NoeudCourant)
        return;
    RepertoireFichier* r = weblibre->ListRep().Trouver(CleDeNoeud(NoeudCourant));
    if (!r || r->EstRacine())
        return;
    const QString nom = nommerRepertoire(r->nomrep);
    if (!RepertoireFichier::NomUtilisable(nom))
        return;
    r->nomrep = nom;
    ChargerArbreRepertoires();
    // The grid shows whole paths, so the rows of files in this folder or below it need the new
    // name.
    RemplirGrilleFichiers();
    MontrerFichierChoisi();
}

void WebObjetLibre::cmd_sup_rep_Click()
{
    if (!weblibre || !NoeudCourant)
        return;
    // The key is copied as text, because the node it comes from is destroyed when the tree is
    // rebuilt.
    const QString cle = CleDeNoeud(NoeudCourant);
    if (cle == weblibre->NumRacine())
        return;
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer ce répertoire ?"), vbYesNo | vbQuestion,
               QStringLiteral("Suppression d'un répertoire")) != vbYes)
        return;
    weblibre->SupprimerRepertoire(cle);
    // The folder commands fall back to the root.
    NoeudCourant = nullptr;
    RemplirGrilleFichiers();
    ChargerArbreRepertoires();
    // This comes last, since it needs both the refilled grid and the refilled folder list. If the
    // current file's folder no longer exists, AfficherDetailFichier attaches the file to the root.
    MontrerFichierChoisi();
}
