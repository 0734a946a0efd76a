// The start screen over real settings and real project files, with the main window and the
// project wizard recorded through their interfaces.
#include "studio/ui/projet/frmDemarrage.h"

#include "platform/files/Settings.h"
#include "studio/ui/projet/AssistantProjet.h"
#include "studio/ui/principal/FenetrePrincipale.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Section that stocker fills and stocke reads back. The entries are numbered from 1, as MRUFile1,
// MRUFile2 and so on, with the most recent project first.
const QString kSection = QStringLiteral("RecentFiles");

// Stands in for the main window: an opening is only noted in ouverts, so a test project file can
// be empty or not exist at all. ProjetsRecents hands out a reference to the one list held here, so
// a change of order made by the screen lasts for the whole test, across several openings.
struct Principale : FenetrePrincipale {
    QWidget fenetre;
    clsRecentlyUsedList liste;
    QStringList ouverts; // "folder|file"
    QWidget* Fenetre() override { return &fenetre; }
    void OuvrirFich(const QString& dossier, const QString& fichier) override { ouverts << dossier + "|" + fichier; }
    clsRecentlyUsedList& ProjetsRecents() override { return liste; }
};

// Looks through every top-level widget rather than asking for the active modal one, so a screen
// that still exists but is hidden counts as not visible. That is the case to recognise while the
// wizard runs.
bool ecranVisible()
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (qobject_cast<frmDemarrage*>(fenetre) && fenetre->isVisible())
            return true;
    return false;
}

// Stands in for the project wizard and answers at once with reponse, the path of the created
// project; an empty string means it was left without creating one.
struct Assistant : AssistantProjet {
    QString reponse;
    int appels = 0;
    bool ecranVisiblePendant = false;
    QString Ouvrir() override
    {
        ++appels;
        // Noted during the call, because once the wizard has returned nothing tells whether the
        // screen was still showing behind it.
        ecranVisiblePendant = ecranVisible();
        return reponse;
    }
};

QString stocke(int n)
{
    // The default "<absent>" tells a key that was never written from one stored with an empty
    // value.
    return Settings::GetSetting(kSection, QStringLiteral("MRUFile%1").arg(n), QStringLiteral("<absent>"));
}

class StartScreen : public ::testing::Test
{
protected:
    // The recorder takes the wizard's place for the life of the fixture. m_portee is declared
    // after m_assistant, so it is built once the recorder exists and goes before it does.
    StartScreen() : m_portee(m_assistant) {}

    // Creates an empty file, with its folders, under the test's temporary folder and returns its
    // full path. The content doesn't matter, since Principale opens nothing. EXPECT_TRUE is needed
    // here because an ASSERT macro can't be used in a function that returns a value.
    QString projet(const QString& relatif)
    {
        const QString chemin = QDir(m_dossier.path()).filePath(relatif);
        QDir().mkpath(QFileInfo(chemin).path());
        QFile fichier(chemin);
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        return chemin;
    }

    // Must run before the screen opens. Only keys 1 to the number of paths are written: three
    // paths fill MRUFile1 to MRUFile3, and any higher key is left as it was.
    void stocker(const QStringList& chemins)
    {
        for (int n = 1; n <= chemins.size(); ++n)
            Settings::SaveSetting(kSection, QStringLiteral("MRUFile%1").arg(n), chemins.at(n - 1));
    }

    // Opens the screen and runs `action` on it once it shows.
    bool ouvrir(bool surDemande, std::function<void(frmDemarrage&)> action)
    {
        // Arranged before the opening, because Ouvrir returns only once the screen is closed. The
        // action must therefore end by closing it, with OK, Cancel or another choice, or the test
        // would wait. What a test wants to check later is copied into its own variables meanwhile.
        QuandFenetreModale<frmDemarrage>(std::move(action));
        return frmDemarrage::Ouvrir(&m_principale, surDemande);
    }

    static void cliquer(QWidget* controle) { QTest::mouseClick(controle, Qt::LeftButton); }

    // Declared first, so the test's settings folder is in place before the recent list inside
    // m_principale is built, and is removed after that list has gone.
    DossierDeTest m_config{DossierDeTest::Config};
    QTemporaryDir m_dossier;
    Principale m_principale;
    Assistant m_assistant;
    AssistantProjet::Portee m_portee;
};

} // namespace

