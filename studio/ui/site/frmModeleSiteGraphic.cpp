/*
 * Runs a modal picker for graphic site models: a tree built from two model folders on the left, a
 * square preview on the right. A click on a file node reads that model into a member record and
 * draws its thumbnail; OK or a double click on the preview accepts it. Ouvrir resets this state,
 * fills the tree and blocks until the dialog closes, then hands the record to its caller only if a
 * model was accepted.
 */
#include "studio/ui/site/frmModeleSiteGraphic.h"

#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "platform/ui/Sablier.h"
#include "studio/commandes/MiseAJourModelesGraphiques.h"
#include "studio/site/WebSite.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The initializer runs at program start, which registers the factory under this name; the constant
// itself is never read.
[[maybe_unused]] const bool frmModeleSiteGraphicDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmModeleSiteGraphic"), [] { return new frmModeleSiteGraphic; });

// Each tree node carries one string under this role: the root marker, the category prefix plus
// folder name, or the path of a model file. cliquer tells the three apart by that string alone.
constexpr int kCleGraphique = Qt::UserRole;
const QString kRacineGraphique = QStringLiteral("racine");
const QString kCategorie = QStringLiteral("ty_");

QPixmap pageBlanche()
{
    QPixmap blanc(frmModeleSiteGraphic::TaillePreview, frmModeleSiteGraphic::TaillePreview);
    // A new QPixmap has undefined content until it is filled.
    blanc.fill(Qt::white);
    return blanc;
}
} // namespace

frmModeleSiteGraphic::frmModeleSiteGraphic(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmModeleSiteGraphic"), this);
    setWindowTitle(QStringLiteral("Modèles graphiques de site"));

    auto* colonnes = new QHBoxLayout;
    TreeViewBouton = new QTreeWidget(this);
    TreeViewBouton->setObjectName(QStringLiteral("TreeViewBouton"));
    TreeViewBouton->setHeaderHidden(true);
    TreeViewBouton->setMinimumWidth(220);
    colonnes->addWidget(TreeViewBouton);
    PictureBouton = new QLabel(this);
    PictureBouton->setObjectName(QStringLiteral("PictureBouton"));
    PictureBouton->setFixedSize(TaillePreview, TaillePreview);
    PictureBouton->setPixmap(pageBlanche());
    PictureBouton->setToolTip(QStringLiteral("Cliquez sur le modèle désiré"));
    // QLabel has no double click signal, so eventFilter catches the event.
    PictureBouton->installEventFilter(this);
    colonnes->addWidget(PictureBouton);

    Labelindice = new QLabel(
        QStringLiteral("Cliquez sur le modèle désiré pour modifier et valider, ou double cliquez sans modifier"), this);
    Labelindice->setObjectName(QStringLiteral("Labelindice"));
    Labelindice->setWordWrap(true);
    // This call sets both button pointers, so it must come before the connects below.
    auto* pied = OutilsFenetre::PiedDialogue(this, CommandValider, CmdAnnuler, "CommandValider", "CmdAnnuler");
    pied->insertWidget(0, Labelindice, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(colonnes, 1);
    page->addLayout(pied);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(TreeViewBouton, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* noeud) { cliquer(noeud); });
    connect(CommandValider, &QToolButton::clicked, this, &frmModeleSiteGraphic::valider);
    connect(CmdAnnuler, &QToolButton::clicked, this, &QDialog::reject);
}

// On cancel it returns false and leaves both site and fovg as they were. On acceptance the model's
// colours go into site and the record is copied to fovg.
bool frmModeleSiteGraphic::Ouvrir(WebSite& site, FichierOvg& fovg)
{
    // Each opening starts with nothing chosen and an empty record.
    m_fovg = FichierOvg();
    // Without this, clicking the model last clicked in an earlier opening would be ignored as a
    // repeat, and OK would stay without effect.
    m_dernier.clear();
    m_affiche = false;
    m_accepte = false;
    PictureBouton->setPixmap(pageBlanche());
    ChargerArbre();
    exec();
    if (!m_accepte)
        return false;
    m_fovg.AppliquerCouleurs(site);
    fovg = m_fovg;
    return true;
}

