// The main window's commands: the menu bar, the task-link dispatcher, the link bar, the tool
// bar's press and hover handling, the tab change and the help button.
#include "studio/ui/principal/frmPrincipal.h"

#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/DelaiCommande.h"
#include "platform/ui/Sablier.h"
#include "studio/pages/PagesAGenerer.h"
#include "studio/project/ParametresStudio.h"
#include "studio/project/ServicesPrincipal.h"
#include "studio/site/WebSite.h"
#include "studio/ui/site/AssistantsGraphiques.h"
#include "studio/ui/generation/CommandesGeneration.h"
#include "studio/ui/publication/CommandesPublication.h"
#include "studio/ui/principal/CommandesStructure.h"
#include "studio/ui/site/DeplacementObjets.h"
#include "studio/ui/projet/DialoguesOptions.h"
#include "studio/ui/site/ModelesDePages.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/site/ParametresAvancesSite.h"
#include "style/CollectionStyle.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QTabBar>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QUrl>

namespace {

// Runs a command of later work when it is installed. A command reports its own problems; an
// error that still reaches the window is passed over and the window goes on.
template<class Seam, typename Action>
void siInstalle(Action action)
{
    // With nothing installed, Courant() gives null and the action is dropped without a message, so
    // a caller learns nothing about whether its command ran.
    if (Seam* s = Seam::Courant()) {
        try {
            // A throw also ends the rest of the action: steps written after the failing call in a
            // caller's lambda are skipped, and control goes on after siInstalle. An exception of
            // another type than Erreur still passes through.
            action(*s);
        } catch (const Erreur&) {
        }
    }
}

// Opens an address in the system's browser. QUrl::fromUserInput completes a bare host name with a
// scheme, which is what lets callers pass a host without one.
void ouvrirAdresse(const QString& adresse)
{
    if (adresse.isEmpty())
        return;
    Sablier sablier;
    QDesktopServices::openUrl(QUrl::fromUserInput(adresse));
}

} // namespace

// Adds an entry to a menu and files it in Menus under its object name, the key by which
// MettreAJourCommandes finds it again. The action is returned so that the caller can chain
// setEnabled, setVisible or setCheckable on it.
QAction* frmPrincipal::Entree(QMenu* menu, const QString& nom, const QString& texte, const char* raccourci,
                              std::function<void()> action)
{
    QAction* entree = menu->addAction(texte);
    entree->setObjectName(nom);
    if (raccourci)
        entree->setShortcut(QKeySequence(QString::fromLatin1(raccourci)));
    // The function is called without a test for emptiness, and an empty std::function would throw
    // when the entry is chosen: give every entry a real command.
    connect(entree, &QAction::triggered, this, [action = std::move(action)] { action(); });
    Menus.insert(nom, entree);
    return entree;
}

