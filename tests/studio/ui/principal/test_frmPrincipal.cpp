/*
 * Drives the studio's main window offscreen and compares what it shows, records and writes with
 * literal tables. The fixture gives each test its own settings, runtime and temporary folders, so
 * the lock and the recent list start empty. Subclasses that record calls replace the dialogs and
 * commands behind the window; they are installed through Portee objects and must outlive the
 * clicks that reach them. Most tests build a frmPrincipal, call Form_Load with an empty or a real
 * command line, act through links, menus or handlers, then read public members back. A few start
 * the real program as a child process on the same folders, to check the lock, the start-up timing
 * and the symbols shared with the libraries.
 */
#include "studio/ui/principal/frmPrincipal.h"

#include "platform/base/Erreur.h"
#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/files/Settings.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/project/ParametresStudio.h"
#include "studio/project/clsRecentlyUsedList.h"
#include "studio/site/WebSite.h"
#include "studio/ui/projet/AssistantProjet.h"
#include "studio/ui/site/AssistantsGraphiques.h"
#include "studio/ui/generation/CommandesGeneration.h"
#include "studio/ui/publication/CommandesPublication.h"
#include "studio/ui/principal/CommandesStructure.h"
#include "studio/ui/site/DeplacementObjets.h"
#include "studio/ui/projet/DialoguesOptions.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/MesureDemarrage.h"
#include "studio/ui/site/ModelesDePages.h"
#include "studio/ui/site/ParametresAvancesSite.h"
#include "tests/studio/ui/principal/AdressesOuvertes.h"
#include "studio/ui/principal/frmApropos.h"
#include "studio/ui/projet/frmDemarrage.h"
#include "style/BibliothequeStyles.h"
#include "style/CollectionStyle.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/Fichiers.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"
#include "tests/support/VariableDeTest.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QToolButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSet>
#include <QProcess>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

namespace {

// Compared whole with the recorded message box and searched for in the error output of the real
// program, so one changed letter in the window's text breaks both checks.
const QString MessageAutreInstance = QStringLiteral(
    "Attention, une autre instance d'Orvane Studio est actuellement lancée. Veuillez utiliser celle en cours "
    "actuellement");

// The user's folders of one test: settings and the runtime folder that holds the studio's lock.
class FenetrePrincipaleTest : public ::testing::Test
{
protected:
    // The folder comes before the variable in the member list, so it exists when the body points
    // XDG_RUNTIME_DIR at it, and the variable object is destroyed before the folder is removed.
    FenetrePrincipaleTest()
    {
        // The XDG rules ask for a runtime folder that its owner alone can reach, and Qt checks the
        // mode of the one it is given. The mode is set here so that it does not depend on how the
        // temporary folder was made.
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        variableRuntime.Set(runtime.path());
    }

    // A child environment for the real program, on the same user folders.
    QProcessEnvironment EnvironnementProgramme() const
    {
        // The child starts from the current environment, so that it still finds its libraries and
        // PATH; each insert then replaces the value of the same name. Both XDG folders must be
        // those of the fixture, or the child would look for its lock and settings elsewhere and
        // never meet the window of the test.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Chromium's sandbox cannot start under some accounts and in some containers, and the web
        // view would then stop the child before it reached what the test looks at.
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        // A program killed on purpose cannot remove its temporary files: they go with this folder.
        env.insert(QStringLiteral("TMPDIR"), temporaire.path());
        return env;
    }

