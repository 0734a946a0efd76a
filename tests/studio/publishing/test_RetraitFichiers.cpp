// The removal of the files a site no longer has, on an FTP server of 127.0.0.1 (pyftpdlib): only
// the files of the destination's register go, never one outside the site's folder, and each leaves
// the register once it is gone from the server.
#include "studio/publishing/RetraitFichiers.h"

#include "platform/files/FichierTexte.h"
#include "platform/reseau/ObjetFtp.h"
#include "studio/publishing/EnvoisDestination.h"
#include "tests/studio/publishing/TransfertDeTest.h"
#include "tests/support/ServeurFtpDeTest.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray kEmpreinte(64, 'a');

class RetraitFichiersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(racine.isValid());
        ASSERT_TRUE(local.isValid());
        // The account's own file beside the site's folder, and the site's files.
        ecrire(QStringLiteral("hors.txt"));
        for (const char* fichier : {"pages/2.php", "pages/3.php", "pages/lignes/8.php", "pages/12.php",
                                    "fichiers/tomme_3f09c2a1b4d5e6f7.png"})
            ecrire(QStringLiteral("www/") + QLatin1String(fichier));
    }

    void ecrire(const QString& relatif)
    {
        const QString chemin = QDir(racine.path()).filePath(relatif);
        QDir().mkpath(QFileInfo(chemin).path());
        FichierTexte::EcrireOctets(chemin, relatif.toUtf8());
    }

    // The client logged in to `serveur`, standing in the site's folder.
    void connecter(ObjetFtp& ftp, const ServeurFtpDeTest& serveur)
    {
        ftp.remotehost = QStringLiteral("127.0.0.1");
        ftp.remoteport = serveur.Port();
        ftp.username = ServeurFtpDeTest::Utilisateur;
        ftp.password = ServeurFtpDeTest::MotDePasse;
        ASSERT_EQ(ftp.Connecter(), 0);
        ASSERT_TRUE(ftp.SetDir(QStringLiteral("www")));
    }

    // The account's files, relative to its home.
    QStringList distants() const { return contenuDossier(racine.path()).keys(); }

    QTemporaryDir racine; // the FTP account's home; the site's folder is "www"
    QTemporaryDir local;
    const QString chemin = QDir(local.path()).filePath(QStringLiteral("_OrvaneTrans_deja_0.txt"));
};

TEST_F(RetraitFichiersTest, OnlyTheRegisteredFilesOfTheSiteGo)
{
    ServeurFtpDeTest serveur(racine.path());
    ASSERT_TRUE(serveur.Demarre()) << serveur.Erreur().toStdString();
    EnvoisDestination envois = EnvoisDestination::Ouvrir(chemin);
    // pages/4.php was sent and is gone already, as after a removal cut off before the register
    // was written; the others were sent and are there. Two paths leave the site's folder.
    for (const char* relatif : {"pages/2.php", "pages/3.php", "pages/4.php", "pages/lignes/8.php", "../hors.txt", "/hors.txt"})
        envois.Noter(QLatin1String(relatif), kEmpreinte);
    ObjetFtp ftp;
    connecter(ftp, serveur);

    // The host's page-like file and the visitor's upload were never sent.
    const RetraitFichiers::Bilan bilan = RetraitFichiers::Retirer(
        ftp, envois,
        {"pages/3.php", "pages/4.php", "pages/lignes/8.php", "pages/12.php", "fichiers/tomme_3f09c2a1b4d5e6f7.png",
         "../hors.txt", "/hors.txt"});

    EXPECT_EQ(bilan.retires, 2);
    EXPECT_EQ(bilan.restants, 0);
    EXPECT_EQ(distants(), (QStringList{"hors.txt", "www/fichiers/tomme_3f09c2a1b4d5e6f7.png", "www/pages/12.php",
                                       "www/pages/2.php"}));
    const QStringList restants{"../hors.txt", "/hors.txt", "pages/2.php"};
    EXPECT_EQ(envois.Chemins(), restants);
    EXPECT_EQ(EnvoisDestination::Ouvrir(chemin).Chemins(), restants);
    EXPECT_EQ(ftp.RepertoireCourant(), QStringLiteral("/www"));
    EXPECT_FALSE(serveur.Journal().contains(QStringLiteral("hors.txt")));
}

