// The computations behind the menus tabs of the site appearance dialog, on site records in
// memory: the background grid, the menu positions and their exchange, the template colours, the
// button and menu sizes, the style marks.
#include "studio/site/CouleursMenusModele.h"
#include "studio/site/GrillePositionFond.h"
#include "studio/site/MarquesApparenceSite.h"
#include "studio/site/PositionsMenus.h"
#include "studio/site/TaillesMenus.h"
#include "studio/site/WebSite.h"
#include "studio/site/cModeleSite.h"

#include <gtest/gtest.h>

// Checks the computations by filling a WebSite by hand, calling one function and reading the
// fields it leaves. State lives in three places: the site record, the MarquesApparenceSite flags
// that note what changed, and the GrillePositionFond object, which remembers its cell between
// calls. A menu choice goes through all three: PositionsMenus moves, exchanges or refuses, writes
// the site and places the thumbnail. Menu positions are 0 for top, 1 for right, 2 for left and -1
// for off. Most tests loop over a table of cases, with a trace that tells which case failed.
TEST(GrillePositionFond, EachCellHasItsWordsAndTheWordsGiveTheCellBack)
{
    struct Cas
    {
        int32_t colonne, ligne;
        const char* mots;
    };
    // The word order is not regular: the top right cell is "right top", while the other corners
    // put the vertical word first. Since texts are compared exactly, "top right" is not recognised
    // below.
    const Cas cas[] = {
        {0, 0, "top left"}, {1, 0, "top"}, {2, 0, "right top"},
        {0, 1, "left"}, {1, 1, "center"}, {2, 1, "right"},
        {0, 2, "bottom left"}, {1, 2, "bottom"}, {2, 2, "bottom right"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mots);
        EXPECT_EQ(GrillePositionFond::MotsDeCellule(c.colonne, c.ligne), QString::fromLatin1(c.mots));
        int32_t colonne = 0;
        int32_t ligne = 0;
        GrillePositionFond::CalculCoordPos(QString::fromLatin1(c.mots), colonne, ligne);
        EXPECT_EQ(colonne, c.colonne);
        EXPECT_EQ(ligne, c.ligne);
    }
    // The comparison is exact: other texts leave the cell given.
    for (const char* autre : {"top right", "Top", "center ", "", "50% 50%"}) {
        SCOPED_TRACE(autre);
        // The function writes its two outputs only for words it knows, so a caller must set them
        // first. Starting from 0,0, an unknown text ends up on the top left cell.
        int32_t colonne = 0;
        int32_t ligne = 0;
        GrillePositionFond::CalculCoordPos(QString::fromLatin1(autre), colonne, ligne);
        EXPECT_EQ(colonne, 0);
        EXPECT_EQ(ligne, 0);
    }
    // Outside the grid there are no words, so the result is empty and not the nearest cell's
    // words.
    EXPECT_EQ(GrillePositionFond::MotsDeCellule(3, 0), QString());
    EXPECT_EQ(GrillePositionFond::MotsDeCellule(0, -1), QString());
}

TEST(GrillePositionFond, ADragMovesCellByCellAndPastTheGridKeepsTheLastWords)
{
    WebSite site;
    site.BackgroundPosition = QStringLiteral("top left");
    GrillePositionFond grille;
    // Pointer positions in twips from the grid's corner, cells 330 wide: 1004 is past the third.
    const double trajet[][2] = {{10, 10}, {340, 340}, {700, 700}, {1004, 700}, {1300, 700}};
    const char* attendu[] = {"top left", "center", "bottom right", "bottom right", "bottom right"};
    // The thumbnail's cell at each step. At 1004 / 330 = 3.04 the pointer is in column 3, outside
    // the grid, and the thumbnail stays in column 2.
    const int32_t vignette[][2] = {{0, 0}, {1, 1}, {2, 2}, {2, 2}, {2, 2}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The same grid object serves the whole drag, so each step starts from the cell the
        // previous one left.
        grille.PositionneImageFond(GrillePositionFond::CelluleSous(trajet[i][0]),
                                   GrillePositionFond::CelluleSous(trajet[i][1]), site);
        EXPECT_EQ(site.BackgroundPosition, QString::fromLatin1(attendu[i]));
        EXPECT_EQ(grille.ColonneVignette, vignette[i][0]);
        EXPECT_EQ(grille.LigneVignette, vignette[i][1]);
    }
    EXPECT_EQ(grille.ColonneFond, 3); // remembered outside the grid
    // The division rounds down and not towards zero: -5 / 330 gives -1. Rounding towards zero
    // would give 0 and take a pointer left of the grid for the first column.
    EXPECT_EQ(GrillePositionFond::CelluleSous(-5), -1);

    // Back into the grid, then a release on the thumbnail resets the current cell only.
    grille.PositionneImageFond(2, 0, site);
    EXPECT_EQ(site.BackgroundPosition, QStringLiteral("right top"));
    // The grid keeps two cells, the current one (ColonneFond) and the thumbnail's
    // (ColonneVignette). The release takes the first from 2 back to 0, and leaves the thumbnail
    // and the site's words alone.
    grille.RelacherVignette();
    EXPECT_EQ(grille.ColonneFond, 0);
    EXPECT_EQ(grille.ColonneVignette, 2);
    EXPECT_EQ(site.BackgroundPosition, QStringLiteral("right top"));
}