// Builds the menu bar and fills Menus. It has to run before MettreAJourCommandes, which uses the
// looked-up actions without testing them for null.
void frmPrincipal::ConstruireMenus()
{
    QMenuBar* barre = menuBar();
    // Adds a top-level menu. Menus holds the menu's action rather than the QMenu, because enabling
    // or greying the title goes through that action, as for Gestion_Site and Options below.
    auto menu = [this, barre](const QString& nom, const QString& titre) {
        QMenu* m = barre->addMenu(titre);
        m->setObjectName(nom);
        m->menuAction()->setObjectName(nom);
        Menus.insert(nom, m->menuAction());
        return m;
    };

    m_menuFichier = menu(QStringLiteral("mnuFichier"), QStringLiteral("&Fichier"));
    Entree(m_menuFichier, QStringLiteral("Nouveau"), QStringLiteral("&Nouveau projet"), "Ctrl+N",
           [this] { Nouveau_Click(); });
    Entree(m_menuFichier, QStringLiteral("Ouvrir"), QStringLiteral("&Ouvrir"), "Ctrl+U", [this] { Ouvrir_Click(); });
    Entree(m_menuFichier, QStringLiteral("Enregistrer"), QStringLiteral("&Enregistrer"), "Ctrl+S",
           [this] { Enregistrer_Click(); })
        ->setEnabled(false);
    m_menuFichier->addSeparator();
    // The conversion is for an administrator with a project open; it starts disabled.
    Entree(m_menuFichier, QStringLiteral("maj_projet"), QStringLiteral("&Convertir en projet Quillet Kit"), "Ctrl+M",
           [this] { maj_projet_Click(); })
        ->setEnabled(false);
    // This separator is the anchor of the recent projects: AfficherProjetsRecents looks it up by
    // pointer, inserts its entries after it and shows it when there is at least one. It is hidden
    // here because the list starts empty.
    m_separateurMRU = m_menuFichier->addSeparator();
    m_separateurMRU->setObjectName(QStringLiteral("MRU0"));
    m_separateurMRU->setVisible(false);
    Menus.insert(QStringLiteral("MRU0"), m_separateurMRU);
    // With no recent project listed, this is the action that directly follows MRU0, and new
    // entries are inserted before it. An entry added between the two separators would change where
    // the recent projects land.
    m_menuFichier->addSeparator();
    Entree(m_menuFichier, QStringLiteral("Quitter"), QStringLiteral("&Quitter"), nullptr, [this] { Quitter_Click(); });

    QMenu* site = menu(QStringLiteral("Gestion_Site"), QStringLiteral("Gestion &Site"));
    // The first three entries go through label_site1_Click with the indexes 0, 1 and 2, so that
    // menu and task link share one path, including the link's disabling while the command runs.
    Entree(site, QStringLiteral("interface_site"), QStringLiteral("Assistant Graphique"), "Ctrl+G",
           [this] { label_site1_Click(0); });
    Entree(site, QStringLiteral("style_lien"), QStringLiteral("Styles de liens"), "Ctrl+L",
           [this] { label_site1_Click(1); });
    Entree(site, QStringLiteral("style_texte"), QStringLiteral("Styles de texte"), "Ctrl+Y",
           [this] { label_site1_Click(2); });
    site->addSeparator();
    Entree(site, QStringLiteral("gestion_rubrique"), QStringLiteral("Gestion des &rubriques"), "Ctrl+R",
           [this] { siInstalle<CommandesStructure>([this](auto& c) { c.gestion_rubrique_Click(*this); }); });
    Entree(site, QStringLiteral("GestObjets"), QStringLiteral("Gestion des &objets"), "Ctrl+O",
           [this] { siInstalle<CommandesStructure>([this](auto& c) { c.GestObjets_Click(*this); }); });
    site->addSeparator();
    // The submenu hangs under Gestion Site, not on the bar, so the helper above does not fit and
    // the name and the Menus record are set by hand.
    QMenu* mode = site->addMenu(QStringLiteral("Mode de génération"));
    mode->setObjectName(QStringLiteral("mnu_mode"));
    mode->menuAction()->setObjectName(QStringLiteral("mnu_mode"));
    Menus.insert(QStringLiteral("mnu_mode"), mode->menuAction());
    Entree(mode, QStringLiteral("mnu_dynamique"), QStringLiteral("Dynamique"), nullptr,
           [this] { siInstalle<CommandesGeneration>([this](auto& c) { c.mnu_dynamique_Click(*this); }); })
        ->setCheckable(true);
    Entree(mode, QStringLiteral("mnu_statique"), QStringLiteral("Statique"), nullptr,
           [this] { siInstalle<CommandesGeneration>([this](auto& c) { c.mnu_statique_Click(*this); }); })
        ->setCheckable(true);
    Entree(mode, QStringLiteral("mnu_statique_ssl"), QStringLiteral("Statique avec inclusions (SSI)"), nullptr,
           [this] { siInstalle<CommandesGeneration>([this](auto& c) { c.mnu_statique_ssl_Click(*this); }); })
        ->setCheckable(true);
    site->addSeparator();
    Entree(site, QStringLiteral("Exporter"), QStringLiteral("&Générer"), "Ctrl+I", [this] {
        siInstalle<CommandesGeneration>([this](auto& c) { c.Exporter_Click(*this); });
    })->setEnabled(false);
    Entree(site, QStringLiteral("Transfert"), QStringLiteral("&Transférer"), "Ctrl+T", [this] {
        siInstalle<CommandesPublication>([this](auto& c) { c.Transfert_Click(*this); });
    })->setEnabled(false);
    site->addSeparator();
    Entree(site, QStringLiteral("sauveligne_projet"), QStringLiteral("Sauvegarde en ligne du projet"), nullptr,
           [this] { siInstalle<CommandesPublication>([this](auto& c) { c.sauveligne_projet_Click(*this); }); });
    // Hidden: nothing shows it, so its shortcut does not reach it either.
    Entree(site, QStringLiteral("admin_forum"), QStringLiteral("Administration du forum"), "Ctrl+F",
           [] { siInstalle<DialoguesOptions>([](auto& d) { d.AdministrationForum(); }); })
        ->setVisible(false);
    // Greys the whole menu at once; the entries keep their own enabled state underneath, so
    // Exporter and Transfert stay off even once the title is enabled.
    site->menuAction()->setEnabled(false);

    QMenu* options = menu(QStringLiteral("Options"), QStringLiteral("Options"));
    Entree(options, QStringLiteral("Parametres"), QStringLiteral("Paramètres"), nullptr,
           [this] { Parametres_Click(); });
    Entree(options, QStringLiteral("biblio"), QStringLiteral("Bibliothèque d'images"), nullptr,
           [this] { biblio_Click(); });
    options->menuAction()->setEnabled(false);

    QMenu* aide = menu(QStringLiteral("mnuAide"), QStringLiteral("Aide"));
    QMenu* enLigne = aide->addMenu(QStringLiteral("Orvane Studio en ligne"));
    enLigne->setObjectName(QStringLiteral("menu_site_web"));
    enLigne->menuAction()->setObjectName(QStringLiteral("menu_site_web"));
    Menus.insert(QStringLiteral("menu_site_web"), enLigne->menuAction());
    Entree(enLigne, QStringLiteral("site_web_orvane"), QStringLiteral("Site Web d'Orvane Studio"), nullptr,
           [this] { site_web_orvane_Click(); });
    Entree(enLigne, QStringLiteral("produits_services"), QStringLiteral("Produits et services"), nullptr,
           [this] { siInstalle<CommandesStructure>([this](auto& c) { c.ProduitsServices(*this); }); });
    Entree(enLigne, QStringLiteral("recherche_maj"), QStringLiteral("Rechercher une mise à jour de OV"), nullptr,
           [this] { recherche_maj_Click(); });
    Entree(enLigne, QStringLiteral("recherche_maj_ovg"),
           QStringLiteral("Rechercher une mise à jour des modèles graphiques"), nullptr,
           [this] { MajModelesGraphiques(); });
    Entree(aide, QStringLiteral("A_Propos"), QStringLiteral("&À propos de"), nullptr, [this] { A_Propos_Click(); });
    Entree(aide, QStringLiteral("indexnom"), QStringLiteral("index"), nullptr, [this] { indexnom_Click(); })
        ->setVisible(false);
}