    DossierDeTest config{DossierDeTest::Config};
    QTemporaryDir runtime;
    QTemporaryDir temporaire;
    VariableDeTest variableRuntime{"XDG_RUNTIME_DIR"};
    ScopedMessageRecorder messages;
};

// The window with the commands' opening recorded.
class FenetreEnregistree : public frmPrincipal
{
public:
    // One entry for each opening, as "folder|file". The base method is not called, so no project
    // is opened and a test can name a path that does not exist, such as /tmp/a b/c.ovx.
    QStringList Ouvertures;
    void OuvrirFich(const QString& dossier, const QString& fichier) override
    {
        Ouvertures << dossier + QStringLiteral("|") + fichier;
    }
};

// Every later command, recording what ran and what the window showed while it ran.
class Commandes final : public CommandesStructure,
                        public CommandesGeneration,
                        public CommandesPublication,
                        public AssistantsGraphiques,
                        public ParametresAvancesSite,
                        public DialoguesOptions,
                        public DeplacementObjets,
                        public ModelesDePages
{
public:
    // Must point to the window before the first command runs, because Noter reads the links and
    // the connection through it.
    frmPrincipal* fenetre = nullptr;
    QStringList Appels;
    // Index of the link whose state Noter samples; at -1 no link state is recorded and
    // LienActifPendant stays empty.
    int LienCourant = -1;
    QList<bool> LienActifPendant;
    QList<int> DelaiPendant;
    QList<bool> SablierPendant;

    // Samples the window from inside the running command, the one moment when the dispatcher's
    // temporary state can be seen. Each call adds one name and one pointer state, plus a link
    // state if LienCourant is set and a timeout if a connection is open. A test that expects a
    // list of exactly one element therefore also proves that the command ran once.
    void Noter(const QString& nom)
    {
        Appels << nom;
        if (LienCourant >= 0)
            LienActifPendant << fenetre->label_site1.value(LienCourant)->isEnabled();
        if (fenetre->con)
            DelaiPendant << fenetre->con->CommandTimeout;
        // overrideCursor() is null while no override is set, so the shape is read only after that
        // test; no override counts as no busy pointer.
        SablierPendant << (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    }

    // A command that fails: the dispatcher passes over the error and puts its link back.
    void AjouterRubrique(frmPrincipal&) override
    {
        // Noted before the throw, so the call stays on record although the command fails. The
        // dispatcher test expects of link 11, which leads here, the same outcome as of the links
        // that succeed: link on again, timeout back at 30, no busy pointer left.
        Noter("AjouterRubrique");
        throw Erreur(3265, QStringLiteral("Élément introuvable"));
    }
    void ModifierRubrique(frmPrincipal&) override { Noter("ModifierRubrique"); }
    void SupprimerRubrique(frmPrincipal&) override { Noter("SupprimerRubrique"); }
    // The flag goes into the recorded name, so a test can tell the two forms apart: links 15 and
    // 18 are expected to pass true and give "AjouterLigne True".
    void AjouterLigne(frmPrincipal&, bool afficher) override { Noter(afficher ? "AjouterLigne True" : "AjouterLigne"); }
    void ajouter_page_Click(frmPrincipal&) override { Noter("ajouter_page_Click"); }
    void ajouter_page_Intro(frmPrincipal&) override { Noter("ajouter_page_Intro"); }
    void assistant_page_Click(frmPrincipal&) override { Noter("assistant_page_Click"); }
    void gestion_rubrique_Click(frmPrincipal&) override { Noter("gestion_rubrique_Click"); }
    void GestObjets_Click(frmPrincipal&) override { Noter("GestObjets_Click"); }
    void CopierPage_Click(frmPrincipal&) override { Noter("CopierPage_Click"); }
    void envoyer_vers_Click(frmPrincipal&) override { Noter("envoyer_vers_Click"); }
    void supprime_page_Click(frmPrincipal&) override { Noter("supprime_page_Click"); }
    void copier_ligne_Click(frmPrincipal&) override { Noter("copier_ligne_Click"); }
    void envoi_ligne_Click(frmPrincipal&) override { Noter("envoi_ligne_Click"); }
    void copy_envoyer_vers_Click(frmPrincipal&) override { Noter("copy_envoyer_vers_Click"); }
    void supprimer_ligne_Click(frmPrincipal&) override { Noter("supprimer_ligne_Click"); }
    void cmd_galerie_Click(frmPrincipal&) override { Noter("cmd_galerie_Click"); }
    bool Referencement(WebSite&) override
    {
        Noter("Referencement");
        return false;
    }
    void ProduitsServices(frmPrincipal&) override { Noter("ProduitsServices"); }
    // The suffix appears when the drag timer still runs during the command. Tests expect the bare
    // "Exporter", so a dispatcher that no longer stopped the timer first would show up as a
    // different name.
    void Exporter_Click(frmPrincipal& f) override { Noter(f.tmrcursor.isActive() ? "Exporter tmrcursor" : "Exporter"); }
    void force_generation_Click(frmPrincipal&) override { Noter("force_generation_Click"); }
    void mnu_dynamique_Click(frmPrincipal&) override { Noter("mnu_dynamique_Click"); }
    void mnu_statique_Click(frmPrincipal&) override { Noter("mnu_statique_Click"); }
    void mnu_statique_ssl_Click(frmPrincipal&) override { Noter("mnu_statique_ssl_Click"); }
    void ModeGeneration_Click(frmPrincipal&) override { Noter("ModeGeneration_Click"); }
    void Transfert_Click(frmPrincipal&) override { Noter("Transfert_Click"); }
    void sauveligne_projet_Click(frmPrincipal&) override { Noter("sauveligne_projet_Click"); }
    bool AssistantGraphique(WebSite&) override
    {
        Noter("AssistantGraphique");
        return false;
    }
    void TelechargerModeles() override
    {
        Noter(fenetre && fenetre->tmrcursor.isActive() ? "TelechargerModeles tmrcursor" : "TelechargerModeles");
    }
    void Inter_Site_Click(frmPrincipal&) override { Noter("Inter_Site_Click"); }
    // The number is the index of the link that was clicked: link 24 gives "frmOptions 24" and link
    // 31 "frmOptions 31".
    void Ouvrir(Connexion*, int onglet) override { Noter(QStringLiteral("frmOptions %1").arg(onglet)); }
    void AdministrationForum() override { Noter("AdministrationForum"); }
    // The move dialog and the page-template chooser: their commands' links can be enabled.
    QString Ouvrir(const QString&, int32_t, Connexion&, const QString&, const QString&, bool) override { return {}; }
    bool OuvrirModelePage(Connexion&, int32_t&, const QString&, QString&, QString&, std::unique_ptr<Connexion>&) override
    {
        return false;
    }
};

// Installs every later command for the life of the object.
struct CommandesInstallees {
    // Must stay the first member. Each scope below is built with a reference to it, and as members
    // are destroyed in reverse order the scopes go before the object they refer to.
    Commandes commandes;
    CommandesStructure::Portee structure{commandes};
    CommandesGeneration::Portee generation{commandes};
    CommandesPublication::Portee publication{commandes};
    AssistantsGraphiques::Portee assistants{commandes};
    ParametresAvancesSite::Portee site{commandes};
    DialoguesOptions::Portee options{commandes};
    DeplacementObjets::Portee deplacement{commandes};
    ModelesDePages::Portee modeles{commandes};
};

// A missing name gives a null pointer and a recorded failure, but EXPECT does not stop the test.
// Callers that read the result at once rely on the entry existing; the caption test adds its own
// ASSERT.
QAction* entree(frmPrincipal& f, const char* nom)
{
    QAction* a = f.Menus.value(QString::fromLatin1(nom));
    EXPECT_NE(a, nullptr) << nom;
    return a;
}

// Sends a move with no button pressed straight to the widget, so the real pointer plays no part.
// sendEvent returns after the event was handled, which lets the caller check the drawing on the
// next line.
void survoler(QWidget* w)
{
    QMouseEvent evenement(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &evenement);
}

TEST_F(FenetrePrincipaleTest, StartUpLeavesTheMenuBarAndTheToolButtonsOfNoProject)
{
    Settings::SaveRegistre(QStringLiteral("lang"), QStringLiteral("fr-BE"));
    QTemporaryDir projets;
    const QString demo = projets.filePath(QStringLiteral("Demo.ovx"));
    // Creates the file, empty. It has to exist, because an entry of the recent list whose file is
    // gone is dropped when the list is read, and the start screen would then not show.
    QFile(demo).open(QIODevice::WriteOnly);
    Settings::SaveSetting(QStringLiteral("RecentFiles"), QStringLiteral("MRUFile1"), demo);
    frmPrincipal f;
    // With a recent project the start screen shows; it is left with its cancel picture.
    QStringList ecran;
    // Set up before Form_Load, which does not return while the start screen is open; code placed
    // after the call could not click its cancel picture. The loading flag is checked inside, as it
    // is down again once Form_Load has returned.
    QuandFenetreModale<frmDemarrage>([&ecran, &f](frmDemarrage& d) {
        ecran << d.windowTitle() << QString::number(d.ListMRU->count());
        EXPECT_TRUE(f.Chargement());
        d.CommandAnnuler->click();
    });
    ASSERT_TRUE(f.Form_Load(QString()));
    // value() gives an empty string for an index that is not there, so if the start screen never
    // opened these two checks fail instead of reading past the end of the list.
    EXPECT_EQ(ecran.value(1), QStringLiteral("1"));
    EXPECT_TRUE(ecran.value(0).startsWith(QStringLiteral("Démarrage d'Orvane Studio")));

    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Orvane Studio"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.framebouton->isVisibleTo(&f));
    EXPECT_FALSE(f.Frameprinc->isVisibleTo(&f));
    EXPECT_FALSE(f.statusBar()->isVisibleTo(&f));
    EXPECT_FALSE(f.Chargement());
    EXPECT_EQ(f.Aucun(), QStringLiteral("(Aucun)"));
    EXPECT_TRUE(f.sauve);
    EXPECT_FALSE(f.ConnecteModem);
    EXPECT_FALSE(f.TimerSaveAuto.isActive());
    // Intervals in milliseconds, for instance 60000 for a save each minute. They are part of the
    // timers' design and set before any timer starts, which is why they can be read with no
    // project open.
    const QList<std::pair<QTimer*, int>> minuteries = {{&f.TimerSaveAuto, 60000}, {&f.TimerDecaleObjet, 10},
                                                       {&f.TimerPourcent, 800},   {&f.TimerPage, 1000},
                                                       {&f.Timer1, 1000}};
    for (const auto& [minuterie, intervalle] : minuteries)
        EXPECT_EQ(minuterie->interval(), intervalle);
    EXPECT_FALSE(f.tmrcursor.isActive());
    EXPECT_EQ(f.BoutonSurvole(), -1);
    // The language value is written back as read.
    EXPECT_EQ(Settings::GetRegistre(QStringLiteral("lang")), QStringLiteral("fr-BE"));

    // Tool buttons: new, open and save available; the next four not; the last two as designed.
    for (int i = 0; i < 9; ++i) {
        // Buttons 0, 1, 2, 7 and 8 are on. Each button owns three pictures in the list, from
        // 3*i+1: highlighted, normal, disabled. Button 2, which is on, shows picture 8, and button
        // 3, which is off, shows picture 12. ImageBouton gives the number and the pixmap is
        // compared with that same entry, so the number kept and the picture drawn cannot drift
        // apart.
        const bool actif = i <= 2 || i >= 7;
        EXPECT_EQ(f.PictureToolBar[i]->isEnabled(), actif) << i;
        EXPECT_EQ(f.ImageBouton(i), actif ? 3 * i + 2 : 3 * i + 3) << i;
        EXPECT_EQ(f.PictureToolBar[i]->pixmap().toImage(), f.ImageListToolBar[f.ImageBouton(i)].toImage()) << i;
        EXPECT_FALSE(f.ImageListToolBar[3 * i + 1].isNull()) << i;
    }
    const QStringList bulles = {"Nouveau projet", "Ouvrir", "Enregistrer", "Aperçu", "Forcer",
                                "Générer", "Transférer", "Paramètres", "Aide"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(f.PictureToolBar[i]->toolTip(), bulles[i]);

    // Menus of no project.
    for (const char* nom : {"Gestion_Site", "Options", "Enregistrer", "Exporter", "Transfert", "maj_projet"})
        EXPECT_FALSE(entree(f, nom)->isEnabled()) << nom;
    for (const char* nom : {"mnuFichier", "Nouveau", "Ouvrir", "Quitter", "mnuAide", "A_Propos"})
        EXPECT_TRUE(entree(f, nom)->isEnabled()) << nom;
    // The recent list read at start-up fills the File menu.
    EXPECT_TRUE(entree(f, "MRU0")->isVisible());
    // The recent list counts from 1, and so do the entries made from it: name 1 belongs to the
    // action MRU1. MRU0 is a fixed entry of the menu, which is visible while there is at least one
    // recent project.
    EXPECT_EQ(f.m_clsMRU->GetName(1), demo);
    // Looked up by object name among the window's children, not in Menus, where MRU0 is found.
    QAction* recent = f.findChild<QAction*>(QStringLiteral("MRU1"));
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->text(), QStringLiteral("&1 Demo.ovx"));
    EXPECT_FALSE(entree(f, "admin_forum")->isVisible());
    EXPECT_FALSE(entree(f, "indexnom")->isVisible());
}

// The wizard as the start-up reaches it.
class AssistantEnregistre final : public AssistantProjet
{
public:
    // Counts the calls in place of opening a dialog, so the test can tell a wizard that ran once
    // from one that ran again for the second window.
    int Appels = 0;
    QString Ouvrir() override
    {
        ++Appels;
        return QString();
    }
};

TEST_F(FenetrePrincipaleTest, WithNoRecentProjectTheStartScreenStaysHiddenAndTheWizardRuns)
{
    // The path leads nowhere, so the entry is dropped on reading and the list ends up empty
    // although the settings hold one. This also covers a user whose last project was deleted.
    Settings::SaveSetting(QStringLiteral("RecentFiles"), QStringLiteral("MRUFile1"), QStringLiteral("/nulle/part.ovx"));
    AssistantEnregistre assistant;
    AssistantProjet::Portee portee(assistant);
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(QString()));
    EXPECT_EQ(assistant.Appels, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_FALSE(entree(f, "MRU0")->isVisible());

    // A project named on the command line: no start screen, no wizard.
    f.close();
    // The first window had to be closed before this one loads: while it is open it holds the
    // user's lock, and the second Form_Load would return false.
    FenetreEnregistree g;
    ASSERT_TRUE(g.Form_Load(QStringLiteral("/tmp/a b/c.ovx")));
    // Still 1, the count left by the first window, so this start-up did not call the wizard.
    EXPECT_EQ(assistant.Appels, 1);
    EXPECT_EQ(g.Ouvertures, QStringList{QStringLiteral("/tmp/a b|c.ovx")});
}

// The window is not loaded here: captions, shortcuts and the order of the File menu are already in
// place after construction.
TEST_F(FenetrePrincipaleTest, MenuEntriesCarryTheirCaptionsAndShortcutsInOrder)
{
    frmPrincipal f;
    const struct {
        const char* nom;
        const char* texte;
        const char* raccourci;
    } entrees[] = {
        {"mnuFichier", "&Fichier", ""},
        {"Nouveau", "&Nouveau projet", "Ctrl+N"},
        {"Ouvrir", "&Ouvrir", "Ctrl+U"},
        {"Enregistrer", "&Enregistrer", "Ctrl+S"},
        {"maj_projet", "&Convertir en projet Quillet Kit", "Ctrl+M"},
        {"Quitter", "&Quitter", ""},
        {"Gestion_Site", "Gestion &Site", ""},
        {"interface_site", "Assistant Graphique", "Ctrl+G"},
        {"style_lien", "Styles de liens", "Ctrl+L"},
        {"style_texte", "Styles de texte", "Ctrl+Y"},
        {"gestion_rubrique", "Gestion des &rubriques", "Ctrl+R"},
        {"GestObjets", "Gestion des &objets", "Ctrl+O"},
        {"mnu_mode", "Mode de génération", ""},
        {"mnu_dynamique", "Dynamique", ""},
        {"mnu_statique", "Statique", ""},
        {"mnu_statique_ssl", "Statique avec inclusions (SSI)", ""},
        {"Exporter", "&Générer", "Ctrl+I"},
        {"Transfert", "&Transférer", "Ctrl+T"},
        {"sauveligne_projet", "Sauvegarde en ligne du projet", ""},
        {"admin_forum", "Administration du forum", "Ctrl+F"},
        {"Options", "Options", ""},
        {"Parametres", "Paramètres", ""},
        {"biblio", "Bibliothèque d'images", ""},
        {"mnuAide", "Aide", ""},
        {"menu_site_web", "Orvane Studio en ligne", ""},
        {"site_web_orvane", "Site Web d'Orvane Studio", ""},
        {"produits_services", "Produits et services", ""},
        {"recherche_maj", "Rechercher une mise à jour de OV", ""},
        {"recherche_maj_ovg", "Rechercher une mise à jour des modèles graphiques", ""},
        {"A_Propos", "&À propos de", ""},
        {"indexnom", "index", ""},
    };
    // A row with an empty shortcut is compared with an empty key sequence, so the test also fails
    // if an entry gains a shortcut that the table does not know.
    for (const auto& e : entrees) {
        QAction* a = entree(f, e.nom);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(e.texte)) << e.nom;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(e.raccourci))) << e.nom;
    }
    for (const char* nom : {"mnu_dynamique", "mnu_statique", "mnu_statique_ssl"})
        EXPECT_TRUE(entree(f, nom)->isCheckable()) << nom;

    // The File menu in order: commands, the recent entries behind MRU(0), then Quit.
    QStringList fichier;
    // actions() also lists hidden entries. The eight of the empty menu therefore include two
    // neighbouring separators, between which the recent projects are inserted.
    for (QAction* a : f.menuBar()->actions().first()->menu()->actions())
        fichier << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(fichier, (QStringList{"&Nouveau projet", "&Ouvrir", "&Enregistrer", "-",
                                    "&Convertir en projet Quillet Kit", "-", "-", "&Quitter"}));
    f.AfficherProjetsRecents({QStringLiteral("&1 Demo.ovx"), QStringLiteral("&2 ...\\b\\Autre.ovx")});
    fichier.clear();
    for (QAction* a : f.menuBar()->actions().first()->menu()->actions())
        fichier << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(fichier, (QStringList{"&Nouveau projet", "&Ouvrir", "&Enregistrer", "-",
                                    "&Convertir en projet Quillet Kit", "-", "&1 Demo.ovx", "&2 ...\\b\\Autre.ovx",
                                    "-", "&Quitter"}));
    EXPECT_TRUE(entree(f, "MRU0")->isVisible());
    f.AfficherProjetsRecents({});
    EXPECT_FALSE(entree(f, "MRU0")->isVisible());
    // Back to the eight entries of the start: the two recent ones were taken out of the menu, not
    // just hidden, so repeated refreshes do not pile up entries.
    EXPECT_EQ(f.menuBar()->actions().first()->menu()->actions().size(), 8);
}

