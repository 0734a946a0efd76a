// Files written below the folder of an EcritureDifferee: the same bytes, names and permissions as
// a durable write, no flush each, one flush of the file system at the end; writes elsewhere stay
// flushed each.
#include "platform/base/Erreur.h"
#include "platform/files/EcritureDifferee.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/AppelsSystemeDeTest.h"
#include "tests/support/Fichiers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class EcritureDiffereeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(racine.isValid());
        ASSERT_TRUE(QDir().mkpath(site + QStringLiteral("/pages")));
        ASSERT_TRUE(QDir().mkpath(projet));
    }

    QTemporaryDir racine;
    const QString site = racine.filePath(QStringLiteral("site"));
    const QString projet = racine.filePath(QStringLiteral("projet"));
};

TEST_F(EcritureDiffereeTest, FilesBelowTheFolderAreFlushedOnceAtTheEndAndOthersEachAtOnce)
{
    AppelsSystemeDeTest appels;
    {
        EcritureDifferee ecriture(site);
        for (int i = 0; i < 20; ++i)
            FichierTexte::Ecrire(site + QStringLiteral("/pages/%1.html").arg(i), QStringLiteral("page %1").arg(i));
        FichierTexte::Ecrire(site + QStringLiteral("/index.html"), QStringLiteral("accueil"));
        // A project file written meanwhile is flushed before the call returns, as always.
        FichierTexte::Ecrire(projet + QStringLiteral("/projet.ovx"), QStringLiteral("projet"));
        EXPECT_EQ(appels.Flushes(site), QStringList());
        EXPECT_FALSE(appels.Flushes(projet).isEmpty());
        EXPECT_EQ(appels.FlushesDeSysteme(), 0);

        ecriture.Terminer();
        EXPECT_EQ(appels.FlushesDeSysteme(), 1);
        // After the end a write is durable on its own again.
        FichierTexte::Ecrire(site + QStringLiteral("/tard.html"), QStringLiteral("tard"));
        EXPECT_FALSE(appels.Flushes(site).isEmpty());
    }
    EXPECT_EQ(OctetsDe(site + QStringLiteral("/pages/7.html")), QByteArray("page 7"));
    EXPECT_EQ(OctetsDe(site + QStringLiteral("/index.html")), QByteArray("accueil"));
    QStringList attendus;
    for (int i = 0; i < 20; ++i)
        attendus << QStringLiteral("%1.html").arg(i);
    attendus.sort();
    QStringList presents = QDir(site + QStringLiteral("/pages")).entryList(QDir::Files | QDir::Hidden);
    presents.sort();
    EXPECT_EQ(presents, attendus); // no temporary file left
}

// Each case is written once durably and once deferred, over the same former file: both give the
// same bytes and permissions.
TEST_F(EcritureDiffereeTest, TheSameFileAsADurableWrite)
{
    struct Cas
    {
        const char* nom;
        int modeAvant; // -1: no former file
        FichierTexte::Acces acces;
    };
    const Cas cas[] = {
        {"nouveau.html", -1, FichierTexte::Acces::Normal},
        {"prive.php", -1, FichierTexte::Acces::Prive},
        {"groupe.html", 0640, FichierTexte::Acces::Normal},
        {"lecture_seule.html", 0444, FichierTexte::Acces::Normal},
        {"ouvert_devient_prive.php", 0644, FichierTexte::Acces::Prive},
    };
    const QString durable = racine.filePath(QStringLiteral("durable"));
    ASSERT_TRUE(QDir().mkpath(durable));
    for (const Cas& c : cas) {
        const QString nom = QString::fromLatin1(c.nom);
        for (const QString& dossier : {durable, site}) {
            const QString chemin = dossier + QLatin1Char('/') + nom;
            if (c.modeAvant >= 0) {
                EcrireOctets(chemin, "ancien contenu plus long");
                ASSERT_EQ(::chmod(QFile::encodeName(chemin).constData(), mode_t(c.modeAvant)), 0);
            }
        }
        FichierTexte::Remplacer(durable + QLatin1Char('/') + nom, "nouveau", c.acces);
        EcritureDifferee ecriture(site);
        FichierTexte::Remplacer(site + QLatin1Char('/') + nom, "nouveau", c.acces);
        ecriture.Terminer();
        EXPECT_EQ(OctetsDe(site + QLatin1Char('/') + nom), QByteArray("nouveau")) << c.nom;
        EXPECT_EQ(ModeDe(site + QLatin1Char('/') + nom), ModeDe(durable + QLatin1Char('/') + nom)) << c.nom;
    }
}

TEST_F(EcritureDiffereeTest, AFileThatCannotBeWrittenStillRaisesItsError)
{
    EcritureDifferee ecriture(site);
    try {
        FichierTexte::Remplacer(site + QStringLiteral("/absent/page.html"), "x");
        ADD_FAILURE() << "no error";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Number(), 75);
        EXPECT_EQ(e.Description(), QStringLiteral("Erreur d'accès au chemin/fichier : ") + site + QStringLiteral("/absent/page.html"));
    }
}

} // namespace
