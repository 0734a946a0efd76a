// The graphic-model download window against an FTP server and an update script of 127.0.0.1.
#include "studio/ui/site/frmDownloadModele.h"

#include "studio/project/ParametresStudio.h"
#include "tests/studio/publishing/RasDeTest.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ServeurFtpDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/VariableDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Creates the missing parent folders first, since QFile::open does not. An existing file is
// truncated, and a short write counts as failure.
bool ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

// Member order matters here: each temporary folder is declared before the variable or server built
// from its path. Destruction runs in reverse, so the servers go away before the folders they were
// given.
class DownloadModeleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ftp.Demarre()) << m_ftp.Erreur().toStdString();
        ASSERT_TRUE(m_http.Demarre()) << m_http.Erreur().toStdString();
        ASSERT_TRUE(ecrire(m_web.filePath(QStringLiteral("ov_update.php")), "<?php echo \"127.0.0.1\\n\";"));
        // The port is read once the server has started, and goes into the address so that requests
        // reach the local script.
        ParametresStudio::SetAdresseSiteWeb(QStringLiteral("127.0.0.1:%1").arg(m_http.Port()));
        MiseAJourModelesGraphiques::SetUtilisateurFtp(ServeurFtpDeTest::Utilisateur);
        MiseAJourModelesGraphiques::SetMotDePasseFtp(ServeurFtpDeTest::MotDePasse);
        MiseAJourModelesGraphiques::SetPortFtp(m_ftp.Port());
        ASSERT_TRUE(ecrire(m_distant.filePath(QStringLiteral("Bleu/a.ovg")), "NAME:a\r\n"));
        // The size is a known value that the first test compares on disk, so a truncated copy
        // would show.
        ASSERT_TRUE(ecrire(m_distant.filePath(QStringLiteral("Bleu/a.jpg")), QByteArray(70000, 'j')));
    }

    DossierDeTest m_config{DossierDeTest::Config};
    DossierDeTest m_programme{DossierDeTest::Programme};
    QTemporaryDir m_donnees;
    VariableDeTest m_xdgDonnees{"XDG_DATA_HOME", m_donnees.path()};
    QTemporaryDir m_distant;
    QTemporaryDir m_web;
    ServeurFtpDeTest m_ftp{m_distant.path()};
    ServeurPhpDeTest m_http{m_web.path()};
    ScopedMessageRecorder m_messages;
};

} // namespace

TEST_F(DownloadModeleTest, ShowsTheRunAndItsEnd)
{
    frmDownloadModele fenetre;
    fenetre.show();
    // The window must really be on screen: in a hidden window every child reports isVisible() as
    // false, and the progress bar check below would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    EXPECT_EQ(fenetre.Executer(), MiseAJourModelesGraphiques::Issue::Termine);
    EXPECT_EQ(fenetre.etat->text(), QStringLiteral("Téléchargement terminé avec succès"));
    EXPECT_EQ(fenetre.fichiercourant->text(), QString());
    EXPECT_FALSE(fenetre.ProgressTotal->isVisible());
    EXPECT_EQ(QFileInfo(m_donnees.filePath(QStringLiteral("Orvane Studio/ModSiteGraphics/Bleu/a.jpg"))).size(), 70000);
    EXPECT_TRUE(m_messages.Textes().isEmpty());
    AuditDisposition audit(QStringLiteral("frmDownloadModele"));
    audit.Verifier(&fenetre);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
}

namespace {
// Clicks OK as soon as the first file is named.
class FenetreFermeeEnCours : public frmDownloadModele
{
public:
    // The base call comes first so the label is updated before the click. click() runs its
    // directly connected slots before returning, so the stop request arrives while the run is
    // still inside this callback. Empty names are skipped because they name no file.
    void FichierCourant(const QString& nom) override
    {
        frmDownloadModele::FichierCourant(nom);
        if (!nom.isEmpty())
            CmdValider->click();
    }
};
} // namespace

TEST_F(DownloadModeleTest, OkDuringTheRunStopsIt)
{
    // With the two files under Bleu this makes seven remote files, so a run that ignored the click
    // would leave more than one on disk.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(ecrire(m_distant.filePath(QStringLiteral("Vert/m%1.ovg").arg(i)), "NAME:m\r\n"));
    FenetreFermeeEnCours fenetre;
    fenetre.Ouvrir();
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_NE(fenetre.etat->text(), QStringLiteral("Téléchargement terminé avec succès"));
    const QString dossier = m_donnees.filePath(QStringLiteral("Orvane Studio/ModSiteGraphics/"));
    // Adding both folders avoids depending on which one is fetched first. A folder that was never
    // created lists as empty and counts as 0, so 1 + 0 and 0 + 1 both pass.
    EXPECT_EQ(QDir(dossier + QStringLiteral("Bleu")).entryList(QDir::Files).size()
                  + QDir(dossier + QStringLiteral("Vert")).entryList(QDir::Files).size(),
              1);
}

TEST_F(DownloadModeleTest, AFailedDialClosesTheWindow)
{
    ParametresStudio::SetConnexionModem(true);
    ParametresStudio::SetFournisseur(QStringLiteral("fai"));
    RasDeTest ras;
    // The entry matches the configured provider, so the failure comes from dialling and not from
    // an unknown entry.
    ras.entrees << QStringLiteral("fai");
    ras.numerotationPossible = false;
    // Declared after ras, so it is destroyed before the object it refers to.
    ModRas::Portee portee(ras);

    frmDownloadModele fenetre;
    fenetre.Ouvrir();
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(m_messages.Textes(), QStringList{QStringLiteral("Impossible de se connecter ! Téléchargement impossible")});
    // ASSERT stops the test here if the count is wrong, which protects the index 0 access below.
    ASSERT_EQ(m_messages.Messages.size(), 1);
    EXPECT_EQ(m_messages.Messages[0].titre, QStringLiteral("Erreur de connexion"));
    EXPECT_EQ(fenetre.etat->text(), QString());
}
