// What the button maker is asked for, through a recording maker: sizes from the menu layout,
// fonts, heights kept and export marks; the seams of the page and category models.
#include "studio/generation/BoutonsMenus.h"

#include "platform/db/Recordset.h"
#include "studio/generation/CreateurBoutons.h"
#include "studio/generation/RaccordsGeneration.h"
#include "studio/pages/webpage.h"
#include "tests/studio/generation/ProjetGeneration.h"

namespace {

// Checks what menu generation asks of the button maker. A recording maker stores each request and
// answers with a height the test can change; the fixture installs it through a scope object, so
// that BoutonsMenus and the page and category seams reach it instead of the real one. Each test
// sets up the site or the database, runs a generation, then compares the recorded requests, the
// height kept and the ExportBouton marks. Requests pile up in one list, so expected sizes count
// from the start of the test unless it clears the list.
class CreateurEnregistreur : public CreateurBoutons
{
public:
    std::optional<int32_t> CreerBoutons(const Demande& d) override
    {
        demandes << d;
        return reponse;
    }
    std::optional<int32_t> CreerBoutonsUnePage(const Demande& d) override
    {
        demandes << d;
        return reponse;
    }
    QList<Demande> demandes;
    // 37 differs from the 5 and 6 that SetUp gives the site, so a height taken from the maker can
    // be told from an untouched one. An empty optional plays the maker that could produce nothing.
    std::optional<int32_t> reponse = 37;
};

class BoutonsMenusTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        site.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
        site.TypBoutonDetail = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
        site.StyleCategories = QStringLiteral("0");
        site.StylePages = QStringLiteral("0");
        site.TailleFixeSite = true;
        site.TailleSite = 215;
        site.PositionMenuCategories = 0;
        site.PositionMenuPages = 0;
        site.TailleMenuCategories = 30;
        site.TailleMenuPages = 160;
        site.HauteurCourantCateg = 5;
        site.HauteurCourantPages = 6;
        site.menugroupe = false;
        // Writes the record, because the seams test reads the site back from the database through
        // a second WebSite.
        site.Enregistrer();
        // The two menu categories are the divisor in the expected button width. Both start
        // unmarked, so a True found later comes from the generation.
        for (int i = 1; i <= 2; ++i)
            con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, MenuSiteCategorie, "
                                       "ExportBouton) VALUES (?, ?, True, False)"),
                        {i, QString(QStringLiteral("C") + QString::number(i))});
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, LibellePage, TypePage, VisibleMenuPage, "
                                   "ExportBouton, CoordVisiblePage, DateVisiblePage, AccesPage) "
                                   "VALUES (4, 'p', 'Tarifs', 'C1', True, False, False, False, 0)"));
    }

    // The query has no ORDER BY, so rows come in whatever order the database gives. The expected
    // lists hold equal values and don't depend on it.
    QStringList marques(const QString& table)
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT ExportBouton FROM ") + table, &con);
        QStringList v;
        for (; !rs.Eof(); rs.MoveNext())
            v << (rs.OuiNon("ExportBouton", false) ? "True" : "False");
        return v;
    }

    CreateurEnregistreur createur;
    // Declared after createur, which it refers to: members are destroyed in reverse order, so the
    // scope ends while the recorder still exists.
    CreateurBoutons::Portee portee{createur};
};

