// The library's download window against a real FTP server on 127.0.0.1 (pyftpdlib), on the
// account of the settings: the file fetched whole or not at all, the progress bar, the message
// when the server cannot be reached.
#include "cells/image/CompteBibliotheque.h"
#include "cells/image/ui/DownloadFile.h"
#include "platform/files/Secrets.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ServeurFtpDeTest.h"
#include "tests/support/ServeursDeTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProgressBar>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives the bytes of a local file, or the marker "<absent>" when it cannot be opened, so a file
// that was not written does not pass for an empty one.
QByteArray contenuLocal(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
}

class DownloadFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_serveur.Demarre()) << m_serveur.Erreur().toStdString();
        m_octets.clear();
        // 13 and 256 share no factor, so 256 bytes in a row take each byte value once, zero and
        // both line-end characters included. A transfer that converted line ends or stopped at a
        // zero would change the content.
        for (int i = 0; i < 2048; ++i)
            m_octets.append(static_cast<char>((i * 13) % 256));
        Distant(QStringLiteral("fleurs/rose.gif"), m_octets);
        Distant(QStringLiteral("mes images/fleur.gif"), m_octets.left(700));
        Distant(QStringLiteral("racine.gif"), "GIF89a");
        Distant(QStringLiteral("vide.gif"), {});
        // Ouvrir receives just a remote path and a local folder, so the account stored here is
        // what leads the window to this server. It is stored after Demarre, once the server is
        // running.
        Compte(QStringLiteral("127.0.0.1"), m_serveur.Port());
    }

    void Distant(const QString& chemin, const QByteArray& octets)
    {
        const QString complet = m_distant.filePath(chemin);
        QDir().mkpath(QFileInfo(complet).path());
        QFile fichier(complet);
        // A failed ASSERT returns from this helper alone; SetUp goes on with its next line.
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }

    // Overwrites the stored account. A test may call it again halfway to send the next window to
    // another server.
    static void Compte(const QString& serveur, int port)
    {
        CompteBibliotheque compte;
        compte.serveur = serveur;
        compte.port = port;
        compte.utilisateur = ServeurFtpDeTest::Utilisateur;
        compte.motdepasse = ServeurFtpDeTest::MotDePasse;
        compte.Enregistrer();
    }

    DossierDeTest m_config{DossierDeTest::Config};
    QTemporaryDir m_distant;
    // Built from the path of m_distant, so it must stay declared after it. Destruction runs in
    // reverse: the server ends before its folder is removed.
    ServeurFtpDeTest m_serveur{m_distant.path()};
    ScopedMessageRecorder m_messages;
    QByteArray m_octets;
};

} // namespace