TEST_F(FenetrePrincipaleTest, TaskTabsAndLinksAreThoseOfTheFrame)
{
    frmPrincipal f;
    const QStringList libelles = {"Site", "Rubrique", "Page", "Ligne", "Envoi", "Options", "Produits"};
    const QStringList cles = {"site", "rubriques", "pages", "lignes", "mise", "options", "produits"};
    const QStringList bulles = {"Habillage du site",           "Gestion des rubriques", "Gestion de la page en cours",
                                "Gestion de la ligne en cours", "Mise en ligne",         "Options d'Orvane Studio",
                                "Tables de données du site"};
    ASSERT_EQ(f.OngletsFonction->count(), 7);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(f.OngletsFonction->tabText(k), libelles[k]);
        EXPECT_EQ(f.OngletsFonction->tabData(k).toString(), cles[k]);
        EXPECT_EQ(f.OngletsFonction->tabToolTip(k), bulles[k]);
    }
    // Links of each panel, top to bottom.
    const QList<QList<int>> ordre = {{0, 1, 2, 3, 5},         {11, 10, 6, 9, 8, 7},   {17, 12, 16, 14, 4, 15},
                                     {18, 23, 19, 20, 21}, {24, 25, 29, 26, 27, 22}, {30, 31, 32, 33, 36},
                                     {37, 38, 39}};
    // Starts at -1 so that a first link at height 0 passes. Each following link must then lie
    // strictly lower than the one before, which checks the reading order without fixing pixel
    // positions. The parent check proves that the link sits in the panel of its own tab.
    for (int k = 0; k < 7; ++k) {
        int y = -1;
        for (int index : ordre[k]) {
            LienTache* lien = f.label_site1.value(index);
            ASSERT_NE(lien, nullptr) << index;
            EXPECT_EQ(lien->parentWidget(), f.Framesite[k]) << index;
            EXPECT_GT(lien->y(), y) << index;
            y = lien->y();
        }
    }
    // The seven rows above hold 5, 6, 6, 5, 6, 5 and 3 links, 36 in all. The indexes run to 39
    // because 13, 28, 34 and 35 are not in use, so the container must be read by index and not by
    // position.
    EXPECT_EQ(f.label_site1.size(), 36);
    EXPECT_EQ(f.label_site1.value(29)->text(), QStringLiteral("Mode de génération"));
    EXPECT_EQ(f.label_site1.value(5)->text(), QStringLiteral("Ajout d'une page d'introduction"));
    const QStringList hauts = {"Modifier la rubrique", "Ajouter une ligne", "Propriétés de la page",
                               "Propriétés de la ligne", "Contenu de la ligne"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f.cmd_h[i]->text(), hauts[i]);
}

// The links that each tab switches, as a table: after tab n with the flag, which groups are on.
TEST_F(FenetrePrincipaleTest, SelectingATabSwitchesItsLinkGroupsAndBringsItsPanel)
{
    // Installed before the window is built, because a link whose command has no implementation
    // stays off whatever tab is chosen, and the table below would then see nothing but false.
    CommandesInstallees installees;
    frmPrincipal f;
    installees.commandes.fenetre = &f;
    f.show();
    auto etat = [&f](std::initializer_list<int> liens) {
        QList<bool> e;
        for (int index : liens)
            e << f.label_site1.value(index)->isEnabled();
        return e;
    };
    const std::initializer_list<int> rubrique = {6, 7, 8, 10};
    const std::initializer_list<int> page = {4, 12, 14, 15, 16, 17};
    const std::initializer_list<int> ligne = {18, 19, 20, 21, 23};
    auto tous = [](qsizetype n, bool v) { return QList<bool>(n, v); };

    // Rows depend on those before them, since a tab changes some groups and leaves the others. Tab
    // 1 turns all three off. Tab 4 turns on the line links alone: reached after 2 and 3 it shows
    // three groups on, reached straight from 1 it shows one. Going back to tab 2 turns the line
    // links off again. A row moved or inserted changes what the following rows must expect.
    const struct {
        int onglet;
        bool rubrique, page, ligne;
    } suite[] = {
        {1, false, false, false},
        {2, true, false, false},
        {3, true, true, false}, // after 2: the category links stay on
        {4, true, true, true},
        {5, true, true, true}, // 5 and 6 leave the links as they are
        {6, true, true, true},
        {1, false, false, false},
        {4, false, false, true},
        {2, true, false, false},
    };
    for (const auto& s : suite) {
        // SelectionOnglet counts tabs from 1, while the tab bar and Framesite count from 0, hence
        // the minus one in the checks that follow.
        f.SelectionOnglet(s.onglet, true);
        EXPECT_EQ(etat(rubrique), tous(4, s.rubrique)) << s.onglet;
        EXPECT_EQ(etat(page), tous(6, s.page)) << s.onglet;
        EXPECT_EQ(etat(ligne), tous(5, s.ligne)) << s.onglet;
        EXPECT_EQ(f.Frame2->isEnabled(), s.ligne) << s.onglet;
        EXPECT_EQ(f.OngletsFonction->currentIndex(), s.onglet - 1);
        // Its panel alone shows, in front of the others.
        for (int k = 0; k < f.Framesite.size(); ++k)
            EXPECT_EQ(f.Framesite[k]->isVisibleTo(f.TabFonction), k == s.onglet - 1) << s.onglet << " " << k;
        // Qt moves a raised widget to the end of its parent's children, so the last child is the
        // one drawn in front.
        EXPECT_EQ(f.TabFonction->children().last(), f.Framesite[s.onglet - 1]) << s.onglet;
    }
    // Links of no group are not switched.
    EXPECT_TRUE(f.label_site1.value(11)->isEnabled());
    EXPECT_TRUE(f.label_site1.value(9)->isEnabled());

    // A click on a tab selects it without touching the links.
    f.SelectionOnglet(1, true);
    // Index 3 is the tab that SelectionOnglet calls 4. Its links were turned off by the call just
    // before and must stay so, where SelectionOnglet(4, true) would have turned them on.
    f.OngletsFonction->setCurrentIndex(3);
    EXPECT_TRUE(f.Framesite[3]->isVisibleTo(f.TabFonction));
    EXPECT_EQ(f.TabFonction->children().last(), f.Framesite[3]);
    EXPECT_EQ(etat(ligne), tous(5, false));
}