// The label keeps the path up to its second separator, then "..." and the last separator with the
// file name. Both kinds of slash are accepted, and the label keeps the one the path uses.
TEST(LibelleListe, ShortensLongPathsToTheirHeadAndFileName)
{
    const QString exemple =
        QStringLiteral("C:\\Documents and Settings\\Utilisateur\\Mes documents\\Mes sites\\Boutique en ligne\\Boutique.ovx");
    ASSERT_EQ(exemple.size(), 92);
    EXPECT_EQ(frmDemarrage::LibelleListe(exemple), QStringLiteral("C:\\Documents and Settings\\...\\Boutique.ovx"));
    QString slash = exemple;
    slash.replace(QLatin1Char('\\'), QLatin1Char('/'));
    EXPECT_EQ(frmDemarrage::LibelleListe(slash), QStringLiteral("C:/Documents and Settings/.../Boutique.ovx"));

    // 83 characters, so long enough to shorten, but the only separator is the one before the file
    // name: there is no head to keep and the path comes back whole.
    const QString seulSeparateur = QStringLiteral("C:") + QString(70, QLatin1Char('x')) + QStringLiteral("\\Projet.ovx");
    ASSERT_GE(seulSeparateur.size(), 76);
    EXPECT_EQ(frmDemarrage::LibelleListe(seulSeparateur), seulSeparateur);
    // 3 + 61 + 11 = 75 characters, the longest length checked here that stays whole.
    const QString soixanteQuinze = QStringLiteral("C:\\") + QString(61, QLatin1Char('y')) + QStringLiteral("\\Projet.ovx");
    ASSERT_EQ(soixanteQuinze.size(), 75);
    EXPECT_EQ(frmDemarrage::LibelleListe(soixanteQuinze), soixanteQuinze);
    // The leading slash counts as the first separator, so the head is "/home/" and not
    // "/home/anne/".
    const QString linux = QStringLiteral("/home/anne/") + QString(60, QLatin1Char('z')) + QStringLiteral("/Site/Site.ovx");
    EXPECT_EQ(frmDemarrage::LibelleListe(linux), QStringLiteral("/home/.../Site.ovx"));
}

TEST_F(StartScreen, StartUpWithAnEmptyListRunsTheWizardWithoutTheScreen)
{
    m_assistant.reponse = QStringLiteral("/srv/Sites/Nouveau site/Nouveau site.ovx");
    // Were the screen shown, this would close it and the test would see it.
    bool montre = false;
    // The timer can tick only while an event loop runs. If Ouvrir did show the screen, its modal
    // loop would let the timer click Cancel, so the test would fail instead of hanging.
    QTimer garde;
    QObject::connect(&garde, &QTimer::timeout, [&] {
        if (auto* ecran = qobject_cast<frmDemarrage*>(QApplication::activeModalWidget())) {
            montre = true;
            cliquer(ecran->CommandAnnuler);
        }
    });
    garde.start(10);
    // False although a project is opened: at start-up the result doesn't tell whether there was
    // one, only ouverts does.
    EXPECT_FALSE(frmDemarrage::Ouvrir(&m_principale, false));
    EXPECT_EQ(m_assistant.appels, 1);
    EXPECT_FALSE(m_assistant.ecranVisiblePendant);
    EXPECT_EQ(m_principale.ouverts, QStringList{"/srv/Sites/Nouveau site|Nouveau site.ovx"});
    EXPECT_FALSE(montre);
}

// A project file at the root of the file system keeps its folder: "/" and not a relative path.
TEST_F(StartScreen, AProjectAtTheRootOpensFromTheRoot)
{
    m_assistant.reponse = QStringLiteral("/Racine.ovx");
    EXPECT_FALSE(frmDemarrage::Ouvrir(&m_principale, false));
    EXPECT_EQ(m_principale.ouverts, QStringList{"/|Racine.ovx"});
}

TEST_F(StartScreen, OpenWithAnEmptyListOffersTheWizardOnly)
{
    // Each flag starts at the opposite of what is expected, so the checks fail if the action never
    // runs.
    bool nouveau = false, listeActive = true, parcourirActif = true;
    int image = 0;
    m_assistant.reponse = QString(); // left without creating a project
    const bool resultat = ouvrir(true, [&](frmDemarrage& ecran) {
        nouveau = ecran.OptionNouveau->isChecked();
        listeActive = ecran.ListMRU->isEnabled();
        parcourirActif = ecran.PictureToolBar->isEnabled();
        image = ecran.ImageParcourir();
        cliquer(ecran.CommandOK);
    });
    EXPECT_TRUE(nouveau);
    EXPECT_FALSE(listeActive);
    EXPECT_FALSE(parcourirActif);
    // Picture 1 goes with the disabled browse button, 2 with the enabled one and 3 with the
    // pointer over it.
    EXPECT_EQ(image, 1);
    // True although the wizard gave no project: leaving the wizard empty-handed doesn't bring the
    // screen back or count as a cancel.
    EXPECT_TRUE(resultat);
    EXPECT_EQ(m_assistant.appels, 1);
    EXPECT_FALSE(m_assistant.ecranVisiblePendant);
    EXPECT_TRUE(m_principale.ouverts.isEmpty());
}

