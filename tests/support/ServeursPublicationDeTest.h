#pragma once

#include "tests/support/HebergementDeTest.h"
#include "tests/support/ServeurFtpDeTest.h"

#include <QString>
#include <QTemporaryDir>

struct InfoProjet;

// The three servers a dynamic site is published to, over one folder of their own, for the life
// of the object: the FTP server (pyftpdlib) whose account's home it is, and the hosting (PHP's web
// server over it, a MariaDB server with the site's database and account).
//   ServeursPublicationDeTest serveurs("site", "web", "secret");
//   ASSERT_TRUE(serveurs.Demarrent()) << qPrintable(serveurs.Erreur());
//   serveurs.Renseigner(projet); ... serveurs.Www()
class ServeursPublicationDeTest
{
public:
    ServeursPublicationDeTest(const QString& base, const QString& login, const QString& motDePasse);

    bool Demarrent() const { return ftp.Demarre() && hebergement.Demarre(); }
    QString Erreur() const { return ftp.Demarre() ? hebergement.Erreur() : ftp.Erreur(); }
    // The remote folder the site is sent into, on the disk.
    QString Www() const { return racine.filePath(QStringLiteral("www")); }
    // The FTP account, the site's address and its database account in the project.
    void Renseigner(InfoProjet& projet) const;

    // The FTP account of the test's server in the project, passive, the site sent into "www".
    static void RenseignerFtp(InfoProjet& projet, const ServeurFtpDeTest& ftp);

    QTemporaryDir racine;
    ServeurFtpDeTest ftp{racine.path()};
    HebergementDeTest hebergement;
    // The hosting's servers by their own names.
    ServeurPhpDeTest& php = hebergement.php;
    ServeurMariaDbDeTest& mariadb = hebergement.mariadb;
};