TEST_F(FenetrePrincipaleTest, RightHandFramesTakeTurns)
{
    frmPrincipal f;
    // isVisible() is false while any parent is hidden, so both the window and the frame around the
    // three must be shown before their turns can be observed.
    f.show();
    f.Frameprinc->show();
    auto visibles = [&f] {
        return QList<bool>{f.Framepage->isVisible(), f.FrameLigne->isVisible(), f.Frame2->isVisible()};
    };
    // Number 1 stands for Framepage, 2 for FrameLigne and 3 for Frame2. A false flag, or a number
    // outside 1 to 3, leaves the frames as they were, so such a row repeats the result of the row
    // before it: {3, false} still shows the line frame chosen by {2, true}.
    const struct {
        int n;
        bool drapeau;
        QList<bool> attendu;
    } suite[] = {
        {2, true, {false, true, false}},  {3, false, {false, true, false}}, {3, true, {false, false, true}},
        {1, true, {true, false, false}},  {0, true, {true, false, false}},  {4, true, {true, false, false}},
    };
    for (const auto& s : suite) {
        f.AfficherCadreProprietes(s.n, s.drapeau);
        EXPECT_EQ(visibles(), s.attendu) << s.n << s.drapeau;
        if (s.drapeau && s.n >= 1 && s.n <= 3)
            EXPECT_EQ(f.Frameprinc->children().last(), f.FrameMenuHaut);
    }
    // The link bar shows the same frames.
    f.Frame2->setEnabled(false);
    // The bar's index is one more than the frame's number: 4 shows Frame2, 3 FrameLigne, 2
    // Framepage. Entry 4 must also enable the frame it shows, which is why it was disabled just
    // before. Index 7 has no link and changes nothing.
    f.cmd_h_Click(4);
    EXPECT_EQ(visibles(), (QList<bool>{false, false, true}));
    EXPECT_TRUE(f.Frame2->isEnabled());
    f.cmd_h_Click(3);
    EXPECT_EQ(visibles(), (QList<bool>{false, true, false}));
    f.cmd_h_Click(2);
    EXPECT_EQ(visibles(), (QList<bool>{true, false, false}));
    f.cmd_h_Click(7);
    EXPECT_EQ(visibles(), (QList<bool>{true, false, false}));
    // The content frame shows alone: the others would show through it.
    f.AfficherCadreContenu();
    EXPECT_EQ(visibles(), (QList<bool>{false, false, true}));
}

TEST_F(FenetrePrincipaleTest, HoverDrawsOneButtonHighlightedAtATime)
{
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(QString()));
    for (int i = 2; i <= 3; ++i)
        f.ActiveButton(i);
    // Pixmaps are compared as images because QPixmap has no comparison of contents.
    auto image = [&f](int i) { return f.PictureToolBar[i]->pixmap().toImage(); };
    auto liste = [&f](int n) { return f.ImageListToolBar[n].toImage(); };

    // Button 2 goes from its normal picture 8 to the highlighted 7. When the pointer then enters
    // button 3, that one takes picture 10 and button 2 must return to 8, with no leave event sent
    // in between.
    survoler(f.PictureToolBar[2]);
    EXPECT_EQ(f.BoutonSurvole(), 2);
    EXPECT_EQ(image(2), liste(7));
    survoler(f.PictureToolBar[3]);
    EXPECT_EQ(f.BoutonSurvole(), 3);
    EXPECT_EQ(image(2), liste(8));
    EXPECT_EQ(image(3), liste(10));
    // Within one button nothing is drawn again.
    f.PictureToolBar[3]->setPixmap(QPixmap());
    // The picture was emptied beforehand to make a redraw visible: if the handler drew again, the
    // pixmap would no longer be null. The number kept for the button stays 10, since it is stored
    // apart from the pixmap.
    survoler(f.PictureToolBar[3]);
    EXPECT_TRUE(f.PictureToolBar[3]->pixmap().isNull());
    EXPECT_EQ(f.ImageBouton(3), 10);
    // Onto the frame: the button gets its normal look back.
    survoler(f.framebouton);
    EXPECT_EQ(f.BoutonSurvole(), -1);
    EXPECT_EQ(image(3), liste(11));
    survoler(f.framebouton);
    EXPECT_EQ(f.BoutonSurvole(), -1);
    // A disabled button is the frame for the pointer.
    survoler(f.PictureToolBar[1]);
    // Button 5 was not activated, so it keeps its disabled picture, 3*5+3 = 18. Button 1, left for
    // it, goes back to its normal one, 3*1+2 = 5, just as if the pointer had moved onto the frame.
    survoler(f.PictureToolBar[5]);
    EXPECT_EQ(f.BoutonSurvole(), -1);
    EXPECT_EQ(image(1), liste(5));
    EXPECT_EQ(image(5), liste(18));

    // ActiveButton twice draws the same picture and keeps the button on.
    f.ActiveButton(4);
    f.ActiveButton(4);
    EXPECT_TRUE(f.PictureToolBar[4]->isEnabled());
    EXPECT_EQ(image(4), liste(14));
    f.DesActiveButton(4);
    EXPECT_FALSE(f.PictureToolBar[4]->isEnabled());
    EXPECT_EQ(image(4), liste(15));
}

