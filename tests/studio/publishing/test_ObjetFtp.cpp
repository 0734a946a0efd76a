// The FTP client against a real server on 127.0.0.1 (pyftpdlib), in passive and active mode.
#include "studio/publishing/ObjetFtp.h"
#include "tests/support/ServeurFtpDeTest.h"
#include "tests/support/ServeursDeTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives ObjetFtp through log-in, folder changes, uploads and deletions, and checks the effect on
// the server's side. The fixture starts a new server on its own temporary folder for each test;
// Configurer fills in the account and the mode, which a test may override before Connecter. Files
// are made with Local, sent, then read straight from the server's folder with lire, whose <absent>
// tells a missing file from an empty one. The server's journal shows which commands reached it.
QByteArray lire(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
}

class ObjetFtpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its server.
        ASSERT_TRUE(m_serveur.Demarre()) << m_serveur.Erreur().toStdString();
    }

    // A client for the server's account, in passive or active mode.
    void Configurer(ObjetFtp& ftp, bool passif = true)
    {
        ftp.remotehost = QStringLiteral("127.0.0.1");
        ftp.remoteport = m_serveur.Port();
        ftp.username = ServeurFtpDeTest::Utilisateur;
        ftp.password = ServeurFtpDeTest::MotDePasse;
        ftp.service = QString::fromLatin1(passif ? ObjetFtp::ServicePassif : ObjetFtp::ServiceActif);
    }

    QString Local(const QString& nom, const QByteArray& octets)
    {
        const QString chemin = m_local.filePath(nom);
        // The file is closed, and its bytes flushed, when fichier goes out of scope, so the path
        // returned is ready to send.
        QFile fichier(chemin);
        fichier.open(QIODevice::WriteOnly);
        fichier.write(octets);
        return chemin;
    }

    // Members are built in the order declared, so this folder must stay above m_serveur, which is
    // given its path; at the end the server is destroyed before the folder.
    QTemporaryDir m_distant;
    QTemporaryDir m_local;
    ServeurFtpDeTest m_serveur{m_distant.path()};
};

} // namespace

TEST_F(ObjetFtpTest, ConnectsWithTheAccountAndRefusesAnyOther)
{
    struct Cas {
        const char* nom;
        QString hote;
        QString utilisateur;
        QString motDePasse;
        int32_t attendu;
    } const cas[] = {
        {"good account", QStringLiteral("127.0.0.1"), ServeurFtpDeTest::Utilisateur, ServeurFtpDeTest::MotDePasse, 0},
        {"wrong password", QStringLiteral("127.0.0.1"), ServeurFtpDeTest::Utilisateur, QStringLiteral("faux"),
         ObjetFtp::ErreurConnexion},
        {"unknown user", QStringLiteral("127.0.0.1"), QStringLiteral("autre"), ServeurFtpDeTest::MotDePasse,
         ObjetFtp::ErreurConnexion},
        {"empty host", QString(), ServeurFtpDeTest::Utilisateur, ServeurFtpDeTest::MotDePasse, ObjetFtp::ErreurConnexion},
    };
    for (const Cas& c : cas) {
        ObjetFtp ftp;
        Configurer(ftp);
        ftp.remotehost = c.hote;
        ftp.username = c.utilisateur;
        ftp.password = c.motDePasse;
        EXPECT_EQ(ftp.Connecter(), c.attendu) << c.nom;
        EXPECT_EQ(ftp.Connecte(), c.attendu == 0) << c.nom;
        EXPECT_EQ(ftp.SetDir(QStringLiteral("/")), c.attendu == 0) << c.nom;
    }

    // One valid port where no server should answer, and one above 65535, the highest TCP port;
    // both give the ordinary connection error.
    for (const int port : {ServeursDeTest::PortLibre(), 70000}) {
        ObjetFtp ailleurs;
        Configurer(ailleurs);
        ailleurs.remoteport = port;
        EXPECT_EQ(ailleurs.Connecter(), ObjetFtp::ErreurConnexion) << port;
    }
}

