// The category menu model on a real project database: order and visibility with home pages,
// adding, renaming and deleting categories by label.
#include "studio/pages/WebMenu.h"

#include "platform/db/Connexion.h"
#include "tests/studio/pages/RubriquesDeTest.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WebMenuTest : public RubriquesDeTest
{
protected:
    void SetUp() override
    {
        RubriquesDeTest::SetUp();
        // The menu is opened before a test inserts its categories, so the calls under test have to
        // find rows written after the opening.
        EXPECT_FALSE(menu.Ouvrir(&con, false));
    }

    WebMenu menu;
};

} // namespace

TEST_F(WebMenuTest, SavingTheOrderWritesPositionsFlagsAndOneHomePage)
{
    categorie(1, QStringLiteral("Accueil"), 1);
    categorie(2, QStringLiteral("Produits"), 2);
    categorie(3, QStringLiteral("L'équipe"), 3);
    page(1, QStringLiteral("$Accueil"), QStringLiteral("Accueil"));

    // The order of a confirmed manager window: L'équipe moved first, Produits hidden; twice.
    for (int fois = 0; fois < 2; ++fois) {
        // The second pass repeats the same calls on rows already saved. It must leave the same
        // positions and must not add a second home page to a category that received one in the
        // first pass.
        menu.Enregistrer(QStringLiteral("L'équipe"), 1, true);
        menu.Enregistrer(QStringLiteral("Accueil"), 2, true);
        menu.Enregistrer(QStringLiteral("Produits"), 3, false);
        menu.Enregistrer(QStringLiteral("Absente"), 4, true); // no such category: nothing
    }
    // Sorting by position turns the three saved places into the order of the list, and the flag
    // beside each label shows that hiding Produits did not remove it from the numbering.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Libellecategorie, MenuSiteCategorie FROM Categorie "
                                           "ORDER BY positioncategorie")),
              (QStringList{QStringLiteral("L'équipe|True"), QStringLiteral("Accueil|True"),
                           QStringLiteral("Produits|False")}));
    // Shown categories are found by every spelling of true the menus use.
    for (const char* vrai : {"1", "-1", "True"})
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Count(*) FROM Categorie WHERE MenuSiteCategorie=") + QLatin1String(vrai)),
                  QStringList{QStringLiteral("2")})
            << vrai;
    // Accueil already had its "$" page, which stays as inserted, with SpecifiquePage still Null.
    // The two others get a page named "$" plus the label, numbered in the order of the Enregistrer
    // calls: L'équipe, then Produits.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage, TypePage, SpecifiquePage, VisibleMenuPage FROM Page ORDER BY NumPage")),
              (QStringList{QStringLiteral("$Accueil|Accueil|Null|False"),
                           QStringLiteral("$L'équipe|L'équipe|Standard|False"),
                           QStringLiteral("$Produits|Produits|Standard|False")}));
}

TEST_F(WebMenuTest, AddingPlacesAfterTheHighestPositionAndRefusesATakenLabel)
{
    // Numbers and positions have gaps on purpose: the highest number is 5 and the highest position
    // 7, both on the hidden category, so the new one must get number 6 and position 8.
    categorie(1, QStringLiteral("Accueil"), 1);
    categorie(5, QStringLiteral("Cachée"), 7, false);
    QTemporaryDir ailleurs;
    // The bytes need not form a real picture. The inner block closes the file, which writes them
    // to disk before AjouterMenu has to copy it.
    const QString image = ailleurs.filePath(QStringLiteral("b.png"));
    {
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PNG");
    }

    QString normale = image;
    QString selection;
    // The picture arguments are passed by reference: normale goes in as a full path and comes back
    // as the name stored in the project. No selected picture is given, yet a categ_6_sel.png file
    // exists afterwards while its column stays empty.
    EXPECT_EQ(menu.AjouterMenu(QStringLiteral("Services"), QStringLiteral("Standard"), normale, selection), "");
    EXPECT_EQ(normale, "categ_6.png");
    EXPECT_TRUE(QFile::exists(projet.filePath(QStringLiteral("donnees/categ_6_sel.png"))));
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumCategorie, positioncategorie, AutreBoutonCategorie, "
                                           "AutreBoutonCategorieSel FROM Categorie WHERE Libellecategorie = 'Services'")),
              QStringList{QStringLiteral("6|8|categ_6.png|")});
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage, TypePage FROM Page")), QStringList{QStringLiteral("$Services|Services")});

    QString vide1, vide2;
    // A refusal comes back as the message text, an empty text meaning success. The count stays at
    // three: the two inserted rows and Services.
    EXPECT_EQ(menu.AjouterMenu(QStringLiteral("Services"), QString(), vide1, vide2), "Menu déjà existant");
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Count(*) FROM Categorie")), QStringList{QStringLiteral("3")});
}

TEST_F(WebMenuTest, RenamingByLabelMovesTheHomePageAndDeletingRefusesAccueil)
{
    categorie(1, QStringLiteral("Accueil"), 1);
    categorie(2, QStringLiteral("Produits"), 2);
    page(1, QStringLiteral("$Produits"), QStringLiteral("Produits"));
    page(2, QStringLiteral("Tarifs"), QStringLiteral("Produits"));
    page(3, QStringLiteral("$Accueil"), QStringLiteral("Accueil"));

    QString image, selection;
    // The wanted label comes first and the current one second. Accueil is taken, so Produits keeps
    // its name and the next call can still find it.
    EXPECT_EQ(menu.ModifierMenu(QStringLiteral("Accueil"), QStringLiteral("Produits"), QString(), image, QString(),
                                selection),
              "Impossible de modifier ! Menu déjà existant");
    EXPECT_EQ(menu.ModifierMenu(QStringLiteral("Offres"), QStringLiteral("Produits"), QString(), image, QString(),
                                selection),
              "");
    // Saving under the new label must recognise the renamed "$Offres" page; otherwise a fourth
    // page would appear in the list below.
    menu.Enregistrer(QStringLiteral("Offres"), 2, true);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage, TypePage FROM Page ORDER BY NumPage")),
              (QStringList{QStringLiteral("$Offres|Offres"), QStringLiteral("Tarifs|Offres"),
                           QStringLiteral("$Accueil|Accueil")}));

    EXPECT_EQ(menu.SupprimerMenu(QStringLiteral("Accueil")), "La rubrique Accueil ne peut pas être supprimée.");
    // Deleting the category takes both of its pages, "$Offres" and the ordinary page Tarifs, and
    // leaves Accueil with its own.
    EXPECT_EQ(menu.SupprimerMenu(QStringLiteral("Offres")), "");
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Libellecategorie FROM Categorie")), QStringList{QStringLiteral("Accueil")});
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage FROM Page")), QStringList{QStringLiteral("$Accueil")});
}
