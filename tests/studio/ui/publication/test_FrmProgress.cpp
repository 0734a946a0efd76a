// The backup's progress window, shown offscreen: the archive built as the window shows, its
// caption, its bar, the result, and a window the user cannot close; then the backup command's
// offer to send the archive.
#include "studio/ui/publication/FrmProgress.h"
#include "studio/ui/publication/SauvegardeEnLigne.h"

#include "studio/project/InfoProjet.h"
#include "studio/project/ParametresStudio.h"
#include "studio/publishing/SauvegardeProjet.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "tests/usage/AuditDisposition.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Packs a small project folder into a zip through the backup window and checks the file, the
// caption, the bar and the question that follows. The fixture writes three files, 3000 + 2000 + 6
// bytes, and an export root; the tests then enter at three levels. The window's own Ouvrir takes
// explicit folders, the static Ouvrir finds them in the settings and the project's InfoProjet, and
// SauvegardeEnLigne::Executer adds the offer and calls back for the transfer. Results are read
// from disk after the call returns, so the work has to be complete by then.
class FrmProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        projet = racine.filePath(QStringLiteral("Projet"));
        exportation = racine.filePath(QStringLiteral("export"));
        ecrire(projet + QStringLiteral("/donnees/a.txt"), QByteArray(3000, 'a'));
        ecrire(projet + QStringLiteral("/donnees/b.txt"), QByteArray(2000, 'b'));
        ecrire(projet + QStringLiteral("/Projet.ovx"), "projet");
        // Just the export root is made here: the _OrvaneTrans outbox and its zip folder have to
        // come from the code under test.
        QDir().mkpath(exportation);
    }

    // Creates the missing parent folders first, since QFile does not. The file is closed when the
    // function returns, so its bytes are on disk before an archive is built. A failed ASSERT
    // leaves this function alone, not SetUp, which would go on to the next file.
    static void ecrire(const QString& chemin, const QByteArray& octets)
    {
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }

    DossierDeTest config{DossierDeTest::Config};
    QTemporaryDir racine;
    QString projet;
    QString exportation;
};

} // namespace

TEST_F(FrmProgressTest, BuildsTheArchiveAsItShowsThenCloses)
{
    FrmProgress fenetre;
    EXPECT_EQ(fenetre.windowTitle(), "Génération du fichier zip");
    QStringList legendes;
    // Connected after construction, so the initial caption is not recorded and the list holds just
    // the changes made while the archive is built.
    QObject::connect(&fenetre, &QWidget::windowTitleChanged, [&](const QString& t) { legendes << t; });

    const QString boite = exportation + QStringLiteral("/_OrvaneTrans");
    EXPECT_EQ(fenetre.Ouvrir(QStringLiteral("Mon site"), projet, boite), 1);
    EXPECT_FALSE(fenetre.isVisible());
    // A single entry: the count of files is announced once, and the caption is not rewritten for
    // each file or reset at the end.
    EXPECT_EQ(legendes, QStringList{"Génération du fichier zip : 3 fichiers à compresser"});
    // 5000 bytes: a bar of 5 kilobytes, full.
    EXPECT_EQ(fenetre.ProgressBarAvance->maximum(), 5);
    EXPECT_EQ(fenetre.ProgressBarAvance->value(), 5);
    // The expected name is computed by NomArchive from the same site name and folder, so the test
    // holds whatever the naming scheme is.
    EXPECT_TRUE(QFile::exists(boite + QStringLiteral("/zip/") + SauvegardeProjet::NomArchive(QStringLiteral("Mon site"), projet)));

    // No buttons, no close box; Escape does not close it.
    fenetre.show();
    // The key press below means something only once the window is really on screen; without this
    // wait a still visible window would prove little.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    EXPECT_TRUE(fenetre.findChildren<QPushButton*>().isEmpty());
    EXPECT_FALSE(fenetre.windowFlags() & Qt::WindowCloseButtonHint);
    QTest::keyClick(&fenetre, Qt::Key_Escape);
    EXPECT_TRUE(fenetre.isVisible());
    AuditDisposition audit(QStringLiteral("FrmProgress"));
    audit.Verifier(&fenetre);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
}

