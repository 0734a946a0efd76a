// The new-project wizard driven as a user drives it (offscreen), making real projects in a
// temporary home folder.
#include "studio/ui/projet/frmAssistantCreationProjet.h"

#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "studio/project/clsRecentlyUsedList.h"
#include "studio/ui/site/ChoixModeleSite.h"
#include "studio/ui/site/ChoixModeleSiteStudio.h"
#include "studio/ui/site/frmModeleSite.h"
#include "studio/ui/principal/FenetrePrincipale.h"
#include "studio/ui/projet/frmDemarrage.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/VariableDeTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

// The main window as the wizard sees it: its recent list, and the projects it is asked to open.
class PrincipaleDeTest : public FenetrePrincipale
{
public:
    // The same arguments as the stored list read back in the ways-out test, so both refer to the
    // same saved entries.
    PrincipaleDeTest() { m_liste.Init2(15, 15, QStringLiteral("RecentFiles"), QStringLiteral("0"), true); }
    QWidget* Fenetre() override { return nullptr; }
    // Keeps the request as "folder|file" and opens nothing, so a test can compare exactly what was
    // asked for.
    void OuvrirFich(const QString& dossier, const QString& fichier) override { ouverts << dossier + u'|' + fichier; }
    clsRecentlyUsedList& ProjetsRecents() override { return m_liste; }
    QStringList ouverts;

private:
    clsRecentlyUsedList m_liste;
};

// A chooser that puts a template and a theme on the site, as the real one does when validated.
class ChoixDeTest : public ChoixModeleSite
{
public:
    // The site is written before the result is returned, even when valide is false. A cancelled
    // choice therefore leaves new values in the database, and a caller that ignored the result
    // would show them.
    bool Ouvrir(Connexion& con, const QString& chem, int16_t gene, int32_t& sposcateg, int32_t& spospages,
                int32_t& staillecateg, int32_t& staillepages) override
    {
        // The arguments are noted as received; this chooser never changes the four references.
        appels << QStringLiteral("%1|%2|%3|%4|%5|%6")
                      .arg(chem)
                      .arg(gene)
                      .arg(sposcateg)
                      .arg(spospages)
                      .arg(staillecateg)
                      .arg(staillepages);
        // Emptied first, so that row 1 can be inserted again when the button is clicked several
        // times.
        con.Execute(QStringLiteral("delete from ModeleSite"));
        // Bound as a parameter because the default name holds an apostrophe, which would end a
        // quoted SQL string.
        con.Execute(QStringLiteral("insert into ModeleSite (NumModeleSite, NomModeleSite) values (1, ?)"), {modele});
        con.Execute(QStringLiteral("update Site set ModeleSite = ?, themesite = ?"), {modele, theme});
        return valide;
    }
    // One entry per call, with the six arguments separated by bars.
    QStringList appels;
    QString modele = QStringLiteral("L'été");
    int theme = 3;
    bool valide = true;
};

// Runs the wizard with its home folder moved into a private program folder. A test passes a
// scenario to lancer, which plays it while the wizard is modal and returns the path Ouvrir gives,
// or an empty string when the wizard was left. Inside the scenario, etat sums up the visible step
// in one line, and the database is read through the wizard's own connection. That connection
// belongs to the creation in progress, so it must be used before the wizard closes.
class frmAssistantCreationProjetTest : public ::testing::Test
{
protected:
    // Runs the wizard; the scenario acts on it once it shows. A scenario that leaves it open
    // (a failed assertion) ends it so that the test goes on.
    QString lancer(const std::function<void()>& scenario)
    {
        // Registered before Ouvrir, which returns once the wizard has closed. The same wizard
        // object can be run again, as the ways-out test does for each of its cases.
        QuandFenetreModale<frmAssistantCreationProjet>([this, scenario](frmAssistantCreationProjet& fenetre) {
            scenario();
            if (fenetre.isVisible())
                fenetre.done(QDialog::Rejected);
        });
        return assistant.Ouvrir();
    }

    template<typename T = QPushButton>
    T* controle(const char* nom)
    {
        // A missing control is reported by name here; the caller still receives the null pointer.
        T* trouve = assistant.findChild<T*>(QString::fromLatin1(nom));
        EXPECT_NE(trouve, nullptr) << nom;
        return trouve;
    }
    void cliquer(const char* nom)
    {
        if (QPushButton* bouton = controle(nom))
            bouton->click();
    }

