// The folder chooser on a real folder tree, driven with the mouse and the keyboard.
#include "cells/ui/frmRepertoire.h"

#include "tests/support/FenetreModale.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/VariableDeTest.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A home folder holding Sites/{Alpha,Beta/Interne}, named by $HOME for the test.
class FolderChooser : public ::testing::Test
{
protected:
    // m_racine must exist before its path is given to m_home. Members are built in declaration
    // order, so the folder comes first here and is deleted last.
    FolderChooser() : m_home("HOME", m_racine.path())
    {
        // mkpath makes the missing parents too, so Sites comes into being with Alpha.
        QDir(m_racine.path()).mkpath(QStringLiteral("Sites/Alpha"));
        QDir(m_racine.path()).mkpath(QStringLiteral("Sites/Beta/Interne"));
    }

    // Builds the path without looking at the disk, so it also serves for folders that must not
    // exist, such as Sites/Absent or Evade.
    QString chemin(const QString& relatif) const { return QDir(m_racine.path()).absoluteFilePath(relatif); }

    // Opens the chooser at `depart`, runs `action` on it once shown and returns its answer.
    static QString ouvrir(const QString& depart, std::function<void(frmRepertoire&)> action)
    {
        // The action is handed over before Ouvrir, which gives its answer once the chooser has
        // closed. The action therefore has to end with a click that closes the window.
        QuandFenetreModale<frmRepertoire>(std::move(action));
        return frmRepertoire::Ouvrir(depart);
    }

    // With no position given, QTest clicks in the middle of the button.
    static void cliquer(QToolButton* bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }

    static QTreeWidgetItem* entree(frmRepertoire& f, const QString& nom)
    {
        // The recursive flag reaches entries nested under their parents. The match is exact and
        // the first one wins; a missing name gives nullptr, which callers test for.
        const auto trouves = f.ListDir->findItems(nom, Qt::MatchExactly | Qt::MatchRecursive);
        return trouves.isEmpty() ? nullptr : trouves.first();
    }

    // A click on an entry of the list: only highlights it.
    static void surligner(frmRepertoire& f, const QString& nom)
    {
        QTreeWidgetItem* element = entree(f, nom);
        // A failed ASSERT leaves this helper alone: the calling action goes on and still reaches
        // the click that closes the chooser.
        ASSERT_NE(element, nullptr) << nom.toStdString();
        // visualItemRect answers in viewport coordinates, so the click is sent to the viewport and
        // not to the tree widget itself.
        const QRect zone = f.ListDir->visualItemRect(element);
        QTest::mouseClick(f.ListDir->viewport(), Qt::LeftButton, {}, zone.center());
    }

    // A double click on an entry: opens it.
    static void ouvrirEntree(frmRepertoire& f, const QString& nom)
    {
        QTreeWidgetItem* element = entree(f, nom);
        ASSERT_NE(element, nullptr) << nom.toStdString();
        const QRect zone = f.ListDir->visualItemRect(element);
        // As the system sends it: a click, then the double click.
        QTest::mouseClick(f.ListDir->viewport(), Qt::LeftButton, {}, zone.center());
        QTest::mouseDClick(f.ListDir->viewport(), Qt::LeftButton, {}, zone.center());
        // Lets queued events run before the caller reads the name field or looks for entries of
        // the folder just opened.
        QCoreApplication::processEvents();
    }

    static void taper(frmRepertoire& f, const QString& texte)
    {
        // The typed keys replace the selection. An empty text sends no key, so the old name would
        // stay: emptying the field needs clear().
        f.NomDossier->selectAll();
        QTest::keyClicks(f.NomDossier, texte);
    }

