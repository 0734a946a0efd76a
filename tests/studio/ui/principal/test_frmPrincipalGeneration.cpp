// The generation commands as the main window runs them, on a real project: the entries on
// once the commands are installed, the mode menu's check marks and the project file, and the
// site generated into the export folder from the link, the tool buttons and the menu.
#include "studio/ui/generation/CommandesGenerationStudio.h"
#include "studio/ui/generation/frmModeGeneration.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/principal/LienTache.h"
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/FenetreModale.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Runs the generation commands from a real main window opened on the project that SiteDeTest
// prepares. The fixture gives the window its connections, project file and a root node; each test
// installs the commands for its own duration, then drives menu entries, task links or tool buttons
// and checks the settings, the project file and the files produced. The mode has to be chosen
// before generating, because it decides the page extensions and empties the folder of the previous
// output. Questions are answered from a queue filled before the action that asks them.
class FenetreGenerationTest : public SiteDeTest
{
protected:
    void SetUp() override
    {
        SiteDeTest::SetUp();
        // A fatal failure in the base only leaves the base's SetUp, so it is checked here before
        // building a window on a project that may not be ready.
        if (HasFatalFailure())
            return;
        fenetre = std::make_unique<frmPrincipal>();
        frmPrincipal& f = *fenetre;
        f.con = std::make_unique<Connexion>();
        f.con->Open(projet.Base());
        f.ConVezuzIde = std::make_unique<Connexion>();
        f.ConVezuzIde->Open(projet.DossierBase() + QStringLiteral("/VezuzIde.mdb"));
        f.InfosProjet = hote.projet;
        f.DefinirFichierProjet(hote.cheminProjet);
        // The project file starts empty, so a mode found later at index 13 was written by the
        // command under test.
        FichierTexte::Ecrire(hote.cheminProjet, QString());
        // The tree given as parent owns this item and deletes it, which matters in TearDown.
        f.NodeSel = new QTreeWidgetItem(f.TreeGeneral);
        f.NodeSel->setData(0, Qt::UserRole, QStringLiteral("racine"));
    }

    void TearDown() override
    {
        // The window is missing when SetUp stopped early. Otherwise NodeSel is cleared first, so
        // the window does not hold a pointer to an item that goes away with its tree.
        if (fenetre)
            fenetre->NodeSel = nullptr;
        fenetre.reset();
    }

    // The name must be the exact key the window stores the action under.
    QAction* entree(const char* nom) const { return fenetre->Menus.value(QString::fromLatin1(nom)); }
    // The ticked entries of the mode menu.
    QStringList cochees() const
    {
        // Names are gathered in a fixed order, so comparing with a list of one name also proves
        // that the other two entries are unticked.
        QStringList noms;
        for (const char* nom : {"mnu_dynamique", "mnu_statique", "mnu_statique_ssl"})
            if (entree(nom)->isChecked())
                noms << QString::fromLatin1(nom);
        return noms;
    }

    std::unique_ptr<frmPrincipal> fenetre;
};

TEST_F(FenetreGenerationTest, EntriesAreOnOnceTheCommandsAreInstalled)
{
    frmPrincipal& f = *fenetre;
    // The window is the generation's host from its construction.
    EXPECT_EQ(HoteGeneration::Courant(), &f.HoteGenerationFenetre);
    // No commands are installed yet, so the update leaves the link and the menu entries off.
    f.MettreAJourCommandes();
    EXPECT_FALSE(f.label_site1.value(26)->isEnabled());
    EXPECT_FALSE(entree("mnu_mode")->isEnabled());
    EXPECT_FALSE(entree("Exporter")->isEnabled());

    // The commands are declared before the second window, so they outlive it: locals are destroyed
    // in reverse order.
    CommandesGeneration::Portee commandes(*CommandesGenerationStudio::Raccordement());
    frmPrincipal autre;
    autre.MettreAJourCommandes();
    EXPECT_TRUE(autre.label_site1.value(26)->isEnabled());
    EXPECT_TRUE(autre.Menus.value(QStringLiteral("mnu_mode"))->isEnabled());
    // The latest window built takes over as host, even though the first one still exists.
    EXPECT_EQ(HoteGeneration::Courant(), &autre.HoteGenerationFenetre);
}

