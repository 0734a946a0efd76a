/*
 * Runs a modal folder chooser built around one state, the current folder m_dossier. Moving to
 * another folder goes through AllerA, which checks it, stores it, rebuilds the list and rewrites
 * the name box; drive changes, list activations, folder creation and renaming all end there.
 * Ouvrir settles a start folder, aligns the drive list with it and blocks until one of the two
 * buttons closes the window. Confirming first applies a pending rename, and only then is the
 * highlighted entry read as the result.
 */
#include "cells/ui/frmRepertoire.h"

#include "platform/files/Chemin.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStorageInfo>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int kCheminRole = Qt::UserRole;

// Volumes that hold the user's files: the pseudo file systems of the kernel are left out.
bool volumeUtilisateur(const QStorageInfo& volume)
{
    if (!volume.isValid() || !volume.isReady())
        return false;
    const QString racine = volume.rootPath();
    // Both the mount point and what is mounted below it are left out: "/sys/fs/cgroup" goes with
    // "/sys", while "/system" stays because the slash is part of the prefix test.
    for (const char* systeme : {"/proc", "/sys", "/dev", "/run"})
        if (racine == QLatin1String(systeme) || racine.startsWith(QLatin1String(systeme) + QLatin1Char('/')))
            return false;
    return true;
}

QString propre(const QString& chemin)
{
    // cleanPath drops "." and doubled slashes and resolves "..", which gives a folder one
    // spelling; m_crees and the list compare paths as plain text.
    return QDir::cleanPath(Chemin::Normaliser(chemin));
}

} // namespace

frmRepertoire::frmRepertoire(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmRepertoire"));
    setWindowTitle(QStringLiteral("Répertoire"));
    auto* grille = new QGridLayout(this);
    grille->addWidget(new QLabel(QStringLiteral("Choisissez un répertoire"), this), 0, 0, 1, 3);

    ListDrive = new QComboBox(this);
    ListDrive->setObjectName(QStringLiteral("ListDrive"));
    // The list is filled before its signal is connected: the first addItem selects index 0, which
    // would otherwise run lecteurChange. findData drops a root path reported twice.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volumeUtilisateur(volume) && ListDrive->findData(volume.rootPath()) < 0)
            ListDrive->addItem(volume.rootPath(), volume.rootPath());
    grille->addWidget(ListDrive, 1, 0, 1, 3);

    ListDir = new QTreeWidget(this);
    ListDir->setObjectName(QStringLiteral("ListDir"));
    ListDir->setHeaderHidden(true);
    ListDir->setRootIsDecorated(false);
    ListDir->setMinimumSize(280, 220);
    grille->addWidget(ListDir, 2, 0, 1, 3);

    grille->addWidget(new QLabel(QStringLiteral("Répertoire courant"), this), 3, 0);
    NomDossier = new QLineEdit(this);
    NomDossier->setObjectName(QStringLiteral("NomDossier"));
    grille->addWidget(NomDossier, 3, 1, 1, 2);

    NewFolder = OutilsFenetre::BoutonImage("NewFolder", QStyle::SP_FileDialogNewFolder,
                                           QStringLiteral("Nouveau dossier"), this);
    grille->addWidget(NewFolder, 4, 0, Qt::AlignLeft);
    grille->addWidget(new QLabel(QStringLiteral("Nouveau dossier"), this), 4, 1, Qt::AlignLeft);
    auto* boutons = new QHBoxLayout;
    CommandValider = OutilsFenetre::BoutonImage("CommandValider", QStyle::SP_DialogOkButton, QStringLiteral("Valider"), this);
    CommandAnnuler = OutilsFenetre::BoutonImage("CommandAnnuler", QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), this);
    boutons->addWidget(CommandValider);
    boutons->addWidget(CommandAnnuler);
    grille->addLayout(boutons, 4, 2, Qt::AlignRight);

    connect(CommandValider, &QToolButton::clicked, this, &frmRepertoire::valider);
    connect(CommandAnnuler, &QToolButton::clicked, this, &frmRepertoire::annuler);
    connect(NewFolder, &QToolButton::clicked, this, [this] { NouveauDossier(); });
    connect(ListDrive, &QComboBox::currentIndexChanged, this, &frmRepertoire::lecteurChange);
    // The list is rebuilt when a folder opens: not from inside the item's own signal.
    connect(ListDir, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* element) {
        // The queued call carries the path and not the item, because the rebuild in AllerA deletes
        // the items.
        const QString chemin = element->data(0, kCheminRole).toString();
        QMetaObject::invokeMethod(this, [this, chemin] { AllerA(chemin); }, Qt::QueuedConnection);
    });
}

