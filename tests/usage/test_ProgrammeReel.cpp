// The real program, started as the user starts it, on a real display with a fresh home folder,
// driven with the keyboard and the mouse through xdotool.
#include "tests/usage/EcranReel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
const QString TitreAssistant = QStringLiteral("Assistant de création de projet");

class ProgrammeReelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!EcranReel::Present())
            GTEST_FAIL() << "run through tests/usage/ecran-reel, which starts a real display";
        ASSERT_TRUE(maison.isValid());
    }

    void TearDown() override
    {
        if (HasFailure())
            std::cerr << "last screen: " << qPrintable(EcranReel::Capturer(QStringLiteral("echec"))) << '\n';
        if (studio.state() != QProcess::NotRunning) {
            studio.kill();
            studio.waitForFinished();
        }
    }

    // Starts the program as a user would, in the fresh home folder.
    void Demarrer()
    {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("HOME"), maison.path());
        environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), maison.filePath(QStringLiteral(".config")));
        environnement.insert(QStringLiteral("XDG_DATA_HOME"), maison.filePath(QStringLiteral(".local/share")));
        environnement.insert(QStringLiteral("XDG_CACHE_HOME"), maison.filePath(QStringLiteral(".cache")));
        studio.setProcessEnvironment(environnement);
        studio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        studio.setStandardOutputFile(QProcess::nullDevice());
        studio.start(QStringLiteral(ORVANESTUDIO), {});
        ASSERT_TRUE(studio.waitForStarted());
    }

    // The X window of that title once the studio shows it; 0 when the studio ends first.
    qulonglong AttendreFenetre(const QString& titre)
    {
        qulonglong fenetre = 0;
        EcranReel::Attendre([&] {
            fenetre = EcranReel::AttendreFenetre(titre, 0);
            return fenetre != 0 || studio.state() == QProcess::NotRunning;
        });
        return fenetre;
    }

    // The studio's own end once its last window has closed: it then waits for nothing, so that
    // only a studio left running for something else meets the guard.
    void AttendreFin()
    {
        ASSERT_TRUE(studio.state() == QProcess::NotRunning || studio.waitForFinished(EcranReel::Garde))
            << qPrintable(Titres());
        EXPECT_EQ(studio.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(studio.exitCode(), 0);
    }

    void Touches(const QString& touches)
    {
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), touches});
    }

    void Taper(const QString& texte)
    {
        EcranReel::Taper(texte, 20);
    }

    // Gives the keyboard to the window of that title, as a click on it would.
    void Activer(const QString& titre)
    {
        const qulonglong fenetre = AttendreFenetre(titre);
        ASSERT_NE(fenetre, 0u) << qPrintable(Titres());
        EcranReel::Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(fenetre)});
    }

    QString Titres()
    {
        QStringList titres;
        const QString fenetres = EcranReel::Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                     QStringLiteral("--name"), QStringLiteral(".")});
        for (const QString& fenetre : fenetres.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            titres << EcranReel::Xdotool({QStringLiteral("getwindowname"), fenetre});
        return titres.join(QStringLiteral(" | "));
    }

    // How many visible windows bear that title (a question box and the main window without a
    // project are both "Orvane Studio").
    int Nombre(const QString& titre) { return Titres().split(QStringLiteral(" | ")).count(titre); }

    // Leaves the wizard with `touches` and answers Yes to the question that something would be
    // lost. Keys wait while the wizard works (clicks would be dropped), so each way is a key:
    // Escape, Alt+F4 (the window manager's close), Alt+A ("Annuler"), Alt+O (the link to
    // existing projects).
    void QuitterAssistant(const QString& touches)
    {
        const int questions = Nombre(QStringLiteral("Orvane Studio"));
        Activer(TitreAssistant);
        Touches(touches);
        ASSERT_TRUE(EcranReel::Attendre([&] { return Nombre(QStringLiteral("Orvane Studio")) > questions; }))
            << qPrintable(Titres());
        EcranReel::Capturer(QStringLiteral("question"));
        Touches(QStringLiteral("Return"));
        ASSERT_TRUE(EcranReel::Attendre([&] { return !Titres().contains(TitreAssistant); })) << qPrintable(Titres());
    }

    // What is left of the project "Abandon": its folder, or the settings files naming it.
    QStringList ResteDAbandon()
    {
        QStringList reste;
        if (QFileInfo::exists(maison.filePath(QStringLiteral("Projets OrvaneStudio/Abandon"))))
            reste << QStringLiteral("Projets OrvaneStudio/Abandon");
        QDirIterator fichiers(maison.filePath(QStringLiteral(".config")), QDir::Files, QDirIterator::Subdirectories);
        while (fichiers.hasNext()) {
            QFile fichier(fichiers.next());
            if (fichier.open(QIODevice::ReadOnly) && fichier.readAll().contains("Abandon"))
                reste << fichier.fileName();
        }
        return reste;
    }

    // Nothing left of "Abandon" once the wizard, gone from the screen, has done its work.
    void RienDAbandon()
    {
        EXPECT_TRUE(EcranReel::Attendre([&] { return ResteDAbandon().isEmpty(); }))
            << qPrintable(ResteDAbandon().join(QStringLiteral(", ")));
    }

    // Types the name on the wizard's first step and goes to the second, where the project exists.
    void NommerEtCreer(const QString& nom)
    {
        Activer(TitreAssistant);
        Taper(nom);
        Touches(QStringLiteral("Return"));
        const QString projet = maison.filePath(QStringLiteral("Projets OrvaneStudio/%1/%1.ovx").arg(nom));
        ASSERT_TRUE(EcranReel::Attendre([&] { return QFileInfo::exists(projet); })) << qPrintable(projet);
    }

    QTemporaryDir maison;
    QProcess studio;
};