// Asked from the wizard's "Ouvrir un projet existant", an empty list leaves the existing projects
// selected, with the browse button to find one.
TEST_F(StartScreen, TheWizardsOpenLinkSelectsTheExistingProjectsEvenWithAnEmptyList)
{
    bool ouvrir = false, nouveau = true, parcourirActif = false;
    int image = 0;
    // Called directly because the fixture's ouvrir passes only two arguments, and the local flag
    // of the same name hides it here.
    QuandFenetreModale<frmDemarrage>([&](frmDemarrage& ecran) {
        ouvrir = ecran.OptionOuvrir->isChecked();
        nouveau = ecran.OptionNouveau->isChecked();
        parcourirActif = ecran.PictureToolBar->isEnabled();
        image = ecran.ImageParcourir();
        cliquer(ecran.CommandAnnuler);
    });
    EXPECT_FALSE(frmDemarrage::Ouvrir(&m_principale, true, true));
    EXPECT_TRUE(ouvrir);
    EXPECT_FALSE(nouveau);
    EXPECT_TRUE(parcourirActif);
    EXPECT_EQ(image, 2);
    EXPECT_EQ(m_assistant.appels, 0);
}

TEST_F(StartScreen, ADeletedEntryIsDroppedAndTheChosenLineOpensItsProject)
{
    const QString un = projet(QStringLiteral("Un/Un.ovx"));
    const QString deux = projet(QStringLiteral("Deux/Deux.ovx"));
    const QString trois = projet(QStringLiteral("Trois/Trois.ovx"));
    stocker({un, deux, trois});
    // Removed after being stored, so the list holds a dead path when the screen opens. The keys go
    // from un, deux, trois to un, trois, trois: two entries are rewritten and the third key isn't
    // touched.
    QFile::remove(deux);

    QStringList lignes;
    QString titre;
    int image = 0;
    const bool resultat = ouvrir(true, [&](frmDemarrage& ecran) {
        titre = ecran.windowTitle();
        image = ecran.ImageParcourir();
        for (int i = 0; i < ecran.ListMRU->count(); ++i)
            lignes << ecran.ListMRU->item(i)->text();
        // the stored list was rewritten before the screen showed
        EXPECT_EQ(stocke(1), un);
        EXPECT_EQ(stocke(2), trois);
        ecran.ListMRU->setCurrentRow(1);
        cliquer(ecran.CommandOK);
    });
    EXPECT_TRUE(resultat);
    EXPECT_EQ(titre, QStringLiteral("Démarrage d'Orvane Studio 3.5"));
    EXPECT_EQ(image, 2);
    // The lines equal the full paths only because these are short enough for LibelleListe to leave
    // them whole.
    EXPECT_EQ(lignes, (QStringList{un, trois}));
    EXPECT_EQ(m_principale.ouverts, QStringList{QFileInfo(trois).path() + "|Trois.ovx"});
    // Opening the second line moves its project to the front, so un, trois becomes trois, un.
    EXPECT_EQ(stocke(1), trois);
    EXPECT_EQ(stocke(2), un);
    EXPECT_EQ(stocke(3), trois); // a key above the list's length keeps its value
    EXPECT_EQ(m_assistant.appels, 0);
}

TEST_F(StartScreen, LongPathsAreShortenedInTheList)
{
    // The part below the temporary folder is already 14 + 60 + 13 = 87 characters, so the path is
    // shortened wherever that folder is.
    const QString profond = projet(QStringLiteral("Mes documents/") + QString(60, QLatin1Char('d')) + QStringLiteral("/Boutique.ovx"));
    stocker({profond});
    QString ligne;
    ouvrir(true, [&](frmDemarrage& ecran) {
        ligne = ecran.ListMRU->item(0)->text();
        cliquer(ecran.CommandAnnuler);
    });
    EXPECT_EQ(ligne, frmDemarrage::LibelleListe(profond));
    EXPECT_TRUE(ligne.endsWith(QStringLiteral("/.../Boutique.ovx")));
}