    // The step the window shows: its frame, its arrows' pictures and whether they can be clicked.
    QString etat()
    {
        // The numbers of the visible frames are strung together as digits: frame 2 alone gives 2,
        // frames 2 and 3 together would give 23, and none gives 0, so a wrong display shows in the
        // text.
        int cadre = 0;
        for (int i = 1; i <= 4; ++i)
            if (!controle<QFrame>(QStringLiteral("Frame%1").arg(i).toLatin1().constData())->isHidden())
                cadre = cadre * 10 + i;
        // Etape counts from 0 and is shown from 1. An x after a picture number marks an arrow that
        // cannot be clicked: "gauche 2x" is picture 2 on a disabled left arrow.
        return QStringLiteral("etape %1 cadre %2 gauche %3%4 droite %5%6")
            .arg(assistant.Etape() + 1)
            .arg(cadre)
            .arg(assistant.ImageGauche())
            .arg(controle("cmdleft")->isEnabled() ? "" : "x")
            .arg(assistant.ImageDroite())
            .arg(controle("cmdright")->isEnabled() ? "" : "x");
    }

    QStringList arbre()
    {
        QStringList noeuds;
        QTreeWidget* arbre = controle<QTreeWidget>("TreeGeneral");
        // Any number of roots but one is returned as text, so the comparison fails with a readable
        // reason instead of reading a root that is not there.
        if (arbre->topLevelItemCount() != 1)
            return {QStringLiteral("<%1 racines>").arg(arbre->topLevelItemCount())};
        QTreeWidgetItem* racine = arbre->topLevelItem(0);
        noeuds << racine->text(0);
        for (int i = 0; i < racine->childCount(); ++i)
            noeuds << QStringLiteral("  ") + racine->child(i)->text(0);
        return noeuds;
    }

    QStringList categories()
    {
        // Read through the wizard's connection, so it also sees what the creation has not
        // committed yet.
        return LignesDe(assistant.Creation()->Con(),
                        QStringLiteral("select Libellecategorie from Categorie order by NumCategorie"));
    }

    // The keys are added at the cursor and do not replace what the box holds, so this suits an
    // empty box. Key clicks take ASCII characters only.
    void saisirNom(const QString& nom)
    {
        QLineEdit* boite = controle<QLineEdit>("NomProjet");
        boite->setFocus();
        QTest::keyClicks(boite, nom);
    }

    ProgrammeCreation programme;
    // Set after the program folder it points into and before the wizard is built. The wizard's
    // default path lies under it, which keeps real home folders out of the tests.
    VariableDeTest home{"HOME", programme.Projets(QStringLiteral("maison"))};
    ScopedMessageRecorder messages;
    frmAssistantCreationProjet assistant;
    // The folder the wizard proposes by default. It does not exist at first; the wizard creates it
    // with the first project.
    const QString dossierProjets = programme.Projets(QStringLiteral("maison/Projets OrvaneStudio"));
};