TEST(GrillePositionFond, AnUnknownStoredPositionStaysUntilACellIsPicked)
{
    WebSite site;
    site.BackgroundPosition = QStringLiteral("50% 20%");
    GrillePositionFond grille;
    int32_t colonne = 0;
    int32_t ligne = 0;
    // "50% 20%" is not one of the nine texts, so the cell stays at 0,0.
    GrillePositionFond::CalculCoordPos(site.BackgroundPosition, colonne, ligne);
    // On a new grid, cell 0,0 counts as no change: the call returns false and writes nothing.
    // Otherwise, just showing the stored position would replace "50% 20%" with "top left".
    EXPECT_FALSE(grille.PositionneImageFond(colonne, ligne, site));
    EXPECT_EQ(site.BackgroundPosition, QStringLiteral("50% 20%"));
    EXPECT_TRUE(grille.PositionneImageFond(1, 1, site));
    EXPECT_EQ(site.BackgroundPosition, QStringLiteral("center"));
}

namespace {

// Builds a site whose two menus differ in size and colour, so that an exchange shows in each
// field. The starting words "bottom" are ones no move in these tests writes, so any change to them
// shows too. An empty modele means no template.
WebSite menus(int32_t categories, int32_t pages, const QString& modele = QString())
{
    WebSite s;
    s.PositionMenuCategories = categories;
    s.PositionMenuPages = pages;
    s.TailleMenuCategories = 120;
    s.TailleMenuPages = 30;
    s.CouleurMenuCategories = 0x111111;
    s.CouleurMenuPages = 0x222222;
    s.ModeleSite = modele;
    s.BackgroundPosition = QStringLiteral("bottom");
    return s;
}

} // namespace

