// The studio's button maker on a real project: the site's menus ask for their buttons, the
// image editor library paints them into the data folder and the heights are kept in the site.
#include "studio/ui/generation/CreateurBoutonsStudio.h"

#include "studio/generation/BoutonsMenus.h"
#include "studio/generation/ExportImagesSite.h"
#include "tests/paint/ModelesBoutonsDeTest.h"
#include "tests/studio/generation/ProjetGeneration.h"

namespace {

// The menus of one category and one page on a real project, with a model picture in a test program
// folder and a scope holding the studio's button maker.
class BoutonsDuSite : public ProjetGeneration
{
protected:
    // The base runs first, since the steps after it use its program folder, site and connection.
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        // A fatal failure here ends SetUp and keeps the test body from running, so no test goes on
        // without its model.
        ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(programme.filePath(QStringLiteral("modeles/Rectangles/rect01.png")), 128));
        dossierProgramme.Set(programme.path());
        // The setting spells the model's path with backslashes and a leading one, while the file
        // just written sits at modeles/Rectangles/rect01.png under the program folder.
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
        site.CompCateg = 1;
        site.CompPages = 0;
        // Colours keep red in the low byte: 0x0000FF is red, and the selected case's 0xFF0000 is
        // blue, which the test reads back as qRgb(0, 0, 255).
        site.CouleurCaseMenuCategories = 0x0000FF;
        site.CouleurCaseMenuCategoriessel = 0xFF0000;
        site.CouleurMenuCategories = 0x00FF00;
        site.menugroupe = false;
        site.Enregistrer();
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, MenuSiteCategorie, "
                                   "ExportBouton) VALUES (1, 'Accueil', True, False)"));
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, LibellePage, TypePage, VisibleMenuPage, "
                                   "ExportBouton, CoordVisiblePage, DateVisiblePage, AccesPage) "
                                   "VALUES (4, 'p', 'Tarifs', 'C1', True, False, False, False, 0)"));
    }

    CreateurBoutonsStudio createur;
    // Declared after createur, so it is destroyed first and the scope never outlives the maker it
    // refers to.
    CreateurBoutons::Portee portee{createur};
};

TEST_F(BoutonsDuSite, TheMenusButtonsArePaintedIntoTheDataFolderAndTheirHeightsKept)
{
    BoutonsMenus::GenererSite(site, QStringLiteral("Categ"));
    // The width is the menu layout's; the height the one kept in the site.
    EXPECT_TRUE(ModelesBoutonsDeTest::IdentiteGm(donnees(QStringLiteral("categ.png")))
                    .endsWith(QStringLiteral("x%1 PNG").arg(site.HauteurCourantCateg)))
        << ModelesBoutonsDeTest::IdentiteGm(donnees(QStringLiteral("categ.png"))).toStdString();
    // The check above only shows that file and site agree; this one rules out a height that is
    // wrong in both.
    EXPECT_GE(site.HauteurCourantCateg, 30);
    EXPECT_EQ(QImage(donnees(QStringLiteral("categ_sel.png"))).pixel(20, 10), qRgb(0, 0, 255));

    site.PositionMenuPages = 2;
    // The page menu gives JPEG files named page, where the category menu gave PNG files named
    // categ.
    BoutonsMenus::GenererSite(site, QStringLiteral("Detail"));
    EXPECT_TRUE(ModelesBoutonsDeTest::IdentiteGm(donnees(QStringLiteral("page_sel.jpg")))
                    .endsWith(QStringLiteral("x%1 JPEG").arg(site.HauteurCourantPages)))
        << ModelesBoutonsDeTest::IdentiteGm(donnees(QStringLiteral("page_sel.jpg"))).toStdString();
    EXPECT_GT(site.HauteurCourantPages, 0);
    EXPECT_TRUE(messages.Textes().isEmpty());

    // The generated site takes them into its img folder, byte for byte.
    ExportImagesSite images(site);
    images.CopierBoutons();
    for (const char* nom : {"categ.png", "categ_sel.png", "page.jpg", "page_sel.jpg"})
        EXPECT_EQ(contenu(genere(QStringLiteral("img/") + QLatin1String(nom))), contenu(donnees(QLatin1String(nom)))) << nom;
}

TEST_F(BoutonsDuSite, AModelThatIsNoPictureIsSaidAndLeavesTheHeight)
{
    QFile fichier(programme.filePath(QStringLiteral("modeles/Rectangles/rect01.png")));
    // WriteOnly empties the file, so the model keeps its name and place but holds only text.
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("pas une image");
    fichier.close();
    // A height the painting test would refuse (it wants 30 or more), so a value written by mistake
    // would show.
    site.HauteurCourantCateg = 5;
    BoutonsMenus::GenererSite(site, QStringLiteral("Categ"));
    EXPECT_EQ(site.HauteurCourantCateg, 5);
    // Fatal, because the next line reads the first message.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_FALSE(QFile::exists(donnees(QStringLiteral("categ.png"))));
}

} // namespace