TEST_F(frmAssistantCreationProjetTest, StepsFollowTheArrowsAndTheModelIsUndoneGoingBack)
{
    const QString resultat = lancer([&] {
        // On the first step the left arrow is disabled and has a picture of its own, 2, where the
        // later steps show 1.
        EXPECT_EQ(etat(), QStringLiteral("etape 1 cadre 1 gauche 2x droite 3"));
        EXPECT_EQ(controle<QLineEdit>("NomProjet")->text(), QString());
        // The box ends the path with a slash, which dossierProjets does not have.
        EXPECT_EQ(controle<QLineEdit>("CheminCreation")->text(), dossierProjets + u'/');
        EXPECT_EQ(controle<QLineEdit>("nommodele")->text(), frmAssistantCreationProjet::ModeleParDefaut);
        EXPECT_TRUE(controle<QLineEdit>("nomtheme")->font().italic());
        // Without a chooser the blue button does nothing.
        EXPECT_FALSE(controle("PictureAssistant1")->isEnabled());

        saisirNom(QStringLiteral("Mon site"));
        // Leaving step 1 creates the project on disk; from here on the wizard holds an open
        // database.
        cliquer("cmdright");
        EXPECT_EQ(etat(), QStringLiteral("etape 2 cadre 2 gauche 1 droite 3"));
        cliquer("cmdright");
        EXPECT_EQ(etat(), QStringLiteral("etape 3 cadre 3 gauche 1 droite 3"));
        QListWidget* liste = controle<QListWidget>("ListeMod");
        EXPECT_EQ(liste->count(), 8);
        EXPECT_EQ(liste->currentRow(), 0);
        EXPECT_EQ(arbre(), (QStringList{"Standard", "  Accueil"}));
        liste->setCurrentRow(1);
        // The tree is a preview of the model. Nothing is written to the project until the right
        // arrow is clicked.
        EXPECT_EQ(arbre(), (QStringList{"Entreprise", "  Accueil", "  Présentation", "  Nos produits",
                                        "  Nos services", "  Nous contacter"}));

        // Back to step 2 and forth again: the list starts over on its first model.
        cliquer("cmdleft");
        EXPECT_EQ(etat(), QStringLiteral("etape 2 cadre 2 gauche 1 droite 3"));
        cliquer("cmdright");
        EXPECT_EQ(liste->currentRow(), 0);
        liste->setCurrentRow(1);
        // This click writes the categories of the selected model, Entreprise, into the project.
        cliquer("cmdright");
        EXPECT_EQ(etat(), QStringLiteral("etape 4 cadre 4 gauche 1 droite 4x"));
        // The first two categories were there before any model; the model adds its own after them,
        // and its Accueil does not appear twice.
        EXPECT_EQ(categories(), (QStringList{"Accueil", "Autres pages", "Présentation", "Nos produits",
                                             "Nos services", "Nous contacter"}));

        // Going back undoes the model, so that choosing another does not add its categories to the
        // first one's.
        cliquer("cmdleft");
        EXPECT_EQ(etat(), QStringLiteral("etape 3 cadre 3 gauche 1 droite 3"));
        EXPECT_EQ(categories(), (QStringList{"Accueil", "Autres pages"}));
        // The pages return to their starting state too, not just the categories.
        EXPECT_EQ(LignesDe(assistant.Creation()->Con(), QStringLiteral("select NomPage from Page order by numpage")),
                  (QStringList{"$Accueil", "$NonDispo", "Page 1", "Page 2", "Page 3"}));
        // A different model from the one undone: the final check would show any category left over
        // from Entreprise.
        liste->setCurrentRow(2);
        cliquer("cmdright");
        cliquer("CommandValider");
    });
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
    EXPECT_EQ(resultat, dossierProjets + QStringLiteral("/Mon site/Mon site.ovx"));
    // The creation is released with the wizard, so its connection is no longer available here.
    EXPECT_EQ(assistant.Creation(), nullptr);

    // Committed and closed: another connection reads the model's categories.
    Connexion relue;
    relue.Open(dossierProjets + QStringLiteral("/Mon site/Database/Mon site.mdb"));
    // The two starting categories and those of the third model, with none from Entreprise.
    EXPECT_EQ(LignesDe(relue, QStringLiteral("select Libellecategorie from Categorie order by NumCategorie")),
              (QStringList{"Accueil", "Autres pages", "Actualité", "Historique", "Calendrier", "Renseignements",
                           "Écrivez-nous", "Liens"}));
}

TEST_F(frmAssistantCreationProjetTest, ASecondClickMadeWhileTheStepWorksDoesNotSkipTheNext)
{
    lancer([&] {
        saisirNom(QStringLiteral("Deux clics"));
        QPushButton* suivant = controle("cmdright");
        const QPointF centre = QRectF(suivant->rect()).center();
        // Posted, not clicked directly: click() would finish the first step before the second
        // click existed. Four events are queued here, a press and a release for each click.
        for (int clic = 0; clic < 2; ++clic) // the second waits in the queue while the first works
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(suivant, new QMouseEvent(type, centre, suivant->mapToGlobal(centre), Qt::LeftButton,
                                                                     type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                     Qt::NoModifier));
        // Delivers the whole queue. The first pair creates the project and moves to step 2; the
        // second must be dropped, or the wizard would be on step 3.
        QCoreApplication::processEvents();
        EXPECT_EQ(etat(), QStringLiteral("etape 2 cadre 2 gauche 1 droite 3"));
        cliquer("cmdright");
        // Shows that clicks are ignored only during the work: the arrow answers again afterwards.
        // The wizard is left open on purpose, and lancer ends it.
        EXPECT_EQ(etat(), QStringLiteral("etape 3 cadre 3 gauche 1 droite 3")) << "a click after the work acts";
    });
}

