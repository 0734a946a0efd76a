/*
 * Puts the FTP server and the hosting over one temporary folder and copies their connection
 * settings into a project.
 */
#include "tests/support/ServeursPublicationDeTest.h"

#include "studio/project/InfoProjet.h"

// racine is declared before both servers, so its folder exists when they take its path and
// outlives them.
ServeursPublicationDeTest::ServeursPublicationDeTest(const QString& base, const QString& login, const QString& motDePasse)
    : hebergement(racine.path(), base, login, motDePasse)
{
}

void ServeursPublicationDeTest::Renseigner(InfoProjet& projet) const
{
    RenseignerFtp(projet, ftp);
    hebergement.Renseigner(projet);
}

void ServeursPublicationDeTest::RenseignerFtp(InfoProjet& projet, const ServeurFtpDeTest& ftp)
{
    projet.FtpServeur = QStringLiteral("ftp://127.0.0.1");
    projet.FtpPort = QString::number(ftp.Port());
    projet.FtpLogin = ServeurFtpDeTest::Utilisateur;
    projet.FtpPassword = ServeurFtpDeTest::MotDePasse;
    projet.FtpPassif = QStringLiteral("TRUE");
    projet.RepDistant = QStringLiteral("www");
}
