// The main window's life: its load at start-up, the layout when it changes size, its
// activation and the quit sequence.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/StructLigneGraphique.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "platform/base/Erreur.h"
#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/db/DelaiCommande.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/messages/MessageService.h"
#include "studio/pages/webpage.h"
#include "studio/preview/OrvaneBrowser.h"
#include "studio/project/ParametresStudio.h"
#include "studio/project/ServicesPrincipal.h"
#include "studio/project/VerrouProjet.h"
#include "studio/project/clsRecentlyUsedList.h"
#include "studio/site/WebSite.h"
#include "studio/ui/principal/CommandesAide.h"
#include "studio/ui/principal/frmApropos.h"
#include "studio/ui/projet/frmDemarrage.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QTimer>
#include <QCloseEvent>
#include <QDir>
#include <QProgressBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTreeWidget>
#include <QWebEngineView>
#include <unistd.h>

namespace {

// Runs one step of the load or the quit; a step that fails is passed over.
template<typename Action>
void etape(Action action)
{
    try {
        action();
    } catch (const Erreur&) {
    }
}

} // namespace

QString frmPrincipal::FichierVerrou()
{
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!dossier.isEmpty())
        return QDir(dossier).filePath(QStringLiteral("orvanestudio.lock"));
    // No runtime folder: the shared temporary folder, under a name of this user's.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("orvanestudio-%1.lock").arg(getuid()));
}

bool frmPrincipal::Form_Load(const QString& ligneCommande)
{
    // The command line is kept as given.
    const QString commande = ligneCommande;

    // One studio per user: a lock file in the user's runtime folder. The lock of a studio that
    // was killed names a process that no longer runs and is taken over.
    m_verrou = std::make_unique<QLockFile>(FichierVerrou());
    m_verrou->setStaleLockTime(0);
    if (!m_verrou->tryLock(0)) {
        m_verrou.reset();
        MsgBox(QStringLiteral("Attention, une autre instance d'Orvane Studio est actuellement lancée. Veuillez "
                              "utiliser celle en cours actuellement"),
               vbInformation);
        return false;
    }
    // The load lets events through (the start screen, the project's opening) before the program's
    // event loop runs: a close asked meanwhile waits for the load to end, as under a long command.
    // Handled at once, it would free what the load goes on with, and its quit, made before the
    // event loop runs, would be lost.
    ServicesPrincipal::Occupation chargement;

    // The objects the window owns.
    SiteCourant = std::make_unique<WebSite>();
    PageCourante = std::make_unique<webpage>();
    LigneCourante = std::make_unique<WebLigne>();
    OutilsWeb = std::make_unique<WebUtils>();
    GeometrieLigne = std::make_unique<StructLigneGraphique>();
    RecordsetPrincipal = std::make_unique<Recordset>();
    NavigateurApercu = std::make_unique<OrvaneBrowser>();

    // The language value is read and written back unchanged (empty when absent).
    etape([] { ParametresStudio::SetLangue(ParametresStudio::Langue()); });

    // No project, no generation, no line, no autosave yet.
    EnChargement = true;
    GenerationEnCours = false;
    LigneCourante->numligne = -1;
    TimerSaveAuto.stop();
    QuitterConfirme = false;

    // Only the menu bar shows until a project is open.
    showMaximized();

    sauve = true;
    ConnecteModem = false;

    // The recent projects behind the File menu.
    etape([this] {
        m_clsMRU->Init(this, 15, 15, QStringLiteral("RecentFiles"), QStringLiteral("0"), true);
        m_clsMRU->ReadList();
        m_clsMRU->UpdateMenu();
    });

    // The site and options menus wait for a project.
    ActiverEntree(QStringLiteral("Gestion_Site"), false);
    ActiverEntree(QStringLiteral("Options"), false);

    // New, open and save available; preview, force, generate and transfer not.
    for (int i = 2; i <= 6; ++i)
        DesActiveButton(i);
    for (int i = 0; i <= 2; ++i)
        ActiveButton(i);
    MettreAJourCommandes();

    // The advanced table of the cell commands comes with that object. The window is drawn before
    // the start screen or the project's opening shows over it.
    QApplication::processEvents();

    // A project named on the command line, else the start screen.
    if (!commande.isEmpty()) {
        etape([&] { OuvrirFich(Chemin::DossierEcrit(commande), Chemin::NomFichier(commande)); });
    } else {
        etape([this] { OuvrirEcranDemarrage(); });
    }

    LibelleAucun = QStringLiteral("(Aucun)");
    EnChargement = false;

    // The task panels stand at the tab strip's client origin.
    AppliquerCadres();
    return true;
}