// The register keeps every file noted, before and after it is written afresh without a file.
TEST_F(RetraitFichiersTest, FilesNotedAroundAForgottenOneStayInTheRegister)
{
    const QByteArray autre(64, 'b');
    {
        EnvoisDestination envois = EnvoisDestination::Ouvrir(chemin);
        envois.Noter(QStringLiteral("pages/2.php"), kEmpreinte);
        envois.Noter(QStringLiteral("pages/3.php"), kEmpreinte);
        envois.Oublier(QStringLiteral("pages/2.php"));
        envois.Noter(QStringLiteral("pages/12.php"), autre);
        envois.Noter(QStringLiteral("pages/3.php"), autre);
    }
    const EnvoisDestination relu = EnvoisDestination::Ouvrir(chemin);
    EXPECT_EQ(relu.Chemins(), (QStringList{"pages/12.php", "pages/3.php"}));
    EXPECT_TRUE(relu.DejaEnvoye(QStringLiteral("pages/3.php"), autre));
    EXPECT_TRUE(relu.DejaEnvoye(QStringLiteral("pages/12.php"), autre));
}

// Opening the register writes it again, flushed, only when that is worth it: when its superseded
// lines outnumber the others, or when others may read it; a transfer of a few files does not.
TEST_F(RetraitFichiersTest, TheRegisterIsWrittenAgainOnlyWhenWorthIt)
{
    const QByteArray autre(64, 'b');
    const auto lignes = [&] { return FichierTexte::LireOctets(chemin).count('\n'); };
    {
        EnvoisDestination envois = EnvoisDestination::Ouvrir(chemin);
        envois.Noter(QStringLiteral("pages/2.php"), kEmpreinte);
        envois.Noter(QStringLiteral("pages/3.php"), kEmpreinte);
        envois.Noter(QStringLiteral("pages/2.php"), autre);
    }
    EnvoisDestination::Ouvrir(chemin);
    EXPECT_EQ(lignes(), 3);
    {
        EnvoisDestination envois = EnvoisDestination::Ouvrir(chemin);
        envois.Noter(QStringLiteral("pages/2.php"), kEmpreinte);
        envois.Noter(QStringLiteral("pages/2.php"), autre);
    }
    EXPECT_EQ(lignes(), 5);
    const EnvoisDestination relu = EnvoisDestination::Ouvrir(chemin);
    EXPECT_EQ(lignes(), 2);
    EXPECT_TRUE(relu.DejaEnvoye(QStringLiteral("pages/2.php"), autre));
    EXPECT_TRUE(relu.DejaEnvoye(QStringLiteral("pages/3.php"), kEmpreinte));

    QFile::setPermissions(chemin, QFile::permissions(chemin) | QFileDevice::ReadOther);
    EnvoisDestination::Ouvrir(chemin);
    EXPECT_EQ(QFile::permissions(chemin) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

// A file the server refuses to delete stays in the register, counted as staying; a later transfer
// deletes it.
TEST_F(RetraitFichiersTest, AFileLeavesTheRegisterOnlyOnceDeleted)
{
    EnvoisDestination envois = EnvoisDestination::Ouvrir(chemin);
    envois.Noter(QStringLiteral("pages/3.php"), kEmpreinte);
    {
        ServeurFtpDeTest refus(racine.path(), {"--sans-suppression"});
        ASSERT_TRUE(refus.Demarre()) << refus.Erreur().toStdString();
        ObjetFtp ftp;
        connecter(ftp, refus);
        const RetraitFichiers::Bilan bilan = RetraitFichiers::Retirer(ftp, envois, {"pages/3.php"});
        EXPECT_EQ(bilan.retires, 0);
        EXPECT_EQ(bilan.restants, 1);
        EXPECT_TRUE(distants().contains(QStringLiteral("www/pages/3.php")));
        EXPECT_EQ(EnvoisDestination::Ouvrir(chemin).Chemins(), QStringList{"pages/3.php"});
    }
    ServeurFtpDeTest serveur(racine.path());
    ASSERT_TRUE(serveur.Demarre()) << serveur.Erreur().toStdString();
    ObjetFtp ftp;
    connecter(ftp, serveur);
    const RetraitFichiers::Bilan bilan = RetraitFichiers::Retirer(ftp, envois, {"pages/3.php"});
    EXPECT_EQ(bilan.retires, 1);
    EXPECT_EQ(bilan.restants, 0);
    EXPECT_FALSE(distants().contains(QStringLiteral("www/pages/3.php")));
    EXPECT_EQ(EnvoisDestination::Ouvrir(chemin).Chemins(), QStringList());
}

} // namespace