TEST_F(frmAssistantCreationProjetTest, EnterInTheNameBoxCreatesOrRefuses)
{
    PrincipaleDeTest principale;
    FenetrePrincipale::Portee portee(principale);
    const QString resultat = lancer([&] {
        QLineEdit* nom = controle<QLineEdit>("NomProjet");
        nom->setFocus();
        // Enter on an empty name is refused with a message, and the wizard stays on step 1 instead
        // of closing as a dialog might on Enter.
        QTest::keyClick(nom, Qt::Key_Return);
        EXPECT_EQ(messages.Textes(), QStringList{CreationProjet::MessageSaisie});
        EXPECT_EQ(etat(), QStringLiteral("etape 1 cadre 1 gauche 2x droite 3"));
        EXPECT_TRUE(assistant.isVisible());

        nom->insert(QStringLiteral("L'école")); // key clicks type ASCII only
        QTest::keyClick(nom, Qt::Key_Return);
        // The box takes the cleaned name, which is also the one used for the folder and the file.
        EXPECT_EQ(nom->text(), QStringLiteral("L_école"));
        EXPECT_EQ(etat(), QStringLiteral("etape 2 cadre 2 gauche 1 droite 3"));
        // Still the one message from the empty name: correcting the apostrophe is done without a
        // word.
        EXPECT_EQ(messages.Messages.size(), 1);
        cliquer("cmdright");
        cliquer("cmdright");
        cliquer("CommandValider");
    });
    EXPECT_EQ(resultat, dossierProjets + QStringLiteral("/L_école/L_école.ovx"));
    // The main window's list took the project.
    EXPECT_EQ(principale.ProjetsRecents().GetName(1), resultat);
    // The wizard adds the project to the recent list but does not ask the main window to open it;
    // the path is handed back by Ouvrir.
    EXPECT_TRUE(principale.ouverts.isEmpty());
}

TEST_F(frmAssistantCreationProjetTest, FailedCreationStaysOnTheFirstStepAndCanBeTriedAgain)
{
    // A project script with an unknown data type, so that the creation starts and then fails while
    // the tables are being built.
    programme.Ecrire(QStringLiteral("cfg/OrvaneBase.dat"), "4.04\r\nbegin table Cassee\r\n  begin column A\r\n"
                                                           "    datatype = inconnu\r\n  end column\r\nend table\r\n");
    const QString resultat = lancer([&] {
        saisirNom(QStringLiteral("Essai"));
        cliquer("cmdright");
        // Guards last(), which must not be called on an empty list.
        ASSERT_FALSE(messages.Messages.isEmpty());
        EXPECT_TRUE(messages.Messages.last().texte.startsWith(CreationProjet::MessageEchec));
        EXPECT_EQ(etat(), QStringLiteral("etape 1 cadre 1 gauche 2x droite 3"));
        EXPECT_EQ(controle<QLineEdit>("NomProjet")->text(), QStringLiteral("Essai"));
        // The failed attempt took away the projects folder too, which did not exist before it.
        EXPECT_FALSE(QFileInfo::exists(dossierProjets));

        // Repaired while the wizard is still open. The second attempt succeeds, so the script is
        // read again for each creation.
        programme.Ecrire(QStringLiteral("cfg/OrvaneBase.dat"), programme.ScriptProjet());
        messages.Effacer();
        cliquer("cmdright");
        EXPECT_EQ(etat(), QStringLiteral("etape 2 cadre 2 gauche 1 droite 3"));
        cliquer("cmdright");
        cliquer("cmdright");
        cliquer("CommandValider");
    });
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
    EXPECT_EQ(resultat, dossierProjets + QStringLiteral("/Essai/Essai.ovx"));
}

