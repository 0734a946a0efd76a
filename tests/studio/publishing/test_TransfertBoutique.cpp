// The cheese shop published as a new user publishes it: generated in dynamic mode, transferred to
// an FTP server of 127.0.0.1 (pyftpdlib) whose folder PHP's own server serves, the site's database
// set up on a MariaDB server of the test's own by the studio's own scripts. The pictures and sheets
// of the records go up once: the catalogue's picture link answers the picture, a later transfer
// sends none of them again, and a picture changed in the studio goes up alone.
#include "studio/publishing/TransfertSite.h"
#include "tests/studio/generation/BoutiqueDeTest.h"
#include "tests/studio/publishing/TransfertDeTest.h"
#include "tests/support/ServeurFtpDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"

#include <QProcess>

namespace {

class TransfertBoutiqueTest : public BoutiqueDeTest
{
protected:
    void SetUp() override
    {
        BoutiqueDeTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ftp.Demarre()) << ftp.Erreur().toStdString();
        ASSERT_TRUE(mariadb.Demarre()) << mariadb.Erreur().toStdString();
        ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
        hote.projet.MysqlServeur = mariadb.Serveur();
        hote.projet.MysqlPassword = QStringLiteral("secret");
        hote.projet.AdresseSite = php.Adresse() + QStringLiteral("www/");
        hote.projet.FtpServeur = QStringLiteral("127.0.0.1");
        hote.projet.FtpLogin = ServeurFtpDeTest::Utilisateur;
        hote.projet.FtpPassword = ServeurFtpDeTest::MotDePasse;
        hote.projet.FtpPort = QString::number(ftp.Port());
        hote.projet.FtpPassif = QStringLiteral("TRUE");
        hote.projet.RepDistant = QStringLiteral("www");
        transfert.projetCon = &con;
        transfert.vezuzide = &vezuzide;
        transfert.option = QStringLiteral("Dynamique");
    }

    // Generated, then transferred with the studio's own database set-up; the files the server
    // stored, by their remote names, sorted.
    QStringList publier()
    {
        generer(QStringLiteral("Dynamique"));
        transfert.projet = hote.projet;
        const qsizetype debut = ftp.Journal().size();
        messages.Effacer();
        TransfertSite site(transfert, affichage, TransfertSite::MiseEnPlaceDuProjet);
        int32_t nbexp = 0;
        site.transferer(nbexp);
        EXPECT_EQ(messages.Textes(), QStringList());
        QStringList envois = EnvoisDuJournal(ftp.Journal().mid(debut));
        envois.sort();
        return envois;
    }

    // The sent files among the records' ones.
    static QStringList fichiersEnvoyes(const QStringList& envois)
    {
        QStringList fichiers;
        for (const QString& nom : {"brie.png", "comte.jpg", "comte.pdf", "roquefort.txt"})
            if (envois.contains(TransfertSite::NomTemporaire(nom)))
                fichiers << nom;
        return fichiers;
    }

    // What the site answers at the catalogue's link to the Comté's picture.
    QByteArray photoServie()
    {
        QProcess curl;
        curl.start(QStringLiteral("curl"), {"-s", "-f", php.Adresse() + QStringLiteral("www/pages/%1.php").arg(pageCatalogue)});
        curl.waitForFinished(30000);
        const QString catalogue = QString::fromLatin1(curl.readAllStandardOutput());
        const QString lien = QStringLiteral("<img src=\"../fichiers/comte.jpg\"");
        if (!catalogue.contains(lien)) {
            ADD_FAILURE() << catalogue.toStdString();
            return {};
        }
        curl.start(QStringLiteral("curl"), {"-s", "-f", php.Adresse() + QStringLiteral("www/fichiers/comte.jpg")});
        curl.waitForFinished(30000);
        return curl.readAllStandardOutput();
    }

    QTemporaryDir racineFtp;
    ServeurFtpDeTest ftp{racineFtp.path()};
    ServeurMariaDbDeTest mariadb{QStringLiteral("site"), QStringLiteral("web"), QStringLiteral("secret")};
    ServeurPhpDeTest php{racineFtp.path()};
    HoteTransfertDeTest transfert;
    AffichageDeTest affichage;
};

TEST_F(TransfertBoutiqueTest, TheRecordsFilesGoUpOnceAndAgainWhenChanged)
{
    const QStringList tous{"brie.png", "comte.jpg", "comte.pdf", "roquefort.txt"};
    EXPECT_EQ(fichiersEnvoyes(publier()), tous);
    const QString enLigne = racineFtp.filePath(QStringLiteral("www/fichiers"));
    EXPECT_EQ(QDir(enLigne).entryList(QDir::Files, QDir::Name), tous);
    EXPECT_EQ(FichierTexte::LireOctets(enLigne + QStringLiteral("/roquefort.txt")), "Brebis, Aveyron");
    EXPECT_EQ(photoServie(), contenu(donnees(QStringLiteral("Comte.jpg"))));

    // Generated and sent again: the pages go up, none of the files.
    const QStringList envois = publier();
    EXPECT_TRUE(envois.contains(TransfertSite::NomTemporaire(QStringLiteral("%1.php").arg(pageCatalogue))));
    EXPECT_EQ(fichiersEnvoyes(envois), QStringList());

    // The Comté's picture retouched in the studio: it goes up alone.
    image(donnees(QStringLiteral("Comte.jpg")), 60, 45, "JPEG");
    EXPECT_EQ(fichiersEnvoyes(publier()), QStringList{"comte.jpg"});
    EXPECT_EQ(photoServie(), contenu(donnees(QStringLiteral("Comte.jpg"))));
    EXPECT_EQ(QDir(enLigne).entryList(QDir::Files, QDir::Name), tous);

    // A generation folder deleted by hand: everything it held is brought again.
    QDir(dossier).removeRecursively();
    generer(QStringLiteral("Dynamique"));
    EXPECT_EQ(QDir(Chemin::Joindre(dossier, QStringLiteral("fichiers"))).entryList(QDir::Files, QDir::Name), tous);
}

} // namespace
