// The results page of a search box in a dynamic generation, with the real search box: written
// and indexed whether or not the data-table designer's export is installed.
#include "cells/recherche/WebRecherche.h"
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/LignesDe.h"

namespace {

class ResultatsRechercheTest : public SiteDeTest
{
protected:
    void SetUp() override
    {
        SiteDeTest::SetUp();
        // A word the index does not hold: it is gone once the site's index is written again.
        vezuzide.Execute(QStringLiteral("insert into MotCle (NumMotCle, NomMotCle) values (900, 'ancien')"));
    }
    bool indexEcrit() { return LignesDe(vezuzide, QStringLiteral("select NumMotCle from MotCle where NumMotCle = 900")).isEmpty(); }

    EnregistrementTemporaire vraieRecherche{WebRecherche::Type, [] { return std::make_unique<WebRecherche>(); }};
};

TEST_F(ResultatsRechercheTest, WithoutTheDesignersExportTheBoxStillHasItsResultsPageAndTheSiteItsIndex)
{
    ExportMetaBase::Installer(nullptr);
    generer(QStringLiteral("Dynamique"));
    ASSERT_TRUE(fichiers().contains(QStringLiteral("pages/rech0.php"))) << fichiers().join(' ').toStdString();
    const QString page = lire(QStringLiteral("pages/rech0.php"));
    // Inside the site's frame, posting to itself and leading back to page 0.
    EXPECT_TRUE(page.contains(QStringLiteral("INCLUDE_ONCE \"../include/class_db.php\""))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("action=\"rech0.php\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("href=\"0.php\">Nouvelle recherche</a>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<RESULTRECHASP>")));
    EXPECT_FALSE(page.contains(hote.projet.MysqlPassword));
    EXPECT_TRUE(indexEcrit());
}

TEST_F(ResultatsRechercheTest, TheDesignersExportStillWritesTheBoxPageAndTheIndex)
{
    generer(QStringLiteral("Dynamique"));
    EXPECT_EQ(lire(QStringLiteral("pages/rech0.php")).count(QStringLiteral("Résultats de la page 0")), 1);
    EXPECT_TRUE(indexEcrit());
}

TEST_F(ResultatsRechercheTest, StaticSitesHaveNeitherResultsPageNorIndex)
{
    ExportMetaBase::Installer(nullptr);
    generer(QStringLiteral("Statique"));
    EXPECT_FALSE(fichiers().contains(QStringLiteral("pages/rech0.php")));
    EXPECT_FALSE(indexEcrit());
}

} // namespace
