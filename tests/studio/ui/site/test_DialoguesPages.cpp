// The new-page dialog and the small windows no command opens, driven on a real new project.
#include "platform/db/Connexion.h"
#include "platform/messages/MessageService.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/project/ParametresStudio.h"
#include "studio/project/clsRecentlyUsedList.h"
#include "studio/ui/site/frmChoixModeleObjet.h"
#include "studio/ui/site/frmChoixNouvellePage.h"
#include "studio/ui/site/frmListePage.h"
#include "studio/ui/generation/frmModeGeneration.h"
#include "studio/ui/principal/frmOrvane.h"
#include "studio/ui/projet/frmPremierEcran.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/MessageRecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Drives modal dialogs by queuing a handler with QuandFenetreModale, then calling Ouvrir, which
// blocks until the handler has clicked a closing button; what the dialog held is copied out to
// locals and checked afterwards. The fixture creates a real project, ends the creation and opens a
// connection of its own on the project's database, which the page and line dialogs query. The last
// tests need no project database: they cover the generation mode, the splash window that passes on
// the command line, and the product page.
class DialoguesPagesTest : public ::testing::Test
{
protected:
    DialoguesPagesTest()
    {
        QString nom = QStringLiteral("Mon site");
        EXPECT_TRUE(creation.CreerProjet(nom, programme.Projets() + QLatin1Char('/')));
        creation.Terminer();
        con.Open(programme.Projets(QStringLiteral("Mon site/Database/Mon site.mdb")));
    }

    ProgrammeCreation programme;
    CreationProjet creation;
    Connexion con;
    // All members exist before the constructor's body runs, so messages given while the project is
    // created are recorded too. A test that compares the whole list therefore also checks that the
    // creation was silent. On destruction the connection goes before the creation and program
    // objects.
    ScopedMessageRecorder messages;
};

TEST_F(DialoguesPagesTest, NewPageNameMustBeNewInTheWholeProject)
{
    frmChoixNouvellePage dialogue;
    // Empty, a page of another category, a home page: refused, the window stays open; a name
    // with an apostrophe is looked up quoted and given back as typed.
    QStringList titres;
    QuandFenetreModale<frmChoixNouvellePage>([&](frmChoixNouvellePage& d) {
        titres << d.windowTitle();
        EXPECT_TRUE(d.CheckVisible->isChecked());
        // The three refused names give the three messages checked below, in this order: one for
        // the empty name, then the same one twice for names already taken. The dialog is for the
        // category "Autre", so a name is compared beyond that category.
        for (const char* nom : {"", "Page 1", "$Accueil"}) {
            d.nom_page->setText(QString::fromUtf8(nom));
            d.cmdsuivant->click();
            EXPECT_TRUE(d.isVisible()) << nom;
        }
        d.nom_page->setText(QStringLiteral("L'équipe"));
        // Unticked before validation so that isvisible, read after the dialog has closed, shows
        // the user's choice and not the ticked default.
        d.CheckVisible->setChecked(false);
        d.cmdsuivant->click();
    });
    EXPECT_EQ(dialogue.Ouvrir(con, QStringLiteral("Autre")), QStringLiteral("L'équipe"));
    EXPECT_EQ(titres, QStringList{"Ajout d'une page à la rubrique 'Autre'"});
    EXPECT_FALSE(dialogue.isvisible);
    EXPECT_EQ(messages.Textes(), (QStringList{"Veuillez saisir un nom pour cette nouvelle page",
                                              "Ce nom de page est déjà existant, veuillez en choisir un nouveau",
                                              "Ce nom de page est déjà existant, veuillez en choisir un nouveau"}));
    EXPECT_EQ(messages.Messages[0].icone, vbExclamation);

    // Cancelled: an empty name, the menu flag as it was, the box emptied at the next opening.
    QString texteOuverture = QStringLiteral("?");
    QuandFenetreModale<frmChoixNouvellePage>([&](frmChoixNouvellePage& d) {
        texteOuverture = d.nom_page->text();
        d.nom_page->setText(QStringLiteral("Nouvelle"));
        d.cmdAnnuler->click();
    });
    EXPECT_EQ(dialogue.Ouvrir(con, QStringLiteral("Accueil")), QString());
    EXPECT_EQ(texteOuverture, QString());
    EXPECT_FALSE(dialogue.isvisible);
    // Still the three messages of the first opening: cancelling checks no name and says nothing.
    EXPECT_EQ(messages.Messages.size(), 3);
}