TEST_F(FenetrePrincipaleTest, DispatcherTurnsTheLinkOffWhileItRunsAndBackOnExceptLinkFive)
{
    CommandesInstallees installees;
    Commandes& c = installees.commandes;
    frmPrincipal f;
    c.fenetre = &f;
    ASSERT_TRUE(f.Form_Load(QString()));
    QTemporaryDir dossier;
    // An open connection is needed for Noter to record the timeout in force during a command;
    // without it DelaiPendant would stay empty and not match the expected single 15.
    f.con = std::make_unique<Connexion>();
    f.con->Open(dossier.filePath(QStringLiteral("projet.mdb")), true);

    // Links and commands are not one to one: 8 and 14 both lead to the page wizard, 15 and 18 both
    // add a line. Links absent from the table, such as 1, 2, 32 and 33, lead to the style
    // libraries and web pages, which have tests of their own.
    const struct {
        int index;
        const char* appel;
    } liens[] = {
        {3, "Inter_Site_Click"},      {4, "cmd_galerie_Click"},      {5, "ajouter_page_Intro"},
        {6, "SupprimerRubrique"},     {7, "ajouter_page_Click"},     {8, "assistant_page_Click"},
        {9, "gestion_rubrique_Click"}, {10, "ModifierRubrique"},     {11, "AjouterRubrique"},
        {12, "CopierPage_Click"},     {14, "assistant_page_Click"},  {15, "AjouterLigne True"},
        {16, "envoyer_vers_Click"},   {17, "supprime_page_Click"},   {18, "AjouterLigne True"},
        {19, "copier_ligne_Click"},   {20, "envoi_ligne_Click"},     {21, "copy_envoyer_vers_Click"},
        {22, "sauveligne_projet_Click"}, {23, "supprimer_ligne_Click"}, {24, "frmOptions 24"},
        {25, "Referencement"},        {26, "Exporter"},              {27, "Transfert_Click"},
        {29, "ModeGeneration_Click"}, {31, "frmOptions 31"},        {36, "TelechargerModeles"},
    };
    for (const auto& l : liens) {
        LienTache* lien = f.label_site1.value(l.index);
        // Turned on first because the start without a project can leave the link off, and the
        // false recorded during the command would then prove nothing about the dispatcher.
        lien->setEnabled(true);
        c.Appels.clear();
        c.LienActifPendant.clear();
        c.DelaiPendant.clear();
        c.SablierPendant.clear();
        c.LienCourant = l.index;
        f.label_site1_Click(l.index);
        EXPECT_EQ(c.Appels, QStringList{QString::fromLatin1(l.appel)}) << l.index;
        EXPECT_EQ(c.LienActifPendant, QList<bool>{false}) << l.index;
        EXPECT_EQ(c.DelaiPendant, QList<int>{15}) << l.index;
        EXPECT_EQ(c.SablierPendant, QList<bool>{true}) << l.index;
        // Link 5 stays off after its command, while each of the others comes back on, link 11
        // included although its command throws.
        EXPECT_EQ(lien->isEnabled(), l.index != 5) << l.index;
        EXPECT_EQ(f.con->CommandTimeout, 30);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    // The menu entries of the graphic wizard and the two libraries go through the same links;
    // generation from a link restarts the drag timer only while the line content shows.
    c.Appels.clear();
    f.Menus.value(QStringLiteral("interface_site"))->trigger();
    EXPECT_EQ(c.Appels, QStringList{QStringLiteral("AssistantGraphique")});
    // The timer is running before the first generation and the line content is hidden, so it must
    // stay stopped afterwards. Once Frame2 shows, the same link starts it although it was stopped
    // before: what counts is the frame visible at the end, not the timer's earlier state.
    f.tmrcursor.start();
    f.label_site1_Click(26);
    EXPECT_FALSE(f.tmrcursor.isActive());
    f.show();
    f.Frameprinc->show();
    f.AfficherCadreProprietes(3, true);
    f.label_site1_Click(26);
    EXPECT_TRUE(f.tmrcursor.isActive());
    EXPECT_EQ(c.Appels.last(), QStringLiteral("Exporter")); // the timer was stopped while it ran
    f.tmrcursor.stop();
    // The temporary folder is declared after the window and so is removed before it. The
    // connection has to be closed here, while its database file still exists.
    f.con.reset();
}

TEST_F(FenetrePrincipaleTest, ToolButtonsActOnTheLeftButtonOnly)
{
    CommandesInstallees installees;
    Commandes& c = installees.commandes;
    frmPrincipal f;
    c.fenetre = &f;
    ASSERT_TRUE(f.Form_Load(QString()));
    // All nine are turned on, so that a click without effect below is due to the mouse button or
    // to the missing node and not to a disabled picture.
    for (int i = 0; i < 9; ++i)
        f.ActiveButton(i);

    f.PictureToolBar_MouseDown(5, Qt::RightButton);
    f.PictureToolBar_MouseDown(6, Qt::MiddleButton);
    f.PictureToolBar_MouseDown(4, Qt::LeftButton); // no node selected
    EXPECT_TRUE(c.Appels.isEmpty());
    // The node is declared after the window and is destroyed first, taking itself out of the tree.
    // NodeSel is a plain pointer to it, so it is set back to null at the end of this part, before
    // the node goes.
    QTreeWidgetItem noeud(f.TreeGeneral);
    f.NodeSel = &noeud;
    f.PictureToolBar_MouseDown(4, Qt::LeftButton);
    f.PictureToolBar_MouseDown(5, Qt::LeftButton);
    f.PictureToolBar_MouseDown(6, Qt::LeftButton);
    EXPECT_EQ(c.Appels, (QStringList{"force_generation_Click", "Exporter", "Transfert_Click"}));
    f.NodeSel = nullptr;

    // A disabled button takes no click.
    f.DesActiveButton(5);
    c.Appels.clear();
    // A real mouse event this time, not a direct call of the handler: it is Qt that withholds the
    // event from a disabled widget, and calling PictureToolBar_MouseDown would go round that.
    QTest::mouseClick(f.PictureToolBar[5], Qt::LeftButton);
    EXPECT_TRUE(c.Appels.isEmpty());

    // Help: tab 1 with its links reset and the status text written again.
    f.SelectionOnglet(4, true);
    // Tab 4 was chosen just before so that there is something to reset: its links and Frame2 were
    // in use, and the tab bar stood on another tab than the first.
    f.ReinitialiserPanneaux();
    EXPECT_EQ(f.OngletsFonction->currentIndex(), 0);
    EXPECT_FALSE(f.label_site1.value(18)->isEnabled());
    EXPECT_FALSE(f.Frame2->isEnabled());
    EXPECT_FALSE(f.tmrcursor.isActive());
}

// Without an implementation of their commands, the entries of later work stay off.
TEST_F(FenetrePrincipaleTest, LaterCommandsAreOffUntilInstalled)
{
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(QString()));
    for (int index : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                      29, 31, 36})
        EXPECT_FALSE(f.label_site1.value(index)->isEnabled()) << index;
    // These links need no installed command: 1 and 2 open the style libraries, 32 and 33 web
    // pages, so they are available from the start.
    for (int index : {1, 2, 30, 32, 33})
        EXPECT_TRUE(f.label_site1.value(index)->isEnabled()) << index;
    for (const char* nom : {"interface_site", "gestion_rubrique", "GestObjets", "mnu_mode", "Exporter", "Transfert",
                            "sauveligne_projet", "admin_forum", "produits_services", "recherche_maj_ovg"})
        EXPECT_FALSE(entree(f, nom)->isEnabled()) << nom;
    for (const char* nom : {"style_lien", "style_texte", "site_web_orvane", "recherche_maj", "A_Propos"})
        EXPECT_TRUE(entree(f, nom)->isEnabled()) << nom;
    // The first two entries of the bar start commands of the category and line groups, which are
    // not installed yet; the third merely shows a frame and can stay on.
    EXPECT_FALSE(f.cmd_h[0]->isEnabled());
    EXPECT_FALSE(f.cmd_h[1]->isEnabled());
    EXPECT_TRUE(f.cmd_h[2]->isEnabled());
    // Switching a group on leaves a link without its command off.
    f.ActiverLiensTaches(QStringLiteral("page"), true);
    EXPECT_FALSE(f.label_site1.value(12)->isEnabled());

    // Installed after the window was built, so it has to be told: MettreAJourCommandes looks again
    // at which commands exist. The tab is then selected because a link also needs its group
    // switched on.
    CommandesInstallees installees;
    f.MettreAJourCommandes();
    f.SelectionOnglet(2, true);
    for (int index : {6, 7, 8, 10})
        EXPECT_TRUE(f.label_site1.value(index)->isEnabled()) << index;
    for (const char* nom : {"interface_site", "gestion_rubrique", "GestObjets", "mnu_mode", "sauveligne_projet",
                            "produits_services", "recherche_maj_ovg"})
        EXPECT_TRUE(entree(f, nom)->isEnabled()) << nom;
    EXPECT_TRUE(f.cmd_h[0]->isEnabled());
}

// The style library as the window opens it: which styles, on which database.
class BibliothequeEnregistree final : public BibliothequeStyles
{
public:
    QStringList Ouvertures;
    void Ouvrir(CollectionStyle& collection) override
    {
        // Writes kind, style number, timeout and number of styles into one string. The timeout is
        // read from the collection's own connection while the library is open, which shows that it
        // works on the window's connection under the dispatcher's shortened limit.
        Ouvertures << QStringLiteral("%1 %2 %3 %4")
                          .arg(collection.IsLink ? "liens" : "texte")
                          .arg(collection.numstyle)
                          .arg(collection.ConnexionCollectionStyle->CommandTimeout)
                          .arg(collection.Count());
    }
};

TEST_F(FenetrePrincipaleTest, StyleLinksAndMenuEntriesOpenTheSameLibraries)
{
    ProjetStudioDeTest projet;
    BibliothequeEnregistree bibliotheque;
    BibliothequeStyles::Portee portee(bibliotheque);
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(QString()));

    // No project: nothing to open.
    f.label_site1_Click(1);
    f.Menus.value(QStringLiteral("style_texte"))->trigger();
    EXPECT_TRUE(bibliotheque.Ouvertures.isEmpty());

    // Adds a link style, so that the link library has at least one. In an Access database True is
    // stored as -1.
    projet.Con().Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleName, IsLink) VALUES (71, 'Lien bleu', -1)"));
    f.con = std::make_unique<Connexion>();
    f.con->Open(projet.Base());
    // Gives each name its own value, so nothing changes, but Execute returns the number of rows
    // touched. That is the count the library must report, taken from the database instead of being
    // fixed in the test.
    const int liens = f.con->Execute(QStringLiteral("UPDATE Style SET StyleName = StyleName WHERE IsLink = True"));
    const int textes = f.con->Execute(QStringLiteral("UPDATE Style SET StyleName = StyleName WHERE IsLink = False"));
    f.label_site1_Click(1);
    f.Menus.value(QStringLiteral("style_lien"))->trigger();
    f.label_site1_Click(2);
    f.Menus.value(QStringLiteral("style_texte"))->trigger();
    // With three link styles, say, the entry reads "liens -1 15 3": style number -1, the timeout
    // of 15 that holds during a command, then the count. Link and menu entry must give the same
    // text, hence each string twice in the expected list.
    const QString lien = QStringLiteral("liens -1 15 %1").arg(liens);
    const QString texte = QStringLiteral("texte -1 15 %1").arg(textes);
    EXPECT_EQ(bibliotheque.Ouvertures, (QStringList{lien, lien, texte, texte}));
    EXPECT_EQ(f.con->CommandTimeout, 30);
    f.con.reset();
}