void frmModeleSiteGraphic::ChargerArbre()
{
    TreeViewBouton->clear();
    const QStringList racines = {MiseAJourModelesGraphiques::DossierProgramme(),
                                 MiseAJourModelesGraphiques::DossierUtilisateur()};
    if (!QDir(racines[0]).exists() && !QDir(racines[1]).exists())
        return;
    auto* racine = new QTreeWidgetItem(TreeViewBouton, {QStringLiteral("Modèles graphiques")});
    racine->setData(0, kCleGraphique, kRacineGraphique);
    racine->setExpanded(true);

    QMap<QString, QTreeWidgetItem*> categories;
    bool modeleVu = false;
    for (const QString& dossierRacine : racines) {
        const QStringList noms = QDir(dossierRacine).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& nom : noms) {
            // A reference to the map slot: a new name yields a null pointer, and the assignment
            // below stores the node in the map. A folder name found under both roots thus gets one
            // shared category.
            QTreeWidgetItem*& categorie = categories[nom];
            if (!categorie) {
                categorie = new QTreeWidgetItem(racine, {nom});
                categorie->setData(0, kCleGraphique, QString(kCategorie + nom));
            }
            // Every category up to the first that holds a model opens.
            if (!modeleVu)
                categorie->setExpanded(true);
            // Names already listed from the first root. A file of the same name in the user folder
            // is skipped, so the program's model wins.
            QStringList presents;
            for (int i = 0; i < categorie->childCount(); ++i)
                presents << categorie->child(i)->text(0);
            const QDir dossier(dossierRacine + QLatin1Char('/') + nom);
            for (const QString& fichier : dossier.entryList(QDir::Files, QDir::Name)) {
                if (!FichierOvg::EstModele(fichier) || presents.contains(fichier))
                    continue;
                auto* modele = new QTreeWidgetItem(categorie, {fichier});
                modele->setData(0, kCleGraphique, dossier.filePath(fichier));
                modeleVu = true;
            }
        }
    }
}

void frmModeleSiteGraphic::cliquer(QTreeWidgetItem* noeud)
{
    const QString cle = noeud->data(0, kCleGraphique).toString();
    if (cle == m_dernier)
        return;
    // Stored for root and category nodes too, so going from a model to its category and back reads
    // the file again. A repeated click on the same node does nothing.
    m_dernier = cle;
    if (cle == kRacineGraphique || cle.startsWith(kCategorie))
        return;
    const Sablier sablier;
    AfficherModele(cle);
}

// Reads into a local record first, so m_fovg changes only after a successful read.
void frmModeleSiteGraphic::AfficherModele(const QString& chemin)
{
    // A model that cannot be read leaves the one shown before.
    FichierOvg lu;
    if (!lu.Ouvrir(chemin))
        return;
    m_fovg = lu;
    m_affiche = true;
    if (m_fovg.modeleminname.isEmpty())
        return;
    QPixmap apercu = pageBlanche();
    const QImage vignette(m_fovg.modeleminname);
    // The thumbnail is never scaled: one that is unreadable or larger than the preview in either
    // direction leaves the page white.
    if (!vignette.isNull() && vignette.width() <= TaillePreview && vignette.height() <= TaillePreview) {
        QPainter peintre(&apercu);
        // Centres the image; nearbyint rounds halves to even by default, so a spare width of 5
        // gives 2 and one of 7 gives 4.
        const int x = static_cast<int>(std::nearbyint((TaillePreview - vignette.width()) / 2.0));
        const int y = static_cast<int>(std::nearbyint((TaillePreview - vignette.height()) / 2.0));
        peintre.drawImage(x, y, vignette);
    }
    PictureBouton->setPixmap(apercu);
}

void frmModeleSiteGraphic::valider()
{
    // Nothing to take until a model is shown.
    if (!m_affiche)
        return;
    // Ouvrir tests this flag rather than the result of exec, so it must be set before the dialog
    // closes.
    m_accepte = true;
    accept();
}

// A double click on the preview acts like OK and is consumed here; while no model is shown,
// valider ignores it.
bool frmModeleSiteGraphic::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == PictureBouton && evenement->type() == QEvent::MouseButtonDblClick) {
        valider();
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}