TEST_F(FenetreGenerationTest, ModeMenuChecksTheModeAndWritesTheProjectFile)
{
    CommandesGeneration::Portee commandes(*CommandesGenerationStudio::Raccordement());
    frmPrincipal& f = *fenetre;
    QDir().mkpath(dossier + QStringLiteral("/pages"));
    // A leftover page is planted so that the emptying of the folder can be seen once the mode
    // changes.
    FichierTexte::Ecrire(dossier + QStringLiteral("/pages/0.html"), QStringLiteral("ancienne"));

    entree("mnu_dynamique")->trigger();
    EXPECT_TRUE(entree("mnu_dynamique")->isChecked());
    EXPECT_FALSE(entree("mnu_statique")->isChecked());
    EXPECT_TRUE(entree("admin_forum")->isVisible());
    EXPECT_EQ(f.OptionsGener, QStringLiteral("Dynamique"));
    // The mode is kept in three places that must agree: the window, the fourteenth line of the
    // project file (index 13) and the user's settings.
    EXPECT_EQ(FichierTexte::LireLignes(hote.cheminProjet).value(13), QStringLiteral("Dynamique"));
    EXPECT_EQ(Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen")), QStringLiteral("Dynamique"));
    // The generation folder is emptied for the new mode.
    EXPECT_FALSE(QFile::exists(dossier + QStringLiteral("/pages/0.html")));

    entree("mnu_statique")->trigger();
    EXPECT_FALSE(entree("mnu_dynamique")->isChecked());
    EXPECT_TRUE(entree("mnu_statique")->isChecked());
    EXPECT_EQ(f.OptionsGener, QStringLiteral("Statique"));
    EXPECT_EQ(Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen")), QStringLiteral("Statique"));
    EXPECT_EQ(FichierTexte::LireLignes(hote.cheminProjet).value(13), QStringLiteral("Statique"));

    entree("mnu_statique_ssl")->trigger();
    EXPECT_EQ(f.OptionsGener, QStringLiteral("Statique_ssl"));
    // The third mode unticks the other two, so the entries behave as one exclusive choice.
    EXPECT_EQ(cochees(), QStringList{"mnu_statique_ssl"});
    EXPECT_EQ(Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen")),
              QStringLiteral("Statique_ssl"));
    EXPECT_EQ(FichierTexte::LireLignes(hote.cheminProjet).value(13), QStringLiteral("Statique_ssl"));
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
}

// The task link "Mode de génération": a dialog with the three modes, the current one selected;
// the mode chosen is set as its menu entry sets it, a cancel keeps the mode.
TEST_F(FenetreGenerationTest, TheModeLinkOffersTheThreeModes)
{
    CommandesGeneration::Portee commandes(*CommandesGenerationStudio::Raccordement());
    frmPrincipal& f = *fenetre;
    f.MettreAJourCommandes();
    LienTache* lien = f.label_site1.value(29);
    ASSERT_TRUE(lien->isEnabled());
    // Starting from the static mode gives the first dialog a known choice to show.
    entree("mnu_statique")->trigger();
    const struct {
        const char* nom;
        // The number is an index into Optiongen, whose order is static, dynamic, includes. It
        // differs from the order of the menu entries, where dynamic comes first.
        int option; // clicked, -1 to cancel
        const char* mode; // then
        const char* entree;
    } cas[] = {
        {"to includes", 2, "Statique_ssl", "mnu_statique_ssl"},
        {"cancelled", -1, "Statique_ssl", "mnu_statique_ssl"},
        {"to dynamic", 1, "Dynamique", "mnu_dynamique"},
        {"to static", 0, "Statique", "mnu_statique"},
    };
    // Holds the mode in force before each case, which is the one the dialog must show selected
    // when it opens.
    QString avant = QStringLiteral("Statique");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QStringList options;
        QString titre;
        // The handler is set before the click because the click opens a modal dialog and does not
        // return until it is closed. It notes the title and the choices first, as answering closes
        // the dialog.
        QuandFenetreModale<frmModeGeneration>([&](frmModeGeneration& d) {
            titre = d.windowTitle();
            // Brackets mark the selected choice, so one list checks the labels, their order and
            // the selection together.
            for (QRadioButton* option : d.Optiongen)
                options << (option->isChecked() ? QStringLiteral("[%1]") : QStringLiteral("%1")).arg(option->text());
            if (c.option < 0) {
                d.CommandAnnuler->click();
                return;
            }
            d.Optiongen[c.option]->click();
            d.CommandValider->click();
        });
        QTest::mouseClick(lien, Qt::LeftButton);
        EXPECT_EQ(titre, QStringLiteral("Mode de génération"));
        const QStringList libelles{"Site statique", "Site dynamique en php",
                                   "Site statique avec inclusions serveur (SSI)"};
        const QStringList modes{"Statique", "Dynamique", "Statique_ssl"};
        QStringList attendues;
        // The expected list is built the same way. In the third case it is the includes mode that
        // gets the brackets, since the cancel before it changed nothing.
        for (int i = 0; i < 3; ++i)
            attendues << (modes[i] == avant ? QStringLiteral("[%1]") : QStringLiteral("%1")).arg(libelles[i]);
        EXPECT_EQ(options, attendues);
        EXPECT_EQ(f.OptionsGener, QString::fromLatin1(c.mode));
        EXPECT_EQ(cochees(), QStringList{QString::fromLatin1(c.entree)});
        EXPECT_EQ(FichierTexte::LireLignes(hote.cheminProjet).value(13), QString::fromLatin1(c.mode));
        EXPECT_TRUE(lien->isEnabled());
        // For the cancelled case this is the mode already in force, so the next dialog is still
        // compared with the right one.
        avant = QString::fromLatin1(c.mode);
    }
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FenetreGenerationTest, GenerateWritesTheSiteIntoTheExportFolderInEachMode)
{
    CommandesGeneration::Portee commandes(*CommandesGenerationStudio::Raccordement());
    frmPrincipal& f = *fenetre;
    // Button 4 asks for the whole site and button 5 generates; both are made active before the
    // cases press them.
    f.ActiveButton(4);
    f.ActiveButton(5);
    const QStringList communs{"img/logoorvane.gif", "img/photo.png", "pages/styles.css", "pages/styletxt.css"};
    // The separate line files exist in two modes only: under these names with server includes, and
    // as .php in the dynamic mode. The plain static mode leaves them out.
    const QStringList lignes{"pages/lignes/1.html", "pages/lignes/2.html", "pages/lignes/3.html", "pages/lignes/4.html",
                             "pages/lignes/5.html", "pages/lignes/6.html", "pages/lignes/7.html",
                             "pages/lignes/8.html", "pages/lignes/8def.html"};
    // The empty index page of each folder that has no index page of its own.
    const QStringList index{"img/index.html", "include/index.html", "pages/index.html", "pages/lignes/index.html",
                            "sessions/index.html"};
    struct Cas
    {
        // The menu entry to trigger, which is not the mode's name as the project file stores it.
        const char* mode;
        std::function<void()> generer; // how the command is started
        QStringList fichiers;
        // The exact texts in the order shown: the question about the whole site, any notices, then
        // the question about the transfer.
        QStringList messages;
    };
    const QStringList questionForcer{"Êtes-vous sûr de vouloir générer tout le site ?"};
    // The static modes warn of the unprotected members' page and of the search box they leave out.
    const QStringList avisStatiques{GenerationSite::AvisMembresStatique,
                                    GenerationSite::AvisObjetsServeurStatique.arg(QStringLiteral("Recherche"))};
    // The static mode comes first and last, started once by the tool button and once by the menu.
    // The last pass also shows that nothing from the other modes stays behind.
    const QList<Cas> cas{
        {"mnu_statique", [&] { f.PictureToolBar_MouseDown(5, Qt::LeftButton); },
         communs + index + QStringList{"default.html", "index.html", "pages/0.html", "pages/2.html", "pages/2_1.html",
                               "pages/3.html", "pages/4.html", "pages/5.html", "pages/non_dispo.html"},
         questionForcer + avisStatiques + QStringList{GenerationSite::QuestionTransfert}},
        // Every line as a guarded PHP file, the account in config_db.php.
        {"mnu_dynamique", [&] { f.label_site1_Click(26); },
         communs + QStringList(lignes).replaceInStrings(".html", ".php") + index
             + QStringList{"default.php", "fichiers/index.html", "include/class_db.php", "include/config_db.php", "include/pages_membres.php",
                           "index.php", "mysql/index.html", "pages/0.php", "pages/0_inc.php", "pages/2.php", "pages/2_1.php",
                           "pages/2_1_inc.php", "pages/2_inc.php", "pages/3.php", "pages/3_inc.php", "pages/4.php",
                           "pages/4_inc.php", "pages/5.php", "pages/5_inc.php", "pages/6_inc.php", "pages/non_dispo.php",
                           "pages/rech0.php"},
         questionForcer + QStringList{GenerationSite::QuestionTransfert}},
        // The static mode with includes: .shtml pages that include their lines.
        {"mnu_statique_ssl", [&] { f.label_site1_Click(26); },
         communs + lignes + index
             + QStringList{"default.shtml", "index.html", "index.shtml", "pages/0.shtml", "pages/2.shtml",
                           "pages/2_1.shtml", "pages/3.shtml", "pages/4.shtml", "pages/5.shtml",
                           "pages/non_dispo.shtml"},
         questionForcer + avisStatiques + QStringList{GenerationSite::QuestionTransfert}},
        {"mnu_statique",
         [&] {
             // A disabled action ignores trigger, so without this line the case would generate
             // nothing.
             entree("Exporter")->setEnabled(true); // as an open project has it
             entree("Exporter")->trigger();
         },
         communs + index + QStringList{"default.html", "index.html", "pages/0.html", "pages/2.html", "pages/2_1.html",
                               "pages/3.html", "pages/4.html", "pages/5.html", "pages/non_dispo.html"},
         questionForcer + avisStatiques + QStringList{GenerationSite::QuestionTransfert}},
    };
    for (const Cas& c : cas) {
        entree(c.mode)->trigger();
        // Cleared after the mode change, so only texts shown by the generation itself are
        // compared.
        messages.Effacer();
        // Queued before button 4 is pressed, since that press asks the question at once.
        messages.Reponses << vbYes;
        f.PictureToolBar_MouseDown(4, Qt::LeftButton); // "Forcer": the whole site
        // The count starts at 2 to leave out the first and last texts, which are questions
        // answered yes and no. A static case has four texts and gets two OKs; the dynamic one has
        // two and gets none.
        for (qsizetype avis = 2; avis < c.messages.size(); ++avis)
            messages.Reponses << vbOK;
        // The transfer is declined, so each case ends with the files in the export folder.
        messages.Reponses << vbNo;
        c.generer();
        QStringList attendus = c.fichiers;
        // The expected names are joined from several lists, so they need sorting before the
        // comparison. It is exact: one file too many fails as surely as one missing.
        attendus.sort();
        EXPECT_EQ(fichiers(), attendus) << c.mode;
        EXPECT_EQ(messages.Textes(), c.messages) << c.mode;
        // The window put back: not running, no hourglass, the status bar back.
        EXPECT_FALSE(f.HoteGenerationFenetre.GenerationEnCours());
        EXPECT_FALSE(f.BarreDefilement->isVisible());
        EXPECT_NE(f.cursor().shape(), Qt::WaitCursor);
    }
    // This reads what the last case wrote, a static site, which is why the link between pages ends
    // in .html.
    EXPECT_TRUE(lire("pages/0.html").contains("<a href=\"2.html\">Rubrique</a>"));
}

} // namespace