// A task link whose command is not installed yet stays off.
bool frmPrincipal::LienDisponible(int index) const
{
    // Each group of indexes must ask for the services its case in label_site1_Click uses. Some
    // links need two: with CommandesStructure installed but no DeplacementObjets, index 20 gives
    // false while index 19 gives true. Indexes not listed, such as 1, 2 or 30, count as available.
    switch (index) {
    case 0:
    case 36:
        return AssistantsGraphiques::Courant() != nullptr;
    case 3:
        return ParametresAvancesSite::Courant() != nullptr;
    case 8:
    case 14:
        return CommandesStructure::Courant() != nullptr && ModelesDePages::Courant() != nullptr;
    case 16:
    case 20:
    case 21:
        return CommandesStructure::Courant() != nullptr && DeplacementObjets::Courant() != nullptr;
    case 4:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 15:
    case 17:
    case 18:
    case 19:
    case 23:
    case 25:
    case 5:
        return CommandesStructure::Courant() != nullptr;
    case 24:
    case 31:
        return DialoguesOptions::Courant() != nullptr;
    case 26:
    case 29:
        return CommandesGeneration::Courant() != nullptr;
    case 27:
    case 22:
        return CommandesPublication::Courant() != nullptr;
    default:
        return true;
    }
}

// Aligns links, buttons and menu entries with the installed services. Most menu entries are set
// both ways, but the links are merely switched off: a link that is off for another reason, such as
// nothing selected, is not switched on by this call.
void frmPrincipal::MettreAJourCommandes()
{
    for (auto it = label_site1.cbegin(); it != label_site1.cend(); ++it) {
        if (!LienDisponible(it.key()))
            it.value()->setEnabled(false);
    }
    const bool structure = CommandesStructure::Courant() != nullptr;
    // Buttons 0 and 1 run commands of CommandesStructure; in cmd_h_Click, buttons 2 to 4 just show
    // a properties frame and need no service.
    cmd_h[0]->setEnabled(structure);
    cmd_h[1]->setEnabled(structure);
    const bool generation = CommandesGeneration::Courant() != nullptr;
    const bool publication = CommandesPublication::Courant() != nullptr;
    const bool graphiques = AssistantsGraphiques::Courant() != nullptr;
    // These names must match the ones given to Entree in ConstruireMenus letter for letter; an
    // unknown name would give a null action that is used at once.
    for (const char* nom : {"gestion_rubrique", "GestObjets", "produits_services"})
        Menus.value(QString::fromLatin1(nom))->setEnabled(structure);
    Menus.value(QStringLiteral("interface_site"))->setEnabled(graphiques);
    Menus.value(QStringLiteral("recherche_maj_ovg"))->setEnabled(graphiques);
    Menus.value(QStringLiteral("mnu_mode"))->setEnabled(generation);
    Menus.value(QStringLiteral("sauveligne_projet"))->setEnabled(publication);
    Menus.value(QStringLiteral("admin_forum"))->setEnabled(DialoguesOptions::Courant() != nullptr);
    // Generation and transfer also wait for an open project.
    if (!generation)
        Menus.value(QStringLiteral("Exporter"))->setEnabled(false);
    if (!publication)
        Menus.value(QStringLiteral("Transfert"))->setEnabled(false);
    // In PictureToolBar_MouseDown, buttons 4 and 5 run the forced generation and the export, and
    // button 6 the transfer. Like the entries above, they are switched off here but not on.
    if (!generation) {
        DesActiveButton(4);
        DesActiveButton(5);
    }
    if (!publication)
        DesActiveButton(6);
}