QString frmRepertoire::dernierePartie(const QString& chemin)
{
    return QFileInfo(chemin).fileName(); // empty for the root
}

QString frmRepertoire::DossierSelectionne() const
{
    const QTreeWidgetItem* element = ListDir->currentItem();
    return element ? element->data(0, kCheminRole).toString() : m_dossier;
}

void frmRepertoire::remplirListe()
{
    ListDir->clear();
    // The parents from the root down to the current folder, each one level deeper, then its
    // sub-folders below it.
    QStringList chaine;
    // cdUp fails at the root, which ends the loop. For "/home/a" the chain becomes "/", "/home",
    // "/home/a".
    for (QDir dossier(m_dossier);; ) {
        chaine.prepend(dossier.absolutePath());
        if (!dossier.cdUp())
            break;
    }
    QTreeWidgetItem* parent = nullptr;
    const QIcon ouvert = style()->standardIcon(QStyle::SP_DirOpenIcon);
    for (const QString& chemin : chaine) {
        const QString nom = dernierePartie(chemin);
        auto* element = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ListDir);
        element->setText(0, nom.isEmpty() ? chemin : nom);
        element->setIcon(0, ouvert);
        element->setData(0, kCheminRole, chemin);
        element->setExpanded(true);
        parent = element;
    }
    const QIcon ferme = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QFileInfoList sousDossiers = QDir(m_dossier).entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo& info : sousDossiers) {
        auto* element = new QTreeWidgetItem(parent);
        element->setText(0, info.fileName());
        element->setIcon(0, ferme);
        element->setData(0, kCheminRole, info.absoluteFilePath());
    }
    // After the loop parent is the item of the current folder. Highlighting it makes
    // DossierSelectionne answer m_dossier until the user picks another entry.
    if (parent) {
        parent->setExpanded(true);
        ListDir->setCurrentItem(parent);
    }
}

bool frmRepertoire::AllerA(const QString& dossier)
{
    const QString chemin = propre(dossier);
    const QFileInfo info(chemin);
    // All tests come before the first assignment, so a refusal leaves m_dossier, the list and the
    // name box as they were; lecteurChange relies on this to return to the previous drive.
    if (chemin.isEmpty() || !info.isDir() || !info.isReadable() || !QDir(chemin).isReadable())
        return false;
    m_dossier = info.absoluteFilePath();
    remplirListe();
    NomDossier->setText(dernierePartie(m_dossier));
    return true;
}

void frmRepertoire::selectionnerLecteur(const QString& dossier)
{
    const QString racine = QStorageInfo(dossier).rootPath();
    int index = ListDrive->findData(racine);
    // The folder may lie on a volume that the constructor filtered out or that was mounted since.
    // Its root is then added, so that the box has an entry to select.
    if (index < 0 && !racine.isEmpty()) {
        ListDrive->addItem(racine, racine);
        index = ListDrive->count() - 1;
    }
    // The start folder stays shown: selecting its drive is not a change of drive.
    m_gardeLecteur = true;
    // currentIndexChanged is emitted inside this call, so the guard needs to be up for this line
    // alone.
    ListDrive->setCurrentIndex(index);
    m_gardeLecteur = false;
}

void frmRepertoire::lecteurChange(int index)
{
    if (m_gardeLecteur || index < 0)
        return;
    if (AllerA(ListDrive->itemData(index).toString()))
        return;
    MsgBox(QStringLiteral("Lecteur inaccessible, veuillez sélectionner un autre lecteur"), vbExclamation);
    selectionnerLecteur(m_dossier);
}