TEST_F(ProgrammeReelTest, ANewProjectMadeWithTheWizardOpensAgainFromTheRecentList)
{
    Demarrer();
    const qulonglong assistant = AttendreFenetre(TitreAssistant);
    ASSERT_NE(assistant, 0u) << qPrintable(Titres());
    EcranReel::Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(assistant)});
    EcranReel::Capturer(QStringLiteral("assistant"));

    Taper(QStringLiteral("Boulangerie Martin"));
    const QString projet = maison.filePath(QStringLiteral("Projets OrvaneStudio/Boulangerie Martin/Boulangerie Martin.ovx"));
    Touches(QStringLiteral("Return"));
    ASSERT_TRUE(EcranReel::Attendre([&] { return QFileInfo::exists(projet); })) << qPrintable(projet);
    EcranReel::Capturer(QStringLiteral("etape-2"));
    // The keys reach the wizard in their order, each handled once the one before is.
    Touches(QStringLiteral("Return"));
    EcranReel::Capturer(QStringLiteral("etape-3"));
    Touches(QStringLiteral("Return"));
    EcranReel::Capturer(QStringLiteral("etape-4"));
    Touches(QStringLiteral("Return"));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !Titres().contains(TitreAssistant); })) << qPrintable(Titres());
    const QString titreProjet = QStringLiteral("Orvane Studio v3.5 (%1)").arg(projet);
    // Opened once the loading window has gone and the main window alone shows.
    ASSERT_TRUE(EcranReel::Attendre([&] { return Titres() == titreProjet; })) << qPrintable(Titres());
    EcranReel::Capturer(QStringLiteral("projet-ouvert"));

    // Saved and closed at once, as a hurried user does: the close waits for the save.
    Activer(titreProjet);
    Touches(QStringLiteral("ctrl+s"));
    Touches(QStringLiteral("alt+F4"));
    ASSERT_NE(AttendreFenetre(QStringLiteral("Confirmation")), 0u) << qPrintable(Titres());
    EcranReel::Capturer(QStringLiteral("quitter"));
    Touches(QStringLiteral("Return"));
    AttendreFin();
    ASSERT_FALSE(HasFatalFailure());

    // The next start offers the project first in the recent list: Enter opens it.
    Demarrer();
    const qulonglong demarrage = AttendreFenetre(QStringLiteral("Démarrage d'Orvane Studio 3.5"));
    ASSERT_NE(demarrage, 0u) << qPrintable(Titres());
    EcranReel::Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(demarrage)});
    EcranReel::Capturer(QStringLiteral("second-demarrage"));
    Touches(QStringLiteral("Return"));
    ASSERT_TRUE(EcranReel::Attendre([&] { return Titres() == titreProjet; })) << qPrintable(Titres());
    EcranReel::Capturer(QStringLiteral("projet-rouvert"));
    Activer(titreProjet);
    Touches(QStringLiteral("alt+F4"));
    ASSERT_NE(AttendreFenetre(QStringLiteral("Confirmation")), 0u) << qPrintable(Titres());
    Touches(QStringLiteral("Return"));
    AttendreFin();
}