TEST(PositionsMenus, TheCategoryListMovesExchangesOrRefuses)
{
    struct Cas
    {
        const char* nom;
        int32_t categories, pages;
        const char* modele;
        // The position picked in the category list. If the page menu already holds it, the two
        // menus exchange places.
        int32_t choisie;
        PositionsMenus::Issue issue;
        int32_t categoriesApres, pagesApres;
        const char* fond;
    };
    using I = PositionsMenus::Issue;
    // Only a move that is taken rewrites the background words: "right top" in the case with the
    // pages on the right, "top left" in the other three. An exchange, a refusal or an unchanged
    // position keeps "bottom". The refusal needs a template: with the categories at the top and
    // the pages on the left (2), picking the right (1) is refused, while picking 2 exchanges the
    // menus.
    const Cas cas[] = {
        {"the page menu's place: exchange", 0, 2, "", 2, I::Echangee, 2, 0, "bottom"},
        {"pages right, categories left to top", 2, 1, "", 0, I::Deplacee, 0, 1, "right top"},
        {"pages top, categories right to left", 1, 0, "", 2, I::Deplacee, 2, 0, "top left"},
        {"pages off: a simple move", 0, -1, "", 2, I::Deplacee, 2, -1, "top left"},
        {"the stored position", 1, 0, "", 1, I::Inchangee, 1, 0, "bottom"},
        {"categories off", -1, 0, "", 2, I::Inchangee, -1, 0, "bottom"},
        {"template: top to the side opposite the pages", 0, 2, "Epure", 1, I::Refusee, 0, 2, "bottom"},
        {"no template: the same move is taken", 0, 2, "", 1, I::Deplacee, 1, 2, "top left"},
        {"template: top to the pages' side exchanges", 0, 2, "Epure", 2, I::Echangee, 2, 0, "bottom"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        WebSite site = menus(c.categories, c.pages, QString::fromLatin1(c.modele));
        // New marks and a new grid for each case, so that nothing remembered from one case affects
        // the next.
        MarquesApparenceSite marques;
        GrillePositionFond grille;
        // In the "pages off" case the choice and this value are both 2, yet a move is expected and
        // not an exchange. The stored -1 decides, not what the other list shows.
        const int32_t autre = c.pages == -1 ? 2 : c.pages; // an off menu's list still shows a position
        EXPECT_EQ(PositionsMenus::ChoisirPositionCategories(site, c.choisie, autre, marques, grille), c.issue);
        EXPECT_EQ(site.PositionMenuCategories, c.categoriesApres);
        EXPECT_EQ(site.PositionMenuPages, c.pagesApres);
        EXPECT_EQ(site.BackgroundPosition, QString::fromLatin1(c.fond));
    }
}

TEST(PositionsMenus, ThePageListNeverChangesTheBackgroundWords)
{
    WebSite site = menus(2, 0);
    MarquesApparenceSite marques;
    GrillePositionFond grille;
    // Picks the right for the pages; the 2 after it is the category list's position. Unlike a
    // category move, this one keeps the stored words.
    EXPECT_EQ(PositionsMenus::ChoisirPositionPages(site, 1, 2, marques, grille), PositionsMenus::Issue::Deplacee);
    EXPECT_EQ(site.PositionMenuPages, 1);
    EXPECT_EQ(site.BackgroundPosition, QStringLiteral("bottom"));
    EXPECT_EQ(grille.ColonneVignette, 1); // the thumbnail goes to the stored words' cell
    EXPECT_EQ(grille.LigneVignette, 2);

    WebSite modele = menus(1, 0, QStringLiteral("Epure"));
    // The mirror of the category rule on a template: with the categories on the right, the pages
    // may not go from the top to the left.
    EXPECT_EQ(PositionsMenus::ChoisirPositionPages(modele, 2, 1, marques, grille), PositionsMenus::Issue::Refusee);
    EXPECT_EQ(modele.PositionMenuPages, 0);
    // Relies on the refusal above having left both positions as they were, 1 and 0. Picking the
    // categories' place then exchanges them.
    EXPECT_EQ(PositionsMenus::ChoisirPositionPages(modele, 1, 1, marques, grille), PositionsMenus::Issue::Echangee);
    EXPECT_EQ(modele.PositionMenuPages, 1);
    EXPECT_EQ(modele.PositionMenuCategories, 0);
}

TEST(PositionsMenus, AnExchangeSwapsSizesPicturesAndOnATemplateColours)
{
    struct Cas
    {
        const char* nom;
        const char* modele;
        const char* categorie;
        const char* pages;
        const char* categorieApres;
        const char* pagesApres;
        // Whether the two picture files still have to be exchanged. InverserMenus changes only the
        // names in the record and sets this mark.
        bool fichiersAEchanger;
        bool couleursEchangees;
    };
    // A picture passes to the other menu only when both menus have one; a single picture is
    // dropped from the record. Each name keeps its own extension, so the categories end up with
    // "pages_fond.jpg" and the pages with "categ_fond.png".
    const Cas cas[] = {
        {"only the categories have a picture: it is dropped", "", "categ_fond.png", "", "", "", false, false},
        {"only the pages have one: it is dropped", "", "", "pages_fond.gif", "", "", false, false},
        {"both: the names change menus", "", "categ_fond.png", "pages_fond.jpg", "pages_fond.jpg", "categ_fond.png",
         true, false},
        {"neither", "Epure", "", "", "", "", false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        WebSite site = menus(0, 2, QString::fromLatin1(c.modele));
        site.ImageFondCateg = QString::fromLatin1(c.categorie);
        site.ImageFondPages = QString::fromLatin1(c.pages);
        MarquesApparenceSite marques;
        PositionsMenus::InverserMenus(site, marques);
        EXPECT_EQ(site.PositionMenuCategories, 2);
        EXPECT_EQ(site.PositionMenuPages, 0);
        // The sizes change menus together with the positions: 120 and 30 become 30 and 120.
        EXPECT_EQ(site.TailleMenuCategories, 30);
        EXPECT_EQ(site.TailleMenuPages, 120);
        EXPECT_EQ(site.ImageFondCateg, QString::fromLatin1(c.categorieApres));
        EXPECT_EQ(site.ImageFondPages, QString::fromLatin1(c.pagesApres));
        EXPECT_EQ(marques.EchangeFondsMenus, c.fichiersAEchanger);
        // The menu colours are exchanged only on a template, here "Epure". Without one, each menu
        // keeps its colour in its new place.
        EXPECT_EQ(site.CouleurMenuCategories, c.couleursEchangees ? 0x222222 : 0x111111);
    }

    // Two exchanges put the files back where they were: nothing left to exchange.
    WebSite site = menus(0, 2);
    site.ImageFondCateg = QStringLiteral("categ_fond.png");
    site.ImageFondPages = QStringLiteral("pages_fond.png");
    MarquesApparenceSite marques;
    PositionsMenus::InverserMenus(site, marques);
    // The second call must flip the mark back and not just set it again. A mark left on would
    // exchange files that already match their names.
    PositionsMenus::InverserMenus(site, marques);
    EXPECT_FALSE(marques.EchangeFondsMenus);
    EXPECT_EQ(site.ImageFondCateg, QStringLiteral("categ_fond.png"));
}

TEST(PositionsMenus, SideControlsFollowTheMenusAndGroupingFollowsTheCategories)
{
    struct Cas
    {
        int32_t categories, pages;
        bool groupe;
        // Not grouped, a menu has side controls when it stands left or right, not at the top or
        // off. Grouped, both menus follow the category menu: with categories at 2 and pages at 0
        // both are on, with categories at 0 and pages at 1 both are off.
        bool cotesCategories, cotesPages;
    };
    const Cas cas[] = {
        {0, 1, false, false, true}, {2, 0, false, true, false}, {1, 2, false, true, true},
        {0, 1, true, false, false}, {2, 0, true, true, true}, {-1, -1, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.categories << "," << c.pages << "," << c.groupe);
        const PositionsMenus::Cotes cotes = PositionsMenus::Activation(menus(c.categories, c.pages), c.groupe);
        EXPECT_EQ(cotes.categories, c.cotesCategories);
        EXPECT_EQ(cotes.pages, c.cotesPages);
    }
}

TEST(PositionsMenus, UngroupingDropsTheBlockPicturesAndThePermanentMenus)
{
    WebSite site = menus(0, 1);
    site.imghautmenu = QStringLiteral("haut.png");
    site.imgbasmenu = QStringLiteral("bas.png");
    site.allvisible = true;

    // Grouping sets the flag on the site and returns the control states that go with it. It keeps
    // the block pictures and the permanent menus.
    PositionsMenus::Cotes cotes = PositionsMenus::Grouper(site, true);
    EXPECT_TRUE(site.menugroupe);
    EXPECT_FALSE(cotes.categories);
    EXPECT_FALSE(cotes.pages) << "grouped under a top category menu: no side controls";
    EXPECT_EQ(site.imghautmenu, QStringLiteral("haut.png"));
    EXPECT_TRUE(site.allvisible);

    cotes = PositionsMenus::Grouper(site, false);
    EXPECT_FALSE(site.menugroupe);
    // Ungrouped, the page menu is judged by its own position again, and it stands on the right.
    EXPECT_TRUE(cotes.pages);
    EXPECT_EQ(site.imghautmenu, QString());
    EXPECT_EQ(site.imgbasmenu, QString());
    EXPECT_FALSE(site.allvisible);
}

// Works in two rounded steps on one colour component. The template value is first scaled, t =
// modele × facteur / 255, then mixed with the new one, (poids × nouvelle + (255 - poids) × t) /
// 255. Both facteur and poids run from 0 to 255: a facteur of 255 keeps the template value whole,
// and a poids of 0 ignores the new colour. Rounding goes to the nearest integer, as the cases just
// under and just over one half show.
TEST(CouleursMenusModele, TheMenuColourMixesTheDarkenedTemplateColourWithThePageColour)
{
    struct Cas
    {
        int32_t modele, nouvelle, facteur, poids, attendu;
    };
    const Cas cas[] = {
        {200, 10, 255, 0, 200}, // the template colour as it is
        {200, 10, 255, 255, 10}, // the new colour alone
        {200, 10, 128, 0, 100}, // 200 × 128 / 255 = 100.4
        {255, 0, 1, 0, 1}, // 255 × 1 / 255 = 1
        {51, 0, 5, 0, 1}, // 51 × 5 / 255 = 1
        {1, 0, 127, 0, 0}, // 127 / 255 = 0.498 goes down
        {1, 1, 255, 128, 1},
        {0, 1, 255, 128, 1}, // 128 / 255 = 0.502 goes up
        {200, 10, 200, 30, 140}, // t = 156.9 → 157; (30 × 10 + 225 × 157) / 255 = 139.7
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.modele << " " << c.nouvelle << " " << c.facteur << " " << c.poids);
        EXPECT_EQ(CouleursMenusModele::Composante(c.modele, c.nouvelle, c.facteur, c.poids), c.attendu);
    }
}

TEST(CouleursMenusModele, EachMenuTakesTheColourOfItsSideInTheTemplate)
{
    cModeleSite modele;
    // Factor and weight come in pairs, one for a menu at the top and one for a menu at the side.
    // With factor 255, weight 0 gives CouleurPerso unchanged and weight 255 gives CouleurFondSite.
    modele.BT_Haut = 255;
    modele.BtMask_Haut = 0; // top: the template colour
    modele.BT_Gauche = 255;
    modele.BtMask_gauche = 255; // side: the page colour
    // Any text will do here: a band picture's name being present is what lets the menu be
    // recoloured.
    modele.ImageFondCateg = QStringLiteral("x");
    // The side is taken from the template's positions. The site's own positions are not set in
    // this test.
    modele.PositionMenuCategories = 0;
    modele.PositionMenuPages = 2;

    WebSite site;
    site.CouleurPerso = 0x102030;
    site.CouleurFondSite = 0xA0B0C0;
    site.CouleurMenuPages = 0x555555;
    CouleursMenusModele::Recolorer(site, modele);
    EXPECT_EQ(site.CouleurMenuCategories, 0x102030);
    EXPECT_EQ(site.CouleurMenuPages, 0x555555) << "a template without a page band leaves its colour";

    modele.ImageFondPages = QStringLiteral("x");
    // Position 1 uses the same side pair as position 2, so both menus now take the page colour.
    modele.PositionMenuCategories = 1;
    CouleursMenusModele::Recolorer(site, modele);
    EXPECT_EQ(site.CouleurMenuCategories, 0xA0B0C0);
    EXPECT_EQ(site.CouleurMenuPages, 0xA0B0C0);
}

TEST(CouleursMenusModele, ANewPageColourMarksBothMenusOnlyWhenItChanges)
{
    WebSite site;
    site.CouleurFondSite = 0x123456;
    MarquesApparenceSite marques;
    // A colour of -1, like the colour already stored, changes nothing: the call returns false and
    // marks neither menu.
    EXPECT_FALSE(CouleursMenusModele::ChangerCouleurFondPage(site, marques, -1));
    EXPECT_FALSE(CouleursMenusModele::ChangerCouleurFondPage(site, marques, 0x123456));
    EXPECT_FALSE(marques.MenuRubriquesModifie || marques.MenuPagesModifie);
    EXPECT_TRUE(CouleursMenusModele::ChangerCouleurFondPage(site, marques, 0xFFFFFF));
    EXPECT_EQ(site.CouleurFondSite, 0xFFFFFF);
    // One change marks both menus, since the page colour can be mixed into the colour of either.
    EXPECT_TRUE(marques.MenuRubriquesModifie && marques.MenuPagesModifie);
}

TEST(TaillesMenus, ButtonSizesAddTheSliderShareRoundedHalfToEven)
{
    struct Cas
    {
        int32_t base, pourcentage, attendu;
    };
    // Exact halves go to the even number: 150 - 37.5 = 112.5 gives 112, 187.5 gives 188, 10.5
    // gives 10 and 31.5 gives 32. Rounding halves up would give 113 and 11 for the first and
    // third.
    const Cas cas[] = {{20, 50, 30}, {20, -50, 10}, {150, -25, 112}, {150, 25, 188}, {10, 5, 10}, {30, 5, 32},
                       {0, 50, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.base << " " << c.pourcentage);
        EXPECT_EQ(TaillesMenus::TailleBouton(c.base, c.pourcentage), c.attendu);
    }

    WebSite site;
    site.TailleMenuCategories = 100;
    site.TailleMenuPages = 80;
    site.LongPlusPages = -10;
    // The last argument tells whether the pages share the setting. With false they keep their own
    // -10, so 80 - 8 = 72; with true the 30 is copied to them, so 80 + 24 = 104.
    TaillesMenus::ReglerLongPlusCateg(site, 30, false);
    EXPECT_EQ(site.LongPlusPages, -10);
    EXPECT_EQ(TaillesMenus::LargeurBoutonPages(site), 72);
    TaillesMenus::ReglerLongPlusCateg(site, 30, true);
    EXPECT_EQ(site.LongPlusPages, 30);
    EXPECT_EQ(TaillesMenus::LargeurBoutonCateg(site), 130);
    EXPECT_EQ(TaillesMenus::LargeurBoutonPages(site), 104);
}

TEST(TaillesMenus, ATypedMenuSizeIsKeptBetweenOneAndTwoHundred)
{
    struct Cas
    {
        const char* texte;
        // The up-down's value before the typing, and the one to fall back on when the text cannot
        // be used.
        int32_t upDown;
        int32_t upDownApres;
        const char* boite;
        bool stockee;
        int32_t taille;
    };
    // Too low and too high are not handled alike: zero or less becomes 1, while a number above 200
    // or a text that is no number brings back the up-down's value. An emptied box stays empty, so
    // that the user can go on typing.
    const Cas cas[] = {
        {"50", 10, 50, "50", true, 50},
        {"200", 10, 200, "200", true, 200},
        {"250", 40, 40, "40", true, 40}, // above 200: the up-down's value comes back
        {"0", 40, 1, "1", true, 1},
        {"-7", 40, 1, "1", true, 1},
        {"abc", 40, 40, "40", true, 40},
        {"", 40, 40, "", false, 0}, // an emptied box stores nothing
        {"12.5", 10, 12, "12", true, 12}, // halves to even
        {"99999999999", 40, 40, "40", true, 40},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const TaillesMenus::Saisie s = TaillesMenus::TailleTapee(QString::fromLatin1(c.texte), c.upDown);
        EXPECT_EQ(s.upDown, c.upDownApres);
        EXPECT_EQ(s.boite, QString::fromLatin1(c.boite));
        EXPECT_EQ(s.stockee, c.stockee);
        // The size means something only when it is to be stored; the 0 in the empty case is a
        // filler.
        if (c.stockee) {
            EXPECT_EQ(s.taille, c.taille);
        }
    }
    // The up-down has a ceiling of its own, 400, which is higher than the 200 allowed for a typed
    // size.
    EXPECT_EQ(TaillesMenus::ValeurUpDown(450), 400);
    EXPECT_EQ(TaillesMenus::ValeurUpDown(399), 399);
}

TEST(TaillesMenus, ATypedWidthFixesTheSiteWidthOnlyWhenItIsANumber)
{
    WebSite site;
    site.TailleSite = 800;
    // A text that is not a number returns false and leaves both the width and the fixed-width flag
    // as they were.
    EXPECT_FALSE(TaillesMenus::LargeurTapee(site, QStringLiteral("neuf cents")));
    EXPECT_FALSE(site.TailleFixeSite);
    EXPECT_EQ(site.TailleSite, 800);
    EXPECT_TRUE(TaillesMenus::LargeurTapee(site, QStringLiteral("900")));
    EXPECT_TRUE(site.TailleFixeSite);
    EXPECT_EQ(site.TailleSite, 900);
    EXPECT_TRUE(TaillesMenus::LargeurTapee(site, QStringLiteral("1e20"))); // must not stop the dialog
    // 1e20 is a number, so it is accepted, but it is limited to the largest int32. Converting a
    // double that is out of range straight to an integer is undefined in C++.
    EXPECT_EQ(site.TailleSite, 2147483647);
}

TEST(MarquesApparenceSite, TheStyleMarkGrowsToBothMenusAndOnlyAChosenStyleMarksTheLook)
{
    MarquesApparenceSite marques;
    // The first argument is a bit, 1 for the categories and 2 for the pages. The second tells
    // whether a style was really chosen, and only then is that menu's look marked as changed.
    marques.MarquerStyle(1, false);
    EXPECT_EQ(marques.StylesModifies, 1);
    EXPECT_FALSE(marques.MenuRubriquesModifie);
    marques.MarquerStyle(1, false);
    // The bits are combined and not added: marking 1 twice stays 1, and 1 with 2 gives 3. Adding
    // would turn the second 1 into 2, which stands for the pages.
    EXPECT_EQ(marques.StylesModifies, 1);
    marques.MarquerStyle(2, true);
    EXPECT_EQ(marques.StylesModifies, 3);
    EXPECT_TRUE(marques.MenuPagesModifie);
    EXPECT_FALSE(marques.MenuRubriquesModifie);
    marques.MarquerStyle(1, true);
    // Marking one menu again does not narrow the mark: it stays at 3 for both.
    EXPECT_EQ(marques.StylesModifies, 3);
    EXPECT_TRUE(marques.MenuRubriquesModifie);
}