TEST_F(DownloadFileTest, FetchesTheFileIntoTheLocalFolderWithItsProgress)
{
    struct Cas {
        const char* nom;
        QString distant;
        QString fichier; // the local file expected, empty for none
        QByteArray octets;
        // 1 where there is no size to show, for the empty file and the refused names. In Qt a bar
        // with minimum and maximum both at 0 turns into a busy indicator.
        int maximum; // of the bar
    } const cas[] = {
        {"2048 bytes", QStringLiteral("fleurs/rose.gif"), QStringLiteral("rose.gif"), m_octets, 2048},
        {"no folder", QStringLiteral("racine.gif"), QStringLiteral("racine.gif"), "GIF89a", 6},
        {"escaped space", QStringLiteral("mes%20images/fleur.gif"), QStringLiteral("fleur.gif"), m_octets.left(700), 700},
        {"empty file", QStringLiteral("vide.gif"), QStringLiteral("vide.gif"), QByteArray(), 1},
        {"missing file", QStringLiteral("fleurs/absente.gif"), QString(), QByteArray(), 1},
        {"no name", QStringLiteral("fleurs/"), QString(), QByteArray(), 1},
        {"dot dot", QStringLiteral("fleurs/.."), QString(), QByteArray(), 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir local;
        DownloadFile fenetre;
        QList<int> valeurs;
        // Connected before Ouvrir because the bar is back at 0 when it returns: this list is the
        // trace of the progress, for example 2048 for rose.gif.
        QObject::connect(fenetre.progbar, &QProgressBar::valueChanged, [&](int valeur) { valeurs << valeur; });
        const QString dossier = local.path() + QLatin1Char('/');
        const QString resultat = fenetre.Ouvrir(c.distant, dossier);

        EXPECT_EQ(resultat, c.fichier.isEmpty() ? QString() : local.filePath(c.fichier));
        // Hidden files are listed too, so a partial or temporary file left beside the expected one
        // fails the comparison.
        const QStringList ecrits = QDir(local.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        EXPECT_EQ(ecrits, c.fichier.isEmpty() ? QStringList() : QStringList{c.fichier});
        if (!c.fichier.isEmpty())
            EXPECT_EQ(contenuLocal(resultat), c.octets);
        EXPECT_EQ(fenetre.progbar->maximum(), c.maximum);
        EXPECT_EQ(fenetre.progbar->value(), 0);
        if (c.octets.size() > 0)
            EXPECT_TRUE(valeurs.contains(c.octets.size())) << valeurs.size();
        EXPECT_FALSE(fenetre.isVisible());
    }
    // The refused names and the absent file end in an empty result without a message.
    EXPECT_TRUE(m_messages.Messages.isEmpty());
    // Passive mode, binary transfers.
    const QString journal = m_serveur.Journal();
    // Either passive command will do. The journal covers all the transfers of the loop, so a
    // single active or text-mode one fails the checks below.
    EXPECT_TRUE(journal.contains(QStringLiteral("<- EPSV")) || journal.contains(QStringLiteral("<- PASV")));
    EXPECT_FALSE(journal.contains(QStringLiteral("<- EPRT")) || journal.contains(QStringLiteral("<- PORT")));
    EXPECT_TRUE(journal.contains(QStringLiteral("<- TYPE I")));
    EXPECT_FALSE(journal.contains(QStringLiteral("<- TYPE A")));
}

TEST_F(DownloadFileTest, WritesNothingWhenTheServerOrTheTransferFails)
{
    QTemporaryDir local;
    const QString dossier = local.path() + QLatin1Char('/');

    // No server set, or one that does not answer: the message, then nothing.
    for (const int port : {21, ServeursDeTest::PortLibre()}) {
        // Cleared in each round so that the count of 1 below is this round's message. Port 21 goes
        // with an empty server name, the free port with an address where nobody listens.
        m_messages.Effacer();
        Compte(port == 21 ? QString() : QStringLiteral("127.0.0.1"), port);
        DownloadFile fenetre;
        EXPECT_EQ(fenetre.Ouvrir(QStringLiteral("fleurs/rose.gif"), dossier), QString());
        ASSERT_EQ(m_messages.Messages.size(), 1) << port;
        EXPECT_EQ(m_messages.Messages[0].texte, QStringLiteral("Impossible de se connecter au serveur ftp de la librairie"));
        EXPECT_EQ(m_messages.Messages[0].icone, vbInformation);
        EXPECT_EQ(m_messages.Messages[0].titre, QStringLiteral("Orvane Studio"));
    }

    // The data connection breaks off after 1000 bytes of the 2048.
    m_messages.Effacer();
    // A second server on the same folder. The connection itself succeeds, so no message is
    // expected; the value 1000 in the bar proves that data had arrived before the break.
    ServeurFtpDeTest coupe(m_distant.path(), 1000);
    ASSERT_TRUE(coupe.Demarre()) << coupe.Erreur().toStdString();
    Compte(QStringLiteral("127.0.0.1"), coupe.Port());
    DownloadFile fenetre;
    QList<int> valeurs;
    QObject::connect(fenetre.progbar, &QProgressBar::valueChanged, [&](int valeur) { valeurs << valeur; });
    EXPECT_EQ(fenetre.Ouvrir(QStringLiteral("fleurs/rose.gif"), dossier), QString());
    EXPECT_TRUE(valeurs.contains(1000));
    EXPECT_TRUE(m_messages.Messages.isEmpty());

    // The folder served all three attempts, so one look at the end covers them.
    EXPECT_TRUE(QDir(local.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// The account is a setting: the library's own until the user sets another, its password never
// in clear in the file.
TEST(CompteBibliotheque, IsReadFromTheSettingsWithThePasswordEncrypted)
{
    DossierDeTest config(DossierDeTest::Config);
    const CompteBibliotheque defaut = CompteBibliotheque::Lire();
    EXPECT_EQ(defaut.serveur, QString());
    EXPECT_EQ(defaut.port, 21);
    EXPECT_EQ(defaut.utilisateur, QStringLiteral("imglib"));
    EXPECT_EQ(defaut.motdepasse, QStringLiteral("*pxfnoq7351*"));

    // The user name is left at its default, to see that saving the other fields carries it along
    // unchanged.
    CompteBibliotheque compte = defaut;
    compte.serveur = QStringLiteral("ftp.exemple.test");
    compte.port = 2121;
    compte.motdepasse = QStringLiteral("s3cret bibliothèque");
    compte.Enregistrer();
    const CompteBibliotheque relu = CompteBibliotheque::Lire();
    EXPECT_EQ(relu.serveur, compte.serveur);
    EXPECT_EQ(relu.port, 2121);
    EXPECT_EQ(relu.utilisateur, QStringLiteral("imglib"));
    EXPECT_EQ(relu.motdepasse, compte.motdepasse);
    // Read straight from the settings, because Lire gives the password back decrypted.
    const QString stocke = Settings::GetSetting(QStringLiteral("BibliothequeImages"), QStringLiteral("motdepasse"));
    EXPECT_TRUE(Secrets::EstChiffre(stocke)) << stocke.toStdString();
    QFile fichier(Settings::ApplicationFile());
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // Searches for the plain ASCII start of the password, so the result does not depend on how the
    // file encodes the accented letter.
    EXPECT_FALSE(fichier.readAll().contains("s3cret"));
}
