/*
 * Lays out a temporary studio project and opens its database for a test. The constructor makes the
 * folders, then, when asked, records the project as the open one, and calls Creer last because the
 * database file goes into a folder made first. With base false nothing is opened until the test
 * calls Creer itself, which Lignes needs before it can query.
 */
#include "tests/support/ProjetStudioDeTest.h"

#include "platform/files/Settings.h"
#include "studio/project/CreateBase.h"
#include "tests/support/LignesDe.h"

#include <QDir>
#include <gtest/gtest.h>

const QString ProjetStudioDeTest::Nom = QStringLiteral("Projet");
const QString ProjetStudioDeTest::ScriptProjet = QStringLiteral("\\cfg\\OrvaneBase.dat");
const QString ProjetStudioDeTest::ScriptVezuzIde = QStringLiteral("\\VezuzIde\\VezuzIde.dat");

ProjetStudioDeTest::ProjetStudioDeTest(const Reglages& reglages)
{
    EXPECT_TRUE(m_dossier.isValid());
    EXPECT_TRUE(QDir().mkpath(DossierBase()));
    if (reglages.donnees) {
        EXPECT_TRUE(QDir().mkpath(Donnees()));
    }
    // The private configuration must be in place before the setting is saved, or the save would
    // land in the user's own settings.
    if (reglages.courant) {
        m_config.emplace(DossierDeTest::Config);
        EXPECT_TRUE(m_config->isValid());
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), path());
    }
    if (reglages.base)
        Creer();
}

void ProjetStudioDeTest::Creer(const QString& script)
{
    CreerBase(Nom, DossierBase(), script);
    m_connexion.Open(Base());
}

void ProjetStudioDeTest::CreerVezuzIde()
{
    CreerBase(QStringLiteral("VezuzIde"), DossierBase(), ScriptVezuzIde);
}

QString ProjetStudioDeTest::DossierBase() const
{
    return filePath(QStringLiteral("Database"));
}

QString ProjetStudioDeTest::Base() const
{
    return filePath(QStringLiteral("Database/") + Nom + QStringLiteral(".mdb"));
}

QString ProjetStudioDeTest::Donnees(const QString& nom) const
{
    // Donnees() is the folder itself, Donnees("a.png") is donnees/a.png.
    return nom.isEmpty() ? filePath(QStringLiteral("donnees")) : filePath(QStringLiteral("donnees/") + nom);
}

QStringList ProjetStudioDeTest::Lignes(const QString& sql, const QVariantList& parametres)
{
    return LignesDe(m_connexion, sql, parametres);
}