TEST_F(DialoguesPagesTest, PageListShowsHomePagesAndLeavesOutCataloguePages)
{
    // Ties page number 3 to a product table, which makes it a catalogue page. It is "Page 2" that
    // disappears from the list expected below.
    con.Execute(QStringLiteral("insert into Produits (NumTable, NomTable, NumPage, NumLigne) values (1, 'Table1', 3, -1)"));
    frmListePage dialogue;
    QStringList categories, pages;
    QuandFenetreModale<frmListePage>([&](frmListePage& d) {
        for (int i = 0; i < d.ComboCateg->count(); ++i)
            categories << d.ComboCateg->itemText(i);
        // The list of pages follows the category chosen, so the category has to be selected before
        // the list is read.
        d.ComboCateg->setCurrentIndex(d.ComboCateg->findText(QStringLiteral("Accueil")));
        for (int i = 0; i < d.ListePages->count(); ++i)
            pages << d.ListePages->item(i)->text();
        // Row 2 is "Page 3", whose page number is 4. Ouvrir returns that number and not the row,
        // and the two differ here because a page was left out.
        d.ListePages->setCurrentRow(2);
        d.CmdValider->click();
    });
    EXPECT_EQ(dialogue.Ouvrir(con), 4);
    EXPECT_TRUE(categories.contains(QStringLiteral("Accueil")));
    EXPECT_EQ(pages, (QStringList{"Accueil (Page d'accueil)", "Page 1", "Page 3"}));

    QuandFenetreModale<frmListePage>([](frmListePage& d) { d.CmdAnnuler->click(); });
    EXPECT_EQ(dialogue.Ouvrir(con), -1);
}

TEST_F(DialoguesPagesTest, ModelLineChooserListsModelLinesOnly)
{
    // One line for each value of ModeleContenuLigne: 1 is listed as a model without content, 2 as
    // a model with content, and 0 is an ordinary line that must not appear.
    con.Execute(QStringLiteral("insert into Ligne (NumLigne, NomLigne, NumPage, PositionLigne, ModeleContenuLigne) values "
                               "(40, 'Vide', 2, 1, 1), (41, 'Pleine', 2, 2, 2), (42, 'Simple', 2, 3, 0)"));
    frmChoixModeleObjet dialogue;
    QStringList elements;
    QuandFenetreModale<frmChoixModeleObjet>([&](frmChoixModeleObjet& d) {
        for (int i = 0; i < d.listeligne->count(); ++i)
            elements << d.listeligne->itemText(i);
        d.listeligne->setCurrentIndex(1);
        d.cmdValider->click();
    });
    EXPECT_EQ(dialogue.Ouvrir(con, 12), 41);
    // Sorted for the comparison alone: the box lists "Vide" first, as the choice of index 1 above
    // shows.
    elements.sort();
    EXPECT_EQ(elements, (QStringList{"Pleine (Modèle avec contenu)", "Vide (Modèle sans contenu)"}));

    // A typed text that names no line, and a cancel: -1.
    QuandFenetreModale<frmChoixModeleObjet>([](frmChoixModeleObjet& d) {
        d.listeligne->setEditText(QStringLiteral("Autre"));
        d.cmdValider->click();
    });
    EXPECT_EQ(dialogue.Ouvrir(con, 0), -1);
    QuandFenetreModale<frmChoixModeleObjet>([](frmChoixModeleObjet& d) { d.cmdAnnuler->click(); });
    EXPECT_EQ(dialogue.Ouvrir(con, 0), -1);
}

