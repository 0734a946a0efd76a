#pragma once

#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"

#include <QString>

struct InfoProjet;

// Where a published dynamic site runs, for the life of the object: PHP's web server over the
// folder the transfer fills, and a MariaDB server of its own with the site's database and account.
//   HebergementDeTest hebergement(racine.path(), "site", "web", "secret");
//   ASSERT_TRUE(hebergement.Demarre()) << qPrintable(hebergement.Erreur());
//   hebergement.Renseigner(projet);
class HebergementDeTest
{
public:
    HebergementDeTest(const QString& dossier, const QString& base, const QString& login, const QString& motDePasse);

    bool Demarre() const { return php.Demarre() && mariadb.Demarre(); }
    // The first server's error that did not start.
    QString Erreur() const { return php.Demarre() ? mariadb.Erreur() : php.Erreur(); }
    // The site's address: the remote folder "www", as PHP serves it.
    QString AdresseSite() const { return php.Adresse() + QStringLiteral("www/"); }
    // The site's address and its database account in the project, as the options take them.
    void Renseigner(InfoProjet& projet) const;

    ServeurPhpDeTest php;
    ServeurMariaDbDeTest mariadb;
};
