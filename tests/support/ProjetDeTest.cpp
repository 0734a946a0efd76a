/*
 * Sets up a temporary project folder and, when asked, its database. The constructor makes the
 * folders, saves the project path in the settings, then calls Creer. With the base setting off, a
 * test must call Creer itself before Lignes has a database to query.
 */
#include "tests/support/ProjetDeTest.h"

#include "platform/files/Settings.h"
#include "studio/project/CreateBase.h"
#include "tests/support/LignesDe.h"

#include <QDir>
#include <gtest/gtest.h>

const QString ProjetDeTest::Nom = QStringLiteral("Projet");
const QString ProjetDeTest::ScriptProjet = QStringLiteral("\\cfg\\OrvaneBase.dat");
const QString ProjetDeTest::ScriptVezuzIde = QStringLiteral("\\VezuzIde\\VezuzIde.dat");

ProjetDeTest::ProjetDeTest(const Reglages& reglages)
{
    // A constructor cannot use ASSERT, so a failure here is recorded and construction goes on.
    EXPECT_TRUE(m_config.isValid() && m_dossier.isValid());
    EXPECT_TRUE(QDir().mkpath(DossierBase()));
    if (reglages.donnees) {
        EXPECT_TRUE(QDir().mkpath(Donnees()));
    }
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), path());
    if (reglages.base)
        Creer();
}

void ProjetDeTest::Creer(const QString& script)
{
    CreerBase(Nom, DossierBase(), script);
    // Nom gives both the base created and the path opened: Projet leads to Database/Projet.mdb.
    m_connexion.Open(Base());
}

void ProjetDeTest::CreerVezuzIde()
{
    // Only created, beside the project's own base; the connection does not move to it.
    CreerBase(QStringLiteral("VezuzIde"), DossierBase(), ScriptVezuzIde);
}

QString ProjetDeTest::DossierBase() const
{
    return filePath(QStringLiteral("Database"));
}

QString ProjetDeTest::Base() const
{
    return filePath(QStringLiteral("Database/") + Nom + QStringLiteral(".mdb"));
}

QString ProjetDeTest::Donnees(const QString& nom) const
{
    // No name gives the folder itself; a.png gives donnees/a.png.
    return nom.isEmpty() ? filePath(QStringLiteral("donnees")) : filePath(QStringLiteral("donnees/") + nom);
}

QStringList ProjetDeTest::Lignes(const QString& sql, const QVariantList& parametres)
{
    return LignesDe(m_connexion, sql, parametres);
}
