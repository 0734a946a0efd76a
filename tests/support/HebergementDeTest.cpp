/*
 * Pairs a PHP server with a MariaDB server and copies their address and account into a project.
 */
#include "tests/support/HebergementDeTest.h"

#include "studio/project/InfoProjet.h"

HebergementDeTest::HebergementDeTest(const QString& dossier, const QString& base, const QString& login,
                                     const QString& motDePasse)
    : php(dossier), mariadb(base, login, motDePasse)
{
}

// Writes these five fields only; the rest of the project stays as it was.
void HebergementDeTest::Renseigner(InfoProjet& projet) const
{
    projet.AdresseSite = AdresseSite();
    projet.MysqlServeur = mariadb.Serveur();
    projet.MysqlBase = mariadb.Base();
    projet.MysqlLogin = mariadb.Login();
    projet.MysqlPassword = mariadb.MotDePasse();
}