// Runs a generation or transfer with the line editor's drag timer stopped; the timer runs again
// afterwards when the line content frame shows, whether it ran before or not.
void frmPrincipal::SuspendreDeplacement(const std::function<void()>& action)
{
    tmrcursor.stop();
    // An exception leaving the action would skip the restart below and leave the timer stopped.
    // The callers wrap their command in siInstalle, which holds back an Erreur, so the restart is
    // still reached. The frame's visibility is read after the action because the command may have
    // changed what is shown.
    action();
    if (Frame2->isVisible())
        tmrcursor.start();
}

// Runs the command of a task link; menu entries call it too. The outer switch takes the commands
// with their own service or method, and the remaining indexes fall to the CommandesStructure
// switch in the default case, where an unknown index does nothing.
void frmPrincipal::label_site1_Click(int index)
{
    // These three objects last until the method returns and are then destroyed in reverse order,
    // also when an exception leaves the switch.
    Sablier sablier;
    DelaiCommande occupe(con.get());
    ServicesPrincipal::Occupation occupation;
    // value() gives null for an index without a link, so the command can run without one. The link
    // is off while its command runs, so that a click handled meanwhile, for instance during
    // processEvents, does not start the command a second time.
    LienTache* lien = label_site1.value(index);
    if (lien)
        lien->setEnabled(false);

    switch (index) {
    case 0:
        siInstalle<AssistantsGraphiques>([this](AssistantsGraphiques& a) {
            if (!SiteCourant)
                return;
            const bool fini = a.AssistantGraphique(*SiteCourant);
            QApplication::processEvents();
            // The site is saved when the wizard finished and at least one model field is filled.
            // With imgmodele empty and ModeleSite set, GenAuto is set and the site saved; with
            // both empty, nothing is saved, yet the pane is still refreshed below.
            if (fini && (!SiteCourant->imgmodele.isEmpty() || !SiteCourant->ModeleSite.isEmpty())) {
                SiteCourant->GenAuto = true;
                SiteCourant->Enregistrer();
            }
            // The wizard, its templates and themes change the look of every page.
            ActualiserVolet();
        });
        break;
    case 1:
        OuvrirStylesLiens();
        break;
    case 2:
        OuvrirStylesTexte();
        break;
    case 3:
        siInstalle<ParametresAvancesSite>([this](auto& p) { p.Inter_Site_Click(*this); });
        break;
    case 25:
        siInstalle<CommandesStructure>([this](CommandesStructure& c) {
            if (SiteCourant && c.Referencement(*SiteCourant)) {
                // The head of every page shows the site's description, keywords or own header.
                const QVariantList releve = PagesAGenerer::ReleveSite(*con);
                // The order matters: the reading above is taken through the connection before the
                // save, and SiteModifie receives it after. Taken later, it would hold the new
                // values. If the save throws an Erreur, siInstalle catches it and SiteModifie is
                // not called.
                SiteCourant->Enregistrer();
                PagesAGenerer::SiteModifie(*con, releve);
            }
        });
        break;
    case 24:
    case 31:
        // Both links share one call; the index is passed on so that the dialogue service can tell
        // them apart.
        siInstalle<DialoguesOptions>([this, index](auto& d) { d.Ouvrir(con.get(), index); });
        break;
    case 26:
        SuspendreDeplacement(
            [this] { siInstalle<CommandesGeneration>([this](auto& c) { c.Exporter_Click(*this); }); });
        break;
    case 29:
        siInstalle<CommandesGeneration>([this](auto& c) { c.ModeGeneration_Click(*this); });
        break;
    case 27:
        SuspendreDeplacement(
            [this] { siInstalle<CommandesPublication>([this](auto& c) { c.Transfert_Click(*this); }); });
        break;
    case 22:
        siInstalle<CommandesPublication>([this](auto& c) { c.sauveligne_projet_Click(*this); });
        break;
    case 30:
        biblio_Click();
        break;
    case 32:
        site_web_orvane_Click();
        break;
    case 33:
        OuvrirForum();
        break;
    case 36:
        MajModelesGraphiques();
        break;
    case 37:
        EnregistrementsTable_Click();
        break;
    case 38:
        AssistantFormulaires_Click();
        break;
    case 39:
        GestDonneesLien_Click();
        break;
    default:
        // The index is captured by value and switched on again inside, so that one
        // installed-service test and one catch cover this whole group of commands.
        siInstalle<CommandesStructure>([this, index](CommandesStructure& c) {
            switch (index) {
            case 4: c.cmd_galerie_Click(*this); break;
            case 5: c.ajouter_page_Intro(*this); break;
            case 6: c.SupprimerRubrique(*this); break;
            case 7: c.ajouter_page_Click(*this); break;
            case 8:
            case 14: c.assistant_page_Click(*this); break;
            case 9: c.gestion_rubrique_Click(*this); break;
            case 10: c.ModifierRubrique(*this); break;
            case 11: c.AjouterRubrique(*this); break;
            case 12: c.CopierPage_Click(*this); break;
            case 15:
            case 18: c.AjouterLigne(*this, true); break;
            case 16: c.envoyer_vers_Click(*this); break;
            case 17: c.supprime_page_Click(*this); break;
            case 19: c.copier_ligne_Click(*this); break;
            case 20: c.envoi_ligne_Click(*this); break;
            case 21: c.copy_envoyer_vers_Click(*this); break;
            case 23: c.supprimer_ligne_Click(*this); break;
            default: break;
            }
        });
        break;
    }

    // The intro page exists once added: its link stays off.
    if (lien && index != 5)
        lien->setEnabled(true);
}