bool frmRepertoire::NouveauDossier()
{
    if (m_dossier.isEmpty())
        return false;
    const QDir dossier(m_dossier);
    QString nom = QStringLiteral("Nouveau dossier");
    // The numbers run from 2 to 999. With "Nouveau dossier" and "Nouveau dossier (2)" present, the
    // loop tries both, builds "Nouveau dossier (3)" and stops there.
    for (int16_t compteur = 2; dossier.exists(nom); ++compteur) {
        if (compteur >= 1000)
            return false; // every name taken: nothing is made
        nom = QStringLiteral("Nouveau dossier (%1)").arg(compteur);
    }
    if (!dossier.mkdir(nom))
        return false;
    const QString nouveau = dossier.absoluteFilePath(nom);
    m_crees.insert(nouveau);
    AllerA(nouveau);
    // Focus and selection let the user type the name at once; the folder on disk is renamed only
    // when valider runs.
    NomDossier->setFocus();
    NomDossier->selectAll();
    return true;
}

// A name typed over a folder made by this opening names it; any other folder keeps its name.
bool frmRepertoire::renommerDossierCree()
{
    const QString nom = NomDossier->text();
    // True means that the confirmation may go on. Nothing is renamed when the folder was not made
    // here, when the box is empty or when the name is unchanged.
    if (!m_crees.contains(m_dossier) || nom.isEmpty() || nom == dernierePartie(m_dossier))
        return true;
    const QString parent = QFileInfo(m_dossier).absolutePath();
    const QString nouveau = QDir(parent).absoluteFilePath(nom);
    // The name has to be a single path component: with a separator or "..", the target could fall
    // outside the parent folder.
    const bool nomSimple = !Chemin::ContientSeparateur(nom) && nom != QLatin1String(".") && nom != QLatin1String("..");
    if (!nomSimple || QFileInfo::exists(nouveau) || !QDir().rename(m_dossier, nouveau)) {
        MsgBox(QStringLiteral("Impossible de renommer le dossier en \"%1\"").arg(nom), vbExclamation);
        return false;
    }
    const QString ancien = m_dossier;
    m_crees.remove(ancien);
    m_crees.insert(nouveau);
    // Read before AllerA, which rebuilds the list and moves the highlight to the renamed folder.
    const QString selection = DossierSelectionne();
    AllerA(nouveau);
    // Keep the highlighted entry when it was not the renamed folder or inside it.
    if (selection != ancien && !selection.startsWith(ancien + QLatin1Char('/')))
        for (QTreeWidgetItemIterator it(ListDir); *it; ++it)
            if ((*it)->data(0, kCheminRole).toString() == selection)
                ListDir->setCurrentItem(*it);
    return true;
}

void frmRepertoire::valider()
{
    // A failed rename has already shown its message; the window stays open for another name.
    if (m_dossier.isEmpty() || !renommerDossierCree())
        return;
    accept();
}

void frmRepertoire::annuler()
{
    m_annule = true;
    // done is called directly, since reject is overridden to do nothing.
    done(QDialog::Rejected);
}

// Escape arrives here through QDialog; the empty body keeps the window open.
void frmRepertoire::reject()
{
}

QString frmRepertoire::Ouvrir(const QString& dossierDepart)
{
    frmRepertoire fenetre;
    fenetre.m_annule = false;
    // Short texts (empty, a bare drive such as "c:\") and missing folders start at the home
    // folder, on its volume.
    const QString depart = propre(dossierDepart);
    if (dossierDepart.size() < 4 || !fenetre.AllerA(depart))
        fenetre.AllerA(QDir::homePath());
    fenetre.selectionnerLecteur(fenetre.m_dossier);
    fenetre.exec();
    // The highlight is read after exec has returned, while the window object and its items still
    // exist.
    return fenetre.m_annule ? QString() : fenetre.DossierSelectionne();
}