TEST_F(FenetrePrincipaleTest, WebLinksDoNothingWhileTheProductAddressIsEmpty)
{
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(QString()));
    // No browser may open and no pointer may stay busy.
    f.site_web_orvane_Click();
    f.OuvrirForum();
    f.recherche_maj_Click();
    // Links 32 and 33 lead to the same two commands as the direct calls above, the site and the
    // forum, so both ways in are covered.
    f.label_site1_Click(32);
    f.label_site1_Click(33);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// The three web commands hand the desktop the product's addresses, with the busy pointer on
// while they do, from their menu entries and task links as well.
TEST_F(FenetrePrincipaleTest, WebLinksOpenTheProductAddresses)
{
    ParametresStudio::SetAdresseSiteWeb(QStringLiteral("www.orvane.example"));
    AdressesOuvertes navigateur({QStringLiteral("http"), QStringLiteral("https")});
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(QString()));
    // The setting holds the bare host name and the commands put the scheme in front. The forum
    // adds a folder, while the update query follows the host directly, with no slash before the
    // question mark.
    const QString site = QStringLiteral("http://www.orvane.example");
    const QString forum = QStringLiteral("http://www.orvane.example/phpBB2/");
    const QString maj = QStringLiteral("http://www.orvane.example?req=telecharger");
    const struct {
        std::function<void()> commande;
        QString adresse;
    } cas[] = {
        {[&] { f.site_web_orvane_Click(); }, site},
        {[&] { f.OuvrirForum(); }, forum},
        {[&] { f.recherche_maj_Click(); }, maj},
        {[&] { f.Menus.value(QStringLiteral("site_web_orvane"))->trigger(); }, site},
        {[&] { f.Menus.value(QStringLiteral("recherche_maj"))->trigger(); }, maj},
        {[&] { f.label_site1_Click(32); }, site},
        {[&] { f.label_site1_Click(33); }, forum},
    };
    // Cleared for each row, so the lists of one element prove that a command opens one page, once,
    // and that the pointer was busy at that moment and free again afterwards.
    for (const auto& c : cas) {
        navigateur.Adresses.clear();
        navigateur.SablierPendant.clear();
        c.commande();
        EXPECT_EQ(navigateur.Adresses, QStringList{c.adresse});
        EXPECT_EQ(navigateur.SablierPendant, QList<bool>{true});
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// The model download runs with the drag timer stopped; afterwards the timer runs only while the
// line content shows, whether it ran before or not.
TEST_F(FenetrePrincipaleTest, ModelDownloadStopsTheDragTimerUntilTheLineContentShows)
{
    CommandesInstallees installees;
    Commandes& c = installees.commandes;
    frmPrincipal f;
    c.fenetre = &f;
    ASSERT_TRUE(f.Form_Load(QString()));
    QAction* menu = f.Menus.value(QStringLiteral("recherche_maj_ovg"));
    ASSERT_TRUE(menu->isEnabled());
    // The last column equals the first in each row: the timer's state before the download has no
    // influence on its state after it. The rows with the content hidden come first, because the
    // loop shows the frame and never hides it again.
    const struct {
        bool contenuVisible;
        bool avant;
        bool apres;
    } cas[] = {{false, true, false}, {false, false, false}, {true, false, true}, {true, true, true}};
    for (const auto& k : cas) {
        if (k.contenuVisible) {
            f.show();
            f.Frameprinc->show();
            f.AfficherCadreProprietes(3, true);
        }
        // The same checks run for the method and for its menu entry, with the timer set anew
        // before each, since the first run may have changed it.
        for (const auto& commande : {std::function<void()>([&] { f.MajModelesGraphiques(); }),
                                     std::function<void()>([&] { menu->trigger(); })}) {
            k.avant ? f.tmrcursor.start() : f.tmrcursor.stop();
            c.Appels.clear();
            c.SablierPendant.clear();
            commande();
            // The bare name proves that the timer was stopped during the download; had it been
            // running, the recorded name would end in "tmrcursor".
            EXPECT_EQ(c.Appels, QStringList{"TelechargerModeles"}) << k.contenuVisible << k.avant;
            EXPECT_EQ(c.SablierPendant, QList<bool>{true});
            EXPECT_EQ(f.tmrcursor.isActive(), k.apres) << k.contenuVisible << k.avant;
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        }
    }
    f.tmrcursor.stop();
}

TEST_F(FenetrePrincipaleTest, QuitWithoutProjectAsksNothingAndWritesTheSettings)
{
    // A mode left from an earlier session, there to be replaced: the window must write the empty
    // mode of no project over it when it quits.
    Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Dynamique"));
    Settings::SaveSetting(QStringLiteral("RecentFiles"), QStringLiteral("MRUFile1"), QStringLiteral("/nulle/part.ovx"));
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(QString()));
    f.tmrcursor.start();
    f.TimerPage.start();
    // Any other window of the program must close with the main one. A plain widget under the name
    // of the about box is enough to check it.
    QWidget autre;
    autre.setObjectName(QStringLiteral("frmApropos"));
    autre.show();

    f.Menus.value(QStringLiteral("Quitter"))->trigger();

    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_TRUE(f.QuitterEstConfirme());
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(autre.isVisible());
    EXPECT_FALSE(f.tmrcursor.isActive());
    EXPECT_FALSE(f.TimerPage.isActive());
    // The mode of no project is empty; the recent list is written back (the file is gone from it).
    EXPECT_EQ(Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("x")),
              QString());
    // Taking the lock without waiting succeeds only if the window gave it up when it closed, so a
    // new studio could start at once.
    QLockFile verrou(frmPrincipal::FichierVerrou());
    EXPECT_TRUE(verrou.tryLock(0));
    // A second close asks nothing either.
    f.close();
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(FenetrePrincipaleTest, CommandLineIsTheProjectPathSplitAtItsLastSeparator)
{
    // The cut is made at the last slash or backslash, whichever comes later, so in /home/a\b/c.ovx
    // the backslash stays inside the folder. Quotes are not removed: one stays at the start of the
    // folder, the other at the end of the file name. A name without a separator gives an empty
    // folder.
    const struct {
        const char* ligne;
        const char* attendu;
    } cas[] = {
        {"/home/marie/Mes sites/Été/Été.ovx", "/home/marie/Mes sites/Été|Été.ovx"},
        {"C:\\Projets\\Demo\\Demo.ovx", "C:\\Projets\\Demo|Demo.ovx"},
        {"/home/a\\b/c.ovx", "/home/a\\b|c.ovx"},
        {"\"/tmp/x/y.ovx\"", "\"/tmp/x|y.ovx\""},
        {"Demo.ovx", "|Demo.ovx"},
        {"/Demo.ovx", "/|Demo.ovx"}, // the root stays the root
    };
    for (const auto& c : cas) {
        // A new window for each row, destroyed at the end of it. The next Form_Load succeeds only
        // because the lock is free again by then.
        FenetreEnregistree f;
        ASSERT_TRUE(f.Form_Load(QString::fromUtf8(c.ligne)));
        EXPECT_EQ(f.Ouvertures, QStringList{QString::fromUtf8(c.attendu)}) << c.ligne;
    }
}

TEST_F(FenetrePrincipaleTest, ASecondStudioOfTheUserShowsTheMessageAndStops)
{
    frmPrincipal premier;
    ASSERT_TRUE(premier.Form_Load(QString()));

    // In this process.
    frmPrincipal second;
    EXPECT_FALSE(second.Form_Load(QString()));
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, MessageAutreInstance);
    EXPECT_EQ(messages.Messages[0].icone, vbInformation);
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Orvane Studio"));
    EXPECT_FALSE(second.isVisible());

    // The real program, started while this studio runs.
    QProcess programme;
    // The child gets the same runtime folder and so meets the lock that this process holds.
    programme.setProcessEnvironment(EnvironnementProgramme());
    programme.start(QStringLiteral(ORVANESTUDIO), {});
    ASSERT_TRUE(programme.waitForFinished(60000));
    // Refusing to start is an ordinary end with code 0, not a failure. The wait above also proves
    // that the child stops by itself, since a studio that opened its window would go on running.
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(programme.readAllStandardError()).contains(MessageAutreInstance));
    EXPECT_TRUE(premier.isVisible());
}

// What the program installs behind a seam (the message service, the windows) is what the
// libraries call: a seam that the program's own code holds is in its dynamic symbol table, where
// the libraries' copies resolve to it. (The road on the real display sees the message boxes.)
TEST(ProgrammeStudio, EachSeamOfTheProgramIsSharedWithItsLibraries)
{
    // Lists the seams that nm finds in the program, from the full symbol table or, with -D, from
    // the dynamic one. -C turns the names back into C++ so that they can be matched. A line reads
    // address, type letter, name; taking it from the third field on keeps the whole name, even one
    // with spaces in its template argument.
    auto raccords = [](const QStringList& options) {
        QProcess nm;
        nm.start(QStringLiteral("nm"), options + QStringList{QStringLiteral("-C"), QStringLiteral(ORVANESTUDIO)});
        EXPECT_TRUE(nm.waitForFinished(60000));
        QStringList noms;
        for (const QString& ligne : QString::fromUtf8(nm.readAllStandardOutput()).split(u'\n'))
            if (ligne.contains(QLatin1String(" Raccord<")) && ligne.endsWith(QLatin1String(">::s_courant")))
                noms << ligne.section(u' ', 2);
        return noms;
    };
    // Equal lists mean that no seam is missing from the dynamic table. One that was missing would
    // exist twice, and what the program installs in its own copy would never be seen by a library
    // that reads the other.
    EXPECT_EQ(raccords({QStringLiteral("-D")}), raccords({}));
}