TEST_F(FrmProgressTest, NothingWithoutAProjectFolder)
{
    FrmProgress fenetre;
    EXPECT_EQ(fenetre.Ouvrir(QStringLiteral("S"), racine.filePath(QStringLiteral("absent")),
                             exportation + QStringLiteral("/_OrvaneTrans")),
              0);
    // The caption never gained its count of files: a missing folder gives 0 without announcing any
    // work.
    EXPECT_EQ(fenetre.windowTitle(), "Génération du fichier zip");
    EXPECT_FALSE(fenetre.isVisible());
}

// The command's entry: the open project's folder from the settings, the outbox from the
// project's export root.
TEST_F(FrmProgressTest, TheOpenProjectGoesIntoItsOutbox)
{
    ParametresStudio::SetSauvegarde(projet);
    InfoProjet info;
    info.RepExport = exportation;
    EXPECT_EQ(FrmProgress::Ouvrir(nullptr, QStringLiteral("Mon site"), info), 1);
    EXPECT_EQ(QDir(exportation + QStringLiteral("/_OrvaneTrans/zip")).entryList({QStringLiteral("*.zip")}, QDir::Files),
              QStringList{SauvegardeProjet::NomArchive(QStringLiteral("Mon site"), projet)});

    ParametresStudio::SetSauvegarde(QString());
    EXPECT_EQ(FrmProgress::Ouvrir(nullptr, QStringLiteral("Mon site"), info), 0);
    // The first call left one archive in this folder. The empty list shows that a call with no
    // project to pack still clears the earlier archive, so a later transfer cannot send an
    // outdated one.
    EXPECT_EQ(QDir(exportation + QStringLiteral("/_OrvaneTrans/zip")).entryList(QDir::Files), QStringList{});
}

// Yes runs the transfer once, No leaves the archive for the next transfer; no archive, no offer.
TEST_F(FrmProgressTest, TheCommandOffersToSendTheArchive)
{
    ScopedMessageRecorder messages;
    ParametresStudio::SetSauvegarde(projet);
    InfoProjet info;
    info.RepExport = exportation;
    const QString archive =
        exportation + QStringLiteral("/_OrvaneTrans/zip/") + SauvegardeProjet::NomArchive(QStringLiteral("Mon site"), projet);
    const struct {
        int reponse;
        int transferts;
    } cas[] = {{vbYes, 1}, {vbNo, 0}};
    for (const auto& c : cas) {
        messages.Effacer();
        // The answer is queued before the command runs, because the question is asked and answered
        // inside Executer.
        messages.Reponses << c.reponse;
        int transferts = 0;
        QList<bool> sablier;
        SauvegardeEnLigne::Executer(nullptr, QStringLiteral("Mon site"), info, [&] {
            ++transferts;
            // Records whether an override cursor is set at the moment the transfer runs, which
            // cannot be seen once Executer has returned.
            sablier << (QApplication::overrideCursor() != nullptr);
        });
        EXPECT_EQ(transferts, c.transferts);
        // One true for each expected transfer: {true} after Yes, an empty list after No.
        EXPECT_EQ(sablier, QList<bool>(c.transferts, true));
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, "Voulez-vous effectuer le transfert de la sauvegarde maintenant ?");
        EXPECT_EQ(messages.Messages[0].titre, "Transfert");
        EXPECT_EQ(messages.Messages[0].icone, vbInformation);
        EXPECT_EQ(messages.Messages[0].boutons, vbYesNo);
        EXPECT_TRUE(QFile::exists(archive));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    messages.Effacer();
    ParametresStudio::SetSauvegarde(racine.filePath(QStringLiteral("absent")));
    int transferts = 0;
    SauvegardeEnLigne::Executer(nullptr, QStringLiteral("Mon site"), info, [&] { ++transferts; });
    EXPECT_EQ(transferts, 0);
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