void frmPrincipal::cmd_h_Click(int index)
{
    switch (index) {
    case 0:
        siInstalle<CommandesStructure>([this](auto& c) { c.ModifierRubrique(*this); });
        break;
    case 1:
        siInstalle<CommandesStructure>([this](auto& c) { c.AjouterLigne(*this, true); });
        break;
    case 2:
    case 3:
    case 4:
        // Buttons 2, 3 and 4 give frames 1, 2 and 3: a press on button 3 shows frame 2.
        AfficherCadreProprietes(index - 1, true);
        break;
    default:
        break;
    }
}

void frmPrincipal::TabFonction_Click()
{
    // SelectionOnglet may itself change the current tab, which would bring control back here; the
    // flag ends that second call at once.
    if (m_changementOnglet)
        return;
    m_changementOnglet = true;
    // Qt counts tabs from 0 and SelectionOnglet from 1: the first tab, currentIndex 0, is passed
    // as 1.
    SelectionOnglet(OngletsFonction->currentIndex() + 1, false);
    m_changementOnglet = false;
}

void frmPrincipal::PictureToolBar_MouseDown(int index, Qt::MouseButton bouton)
{
    // The range is tested before the button is read, since the index operator on the list requires
    // a valid position. A press with another button than the left does nothing.
    if (bouton != Qt::LeftButton || index < 0 || index >= PictureToolBar.size() || !PictureToolBar[index]->isEnabled())
        return;
    switch (index) {
    case 0: Nouveau_Click(); break;
    case 1: Ouvrir_Click(); break;
    case 2: Enregistrer_Click(); break;
    case 3: Apercumenu_Click(); break;
    case 4:
        // Without a selected node the press has no target, so the command is not called.
        if (NodeSel)
            siInstalle<CommandesGeneration>([this](auto& c) { c.force_generation_Click(*this); });
        break;
    case 5:
        SuspendreDeplacement(
            [this] { siInstalle<CommandesGeneration>([this](auto& c) { c.Exporter_Click(*this); }); });
        break;
    case 6:
        SuspendreDeplacement(
            [this] { siInstalle<CommandesPublication>([this](auto& c) { c.Transfert_Click(*this); }); });
        break;
    case 7: Parametres_Click(); break;
    case 8: ReinitialiserPanneaux(); break;
    default: break;
    }
    // The window the button opened took the pointer away and has closed: the button is drawn
    // raised only if the pointer is still on it.
    QLabel* presse = PictureToolBar.value(index);
    // A command can open a window, and a Leave event handled meanwhile may already have lowered
    // the button and set the index to -1; the comparison then skips the second redraw. The cursor
    // position is global and is mapped into the button before the test.
    if (IndexBoutonSurvole == index && presse
        && !(presse->isVisible() && presse->rect().contains(presse->mapFromGlobal(QCursor::pos()))))
        framebouton_MouseMove();
}