// Whoever times the start-up, when the environment asks for it, reads on the program's output
// when each step ended, on the clock it reads itself: the last, the tree painted with the
// project's nodes.
TEST_F(FenetrePrincipaleTest, TheProgramTellsWhenEachStepOfItsStartUpEnded)
{
    // A real project is made first, since the last step waited for is the painting of the tree
    // with a project's nodes.
    QTemporaryDir projets;
    QString nom = QStringLiteral("Demarrage");
    CreationProjet creation;
    ASSERT_TRUE(creation.CreerProjet(nom, projets.filePath(QStringLiteral("p"))));
    const QString fichier = creation.Terminer();

    QProcess programme;
    QProcessEnvironment environnement = EnvironnementProgramme();
    environnement.insert(QString::fromLatin1(MesureDemarrage::Variable), QStringLiteral("1"));
    programme.setProcessEnvironment(environnement);
    // On Linux the steady clock counts from one origin for the whole system, so a time printed by
    // the child can be compared with times taken here. Milliseconds, as a double.
    const auto maintenant = [] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    const double lancement = maintenant();
    programme.start(QStringLiteral(ORVANESTUDIO), {fichier});
    QStringList etapes;
    QList<double> fins;
    // A guard against a program that never says it, not a limit.
    while (!etapes.contains(QStringLiteral("arbre-peint")) && (programme.canReadLine() || programme.waitForReadyRead(120000)))
        while (programme.canReadLine()) {
            // A line has three words: the fixed "demarrage", the step, the time. The loop around
            // looks for complete lines already received before it waits, because lines that
            // arrived together do not announce themselves again.
            const QStringList mots = QString::fromUtf8(programme.readLine()).trimmed().split(u' ');
            ASSERT_EQ(mots.size(), 3) << mots.join(u' ').toStdString();
            EXPECT_EQ(mots[0], QStringLiteral("demarrage"));
            etapes << mots[1];
            fins << mots[2].toDouble();
        }
    // Taken before the program is killed, so it is an upper bound for the last time printed, as
    // the time taken before the launch is a lower bound for the first.
    const double lu = maintenant();
    programme.kill();
    programme.waitForFinished(30000);
    // The window paints, and the tree with it, while the project opens or once it is open.
    ASSERT_EQ(etapes.mid(0, 3), (QStringList{"main", "application", "fenetres"}));
    // The first three steps have a fixed order, the rest may fall differently from run to run, so
    // they are compared as a set. Six entries forming a set of six also means that no step was
    // announced twice.
    EXPECT_EQ(QSet<QString>(etapes.begin(), etapes.end()),
              (QSet<QString>{"main", "application", "fenetres", "fenetre-peinte", "chargement", "arbre-peint"}));
    EXPECT_EQ(etapes.size(), 6) << etapes.join(u' ').toStdString();
    EXPECT_LT(etapes.indexOf(QStringLiteral("fenetre-peinte")), etapes.indexOf(QStringLiteral("arbre-peint")));
    EXPECT_EQ(etapes.last(), QStringLiteral("arbre-peint"));
    EXPECT_TRUE(std::is_sorted(fins.begin(), fins.end()));
    EXPECT_GT(fins.first(), lancement);
    EXPECT_LT(fins.last(), lu);
}

TEST_F(FenetrePrincipaleTest, TheLockOfAKilledStudioDoesNotBlock)
{
    QProcess programme;
    programme.setProcessEnvironment(EnvironnementProgramme());
    programme.start(QStringLiteral(ORVANESTUDIO), {});
    ASSERT_TRUE(programme.waitForStarted(30000));
    // Wait until it holds its lock (read without taking it, so the child never meets ours).
    QLockFile verrou(frmPrincipal::FichierVerrou());
    qint64 pid = 0;
    (void)QTest::qWaitFor([&] {
        // Asks again until the lock names the child, or until the child has ended, so that a
        // program that fails to start does not use up the whole minute. The ASSERT that follows
        // then tells the two outcomes apart.
        verrou.getLockInfo(&pid, nullptr, nullptr);
        return pid == programme.processId() || programme.state() == QProcess::NotRunning;
    }, 60000);
    ASSERT_EQ(pid, programme.processId());
    programme.kill();
    // Needed before the window below tries the lock: until it has been waited for, a killed child
    // still counts as an existing process, and its lock would look held.
    programme.waitForFinished(30000);
    // A killed program runs no clean-up, so its lock file is still there. The start that follows
    // must see that the process named in it is gone and take the lock over, without a message.
    EXPECT_TRUE(QFile::exists(frmPrincipal::FichierVerrou()));

    frmPrincipal f;
    EXPECT_TRUE(f.Form_Load(QString()));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(FenetrePrincipaleTest, ActivationKeepsAVisibleProgressWindowAboveTheMainWindow)
{
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(QString()));
    QWidget chargement;
    // Bare widgets carrying the names of the two progress windows: the main window recognises them
    // by object name, so their real classes are not needed here.
    chargement.setObjectName(QStringLiteral("frmChargementProjet"));
    QWidget defilement;
    defilement.setObjectName(QStringLiteral("frmDefilement"));

    f.Form_Activate(); // none visible: nothing
    // A top-level widget gets its native window when it is first shown; none here means that the
    // activation did not create or show the hidden one.
    EXPECT_EQ(chargement.windowHandle(), nullptr);

    chargement.show();
    defilement.show();
    f.Form_Activate();
    // The transfer window comes before the loading window.
    EXPECT_EQ(defilement.windowHandle()->transientParent(), f.windowHandle());
    EXPECT_EQ(chargement.windowHandle()->transientParent(), nullptr);
    defilement.hide();
    f.Form_Activate();
    EXPECT_EQ(chargement.windowHandle()->transientParent(), f.windowHandle());
    // Nothing is put in the screen's topmost band.
    EXPECT_FALSE(chargement.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(FenetrePrincipaleTest, LayoutFollowsTheWindowAtFifteenTwipsAPixel)
{
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(QString()));
    f.showNormal();
    f.resize(1200, 800);
    QApplication::processEvents();
    const DispositionCadres& d = f.Cadres();
    // Cadres holds the layout in twips, fifteen to a pixel: a window 1200 pixels wide gives a
    // button bar of 18000.
    EXPECT_EQ(d.framebouton.width(), f.width() * 15);
    // The tab strip holds its six tabs; the tree's column is at least as designed and widens with it.
    EXPECT_GE(f.OngletsFonction->width(), f.OngletsFonction->sizeHint().width());
    // 3825 twips are 255 pixels, the designed width, used here as a minimum since the column grows
    // with the tab strip.
    EXPECT_GE(d.TreeGeneral.width(), 3825);
    // The tree starts where designed and keeps left of the frames and the preview, inside the work area.
    const QRect arbre = f.TreeGeneral->geometry();
    EXPECT_EQ(arbre.topLeft(), Twips::EnPixelsArrondis(d.TreeGeneral).topLeft());
    EXPECT_LT(arbre.right(), f.Framepage->x());
    EXPECT_LT(arbre.right(), f.BrowserPage->x());
    EXPECT_LT(arbre.bottom(), f.Frameprinc->height());
    EXPECT_EQ(f.BrowserPage->geometry(), Twips::EnPixelsArrondis(d.BrowserPage));
    // The link bar keeps its line, right of the frames' titles and inside them.
    const QRect barre = Twips::EnPixelsArrondis(d.FrameMenuHaut);
    EXPECT_EQ(f.FrameMenuHaut->y(), barre.y());
    EXPECT_GE(f.FrameMenuHaut->x(), barre.x());
    EXPECT_LE(f.FrameMenuHaut->geometry().right(), f.Framepage->geometry().right());
    // The bar takes what the tree leaves, less 120 twips or 8 pixels. With the tree at its minimum
    // in a window of 1200 pixels that is 18000 - 3825 - 120 = 14055 twips.
    EXPECT_EQ(d.FrameMenuHaut.width(), f.width() * 15 - d.TreeGeneral.width() - 120);
    EXPECT_FALSE(f.FrameAssistant->isVisibleTo(&f));

    // Smaller than 15500 x 9500 twips: set back to that size.
    f.resize(600, 400);
    QApplication::processEvents();
    // 15500 / 15 is 1033.3 and 9500 / 15 is 633.3; the fractions are dropped.
    EXPECT_EQ(f.size(), QSize(1033, 633));
}

// A window laid out once at a small width, which only a minimised or maximised window keeps (on
// its way to the screen's width), then shown wide: every link of the bar shows whole, inside it.
TEST_F(FenetrePrincipaleTest, TheLinkBarShowsAllItsLinksAfterALayoutAtASmallWidth)
{
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(QString()));
    // The minimised state comes before the resize, because a window in its normal state would be
    // set back to the minimum size and never reach 200 pixels. The two ASSERTs make sure that the
    // small width really holds.
    f.setWindowState(Qt::WindowMinimized);
    f.resize(200, 600);
    ASSERT_TRUE(f.isMinimized());
    ASSERT_EQ(f.width(), 200);
    // The event is sent by hand so that a layout surely takes place at this width, without relying
    // on what the platform delivers to a minimised window.
    QResizeEvent etroite(f.size(), QSize());
    QApplication::sendEvent(&f, &etroite);
    f.show();
    f.resize(1280, 1000);
    QApplication::processEvents();
    ASSERT_EQ(f.width(), 1280);

    const QRect barre = f.FrameMenuHaut->geometry();
    EXPECT_LE(barre.right(), f.Framepage->geometry().right());
    for (LienTache* lien : f.cmd_h) {
        // A link's geometry is relative to the bar. Moving it by the bar's corner brings it into
        // the coordinates of the bar's own geometry, so that the two rectangles can be compared.
        EXPECT_TRUE(barre.contains(lien->geometry().translated(barre.topLeft()))) << qPrintable(lien->text());
        EXPECT_LT(lien->mapTo(&f, QPoint(lien->width(), 0)).x(), f.width()) << qPrintable(lien->text());
    }
}

