// The catalogue lines of the data tables, which belong to no page, in a generated site: their
// files come from the data-table designer once per dynamic generation.
#include "tests/studio/generation/SiteDeTest.h"

#include "studio/generation/ExportMetaBaseStudio.h"

#include <gtest/gtest.h>

namespace {

class LignesCatalogueTest : public SiteDeTest
{
protected:
    void SetUp() override
    {
        SiteDeTest::SetUp();
        catalogue = ligne(-1, 1, false);
        con.Execute(QStringLiteral("INSERT INTO Produits (NumTable, NomTable, NumPage, NumLigne) VALUES (-1, 'Table1', -1, ?)"),
                    {catalogue});
    }

    QString fichierCatalogue() const { return QStringLiteral("pages/lignes/%1.php").arg(catalogue); }

    int32_t catalogue = 0;
};

TEST_F(LignesCatalogueTest, OnlyTheDynamicGenerationAsksForThemOnce)
{
    for (const char* option : {"Statique", "Statique_ssl", "Dynamique"}) {
        meta.lignesProduits.clear();
        generer(QString::fromLatin1(option));
        EXPECT_EQ(meta.lignesProduits, option == QByteArray("Dynamique") ? QStringList{dossier} : QStringList()) << option;
    }
}

TEST_F(LignesCatalogueTest, TheDynamicSiteHasTheCatalogueLineFile)
{
    ExportMetaBaseStudio concepteur;
    ExportMetaBase::Portee portee(concepteur);
    generer(QStringLiteral("Dynamique"));
    ASSERT_TRUE(fichiers().contains(fichierCatalogue())) << fichiers().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(lire(fichierCatalogue()).contains(QStringLiteral("objet %1</span>").arg(catalogue)));
}

} // namespace