void frmPrincipal::resizeEvent(QResizeEvent* evenement)
{
    QMainWindow::resizeEvent(evenement);
    Form_Resize();
}

void frmPrincipal::Form_Resize()
{
    if (GenerationEnCours || EnChargement)
        return;
    // Minimum size 15500 x 9500 twips; a maximised or minimised window keeps its size.
    if ((Twips::EnTwips(width()) < 15500 || Twips::EnTwips(height()) < 9500) && !isMaximized() && !isMinimized()
        && !isFullScreen())
        resize(Twips::EnPixelsArrondis(15500), Twips::EnPixelsArrondis(9500));

    // The work area from below the tool bar to the status bar.
    const double largeur = Twips::EnTwips(width());
    const double hautTravail = m_cadres.framebouton.top() + m_cadres.framebouton.height();
    const double hauteurCentre = Twips::EnTwips(centralWidget()->height());
    const double hauteurTravail = qMax(0.0, hauteurCentre - hautTravail);
    Frameprinc->setGeometry(Twips::EnPixelsArrondis(QRectF(0, hautTravail, largeur, hauteurTravail)));

    DisposerCadres();

    // The progress bar over the status bar's place.
    BarreDefilement->raise();
    BarreDefilement->setGeometry(Twips::EnPixelsArrondis(
        QRectF(10, m_cadres.TreeGeneral.top() + hautTravail + m_cadres.TreeGeneral.height() + 30, largeur - 150,
               Twips::EnTwips(statusBar()->sizeHint().height()))));

    // The tree shows when the page view shows.
    if (TreeGeneral->isVisibleTo(Frameprinc) != BrowserPage->isVisibleTo(Frameprinc))
        TreeGeneral->setVisible(BrowserPage->isVisibleTo(Frameprinc));
}

void frmPrincipal::DisposerCadres()
{
    AjusterCadresAuContenu();
    const QPoint fenetre = mapToGlobal(QPoint(0, 0));
    m_cadres = ::DisposerCadres(m_cadres, Twips::EnTwips(width()), Twips::EnTwips(Frameprinc->height()),
                                Twips::EnTwips(QPointF(fenetre)));
    AppliquerCadres();
    FrameAssistant->setVisible(false);
    // The platform tells where the canvas is on the screen.
    OrigineCanevas = FrameCaseGraphique->mapToGlobal(QPoint(0, 0));
    m_cadres.OrigineCanevas = OrigineCanevas;
    PointeurBasX = -1;
    ShiftEnfonce = false;
}

// The line editor's object frame is as large as its controls need, at least as designed, and the
// frames of the top band grow with it; the layout pass then places the preview below them. The tab
// strip is as wide as its tabs, and the tree's column widens with it.
void frmPrincipal::AjusterCadresAuContenu()
{
    const double onglets = Twips::EnTwips(OngletsFonction->sizeHint().width());
    if (onglets > m_cadres.TabFonction.width()) {
        const double ajout = onglets - m_cadres.TabFonction.width();
        m_cadres.TabFonction.setWidth(onglets);
        m_cadres.TreeGeneral.setWidth(m_cadres.TreeGeneral.width() + ajout);
    }
    const QSize besoin = FrameCase->minimumSizeHint();
    m_cadres.FrameCase.setWidth(qMax(m_cadres.FrameCase.width(), Twips::EnTwips(double(besoin.width()))));
    m_cadres.FrameCase.setHeight(qMax(m_cadres.FrameCase.height(), Twips::EnTwips(double(besoin.height()))));
    const double bas = m_cadres.FrameCase.bottom() + 120;
    for (QRectF* cadre : {&m_cadres.Frame2, &m_cadres.Framepage, &m_cadres.FrameLigne})
        cadre->setHeight(qMax(cadre->height(), bas));
}

