#include "studio/ui/site/frmModelePortail.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Navigateur.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "platform/ui/Sablier.h"
#include "studio/site/WebSite.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWindow>

namespace {
[[maybe_unused]] const bool frmModelePortailDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmModelePortail"), [] { return new frmModelePortail; });

constexpr int kCle = Qt::UserRole;
const QString kRacine = QStringLiteral("racine");
const QString kBloc = QStringLiteral("ty_");
constexpr int kPagesAuDepart = 2;
constexpr int kPagesMax = 20;
} // namespace

frmModelePortail::frmModelePortail(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmModelePortail"), this);
    setWindowTitle(QStringLiteral("Choix du modèle de bloc"));

    TreeViewBouton = new QTreeWidget(this);
    TreeViewBouton->setObjectName(QStringLiteral("TreeViewBouton"));
    TreeViewBouton->setHeaderHidden(true);
    TreeViewBouton->setFixedWidth(220);

    Web = Navigateur::NouvelleVue(this);
    Web->setObjectName(QStringLiteral("Web"));
    Web->setFixedSize(260, 360);

    auto* etiquettePages = new QLabel(QStringLiteral("Nbre de pages affichées"), this);
    etiquettePages->setObjectName(QStringLiteral("LabelPages"));
    nbpage = OutilsFenetre::Champ("nbpage", this);
    nbpage->setReadOnly(true);
    nbpage->setAlignment(Qt::AlignCenter);
    nbpage->setFixedWidth(40);
    nbpage->setText(QString::number(kPagesAuDepart));
    // An up-down: the up arrow raises the number.
    UpDownPage = new QScrollBar(Qt::Vertical, this);
    UpDownPage->setObjectName(QStringLiteral("UpDownPage"));
    UpDownPage->setRange(1, kPagesMax);
    UpDownPage->setValue(kPagesAuDepart);
    UpDownPage->setInvertedAppearance(true);
    UpDownPage->setInvertedControls(true);
    UpDownPage->setFixedSize(16, nbpage->sizeHint().height());
    auto* pages = new QHBoxLayout;
    pages->addWidget(etiquettePages);
    pages->addWidget(nbpage);
    pages->addWidget(UpDownPage);
    pages->addStretch(1);

    auto* apercu = new QVBoxLayout;
    apercu->addWidget(Web);
    apercu->addLayout(pages);
    auto* colonnes = new QHBoxLayout;
    colonnes->addWidget(TreeViewBouton);
    colonnes->addLayout(apercu);

    Labelindice =
        new QLabel(QStringLiteral("Cliquez sur le modèle désiré pour modifier et valider, ou double cliquez"), this);
    Labelindice->setObjectName(QStringLiteral("Labelindice"));
    Labelindice->setWordWrap(true);
    auto* pied = OutilsFenetre::PiedDialogue(this, CommandValider, CmdAnnuler, "CommandValider", "CmdAnnuler");
    pied->insertWidget(0, Labelindice, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(colonnes, 1);
    page->addLayout(pied);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(TreeViewBouton, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* noeud) { cliquer(noeud); });
    connect(TreeViewBouton, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* noeud) {
        if (noeud->data(0, kCle).toString().startsWith(kBloc))
            valider();
    });
    connect(UpDownPage, &QScrollBar::valueChanged, this, [this](int valeur) {
        nbpage->setText(QString::number(valeur));
        composer();
    });
    connect(CommandValider, &QToolButton::clicked, this, &frmModelePortail::valider);
    connect(CmdAnnuler, &QToolButton::clicked, this, &QDialog::reject);
}

bool frmModelePortail::Ouvrir(WebSite& site)
{
    // Each opening starts with no block: OK applies nothing until one is clicked.
    m_site = &site;
    m_resultat = false;
    m_choisi.clear();
    m_bloc.Oublier();
    m_apercu = {};
    RemplirArbre();
    RenduWeb({}, {}, {}, {});
    centrerSurProprietaire();
    exec();
    m_site = nullptr;
    return m_resultat;
}

QString frmModelePortail::CheminApercu()
{
    return Chemin::Joindre(ProgramFolder::TempPath(), QStringLiteral("viewbloc.html"));
}

void frmModelePortail::RenduWeb(const QString& chrub, const QString& chpage, const QString& chhaut,
                                const QString& chbas)
{
    BlocPortail::Chemins chemins;
    chemins[BlocPortail::Rubrique] = chrub;
    chemins[BlocPortail::Page] = chpage;
    chemins[BlocPortail::Haut] = chhaut;
    chemins[BlocPortail::Bas] = chbas;
    const QString page = BlocPortail::PageApercu(chemins, nbpage->text().toInt());
    OutilsFenetre::Executer([&] {
        FichierTexte::EcrireOctets(CheminApercu(), page.toUtf8());
        Web->load(QUrl::fromLocalFile(CheminApercu()));
    });
}

void frmModelePortail::RemplirArbre()
{
    TreeViewBouton->clear();
    if (!QFileInfo(BlocPortail::Dossier()).isDir())
        return;
    auto* racine = new QTreeWidgetItem(TreeViewBouton, {QStringLiteral("Modèles de bloc")});
    racine->setData(0, kCle, kRacine);
    for (const QString& nom : BlocPortail::Blocs()) {
        auto* bloc = new QTreeWidgetItem(racine, {nom});
        bloc->setData(0, kCle, QString(kBloc + nom));
    }
    racine->setExpanded(true);
}

void frmModelePortail::cliquer(QTreeWidgetItem* noeud)
{
    m_choisi = noeud->text(0);
    composer();
}

void frmModelePortail::composer()
{
    m_apercu = {};
    const QString temp = FichiersTemporairesObjet::DossierTemp();
    // With no project open there is no folder to compose into.
    if (m_choisi.isEmpty() || temp.isEmpty())
        return;
    bool compose = false;
    {
        const Sablier sablier;
        compose = m_bloc.Composer(m_choisi, temp, m_apercu);
    }
    // The root, or a block gone from the folder: the preview keeps what it showed.
    if (compose)
        RenduWeb(m_apercu[BlocPortail::Rubrique], m_apercu[BlocPortail::Page], m_apercu[BlocPortail::Haut],
                 m_apercu[BlocPortail::Bas]);
}

void frmModelePortail::valider()
{
    if (m_choisi.isEmpty()) {
        MsgBox(MessageSansBloc, vbExclamation);
        return;
    }
    OutilsFenetre::Executer([this] {
        if (m_site)
            m_resultat = m_bloc.Appliquer(*m_site);
        accept();
    });
}

void frmModelePortail::centrerSurProprietaire()
{
    QWidget* proprietaire = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    if (!proprietaire || proprietaire == this)
        return;
    adjustSize();
    move(proprietaire->frameGeometry().center() - rect().center());
    // Kept above its owner and out of the task bar, as a dialog of that window.
    winId();
    if (windowHandle() && proprietaire->windowHandle())
        windowHandle()->setTransientParent(proprietaire->windowHandle());
}