TEST_F(StartScreen, EnterIsOkWhereverTheFocusIs)
{
    const QString un = projet(QStringLiteral("Un/Un.ovx"));
    const QString deux = projet(QStringLiteral("Deux/Deux.ovx"));
    stocker({un, deux});
    const bool resultat = ouvrir(true, [&](frmDemarrage& ecran) {
        ecran.ListMRU->setFocus();
        ecran.ListMRU->setCurrentRow(1);
        // Sent to the list itself, which has the focus, and not to the OK button. Key_Return is
        // the main key; Key_Enter, used further down, is the one on the keypad.
        QTest::keyClick(ecran.ListMRU, Qt::Key_Return);
    });
    EXPECT_TRUE(resultat);
    EXPECT_EQ(m_principale.ouverts, QStringList{QFileInfo(deux).path() + "|Deux.ovx"});

    // On the wizard option, Enter starts the wizard.
    m_assistant.reponse = projet(QStringLiteral("Cree/Cree.ovx"));
    ouvrir(true, [&](frmDemarrage& ecran) {
        ecran.OptionNouveau->setChecked(true); // checked without the click that starts it
        QTest::keyClick(ecran.OptionNouveau, Qt::Key_Enter);
    });
    // Exactly one call: checking the option from code starts nothing, and Enter starts the wizard
    // once.
    EXPECT_EQ(m_assistant.appels, 1);
    EXPECT_EQ(m_principale.ouverts.last(), QFileInfo(m_assistant.reponse).path() + "|Cree.ovx");
}

TEST_F(StartScreen, ClickingTheWizardOptionOnTheShownScreenStartsTheWizard)
{
    stocker({projet(QStringLiteral("Un/Un.ovx"))});
    // The click alone is enough, without OK. It also has to close the screen, or ouvrir would not
    // return.
    const bool resultat = ouvrir(true, [&](frmDemarrage& ecran) { cliquer(ecran.OptionNouveau); });
    EXPECT_TRUE(resultat);
    EXPECT_EQ(m_assistant.appels, 1);
}

TEST_F(StartScreen, OkWithoutASelectedLineKeepsTheScreenOpenAndCancelReturnsFalse)
{
    stocker({projet(QStringLiteral("Un/Un.ovx"))});
    bool resteOuvert = false;
    const bool resultat = ouvrir(true, [&](frmDemarrage& ecran) {
        // Deselects the lines without changing which row is current, so OK has to go by the
        // selection.
        ecran.ListMRU->clearSelection();
        cliquer(ecran.CommandOK);
        resteOuvert = ecran.isVisible();
        QTest::keyClick(&ecran, Qt::Key_Escape); // no close box
        cliquer(ecran.CommandAnnuler);
    });
    EXPECT_TRUE(resteOuvert);
    EXPECT_FALSE(resultat);
    EXPECT_TRUE(m_principale.ouverts.isEmpty());
}

TEST_F(StartScreen, BrowseOpensTheChosenFileAndPutsItFirst)
{
    const QString un = projet(QStringLiteral("Un/Un.ovx"));
    stocker({un});
    const QString choisi = projet(QStringLiteral("Ailleurs/Choisi.ovx"));
    ScopedMessageRecorder messages;
    // The answers are used in order, one for each file dialog; an empty path stands for a
    // cancelled dialog.
    messages.Chemins << QString() << choisi; // cancelled first, then a file
    QList<int> images;
    bool ouvertApresAnnulation = false;
    const bool resultat = ouvrir(true, [&](frmDemarrage& ecran) {
        // The pointer over the picture highlights it; back on its frame, it is drawn again.
        QMouseEvent dessus(QEvent::MouseMove, QPointF(2, 2), ecran.PictureToolBar->mapToGlobal(QPointF(2, 2)),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // Sent straight to the widget, so the result is there at the next line and doesn't depend
        // on where the real pointer is.
        QApplication::sendEvent(ecran.PictureToolBar, &dessus);
        images << ecran.ImageParcourir();
        QMouseEvent cadre(QEvent::MouseMove, QPointF(1, 1), ecran.Frame2->mapToGlobal(QPointF(1, 1)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ecran.Frame2, &cadre);
        images << ecran.ImageParcourir();

        cliquer(ecran.PictureToolBar);
        ouvertApresAnnulation = ecran.isVisible();
        cliquer(ecran.PictureToolBar);
    });
    EXPECT_EQ(images, (QList<int>{3, 2}));
    EXPECT_TRUE(ouvertApresAnnulation);
    EXPECT_TRUE(resultat);
    // Stops the test here if a dialog is missing, since the next line indexes the requests.
    ASSERT_EQ(messages.Demandes.size(), 2);
    EXPECT_EQ(messages.Demandes[0].filtre, QStringLiteral("Site Orvane (*.ovx)"));
    EXPECT_EQ(m_principale.ouverts, QStringList{QFileInfo(choisi).path() + "|Choisi.ovx"});
    // The browsed file wasn't in the list: it enters at the front and pushes un from key 1 to key
    // 2.
    EXPECT_EQ(stocke(1), choisi);
    EXPECT_EQ(stocke(2), un);
}