// Raises the button under the pointer and lowers the previous one. Picture numbers go by blocks of
// three per button, +1 raised and +2 flat: moving from button 2 to button 3 draws button 2 with
// picture 8, then button 3 with picture 10.
void frmPrincipal::PictureToolBar_MouseMove(int index)
{
    // Moves within the same button arrive in numbers; leaving here avoids redrawing it at each
    // one.
    if (index == IndexBoutonSurvole)
        return;
    // An index of -1 means that no button is raised. The old button has to be drawn flat before
    // the index is overwritten, or it would stay raised.
    if (IndexBoutonSurvole != -1)
        DessinerBouton(IndexBoutonSurvole, IndexBoutonSurvole * 3 + 2);
    DessinerBouton(index, index * 3 + 1);
    IndexBoutonSurvole = index;
}

void frmPrincipal::framebouton_MouseMove()
{
    if (IndexBoutonSurvole == -1)
        return;
    // A button disabled meanwhile keeps its greyed picture.
    if (PictureToolBar.value(IndexBoutonSurvole) && PictureToolBar[IndexBoutonSurvole]->isEnabled())
        DessinerBouton(IndexBoutonSurvole, IndexBoutonSurvole * 3 + 2);
    // The index is cleared even when the redraw was skipped, so that the next move onto this
    // button counts as a fresh entry and raises it again.
    IndexBoutonSurvole = -1;
}

// Sorts the mouse events of the tool bar's frame and buttons. Returning true stops an event here,
// false lets the watched object have it, and events of no interest go to the base class.
bool frmPrincipal::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    // The pointer leaving a raised button, for the frame or for a window opened over it.
    if (type == QEvent::Leave && IndexBoutonSurvole >= 0 && objet == PictureToolBar.value(IndexBoutonSurvole)) {
        framebouton_MouseMove();
        return false;
    }
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(objet, evenement);
    if (objet == framebouton) {
        if (type == QEvent::MouseMove)
            framebouton_MouseMove();
        return false;
    }
    // The cast serves the comparison of addresses alone: the object may be no QLabel at all, so it
    // must not be used through this pointer before indexOf has found it.
    const int index = PictureToolBar.indexOf(static_cast<QLabel*>(objet));
    if (index < 0)
        return QMainWindow::eventFilter(objet, evenement);
    // A disabled button takes no mouse: the frame under it does.
    if (!PictureToolBar[index]->isEnabled()) {
        if (type == QEvent::MouseMove)
            framebouton_MouseMove();
        return true;
    }
    // The earlier test let just two event types through, so the other branch is a button press and
    // the cast to QMouseEvent is valid.
    if (type == QEvent::MouseMove)
        PictureToolBar_MouseMove(index);
    else
        PictureToolBar_MouseDown(index, static_cast<QMouseEvent*>(evenement)->button());
    return true;
}