TEST_F(BoutonsMenusTest, CategoryButtons)
{
    // The kind is compared with its case: neither "categ" nor an unknown word leads to a request.
    BoutonsMenus::GenererSite(site, QStringLiteral("categ"));
    BoutonsMenus::GenererSite(site, QStringLiteral("Autre"));
    EXPECT_TRUE(createur.demandes.isEmpty());

    BoutonsMenus::GenererSite(site, QStringLiteral("Categ"));
    ASSERT_EQ(createur.demandes.size(), 1);
    const auto& d = createur.demandes[0];
    EXPECT_EQ(d.typegen, QStringLiteral("Categ"));
    // The half is dropped rather than rounded up, so the two buttons take 184 of the 185
    // available.
    EXPECT_EQ(d.lgmax, 92); // (215 - 20 - 10) / 2 = 92.5
    EXPECT_EQ(d.htmax, 30);
    EXPECT_EQ(d.ft.family(), QStringLiteral("Arial"));
    EXPECT_EQ(d.ft.pointSize(), 10);
    EXPECT_EQ(d.sfichbouton, donnees() + "/");
    EXPECT_EQ(d.TypBouton, site.TypBouton);
    EXPECT_EQ(site.HauteurCourantCateg, 37);
    EXPECT_EQ(marques("Categorie"), (QStringList{"True", "True"}));

    // A missing model: no height, no mark.
    con.Execute(QStringLiteral("UPDATE Categorie SET ExportBouton = False"));
    createur.reponse.reset();
    // Put back to 5, since the 37 left by the run above would hide a height wrongly kept.
    site.HauteurCourantCateg = 5;
    BoutonsMenus::GenererSite(site, QStringLiteral("Categ"));
    EXPECT_EQ(site.HauteurCourantCateg, 5);
    EXPECT_EQ(marques("Categorie"), (QStringList{"False", "False"}));

    // No category in a top row: no request.
    con.Execute(QStringLiteral("UPDATE Categorie SET MenuSiteCategorie = False"));
    createur.demandes.clear();
    BoutonsMenus::GenererSite(site, QStringLiteral("Categ"));
    EXPECT_TRUE(createur.demandes.isEmpty());
}

TEST_F(BoutonsMenusTest, PageButtonsOfTheMenu)
{
    // Position 2 is a side column, so the width follows TailleMenuPages: 158 is 2 less than its
    // 160.
    site.PositionMenuPages = 2;
    BoutonsMenus::GenererSite(site, QStringLiteral("Detail"));
    ASSERT_EQ(createur.demandes.size(), 1);
    // The caller's word is "Detail", but the maker receives "Pages".
    EXPECT_EQ(createur.demandes[0].typegen, QStringLiteral("Pages"));
    EXPECT_EQ(createur.demandes[0].lgmax, 158);
    EXPECT_EQ(createur.demandes[0].htmax, 30);
    EXPECT_EQ(site.HauteurCourantPages, 37);
    EXPECT_EQ(marques("Page"), QStringList{"True"});

    site.TypBoutonDetail.clear();
    BoutonsMenus::GenererSite(site, QStringLiteral("Detail"));
    // Still the one request from above: without a page button model nothing more is asked.
    EXPECT_EQ(createur.demandes.size(), 1);
}

TEST_F(BoutonsMenusTest, TheSeamsOfPagesAndCategories)
{
    BoutonsPageGeneres boutonsPage;
    webpage::DessinBoutons::Portee pagePortee(boutonsPage);
    webpage page;
    ASSERT_TRUE(page.Ouvrir(4, &con));
    page.GenereBouton();
    EXPECT_TRUE(page.ExportBouton);
    ASSERT_EQ(createur.demandes.size(), 1);
    EXPECT_EQ(createur.demandes[0].typegen, QStringLiteral("UnePage"));
    EXPECT_EQ(createur.demandes[0].numpage, 4);
    EXPECT_EQ(createur.demandes[0].libellepage, QStringLiteral("Tarifs"));
    // The page was given only the connection, so its new height is looked for in the database and
    // not in the fixture's site object.
    WebSite relu;
    relu.Ouvrir(con, false);
    EXPECT_EQ(relu.HauteurCourantPages, 37);

    // A second value, so that the category height can't be mistaken for the 37 already stored for
    // the pages.
    createur.reponse = 41;
    BoutonsCategoriesGeneres boutonsCategories;
    GenerateurBoutonsCategories::Portee categoriesPortee(boutonsCategories);
    GenerateurBoutonsCategories::Courant()->Generer(&con);
    ASSERT_EQ(createur.demandes.size(), 2);
    EXPECT_EQ(createur.demandes[1].typegen, QStringLiteral("Categ"));
    relu.Ouvrir(con, false);
    EXPECT_EQ(relu.HauteurCourantCateg, 41);
    EXPECT_EQ(marques("Categorie"), (QStringList{"False", "False"})); // left as they were
}

} // namespace
