/*
 * Prepares what a served site needs at run time: fresh tables in the test's database, and the two
 * PHP files that connect to it.
 */
#include "tests/support/SiteServiDeTest.h"

#include "platform/files/FichierTexte.h"
#include "studio/project/ConfigMySQL.h"
#include "tests/support/ServeurMariaDbDeTest.h"

#include <QDir>

bool SiteServiDeTest::ViderBase(ServeurMariaDbDeTest& serveur, const QString& programme)
{
    const QString base = QStringLiteral("`") + serveur.Base() + QStringLiteral("`");
    // For a base named site, both %1 become `site` in backquotes. MariaDB keeps the grants made on
    // a dropped database, so they apply to the new one.
    serveur.Sql(QStringLiteral("DROP DATABASE IF EXISTS %1; CREATE DATABASE %1;").arg(base));
    // USE comes first so that the script's tables land in the new base.
    return serveur.Script("USE " + base.toUtf8() + ";\n"
                          + FichierTexte::LireOctets(programme + QStringLiteral("/cfg/create_tables.sql")));
}

void SiteServiDeTest::Installer(const QString& dossier, const ServeurMariaDbDeTest& serveur, const QString& programme)
{
    const QString include = dossier + QStringLiteral("/include");
    QDir().mkpath(include);
    FichierTexte::EcrireOctets(include + QStringLiteral("/class_db.php"),
                               FichierTexte::LireOctets(programme + QStringLiteral("/VezuzIde/class_db.php")));
    ConfigMySQL::Ecrire(include + QStringLiteral("/config_db.php"), serveur.Serveur(), serveur.Base(),
                        serveur.Login(), serveur.MotDePasse());
}