// Button 8 of the tool bar. It makes the same editor and tab calls as AfficherNiveauSite, but does
// not itself clear NodeSel, so the tree's node is not dropped here. LigneSel is forgotten, not
// deleted.
void frmPrincipal::ReinitialiserPanneaux()
{
    LigneSel = nullptr;
    EtatEditeurLigne(0);
    SelectionOnglet(1, true);
    AfficherStatut();
}

// The style library of the open project: text styles, or link styles.
static void ouvrirStyles(Connexion* con, bool liens)
{
    // The callers pass con.get(), which is null when there is no connection; a null or closed
    // connection ends the call quietly.
    if (!con || !con->EstOuvert())
        return;
    // When the call comes from label_site1_Click, that method already holds objects of these two
    // types, so both must bear being nested; the inner pair ends first.
    DelaiCommande occupe(con);
    ServicesPrincipal::Occupation occupation;
    try {
        // The library exists for this one call and is destroyed at the end of the block, before
        // the two objects above.
        CollectionStyle styles;
        styles.Ouvrir(con, -1, true, liens);
    } catch (const Erreur&) {
        // The library reports what it must; the window goes on.
    }
}

void frmPrincipal::OuvrirStylesTexte()
{
    ouvrirStyles(con.get(), false);
}

void frmPrincipal::OuvrirStylesLiens()
{
    ouvrirStyles(con.get(), true);
}

void frmPrincipal::site_web_orvane_Click()
{
    ouvrirAdresse(ParametresStudio::AdresseSiteWeb());
}

void frmPrincipal::OuvrirForum()
{
    const QString hote = ParametresStudio::AdresseSiteWeb();
    // The host is tested before the address is built: with the prefix and path added, the text
    // would no longer be empty and the test in ouvrirAdresse would let it through. The prefix also
    // requires a host stored without a scheme.
    if (!hote.isEmpty())
        ouvrirAdresse(QStringLiteral("http://") + hote + QStringLiteral("/phpBB2/"));
}

void frmPrincipal::recherche_maj_Click()
{
    const QString hote = ParametresStudio::AdresseSiteWeb();
    // Same early test as for the forum, because the added query would hide an empty host. No
    // scheme is added here; fromUserInput supplies it.
    if (!hote.isEmpty())
        ouvrirAdresse(hote + QStringLiteral("?req=telecharger"));
}

void frmPrincipal::MajModelesGraphiques()
{
    // The service call sits inside siInstalle, so an Erreur during the download does not prevent
    // the timer's restart. The Sablier belongs to the lambda and ends before that restart.
    SuspendreDeplacement([] {
        Sablier sablier;
        siInstalle<AssistantsGraphiques>([](auto& a) { a.TelechargerModeles(); });
    });
}

// Rebuilds the recent-project entries from scratch, in the order of the list; an empty list
// removes them and hides their separator.
void frmPrincipal::AfficherProjetsRecents(const QStringList& libelles)
{
    for (QAction* entree : std::as_const(m_entreesMRU)) {
        m_menuFichier->removeAction(entree);
        // removeAction takes the entry out of the menu without destroying it. The deletion is
        // deferred because this method may be reached from the entry's own triggered signal, whose
        // sender must outlive the handler.
        entree->deleteLater();
    }
    m_entreesMRU.clear();
    // Looked up after the old entries are gone, so it is the action that follows the whole block.
    // Inserting each new entry before this same action keeps the list's order.
    QAction* avant = m_menuFichier->actions().value(m_menuFichier->actions().indexOf(m_separateurMRU) + 1);
    for (int k = 0; k < libelles.size(); ++k) {
        auto* entree = new QAction(libelles.at(k), m_menuFichier);
        // Numbering starts at 1 because MRU0 is the separator: the first label, k = 0, becomes
        // MRU1 and calls MRU_Click(1).
        entree->setObjectName(QStringLiteral("MRU%1").arg(k + 1));
        const int index = k + 1;
        connect(entree, &QAction::triggered, this, [this, index] { MRU_Click(index); });
        m_menuFichier->insertAction(avant, entree);
        m_entreesMRU.append(entree);
    }
    m_separateurMRU->setVisible(!libelles.isEmpty());
}