TEST_F(frmAssistantCreationProjetTest, ChosenTemplateAndThemeAreShownAndLeadOn)
{
    ChoixDeTest choix;
    ChoixModeleSite::Portee portee(choix);
    lancer([&] {
        // The button is enabled because the chooser was installed before the wizard was opened.
        EXPECT_TRUE(controle("PictureAssistant1")->isEnabled());
        saisirNom(QStringLiteral("Site"));
        cliquer("cmdright");

        // A theme that matches nothing: its placeholder again, and the wizard stays.
        choix.theme = 99;
        // The template is known but the theme is not, so the step shows the first and does not
        // move on.
        cliquer("PictureAssistant1");
        EXPECT_EQ(controle<QLineEdit>("nommodele")->text(), QStringLiteral("L'été"));
        EXPECT_FALSE(controle<QLineEdit>("nommodele")->font().italic());
        EXPECT_EQ(controle<QLineEdit>("nomtheme")->text(), frmAssistantCreationProjet::ThemeParDefaut);
        EXPECT_TRUE(controle<QLineEdit>("nomtheme")->font().italic());
        EXPECT_EQ(etat(), QStringLiteral("etape 2 cadre 2 gauche 1 droite 3"));

        // Cancelled: nothing changes.
        choix.theme = 3;
        choix.valide = false;
        cliquer("PictureAssistant1");
        // The chooser has already written theme 3 into the site, yet the box keeps its
        // placeholder: the wizard goes by the returned value, not by the database.
        EXPECT_EQ(controle<QLineEdit>("nomtheme")->text(), frmAssistantCreationProjet::ThemeParDefaut);

        choix.valide = true;
        // With the choice validated and the theme found, the wizard goes to step 3 by itself; the
        // right arrow is not clicked.
        cliquer("PictureAssistant1");
        EXPECT_EQ(controle<QLineEdit>("nomtheme")->text(), QStringLiteral("Cerise"));
        EXPECT_FALSE(controle<QLineEdit>("nomtheme")->font().italic());
        EXPECT_EQ(etat(), QStringLiteral("etape 3 cadre 3 gauche 1 droite 3"));
    });
    // Program folder, 0, both positions at -1 and both sizes at 60. The three calls are identical:
    // neither a choice nor a cancel changes what the next call receives.
    const QString attendu = ProgramFolder::Path() + QStringLiteral("|0|-1|-1|60|60");
    EXPECT_EQ(choix.appels, (QStringList{attendu, attendu, attendu}));
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

// The blue button with the studio's own chooser: a template double-clicked on the strip after a
// theme click is applied to the new site, whose names the step then shows.
TEST_F(frmAssistantCreationProjetTest, TheBlueButtonAppliesWhatTheStudioChooserChooses)
{
    // Copies the template and the models of the delivered program into the private folder, since
    // the real chooser needs actual files to show.
    for (const QString& dossier : {QStringLiteral("ModSite/Horizon"), QStringLiteral("modeles")}) {
        QDirIterator it(programme.Livre() + u'/' + dossier, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            // The path relative to the delivered program is kept, so a file under modeles lands
            // under modeles again, subfolders included.
            programme.Ecrire(QDir(programme.Livre()).relativeFilePath(chemin), FichierTexte::LireOctets(chemin));
        }
    }
    ChoixModeleSiteStudio choix;
    ChoixModeleSite::Portee portee(choix);
    QString titre;
    lancer([&] {
        saisirNom(QStringLiteral("Bleu"));
        cliquer("cmdright");
        // Waits for the chooser that the blue button opens further down; registered after the
        // click would be too late.
        QuandFenetreModale<frmModeleSite>([&](frmModeleSite& d) {
            titre = d.windowTitle();
            // The third theme of the first branch, expected below as number 3 and as Cerise.
            d.ListeTheme_NodeClick(d.ListeTheme->topLevelItem(0)->child(2));
            // The double-click carries no position, so the move has to come first to say which
            // template of the strip is under the pointer.
            d.PictureBouton_MouseMove(100, 50);
            d.PictureBouton_DblClick();
        });
        cliquer("PictureAssistant1");
        EXPECT_EQ(controle<QLineEdit>("nommodele")->text(), QStringLiteral("Horizon"));
        EXPECT_EQ(controle<QLineEdit>("nomtheme")->text(), QStringLiteral("Cerise"));
        // Read while the wizard is open, because the connection goes with it. The template also
        // brought its background and logo images into the site.
        EXPECT_EQ(LignesDe(assistant.Creation()->Con(),
                           QStringLiteral("select ModeleSite, themesite, ImageFondSite, LogoSite from Site")),
                  QStringList{"Horizon|3|image_fond.png|angle.png"});
    });
    // Checked through a copy, as the chooser is gone by now.
    EXPECT_EQ(titre, QStringLiteral("Modèles de site"));
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

// The template step as it shows, with no chooser installed and with one: without, the step says
// that the site keeps its appearance and shows no box nor button; with one, the reverse. What shows
// lies inside the step's frame, clear of the others, and its text fits.
TEST_F(frmAssistantCreationProjetTest, TheTemplateStepShowsOnlyWhatCanBeUsed)
{
    // The two lists name the widgets expected in each mode. Image1 is in neither because it shows
    // in both.
    const QStringList avecChoix{"Label1", "Label3", "nommodele", "Label4", "nomtheme", "PictureAssistant1"};
    const QStringList sansChoix{"LabelSansChoix", "TexteSansChoix"};
    ChoixDeTest choix;
    // Without a chooser first, then with one, each time with a full run of the wizard.
    for (const bool installe : {false, true}) {
        SCOPED_TRACE(installe ? "chooser" : "no chooser");
        // Filled in the second turn only. It ends with the turn, after lancer has returned, so the
        // chooser stays installed for as long as the wizard is open.
        std::optional<ChoixModeleSite::Portee> portee;
        if (installe)
            portee.emplace(choix);
        lancer([&] {
            saisirNom(installe ? QStringLiteral("Avec") : QStringLiteral("Sans"));
            cliquer("cmdright");
            ASSERT_EQ(etat(), QStringLiteral("etape 2 cadre 2 gauche 1 droite 3"));
            QFrame* cadre = controle<QFrame>("Frame2");
            QList<QRect> places;
            // Direct children only: their geometries are all in the frame's coordinates and can be
            // compared with one another.
            for (QWidget* w : cadre->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                const bool attendu = w->objectName() == QLatin1String("Image1")
                                     || (installe ? avecChoix : sansChoix).contains(w->objectName());
                // Checks both directions: a widget that should show and does not, and one that
                // shows and should not.
                EXPECT_EQ(w->isVisible(), attendu) << w->objectName().toStdString();
                if (!w->isVisible())
                    continue;
                EXPECT_FALSE(w->geometry().isEmpty()) << w->objectName().toStdString();
                EXPECT_TRUE(cadre->rect().contains(w->geometry())) << w->objectName().toStdString();
                // Each visible widget is compared with those already accepted, so every pair is
                // checked once.
                for (const QRect& autre : places)
                    EXPECT_FALSE(autre.intersects(w->geometry())) << w->objectName().toStdString();
                places << w->geometry();
                // Labels without text are left out, having no text to measure.
                if (auto* texte = qobject_cast<QLabel*>(w); texte && !texte->text().isEmpty()) {
                    // The height of the text, wrapped at the label's width, must not exceed the
                    // height available, otherwise its last lines would be cut off.
                    EXPECT_LE(texte->fontMetrics()
                                  .boundingRect(texte->contentsRect(), Qt::TextWordWrap, texte->text())
                                  .height(),
                              texte->contentsRect().height())
                        << w->objectName().toStdString();
                }
            }
            if (!installe) {
                EXPECT_EQ(controle<QLabel>("LabelSansChoix")->text(),
                          QStringLiteral("Votre site est créé avec l'apparence par défaut"));
                EXPECT_EQ(controle<QLabel>("TexteSansChoix")->text(),
                          QStringLiteral("Le choix d'un modèle de site et d'un thème n'est pas encore disponible "
                                         "dans cette version. Cliquez sur la flèche de droite pour choisir la "
                                         "structure de votre site."));
            }
            // The step leads on to the structure either way.
            cliquer("cmdright");
            EXPECT_EQ(etat(), QStringLiteral("etape 3 cadre 3 gauche 1 droite 3"));
        });
    }
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

TEST_F(frmAssistantCreationProjetTest, PictureButtonsLightUpUnderTheMouse)
{
    lancer([&] {
        // A move without any button pressed. The point (2, 2) is relative to whichever widget
        // receives the event, so the same event serves for the frame and for the button.
        QMouseEvent mouvement(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
        QEvent entree(QEvent::Enter);
        QApplication::sendEvent(controle("PictureAssistant0"), &entree);
        EXPECT_EQ(assistant.BoutonSurligne(), 0);
        // On the frame, (2, 2) lies outside the button, so the highlight goes back to -1, meaning
        // none.
        QApplication::sendEvent(controle<QFrame>("Frame1"), &mouvement);
        EXPECT_EQ(assistant.BoutonSurligne(), -1);
        // A move over the button, which the button passes on to its frame.
        QApplication::sendEvent(controle("PictureAssistant0"), &mouvement);
        EXPECT_EQ(assistant.BoutonSurligne(), 0);
        // The geometry is in the coordinates of the button's parent, which suits an event sent to
        // the frame itself.
        const QPoint surBouton = controle("PictureAssistant0")->geometry().center();
        QMouseEvent mouvementCadre(QEvent::MouseMove, surBouton, controle<QFrame>("Frame1")->mapToGlobal(surBouton),
                                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // Here the button receives nothing: the frame finds from the position alone that the
        // pointer is over it.
        QApplication::sendEvent(controle<QFrame>("Frame1"), &mouvementCadre);
        EXPECT_EQ(assistant.BoutonSurligne(), 0);
        EXPECT_EQ(controle("PictureAssistant0")->cursor().shape(), Qt::PointingHandCursor);
    });
}

// Every way out of the wizard, at every step: a question only when a typed name or a made
// project would be lost; "No" keeps the wizard as it was; leaving removes the project with its
// folders, its recent entry and the settings its creation wrote; the link to existing projects
// opens the project chosen on the start screen, and that one only.
TEST_F(frmAssistantCreationProjetTest, EveryWayOutLeavesNoProjectBehind)
{
    enum Sortie { Annuler, Echap, Fermer, Lien };
    // The number of arrows clicked is also the value expected from Etape. A project exists from
    // one click on, and the question is expected as soon as a name has been typed.
    const struct {
        const char* nom;
        Sortie sortie;
        const char* saisie; // the name typed
        int etapes; // right arrows clicked after it
        bool question;
    } cas[] = {
        {"Annuler, nothing typed", Annuler, "", 0, false},
        {"Escape, nothing typed", Echap, "", 0, false},
        {"Close button, nothing typed", Fermer, "", 0, false},
        {"Link, nothing typed", Lien, "", 0, false},
        {"Annuler, a name typed", Annuler, "Abandon", 0, true},
        {"Escape on step 2", Echap, "Abandon", 1, true},
        {"Close button on step 3", Fermer, "Abandon", 2, true},
        {"Annuler on step 4", Annuler, "Abandon", 3, true},
        {"Link on step 2", Lien, "Abandon", 1, true},
        {"Link on step 4", Lien, "Abandon", 3, true},
    };
    // An older project beside the one being abandoned. It must survive each case, which shows that
    // leaving removes the new project and not the whole folder.
    const QString boulangerie = dossierProjets + QStringLiteral("/Boulangerie Martin/Boulangerie Martin.ovx");
    QDir().mkpath(QFileInfo(boulangerie).path());
    FichierTexte::Ecrire(boulangerie, QString());
    // Written straight into the settings, so that the recent list of each case starts with this
    // one entry.
    Settings::SaveSetting(QStringLiteral("RecentFiles"), QStringLiteral("MRUFile1"), boulangerie);
    const QString abandon = dossierProjets + QStringLiteral("/Abandon");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new main window for each case; ReadList then loads the stored entry, so nothing is
        // carried over in memory from the case before.
        PrincipaleDeTest principale;
        FenetrePrincipale::Portee portee(principale);
        principale.ProjetsRecents().ReadList();
        messages.Effacer();
        bool demarrage = false;
        const QString resultat = lancer([&] {
            saisirNom(QString::fromLatin1(c.saisie));
            for (int i = 0; i < c.etapes; ++i)
                cliquer("cmdright");
            // If a step did not advance, the case stops here, as the checks that follow would mean
            // nothing; lancer then closes the wizard.
            ASSERT_EQ(assistant.Etape(), c.etapes);
            EXPECT_EQ(QFileInfo::exists(abandon), c.etapes > 0);
            // Kept as a function because cases with a question leave twice: once answered No, once
            // answered Yes.
            const auto sortir = [&] {
                switch (c.sortie) {
                case Annuler:
                    cliquer("CommandAnnuler");
                    break;
                case Echap:
                    QTest::keyClick(&assistant, Qt::Key_Escape);
                    break;
                case Fermer:
                    assistant.close();
                    break;
                case Lien:
                    cliquer("img_projet_existant");
                    break;
                }
            };
            if (c.question) {
                // "No" first: the wizard stays where it was, the project with it.
                messages.Reponses << vbNo;
                sortir();
                EXPECT_TRUE(assistant.isVisible());
                EXPECT_EQ(assistant.Etape(), c.etapes);
                // After a No the project must be just as present, or absent, as it was before the
                // attempt.
                EXPECT_EQ(QFileInfo::exists(abandon), c.etapes > 0);
                ASSERT_EQ(messages.Messages.size(), 1);
                EXPECT_EQ(messages.Messages[0].texte,
                          QStringLiteral("Êtes-vous sûr de vouloir quitter l'assistant de création de projet ?"));
                EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Orvane Studio"));
                EXPECT_EQ(messages.Messages[0].icone, vbQuestion);
                EXPECT_EQ(messages.Messages[0].boutons, vbYesNo);
                // Queued for the second call to sortir, below.
                messages.Reponses << vbYes;
            }
            // Registered after the refused attempt and before the accepted one: a No must not lead
            // to the start screen.
            if (c.sortie == Lien)
                QuandFenetreModale<frmDemarrage>([&](frmDemarrage& ecran) {
                    demarrage = true;
                    // By the time the start screen shows, the wizard is already hidden.
                    EXPECT_FALSE(assistant.isVisible());
                    EXPECT_FALSE(QFileInfo::exists(abandon)) << "gone before the start screen shows";
                    // One entry, the older project: the abandoned one has left the recent list as
                    // well. The ASSERT protects the selection of row 0.
                    ASSERT_EQ(ecran.ListMRU->count(), 1);
                    ecran.ListMRU->setCurrentRow(0);
                    ecran.CommandOK->click();
                });
            sortir();
            EXPECT_FALSE(assistant.isVisible());
        });
        // Two questions where one is expected, the first answered No and the second Yes; otherwise
        // no message at all.
        EXPECT_EQ(messages.Messages.size(), c.question ? 2 : 0) << messages.Textes().join(u'\n').toStdString();
        EXPECT_EQ(resultat, QString());
        EXPECT_FALSE(QFileInfo::exists(abandon));
        EXPECT_TRUE(QFileInfo::exists(boulangerie));
        EXPECT_EQ(demarrage, c.sortie == Lien);
        // In the "folder|file" form kept by PrincipaleDeTest. Only the link asks for a project to
        // be opened, and it is the older one.
        EXPECT_EQ(principale.ouverts,
                  c.sortie == Lien ? QStringList{dossierProjets + QStringLiteral("/Boulangerie Martin|Boulangerie Martin.ovx")}
                                   : QStringList());
        // The recent list, in the main window and stored, holds Boulangerie Martin alone.
        EXPECT_EQ(principale.ProjetsRecents().Count(), 1);
        EXPECT_EQ(principale.ProjetsRecents().GetName(1), boulangerie);
        // A separate list reads the stored entries, so an entry removed in memory but left in the
        // settings would be noticed.
        clsRecentlyUsedList stockee;
        stockee.Init2(15, 15, QStringLiteral("RecentFiles"), QStringLiteral("0"), true);
        stockee.ReadList();
        EXPECT_EQ(stockee.Count(), 1);
        EXPECT_EQ(stockee.GetName(1), boulangerie);
        // The default value is a marker, so an entry that is absent can be told from one that is
        // present but empty.
        EXPECT_EQ(Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), QStringLiteral("<absent>")),
                  QStringLiteral("<absent>"));
        // The registry keeps an emptied key where the creation wrote "True".
        EXPECT_EQ(Settings::GetRegistre(QStringLiteral("EcranDem")), QString());
    }
}

// Back from step 2 the project goes and the name can change; the right arrow makes the project
// under the new name.
TEST_F(frmAssistantCreationProjetTest, BackToTheFirstStepRemovesTheProjectSoThatItsNameCanChange)
{
    const QString resultat = lancer([&] {
        saisirNom(QStringLiteral("Premier"));
        cliquer("cmdright");
        EXPECT_TRUE(QFileInfo::exists(dossierProjets + QStringLiteral("/Premier/Premier.ovx")));
        cliquer("cmdleft");
        EXPECT_EQ(etat(), QStringLiteral("etape 1 cadre 1 gauche 2x droite 3"));
        EXPECT_EQ(controle<QLineEdit>("NomProjet")->text(), QStringLiteral("Premier"));
        // The projects folder was created along with Premier, so it goes with it and does not stay
        // behind empty.
        EXPECT_FALSE(QFileInfo::exists(dossierProjets));
        // setText replaces the name; saisirNom would have typed after Premier, which is still in
        // the box.
        controle<QLineEdit>("NomProjet")->setText(QStringLiteral("Second"));
        cliquer("cmdright");
        EXPECT_EQ(etat(), QStringLiteral("etape 2 cadre 2 gauche 1 droite 3"));
        cliquer("cmdright");
        cliquer("cmdright");
        cliquer("CommandValider");
    });
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
    EXPECT_EQ(resultat, dossierProjets + QStringLiteral("/Second/Second.ovx"));
    EXPECT_FALSE(QFileInfo::exists(dossierProjets + QStringLiteral("/Premier")));
    // The folder holds Second and nothing else, so no trace of the first name is left under any
    // form.
    EXPECT_EQ(QDir(dossierProjets).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Second")});
}

} // namespace