TEST(DialoguesSansCommande, GenerationModeAndSplash)
{
    frmModeGeneration mode;
    bool aucune = false;
    QuandFenetreModale<frmModeGeneration>([&](frmModeGeneration& d) {
        aucune = !d.Optiongen[0]->isChecked() && !d.Optiongen[1]->isChecked() && !d.Optiongen[2]->isChecked();
        d.CommandValider->click();
    });
    // Validating with no option selected still counts as accepted, with an empty mode. A caller
    // has to test Mode() as well as the result.
    EXPECT_TRUE(mode.Ouvrir());
    EXPECT_TRUE(aucune);
    EXPECT_EQ(mode.Mode(), QString());
    QuandFenetreModale<frmModeGeneration>([](frmModeGeneration& d) { d.CommandAnnuler->click(); });
    EXPECT_FALSE(mode.Ouvrir());

    // The mode given is selected at each opening, one option at a time; the one clicked is read.
    const struct {
        const char* donne;
        int coche; // -1: none
        int clic;
        const char* lu;
    } cas[] = {{"Statique_ssl", 2, 0, "Statique"}, {"Dynamique", 1, 2, "Statique_ssl"},
               {"Statique", 0, 1, "Dynamique"}, {"autre", -1, 2, "Statique_ssl"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.donne);
        QList<bool> cochees;
        QuandFenetreModale<frmModeGeneration>([&](frmModeGeneration& d) {
            for (QRadioButton* option : d.Optiongen)
                cochees << option->isChecked();
            // The states are copied before this click, since it changes which option is checked.
            d.Optiongen[c.clic]->click();
            d.CommandValider->click();
        });
        EXPECT_TRUE(mode.Ouvrir(QString::fromLatin1(c.donne)));
        // With coche at -1 the three comparisons are all false, which is the expected state when
        // no option matches.
        EXPECT_EQ(cochees, (QList<bool>{c.coche == 0, c.coche == 1, c.coche == 2}));
        EXPECT_EQ(mode.Mode(), QString::fromLatin1(c.lu));
        EXPECT_EQ(int(mode.Optiongen[0]->isChecked()) + mode.Optiongen[1]->isChecked() + mode.Optiongen[2]->isChecked(),
                  1);
    }

    // Without a command line the main window's texts stay empty; it is shown at the end.
    QWidget principale;
    // Filled with text beforehand so that the empty strings below prove the splash wrote to them.
    QString cmdop = QStringLiteral("x"), noms = QStringLiteral("y");
    auto* ecran = new frmPremierEcran(&principale, nullptr, QString());
    ecran->cmdop = &cmdop;
    ecran->noms = &noms;
    // A short interval keeps the test quick. It is set, with the two output pointers, before
    // Ouvrir, which returns once the splash has run its course and the main window is shown.
    ecran->TimerDraw.setInterval(10);
    ecran->TimerDraw.start();
    ecran->Ouvrir();
    EXPECT_EQ(cmdop, QString());
    EXPECT_EQ(noms, QString());
    EXPECT_TRUE(principale.isVisible());
}

TEST(DialoguesSansCommande, SplashHandsTheCommandLineToTheRecentList)
{
    ProgrammeCreation programme;
    clsRecentlyUsedList recents;
    // The list is given its section and limits before it is read; the second list below repeats
    // the same arguments so that both look at the same stored entries.
    recents.Init2(15, 15, QStringLiteral("RecentFiles"), QStringLiteral("0"), true);
    recents.ReadList();
    QWidget principale;
    QString cmdop, noms;
    auto* ecran = new frmPremierEcran(&principale, &recents, QStringLiteral("/home/u/Projets/Demo/Demo.ovx"));
    ecran->cmdop = &cmdop;
    ecran->noms = &noms;
    ecran->TimerDraw.setInterval(10);
    ecran->TimerDraw.start();
    ecran->Ouvrir();
    // The path is split at its last slash: the folder, without a trailing slash, goes to cmdop and
    // the file name to noms.
    EXPECT_EQ(cmdop, QStringLiteral("/home/u/Projets/Demo"));
    EXPECT_EQ(noms, QStringLiteral("Demo.ovx"));
    // A second list read afresh shows that the splash stored the project, rather than just adding
    // it to the list in memory.
    clsRecentlyUsedList relue;
    relue.Init2(15, 15, QStringLiteral("RecentFiles"), QStringLiteral("0"), true);
    relue.ReadList();
    EXPECT_EQ(relue.GetName(1), QStringLiteral("/home/u/Projets/Demo/Demo.ovx"));
}

TEST(DialoguesSansCommande, ProductPageIsTheLocalOneWithoutAWebHost)
{
    ProgrammeCreation programme;
    ParametresStudio::SetAdresseSiteWeb(QString());
    // No local page: nothing to show.
    EXPECT_TRUE(frmOrvane::AdressePage().isEmpty());
    // The address is worked out again at each call: the same function that found nothing a moment
    // ago now finds the page just written.
    programme.Ecrire(QStringLiteral("site/page.htm"), QByteArrayLiteral("<html><body>Produits</body></html>"));
    EXPECT_TRUE(frmOrvane::AdressePage().toLocalFile().endsWith(QStringLiteral("/site/page.htm")));

    frmOrvane fenetre;
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Orvane Atelier vous propose sa gamme de produits et de services"));
    EXPECT_NE(fenetre.brwWebBrowser, nullptr);
}

} // namespace