// A window that changes size while it opens its project, as the load does from the command line.
class FenetreRedimensionneeAuChargement : public frmPrincipal
{
public:
    DispositionCadres Avant, Pendant;
    void OuvrirFich(const QString&, const QString&) override
    {
        // The layout is copied before and after the change of size, both while Form_Load is still
        // running. Events are processed in between so that the resize is really delivered; without
        // that the two copies would be equal for no good reason.
        Avant = Cadres();
        showNormal();
        resize(1400, 950);
        QApplication::processEvents();
        Pendant = Cadres();
    }
};

TEST_F(FenetrePrincipaleTest, NoLayoutWhileTheWindowLoads)
{
    FenetreRedimensionneeAuChargement f;
    ASSERT_TRUE(f.Form_Load(QStringLiteral("/tmp/p/p.ovx")));
    EXPECT_EQ(f.Pendant.FrameMenuHaut, f.Avant.FrameMenuHaut);
    EXPECT_EQ(f.Pendant.framebouton, f.Avant.framebouton);
    // Once loaded, the next change lays out again.
    f.resize(1500, 950);
    QApplication::processEvents();
    // 1500 pixels at fifteen twips, 22500: the layout is active again after the load and follows
    // the new width.
    EXPECT_EQ(f.Cadres().framebouton.width(), 1500 * 15);
}

TEST_F(FenetrePrincipaleTest, HelpStartPageShowsUnlessTheIntroPageIsShown)
{
    frmPrincipal f;
    f.AfficherAideAccueil();
    EXPECT_TRUE(f.BrowserPage->url().toLocalFile().endsWith(QStringLiteral("/Assistant/index.html")))
        << f.BrowserPage->url().toString().toStdString();
    // Checks the file on disk as well, since a view accepts the URL of a page that does not exist.
    EXPECT_TRUE(QFile::exists(f.BrowserPage->url().toLocalFile()));
    const QUrl intro(QStringLiteral("ovxapercu://apercu/intro.html"));
    // The same call that loaded the help page before must now leave the view alone, because the
    // address shown is that of the intro page.
    f.BrowserPage->setUrl(intro);
    f.AfficherAideAccueil();
    EXPECT_EQ(f.BrowserPage->url(), intro);
}

// The preview command on a real project: what the tree selects is previewed by the builder.
TEST_F(FenetrePrincipaleTest, PreviewButtonBuildsThePreviewOfTheSelection)
{
    ProjetStudioDeTest projet;
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(QString()));
    f.con = std::make_unique<Connexion>();
    f.con->Open(projet.Base());
    // With no project the start-up leaves the preview button off, and this test opens its
    // connection by hand without going through the opening that would turn it on.
    f.ActiveButton(3);

    // A site without its record: the builder's message, nothing written.
    f.PictureToolBar_MouseDown(3, Qt::LeftButton);
    EXPECT_EQ(messages.Textes(),
              QStringList{QStringLiteral("Veuillez dans un premier temps définir l'interface de votre site !")});
    // The timeout is back at its usual value even though the builder gave up with a message.
    EXPECT_EQ(f.con->CommandTimeout, 30);

    messages.Effacer();
    WebSite site;
    // Creates the site record whose absence caused the message above. The category and its page
    // are then inserted, because the node selected below stands for the home category and the
    // builder needs a page to show.
    site.Initialiser(*f.con, false);
    f.con->Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, LibelleCategorie) VALUES (0, 'Accueil')"));
    f.con->Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage) VALUES (4, '$Accueil', 'Accueil')"));
    QTreeWidgetItem racine(f.TreeGeneral);
    racine.setData(0, Qt::UserRole, QStringLiteral("racine"));
    // Owned by the root node and deleted with it. Both go before the window does, hence the reset
    // of NodeSel at the end.
    auto* categorie = new QTreeWidgetItem(&racine);
    categorie->setData(0, Qt::UserRole, QStringLiteral("tyAccueil"));
    f.NodeSel = categorie;
    // Called directly to get the path of the page it wrote; the button's handler gives the test no
    // such result.
    const QString chemin = f.ConstruireApercu(false);
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(chemin.endsWith(QStringLiteral("/temp.html"))) << chemin.toStdString();
    EXPECT_TRUE(QFile::exists(chemin));
    EXPECT_EQ(f.con->CommandTimeout, 30);
    f.NodeSel = nullptr;
    f.con.reset();
}

TEST_F(FenetrePrincipaleTest, HelpMenuShowsTheAboutBoxAndWritesTheMainWindowsCaptions)
{
    // Moves the user's data folder for this test, so the caption files are written into a
    // temporary place and are read back from there.
    DossierDeTest donnees("XDG_DATA_HOME");
    frmPrincipal f;
    // The caption command loads every window: they go before the main window, as when the
    // program quits, and leave no window loaded for the next test.
    const auto liberer = qScopeGuard([] { RegistreFenetres::Liberer(); });
    ASSERT_TRUE(f.Form_Load(QString()));

    f.Menus.value(QStringLiteral("A_Propos"))->trigger();
    // The about box must not be modal: trigger() has already returned while it is open, and an
    // active modal window here gives a null pointer, which fails the next check. Otherwise it is
    // searched for among the visible top-level windows.
    auto* apropos = QApplication::activeModalWidget() ? nullptr : qobject_cast<frmApropos*>([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmApropos*>(w) && w->isVisible())
                return w;
        return static_cast<QWidget*>(nullptr);
    }());
    ASSERT_NE(apropos, nullptr);
    apropos->close();

    f.Menus.value(QStringLiteral("indexnom"))->trigger();
    // Two files work together: this one lists the places where captions are used and ends each
    // line with a number, the other gives the text for each number. Lines end in CR LF, so the
    // split takes both characters; a lone line feed would leave a stray CR on each line.
    const QStringList places = QString::fromUtf8(OctetsDe(donnees.filePath(QStringLiteral("Orvane Studio/lang/ov_equi.txt"))))
                                   .split(QStringLiteral("\r\n"));
    const QStringList textes = QString::fromUtf8(OctetsDe(donnees.filePath(QStringLiteral("Orvane Studio/lang/ov.txt"))))
                                   .split(QStringLiteral("\r\n"));
    ASSERT_FALSE(places.isEmpty());
    EXPECT_EQ(places.first(), QStringLiteral("form;frmPrincipal;;"));
    // A control of an array carries its index; its number leads to its text.
    auto texteDe = [&](const QString& debut) {
        // Finds the first place that begins with the prefix, takes its last field as the number,
        // then looks for the text line that begins with it. The semicolon is part of the search so
        // that 1 does not match 12. Everything after the first semicolon is returned, so a caption
        // may contain semicolons itself. A place or a number that is not found gives "<absent>",
        // which equals no caption.
        for (const QString& place : places)
            if (place.startsWith(debut)) {
                const QString numero = place.section(QLatin1Char(';'), -1).trimmed();
                for (const QString& texte : textes)
                    if (texte.startsWith(numero + QLatin1Char(';')))
                        return texte.section(QLatin1Char(';'), 1);
            }
        return QStringLiteral("<absent>");
    };
    EXPECT_EQ(texteDe(QStringLiteral("\tlabel;label_site1;5;")), QStringLiteral("Ajout d'une page d'introduction"));
    EXPECT_EQ(texteDe(QStringLiteral("\tlabel;cmd_h;2;")), QStringLiteral("Propriétés de la page"));
    EXPECT_EQ(texteDe(QStringLiteral("\tPictureBox ToolTipText;PictureToolBar;3;;")), QStringLiteral("Aperçu"));
    // Tabs are numbered from 0 here, so 4 is the fifth one, "Envoi". A control outside any array,
    // such as Framepage below, leaves its index field empty.
    EXPECT_EQ(texteDe(QStringLiteral("\tTabStrip;TabFonction;4;")), QStringLiteral("Envoi"));
    EXPECT_EQ(texteDe(QStringLiteral("\tframe;Framepage;;")), QStringLiteral("Propriétés de la page"));
}

} // namespace