TEST_F(ObjetFtpTest, WalksFoldersSendsAndDeletesFiles)
{
    for (const bool passif : {true, false}) {
        SCOPED_TRACE(passif ? "passive" : "active");
        // The active pass reuses the server of the passive one: if its folder were not emptied,
        // "site web" would exist already and the first CreateDir would fail. removeRecursively
        // deletes the folder itself too, hence mkpath.
        QDir(m_distant.path()).removeRecursively();
        QDir().mkpath(m_distant.path());
        ObjetFtp ftp;
        Configurer(ftp, passif);
        ASSERT_EQ(ftp.Connecter(), 0);
        EXPECT_EQ(ftp.RepertoireCourant(), QStringLiteral("/"));

        EXPECT_FALSE(ftp.SetDir(QStringLiteral("absent")));
        EXPECT_EQ(ftp.RepertoireCourant(), QStringLiteral("/"));
        EXPECT_TRUE(ftp.CreateDir(QStringLiteral("site web")));
        EXPECT_FALSE(ftp.CreateDir(QStringLiteral("site web"))); // already there
        ASSERT_TRUE(ftp.SetDir(QStringLiteral("site web")));
        EXPECT_TRUE(ftp.CreateDir(QStringLiteral("mysql")));
        ASSERT_TRUE(ftp.SetDir(QStringLiteral("mysql")));
        EXPECT_EQ(ftp.RepertoireCourant(), QStringLiteral("/site web/mysql"));

        // 1000 bytes, a block and a part; an empty file gives an empty remote file.
        QByteArray octets;
        // The bytes run from 0 to 250 and start again, so they include CR and LF, which a binary
        // transfer must leave alone. A period of 251 does not line up with blocks of 256 or 512,
        // so a repeated or swapped block would show.
        for (int i = 0; i < 1000; ++i)
            octets.append(static_cast<char>(i % 251));
        EXPECT_TRUE(ftp.EnvoyerFichier(Local(QStringLiteral("a.bin"), octets), QStringLiteral("a.bin")));
        EXPECT_TRUE(ftp.EnvoyerFichier(Local(QStringLiteral("vide"), {}), QStringLiteral("vide.txt")));
        EXPECT_FALSE(ftp.EnvoyerFichier(m_local.filePath(QStringLiteral("absent")), QStringLiteral("b.bin")));
        EXPECT_EQ(lire(m_distant.filePath(QStringLiteral("site web/mysql/a.bin"))), octets);
        EXPECT_EQ(lire(m_distant.filePath(QStringLiteral("site web/mysql/vide.txt"))), QByteArray());

        ASSERT_TRUE(ftp.SetDir(QStringLiteral("..")));
        EXPECT_EQ(ftp.RepertoireCourant(), QStringLiteral("/site web"));
        EXPECT_TRUE(ftp.SupprimerFichier(QStringLiteral("mysql/vide.txt")));
        EXPECT_FALSE(ftp.SupprimerFichier(QStringLiteral("mysql/vide.txt")));
        EXPECT_FALSE(QFile::exists(m_distant.filePath(QStringLiteral("site web/mysql/vide.txt"))));
        ftp.Deconnecter();
        EXPECT_FALSE(ftp.SetDir(QStringLiteral("/")));
    }
    // Each mode opened its data connections its own way.
    const QString journal = m_serveur.Journal();
    // Either the extended command or the older one will do; the journal covers both passes of the
    // loop.
    EXPECT_TRUE(journal.contains(QStringLiteral("<- EPSV")) || journal.contains(QStringLiteral("<- PASV")));
    EXPECT_TRUE(journal.contains(QStringLiteral("<- EPRT")) || journal.contains(QStringLiteral("<- PORT")));
    EXPECT_FALSE(journal.contains(ServeurFtpDeTest::MotDePasse));
}

TEST_F(ObjetFtpTest, SendsAsciiWithTheServersLineEnds)
{
    ObjetFtp ftp;
    Configurer(ftp);
    ftp.TypeTransfert = ObjetFtp::TypeAscii;
    ASSERT_EQ(ftp.Connecter(), 0);
    EXPECT_TRUE(ftp.EnvoyerFichier(Local(QStringLiteral("t.txt"), "a\r\nb\r\n"), QStringLiteral("t.txt")));
    // The check is on the command the server received, not on the bytes it stored.
    EXPECT_TRUE(m_serveur.Journal().contains(QStringLiteral("<- TYPE A")));
}

TEST_F(ObjetFtpTest, RefusesNamesThatWouldAddCommands)
{
    ObjetFtp ftp;
    Configurer(ftp);
    ASSERT_EQ(ftp.Connecter(), 0);
    // The local file exists, so a refused upload below comes from the remote name.
    Local(QStringLiteral("x"), "x");
    // An FTP command ends at the line break: sent as it is, the first name would make the server
    // read DELE b as a command of its own. The empty name is refused as well.
    for (const QString& nom : {QStringLiteral("a\r\nDELE b"), QStringLiteral("a\nRMD /"), QString()}) {
        EXPECT_FALSE(ftp.CreateDir(nom));
        EXPECT_FALSE(ftp.SupprimerFichier(nom));
        EXPECT_FALSE(ftp.SetDir(nom));
        EXPECT_FALSE(ftp.EnvoyerFichier(m_local.filePath(QStringLiteral("x")), nom));
    }
    EXPECT_FALSE(m_serveur.Journal().contains(QStringLiteral("<- DELE b")));
}