void frmPrincipal::changeEvent(QEvent* evenement)
{
    QMainWindow::changeEvent(evenement);
    if (evenement->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

// A progress window that shows stays above the main window.
void frmPrincipal::Form_Activate()
{
    for (const char* nom : {"frmGenerationSite", "frmDefilement", "frmChargementProjet"}) {
        for (QWidget* fenetre : QApplication::topLevelWidgets()) {
            if (fenetre->objectName() == QLatin1String(nom) && fenetre->isVisible()) {
                GarderFenetreDevant(fenetre);
                return;
            }
        }
    }
}

void frmPrincipal::closeEvent(QCloseEvent* evenement)
{
    if (QuitterConfirme) {
        evenement->accept();
        return;
    }
    // A long command (a save, a generation) lets events through while it works: closing the
    // project under it would pull its connection away. The window closes once it has ended.
    if (m_occupation > 0) {
        m_fermetureDemandee = true;
        evenement->ignore();
        return;
    }
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel)
        evenement->ignore();
    else
        evenement->accept();
}

void frmPrincipal::Liberer()
{
    if (--m_occupation == 0 && m_fermetureDemandee) {
        m_fermetureDemandee = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void frmPrincipal::Form_Unload(bool& Cancel)
{
    if (QuitterConfirme)
        return;

    // A deferred edit still waiting is stored first, so that the question below covers it.
    ExecuterEditionsEnAttente();
    const bool deplacement = tmrcursor.isActive();
    tmrcursor.stop();
    TimerPage.stop();
    objBrowser.reset();

    // The window's generation mode is the one the next start finds.
    etape([this] { ParametresStudio::SetOptionGen(OptionsGener); });

    // The open project: its questions, connections and lock.
    if (con) {
        if (!FermerProjet(Fermeture::Quitter)) {
            Cancel = true;
            if (deplacement)
                tmrcursor.start();
            return;
        }
        con.reset();
        sauve = true;
        etape([this] { VerrouProjet::Liberer(CheminFichierProjet); });
    }

    // The recent projects, for the next start.
    etape([this] {
        if (m_clsMRU)
            m_clsMRU->WriteList();
    });

    // The window's objects go before the windows close.
    CaseCourante.reset();
    GeometrieLigne.reset();
    RecordsetPrincipal.reset();
    SiteCourant.reset();
    PageCourante.reset();
    LigneCourante.reset();
    OutilsWeb.reset();
    NavigateurApercu.reset();
    QuitterConfirme = true;

    // Every other window, the most recent first, then this one.
    QApplication::processEvents();
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (qsizetype k = fenetres.size() - 1; k >= 0; --k) {
        if (fenetres.at(k) != this && fenetres.at(k)->isVisible())
            fenetres.at(k)->close();
    }
    QApplication::processEvents();
    m_verrou.reset();

    QCoreApplication::quit();
}

// With no recent project that still exists, nothing shows (the wizard may run instead).
void frmPrincipal::OuvrirEcranDemarrage()
{
    frmDemarrage::Ouvrir(this, false);
}

// ---- about box, image-library folder and caption files

void frmPrincipal::A_Propos_Click()
{
    DelaiCommande occupe(con.get());
    ServicesPrincipal::Occupation occupation;
    frmApropos::Afficher(this);
}

void frmPrincipal::biblio_Click()
{
    DelaiCommande occupe(con.get());
    ServicesPrincipal::Occupation occupation;
    EtatEditeurLigne(3);
    etape([] { CommandesAide::biblio_Click(); });
    EtatEditeurLigne(4);
}

void frmPrincipal::indexnom_Click()
{
    etape([this] { CommandesAide::indexnom_Click(*this); });
}