// The wizard left at each step by each way out: Escape, the close button (the window manager's
// close, Alt+F4), "Annuler", and the link to existing projects (Alt+O), where the project chosen on the
// start screen is the one that opens.
TEST_F(ProgrammeReelTest, TheWizardLeftAnyWayLeavesNoProjectAndTheChosenProjectOpens)
{
    Demarrer();
    ASSERT_NE(AttendreFenetre(TitreAssistant), 0u) << qPrintable(Titres());
    NommerEtCreer(QStringLiteral("Abandon"));
    ASSERT_FALSE(HasFatalFailure());
    EcranReel::Capturer(QStringLiteral("etape-2"));
    QuitterAssistant(QStringLiteral("Escape"));
    ASSERT_FALSE(HasFatalFailure());
    RienDAbandon();
    // The main window stays, without a project.
    ASSERT_TRUE(EcranReel::Attendre([&] { return Titres() == QStringLiteral("Orvane Studio"); })) << qPrintable(Titres());
    EcranReel::Capturer(QStringLiteral("echap"));

    Activer(QStringLiteral("Orvane Studio"));
    Touches(QStringLiteral("ctrl+n"));
    ASSERT_NE(AttendreFenetre(TitreAssistant), 0u) << qPrintable(Titres());
    NommerEtCreer(QStringLiteral("Abandon"));
    ASSERT_FALSE(HasFatalFailure());
    QuitterAssistant(QStringLiteral("alt+F4"));
    ASSERT_FALSE(HasFatalFailure());
    RienDAbandon();
    EcranReel::Capturer(QStringLiteral("fermeture"));

    // Nothing typed: "Annuler" leaves at once, without a question.
    Activer(QStringLiteral("Orvane Studio"));
    Touches(QStringLiteral("ctrl+n"));
    Activer(TitreAssistant);
    Touches(QStringLiteral("alt+a"));
    ASSERT_TRUE(EcranReel::Attendre([&] { return Titres() == QStringLiteral("Orvane Studio"); })) << qPrintable(Titres());
    EcranReel::Capturer(QStringLiteral("annuler"));

    // A project made to the end, then another left for it through the start screen.
    Activer(QStringLiteral("Orvane Studio"));
    Touches(QStringLiteral("ctrl+n"));
    NommerEtCreer(QStringLiteral("Boulangerie Martin"));
    ASSERT_FALSE(HasFatalFailure());
    Touches(QStringLiteral("Return"));
    Touches(QStringLiteral("Return"));
    Touches(QStringLiteral("Return"));
    const QString boulangerie =
        maison.filePath(QStringLiteral("Projets OrvaneStudio/Boulangerie Martin/Boulangerie Martin.ovx"));
    const QString titreBoulangerie = QStringLiteral("Orvane Studio v3.5 (%1)").arg(boulangerie);
    ASSERT_TRUE(EcranReel::Attendre([&] { return Titres() == titreBoulangerie; })) << qPrintable(Titres());
    Activer(titreBoulangerie);
    Touches(QStringLiteral("ctrl+n"));
    ASSERT_NE(AttendreFenetre(TitreAssistant), 0u) << qPrintable(Titres());
    NommerEtCreer(QStringLiteral("Abandon"));
    ASSERT_FALSE(HasFatalFailure());
    QuitterAssistant(QStringLiteral("alt+o"));
    ASSERT_FALSE(HasFatalFailure());
    Activer(QStringLiteral("Démarrage d'Orvane Studio 3.5"));
    EcranReel::Capturer(QStringLiteral("demarrage"));
    Touches(QStringLiteral("Return"));
    ASSERT_TRUE(EcranReel::Attendre([&] { return Titres() == titreBoulangerie; })) << qPrintable(Titres());
    EcranReel::Capturer(QStringLiteral("boulangerie"));
    RienDAbandon();

    Activer(titreBoulangerie);
    Touches(QStringLiteral("alt+F4"));
    ASSERT_NE(AttendreFenetre(QStringLiteral("Confirmation")), 0u) << qPrintable(Titres());
    Touches(QStringLiteral("Return"));
    AttendreFin();
}
} // namespace