    // Names are sorted, without "." and "..", so the result can be compared with a list written in
    // alphabetical order.
    QStringList sousDossiers(const QString& relatif) const
    {
        return QDir(chemin(relatif)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Keep this above m_home, whose constructor reads its path.
    QTemporaryDir m_racine;
    VariableDeTest m_home;
};

} // namespace

TEST_F(FolderChooser, StartsAtTheStartFolderOrAtHomeAndReturnsItWhenValidatedAtOnce)
{
    // One start path given to the chooser and the folder it should return when validated
    // untouched.
    struct Cas {
        QString depart;
        QString attendu;
    };
    // The first four starts (empty, two drive names, a missing folder) fall back to home. The last
    // three name real folders: a trailing slash is dropped, and a path written with backslashes
    // comes back with forward slashes.
    const QList<Cas> cas = {
        {QString(), m_racine.path()},
        {QStringLiteral("c:\\"), m_racine.path()},
        {QStringLiteral("C:"), m_racine.path()},
        {chemin(QStringLiteral("Sites/Absent")), m_racine.path()},
        {chemin(QStringLiteral("Sites/Beta")), chemin(QStringLiteral("Sites/Beta"))},
        {chemin(QStringLiteral("Sites/Beta/")), chemin(QStringLiteral("Sites/Beta"))},
        {chemin(QStringLiteral("Sites/Alpha")).replace(QLatin1Char('/'), QLatin1Char('\\')), chemin(QStringLiteral("Sites/Alpha"))},
    };
    for (const Cas& c : cas) {
        // Filled inside the action, while the chooser still exists, and checked after it has
        // closed.
        QString nomAffiche;
        const QString choisi = ouvrir(c.depart, [&](frmRepertoire& f) {
            nomAffiche = f.NomDossier->text();
            cliquer(f.CommandValider);
        });
        EXPECT_EQ(choisi, c.attendu) << c.depart.toStdString();
        // The field shows the last part of the path: for .../Sites/Beta it is "Beta". The expected
        // paths carry no trailing slash, for which fileName() would be empty.
        EXPECT_EQ(nomAffiche, QFileInfo(c.attendu).fileName()) << c.depart.toStdString();
    }
}

TEST_F(FolderChooser, HighlightedSubFolderIsReturnedAndCancelReturnsNothing)
{
    // Highlighting Beta does not enter it, yet validation returns Beta and not Sites, the folder
    // the chooser was opened on.
    EXPECT_EQ(ouvrir(chemin(QStringLiteral("Sites")), [&](frmRepertoire& f) {
                  surligner(f, QStringLiteral("Beta"));
                  cliquer(f.CommandValider);
              }),
              chemin(QStringLiteral("Sites/Beta")));

    // Same highlight, but cancelled: the answer is an empty string, whatever was highlighted.
    EXPECT_EQ(ouvrir(chemin(QStringLiteral("Sites")), [&](frmRepertoire& f) {
                  surligner(f, QStringLiteral("Beta"));
                  QTest::keyClick(&f, Qt::Key_Escape); // no close box: Escape does not cancel
                  EXPECT_TRUE(f.isVisible());
                  cliquer(f.CommandAnnuler);
              }),
              QString());

    // A double click opens the folder; its parents stay listed above it.
    QString nom;
    // Goes down into Beta, back up through its listed parent Sites, then highlights Alpha there.
    // The answer, Sites/Alpha, shows that the second double click really changed the folder.
    EXPECT_EQ(ouvrir(chemin(QStringLiteral("Sites")), [&](frmRepertoire& f) {
                  ouvrirEntree(f, QStringLiteral("Beta"));
                  // Read before going back to Sites, which would replace the name.
                  nom = f.NomDossier->text();
                  EXPECT_NE(entree(f, QStringLiteral("Interne")), nullptr);
                  EXPECT_NE(entree(f, QStringLiteral("Sites")), nullptr);
                  ouvrirEntree(f, QStringLiteral("Sites"));
                  surligner(f, QStringLiteral("Alpha"));
                  cliquer(f.CommandValider);
              }),
              chemin(QStringLiteral("Sites/Alpha")));
    EXPECT_EQ(nom, QStringLiteral("Beta"));
}

TEST_F(FolderChooser, NewFolderTwiceThenATypedNameRenamesTheFolderMadeOnValidation)
{
    QStringList pendant;
    const QString choisi = ouvrir(chemin(QStringLiteral("Sites")), [&](frmRepertoire& f) {
        cliquer(f.NewFolder);
        // Making a folder also enters it: the current folder is now the new one, with its name
        // selected ready for typing.
        EXPECT_EQ(f.Dossier(), chemin(QStringLiteral("Sites/Nouveau dossier")));
        EXPECT_EQ(f.NomDossier->selectedText(), QStringLiteral("Nouveau dossier"));
        // Back to Sites first, otherwise the second folder would be made inside the first one.
        ouvrirEntree(f, QStringLiteral("Sites"));
        cliquer(f.NewFolder);
        EXPECT_EQ(f.NomDossier->text(), QStringLiteral("Nouveau dossier (2)"));
        // Typing changes nothing on disk until the choice is confirmed.
        QTest::keyClicks(f.NomDossier, QStringLiteral("Photos"));
        // Taken after typing and before validation, to show that the disk still has the name
        // "Nouveau dossier (2)".
        pendant = sousDossiers(QStringLiteral("Sites"));
        cliquer(f.CommandValider);
    });
    EXPECT_EQ(pendant, (QStringList{"Alpha", "Beta", "Nouveau dossier", "Nouveau dossier (2)"}));
    EXPECT_EQ(choisi, chemin(QStringLiteral("Sites/Photos")));
    // The rename touched the second folder alone; the first new folder keeps its default name.
    EXPECT_EQ(sousDossiers(QStringLiteral("Sites")), (QStringList{"Alpha", "Beta", "Nouveau dossier", "Photos"}));

    // An erased name leaves the new folder as it is.
    EXPECT_EQ(ouvrir(chemin(QStringLiteral("Sites/Alpha")), [&](frmRepertoire& f) {
                  cliquer(f.NewFolder);
                  taper(f, QString());
                  // taper with an empty text leaves the selected name in place, so the field is
                  // emptied here.
                  f.NomDossier->clear();
                  cliquer(f.CommandValider);
              }),
              chemin(QStringLiteral("Sites/Alpha/Nouveau dossier")));
}

TEST_F(FolderChooser, AFolderMerelyVisitedIsNeverRenamed)
{
    const QString choisi = ouvrir(chemin(QStringLiteral("Sites")), [&](frmRepertoire& f) {
        ouvrirEntree(f, QStringLiteral("Beta"));
        // The name field accepts the text even for a folder that the chooser did not make;
        // validation then ignores it.
        taper(f, QStringLiteral("Renomme"));
        cliquer(f.CommandValider);
    });
    EXPECT_EQ(choisi, chemin(QStringLiteral("Sites/Beta")));
    EXPECT_EQ(sousDossiers(QStringLiteral("Sites")), (QStringList{"Alpha", "Beta"}));

    // Nor is a folder made by an earlier opening.
    ouvrir(chemin(QStringLiteral("Sites")), [&](frmRepertoire& f) {
        cliquer(f.NewFolder);
        cliquer(f.CommandValider);
    });
    // The folder exists from the previous opening, so this one merely starts in it and the typed
    // name has no effect.
    ouvrir(chemin(QStringLiteral("Sites/Nouveau dossier")), [&](frmRepertoire& f) {
        taper(f, QStringLiteral("Autre"));
        cliquer(f.CommandValider);
    });
    EXPECT_EQ(sousDossiers(QStringLiteral("Sites")), (QStringList{"Alpha", "Beta", "Nouveau dossier"}));
}

TEST_F(FolderChooser, ARenameTheFileSystemRefusesKeepsTheChooserOpen)
{
    ScopedMessageRecorder messages;
    // "Alpha" is already taken in Sites, "../Evade" would land beside Sites, and ".." is no name
    // at all.
    for (const QString& nom : {QStringLiteral("Alpha"), QStringLiteral("../Evade"), QStringLiteral("..")}) {
        bool resteOuvert = false;
        const QString choisi = ouvrir(chemin(QStringLiteral("Sites")), [&](frmRepertoire& f) {
            cliquer(f.NewFolder);
            taper(f, nom);
            cliquer(f.CommandValider);
            // Read between the refused validation and the cancel, which closes the window in any
            // case.
            resteOuvert = f.isVisible();
            cliquer(f.CommandAnnuler);
        });
        EXPECT_TRUE(resteOuvert) << nom.toStdString();
        EXPECT_EQ(choisi, QString());
        // Cancelling leaves the new folder on disk. It is removed so that the next round gets the
        // same default name and the final listing holds Alpha and Beta alone.
        QDir(chemin(QStringLiteral("Sites/Nouveau dossier"))).removeRecursively();
    }
    EXPECT_EQ(messages.Textes(), (QStringList{"Impossible de renommer le dossier en \"Alpha\"",
                                              "Impossible de renommer le dossier en \"../Evade\"",
                                              "Impossible de renommer le dossier en \"..\""}));
    EXPECT_EQ(sousDossiers(QStringLiteral("Sites")), (QStringList{"Alpha", "Beta"}));
    // Seen from Sites, "../Evade" is a folder directly under home, so that is where a rename let
    // through would show.
    EXPECT_FALSE(QFileInfo::exists(chemin(QStringLiteral("Evade"))));
}

TEST_F(FolderChooser, DrivesAreTheMountedVolumesAndAnUnreadableOneIsRefused)
{
    ScopedMessageRecorder messages;
    QString lecteurDepart, apresChangement, apresRefus, lecteurApresRefus;
    ouvrir(chemin(QStringLiteral("Sites")), [&](frmRepertoire& f) {
        EXPECT_GE(f.ListDrive->findData(QStringLiteral("/")), 0);
        lecteurDepart = f.ListDrive->currentData().toString();
        // Two volumes mounted since the list was filled: one readable, one gone.
        f.ListDrive->addItem(QStringLiteral("Alpha"), chemin(QStringLiteral("Sites/Alpha")));
        f.ListDrive->addItem(QStringLiteral("/absent"), QStringLiteral("/absent"));
        // The two added entries are the last ones. With one volume listed at first, the count is
        // 3: index 1 is Alpha and index 2 is /absent.
        f.ListDrive->setCurrentIndex(f.ListDrive->count() - 2);
        apresChangement = f.Dossier();
        f.ListDrive->setCurrentIndex(f.ListDrive->count() - 1);
        // The refused drive leaves the chooser in the folder it was showing.
        apresRefus = f.Dossier();
        lecteurApresRefus = f.ListDrive->currentData().toString();
        cliquer(f.CommandAnnuler);
    });
    EXPECT_EQ(lecteurDepart, QStorageInfo(m_racine.path()).rootPath());
    EXPECT_EQ(apresChangement, chemin(QStringLiteral("Sites/Alpha")));
    EXPECT_EQ(apresRefus, chemin(QStringLiteral("Sites/Alpha")));
    // After the refusal the list goes back to the volume that holds the current folder, not to the
    // "Alpha" entry picked before.
    EXPECT_EQ(lecteurApresRefus, QStorageInfo(chemin(QStringLiteral("Sites/Alpha"))).rootPath());
    // An ASSERT, because the next two lines index the first message.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Lecteur inaccessible, veuillez sélectionner un autre lecteur"));
    EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
}

TEST_F(FolderChooser, NoNewFolderWhenEveryNameIsTaken)
{
    QDir sites(chemin(QStringLiteral("Sites")));
    sites.mkdir(QStringLiteral("Nouveau dossier"));
    // With the unnumbered folder this makes 1 + 997 = 998 names taken, which leaves (999) as the
    // last one free.
    for (int n = 2; n <= 998; ++n)
        sites.mkdir(QStringLiteral("Nouveau dossier (%1)").arg(n));
    // Each starts at the opposite of what is expected, so an action that did not run would fail
    // the test.
    bool premier = false, second = true;
    ouvrir(sites.path(), [&](frmRepertoire& f) {
        premier = f.NouveauDossier(); // the last free name: (999)
        EXPECT_EQ(f.Dossier(), sites.filePath(QStringLiteral("Nouveau dossier (999)")));
        // The successful call moved into the new folder; the second attempt has to be made in
        // Sites, where the names are taken.
        f.AllerA(sites.path());
        second = f.NouveauDossier();
        EXPECT_EQ(f.Dossier(), sites.path());
        cliquer(f.CommandAnnuler);
    });
    EXPECT_TRUE(premier);
    EXPECT_FALSE(second);
    // Alpha and Beta, plus the unnumbered folder and numbers 2 to 999, which are 999 folders.
    EXPECT_EQ(sousDossiers(QStringLiteral("Sites")).size(), 2 + 999);
}
