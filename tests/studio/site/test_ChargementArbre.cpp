// The site tree's nodes as a real new project gives them, and as its rows are changed: keys,
// texts, images, order, expansion, selection, counts; and the expanded-state table.
#include "studio/site/ChargementArbre.h"

#include "studio/project/OrvaneUser.h"
#include "studio/site/GestionTree.h"
#include "studio/site/WebSite.h"
#include "tests/studio/site/NoeudsDeTest.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Holds what outlives a rebuild. A test changes rows with sql, calls noeuds again and compares,
// with the same tree and the same table of expanded states, so what one loading leaves behind is
// seen by the next.
class ChargementArbreTest : public ProjetNeufDeTest
{
protected:
    // The nodes as LignesNoeuds writes them.
    QStringList noeuds(ChargementArbre::Demande demande = {})
    {
        // demande is a copy owned by this call. Charger may empty its nompagesel, which is kept in
        // reste for the test, while the caller's object keeps its text and can be used again.
        arbre.Charger(con(), site, etats, demande);
        reste = demande.nompagesel;
        return LignesNoeuds(arbre.Noeuds);
    }
    // Turns a position in the last loaded nodes into its key, since positions move whenever a row
    // is added. A negative position, meaning no node, gives "aucun".
    QString cle(int index) const { return index >= 0 ? arbre.Noeuds.at(index).Cle : QStringLiteral("aucun"); }

    WebSite site;
    GestionTree etats;
    ChargementArbre arbre;
    // What the last loading left of the requested page text: empty once a node has matched,
    // otherwise the text as given.
    QString reste;
};

TEST_F(ChargementArbreTest, NewProjectGivesRootCategoryPagesAndOtherPages)
{
    // Parents come before their children, and "Autres pages" closes the list. Keys begin with "ty"
    // for a category and "pa" for a page, followed by the page's number; the home page 0 and the
    // error page 1 also end with "$". The " *" marks a page whose ModifPage is true, and the image
    // names tell whether it is shown in the menu.
    EXPECT_EQ(noeuds(), (QStringList{
                            "racine|Mon site|site|site|+",
                            "tyAccueil|Accueil|sel_visible_nprotect|nsel_visible_nprotect|racine",
                            "pa0$|Accueil (Page d'accueil) *|psel_nvisible_nprotect|pnsel_nvisible_nprotect|tyAccueil",
                            "pa2|Page 1 *|psel_visible_nprotect|pnsel_visible_nprotect|tyAccueil",
                            "pa3|Page 2 *|psel_visible_nprotect|pnsel_visible_nprotect|tyAccueil",
                            "pa4|Page 3 *|psel_nvisible_nprotect|pnsel_nvisible_nprotect|tyAccueil",
                            "tyAutres pages|Autres pages|rep_sel|rep_nsel|racine",
                            "pa1$|NonDispo (Page d'erreur) *|psel_nvisible_nprotect|pnsel_nvisible_nprotect|tyAutres pages",
                        }));
    EXPECT_FALSE(arbre.IntroPresente);
    EXPECT_EQ(arbre.TexteComptes(), QStringLiteral("5 pages chargées (5 à exporter)"));
    // -1 stands for no node: nothing was asked for, so nothing is selected.
    EXPECT_EQ(arbre.Selection, -1);
    EXPECT_EQ(arbre.NodeSel, -1);
    EXPECT_EQ(con().CommandTimeout, 30);
    EXPECT_TRUE(messages.Messages.isEmpty());

    // Not modified, the pages lose their marks and the count of pages to export falls to 0.
    sql(QStringLiteral("update Page set ModifPage = False"));
    // Rows 2 and 7 are the home and error pages of the list above. Field 1 between the bars is the
    // text, the one part compared here.
    const QStringList textes = noeuds();
    EXPECT_EQ(textes.at(2).section(u'|', 1, 1), QStringLiteral("Accueil (Page d'accueil)"));
    EXPECT_EQ(textes.at(7).section(u'|', 1, 1), QStringLiteral("NonDispo (Page d'erreur)"));
    EXPECT_EQ(arbre.TexteComptes(), QStringLiteral("5 pages chargées (0 à exporter)"));
}

TEST_F(ChargementArbreTest, RootTitleIsCutAfter45Characters)
{
    // Exactly 45 characters pass unchanged; with 46, the first 45 are kept and three dots follow,
    // so the result is 48 long.
    const QString t45(45, u'x');
    for (const auto& [titre, attendu] :
         {std::pair{t45, t45}, std::pair{QString(t45 + u'y'), QString(t45 + QStringLiteral("..."))}}) {
        sql(QStringLiteral("update Site set TitreSite = ?"), {titre});
        EXPECT_EQ(noeuds().at(0), QStringLiteral("racine|") + attendu + QStringLiteral("|site|site|+"));
    }
}

TEST_F(ChargementArbreTest, HomePageTextFollowsItsLabelOnlyWhenModifiedAndShown)
{
    struct Cas
    {
        bool modifiee, visible;
        QVariant libelle;
        QString texte;
    };
    // The first three rows share one label and differ by the two flags: it replaces "Accueil" when
    // both are true. The last two keep both flags true and vary the label, a null one falling back
    // to "Accueil".
    const Cas cas[] = {
        {false, true, QStringLiteral("Bienvenue"), QStringLiteral("Accueil (Page d'accueil)")},
        {true, true, QStringLiteral("Bienvenue"), QStringLiteral("Bienvenue (Page d'accueil) *")},
        {true, false, QStringLiteral("Bienvenue"), QStringLiteral("Accueil (Page d'accueil) *")},
        {true, true, QStringLiteral("$Accueil"), QStringLiteral("Accueil (Page d'accueil) *")},
        {true, true, QVariant(), QStringLiteral("Accueil (Page d'accueil) *")},
    };
    for (const Cas& c : cas) {
        // Sets the three columns together, so no row of the table inherits a value from the one
        // before.
        sql(QStringLiteral("update Page set ModifPage = ?, VisibleMenuPage = ?, LibellePage = ? where NumPage = 0"),
            {c.modifiee, c.visible, c.libelle});
        EXPECT_EQ(noeuds().at(2).section(u'|', 0, 1), QStringLiteral("pa0$|") + c.texte) << c.texte.toStdString();
    }
}

TEST_F(ChargementArbreTest, IntroPageAndLinesWithTheirNamesImagesAndSelection)
{
    sql(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, ModifPage) values (9, 'Intro', 'Introduction', True)"));
    // The lines are inserted out of order to show that PositionLigne decides: 24, at position 0,
    // comes before 20. They also cover a name starting with "$", shown without it, a null name,
    // shown empty, and a null PageNext, which gives the same images as False.
    sql(QStringLiteral("insert into Ligne (numligne, nomligne, numpage, PositionLigne, PageNext) values "
                       "(20, '$Titre', 2, 1, False), (21, Null, 2, 2, True), (22, 'Bas', 2, 3, Null), "
                       "(23, 'Entrée', 9, 1, False), (24, 'Haut', 2, 0, False)"));
    ChargementArbre::Demande demande;
    demande.numligne = 21;
    const QStringList n = noeuds(demande);
    EXPECT_EQ(n.mid(1, 2), (QStringList{"pi9|Intro|psel_nvisible_nprotect|pnsel_nvisible_nprotect|racine",
                                        "li23|Entrée|bt_ligne_nsel|bt_ligne_sel|pi9"}));
    const int page1 = int(n.indexOf(QStringLiteral("pa2|Page 1 *|psel_visible_nprotect|pnsel_visible_nprotect|tyAccueil")));
    // indexOf gives -1 when the page is not found; going on would then compare the first rows of
    // the tree with the lines.
    ASSERT_GE(page1, 0);
    EXPECT_EQ(n.mid(page1 + 1, 4), (QStringList{"li24|Haut|bt_ligne_nsel|bt_ligne_sel|pa2",
                                                "li20|Titre|bt_ligne_nsel|bt_ligne_sel|pa2",
                                                "li21||bt_ligne_cochee_nsel|bt_ligne_cochee_sel|pa2+",
                                                "li22|Bas|bt_ligne_nsel|bt_ligne_sel|pa2"}));
    EXPECT_TRUE(arbre.IntroPresente);
    EXPECT_EQ(cle(arbre.Selection), QStringLiteral("li21"));
    EXPECT_EQ(cle(arbre.NodeSel), QStringLiteral("li21"));
    // The intro page is counted in neither count.
    EXPECT_EQ(arbre.TexteComptes(), QStringLiteral("5 pages chargées (5 à exporter)"));
}

// A category named as the intro page's type shows that page a second time: its lines hang under
// its first node only, each key once.
TEST_F(ChargementArbreTest, APageShownTwiceHasItsLinesUnderItsFirstNodeOnly)
{
    // The category bears the same name as the page's TypePage, which is what attaches a page to a
    // category. The page thus qualifies both as the intro under the root and as a page of this
    // category.
    sql(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, MenuSiteCategorie, "
                       "SystemCategorie, ControleAccesCategorie) values (5, 'Introduction', 2, True, False, False)"));
    sql(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, ModifPage) values (9, 'Intro', 'Introduction', False)"));
    sql(QStringLiteral("insert into Ligne (numligne, nomligne, numpage, PositionLigne, PageNext) values (23, 'Entrée', 9, 1, False)"));
    const QStringList n = noeuds();
    EXPECT_EQ(n.mid(1, 2), (QStringList{"pi9|Intro|psel_nvisible_nprotect|pnsel_nvisible_nprotect|racine",
                                        "li23|Entrée|bt_ligne_nsel|bt_ligne_sel|pi9"}));
    const int categorie = int(n.indexOf(QStringLiteral("tyIntroduction|Introduction|sel_visible_nprotect|nsel_visible_nprotect|racine")));
    ASSERT_GE(categorie, 0);
    // The second node has the key "pa9" where the first has "pi9", so the two stay distinct. value
    // is used rather than at because it gives an empty string past the end of the list.
    EXPECT_EQ(n.value(categorie + 1), QStringLiteral("pa9|Intro|psel_nvisible_nprotect|pnsel_nvisible_nprotect|tyIntroduction"));
    EXPECT_FALSE(n.value(categorie + 2).contains(QLatin1String("|pa9")));
    // The anchored pattern looks at the key alone; a second node for the line would make the key
    // ambiguous.
    EXPECT_EQ(n.filter(QRegularExpression(QStringLiteral("^li23\\|"))).size(), 1);
}

TEST_F(ChargementArbreTest, ImagesFollowMenuAccessAndTheUsersRight)
{
    // The apostrophe is deliberate: this name is looked up again as a page type and as categsel2,
    // so a query built by plain joining of text would break on it.
    sql(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, MenuSiteCategorie, "
                       "SystemCategorie, ControleAccesCategorie) values (5, 'L''atelier', 2, False, False, True)"));
    // Page 10 has access 1 and gets a "protect" image, page 11 has access 2 and gets "nprotect".
    // Page 12 names a category that does not exist.
    sql(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, ModifPage, VisibleMenuPage, AccesPage, PositionPage) "
                       "values (10, 'Outils', 'L''atelier', False, True, 1, 1), (11, 'Prix', 'L''atelier', True, False, 2, 2), "
                       "(12, 'Perdue', 'Disparue', True, True, 0, 1)"));
    OrvaneUser utilisateur;
    // A right to Accueil alone: "L'atelier" and its pages get the "_nac" suffix, while Accueil
    // does not.
    utilisateur.CollectionCateg = QStringList{QStringLiteral("Accueil")};
    ChargementArbre::Demande demande;
    // The request holds the address of the user, so changing utilisateur further down affects the
    // same request without setting it again.
    demande.utilisateur = &utilisateur;
    demande.categsel2 = QStringLiteral("L'atelier");
    const QStringList n = noeuds(demande);
    // Row 6 follows the root, Accueil and its four pages. The category is expanded because
    // categsel2 names it.
    EXPECT_EQ(n.mid(6, 3), (QStringList{
                               "tyL'atelier|L'atelier|sel_nvisible_protect_nac|nsel_nvisible_protect_nac|racine+",
                               "pa10|Outils|psel_visible_protect_nac|pnsel_visible_protect_nac|tyL'atelier",
                               "pa11|Prix *|psel_nvisible_nprotect_nac|pnsel_nvisible_nprotect_nac|tyL'atelier",
                           }));
    EXPECT_EQ(n.at(1), QStringLiteral("tyAccueil|Accueil|sel_visible_nprotect|nsel_visible_nprotect|racine"));
    EXPECT_EQ(n.at(10), QStringLiteral("pa1$|NonDispo (Page d'erreur) *|psel_nvisible_nprotect|pnsel_nvisible_nprotect|tyAutres pages"));
    EXPECT_EQ(n.size(), 11); // the page of an unknown category has no node and is not counted
    // Five pages of the new project plus 10 and 11 make 7. Page 10 is not modified, which leaves 6
    // to export.
    EXPECT_EQ(arbre.TexteComptes(), QStringLiteral("7 pages chargées (6 à exporter)"));

    // Without a right anywhere even Accueil is marked; "Autres pages" never is.
    utilisateur.CollectionCateg = QStringList{};
    const QStringList m = noeuds(demande);
    EXPECT_TRUE(m.at(1).contains(QStringLiteral("sel_visible_nprotect_nac|")));
    EXPECT_FALSE(m.at(10).contains(QStringLiteral("_nac")));
}

TEST_F(ChargementArbreTest, PageTextAsksForTheSelectionOnce)
{
    ChargementArbre::Demande demande;
    // Compared with the text shown in the tree, so the " *" of a modified page is part of it.
    demande.nompagesel = QStringLiteral("Page 2 *");
    noeuds(demande);
    EXPECT_EQ(cle(arbre.Selection), QStringLiteral("pa3"));
    EXPECT_EQ(cle(arbre.NodeSel), QStringLiteral("pa3"));
    // Emptied by the match, so that a later rebuild given the same request would not select the
    // page again.
    EXPECT_EQ(reste, QString());

    // The error page is selected but is not the node the commands act on.
    demande.nompagesel = QStringLiteral("NonDispo (Page d'erreur) *");
    noeuds(demande);
    EXPECT_EQ(cle(arbre.Selection), QStringLiteral("pa1$"));
    EXPECT_EQ(arbre.NodeSel, -1);

    // Without the mark of a modified page nothing matches, and the text is kept.
    demande.nompagesel = QStringLiteral("Page 2");
    noeuds(demande);
    EXPECT_EQ(arbre.Selection, -1);
    EXPECT_EQ(reste, QStringLiteral("Page 2"));
}

TEST_F(ChargementArbreTest, ExpandedStateTableFollowsTheRebuild)
{
    sql(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, MenuSiteCategorie, "
                       "SystemCategorie) values (5, 'Blog', 2, True, False)"));
    // A key without an entry reads as collapsed.
    EXPECT_FALSE(etats.LireEtatNoeud(QStringLiteral("tyBlog")));
    etats.EcrireEtatNoeud(QStringLiteral("tyBlog"), true); // no entry yet: nothing changes
    EXPECT_TRUE(etats.Entrees().isEmpty());

    ChargementArbre::Demande demande;
    demande.categsel2 = QStringLiteral("Blog");
    const QStringList premier = noeuds(demande);
    // Reads the table anew at each call, written like the nodes with "+" for an expanded entry.
    auto table = [this] {
        QStringList t;
        for (const GestionTree::Entree& e : etats.Entrees())
            t << e.Cle + (e.Ouvert ? QStringLiteral("+") : QString());
        return t;
    };
    // Entries appear in tree order for the categories and "Autres pages"; the root and the pages
    // have none.
    EXPECT_EQ(table(), (QStringList{"tyAccueil", "tyBlog+", "tyAutres pages"}));
    EXPECT_TRUE(etats.LireEtatNoeud(QStringLiteral("tyBlog")));
    EXPECT_FALSE(etats.LireEtatNoeud(QStringLiteral("tyAutres pages")));
    EXPECT_FALSE(etats.LireEtatNoeud(QStringLiteral("tyblog"))); // exact, with case

    // A collapse lasts until the next rebuild, which follows categsel2 again.
    etats.EcrireEtatNoeud(QStringLiteral("tyBlog"), false);
    // The opposite change on another node: the rebuild must drop this expansion as well as undo
    // the collapse.
    etats.EcrireEtatNoeud(QStringLiteral("tyAccueil"), true);
    EXPECT_EQ(table(), (QStringList{"tyAccueil+", "tyBlog", "tyAutres pages"}));
    EXPECT_EQ(noeuds(demande), premier);
    EXPECT_EQ(table(), (QStringList{"tyAccueil", "tyBlog+", "tyAutres pages"}));
}

TEST_F(ChargementArbreTest, StatusTextParts)
{
    // The word stays plural even for 1. The text is empty when the first number is 0 or the flag
    // is false, as the next two checks show.
    EXPECT_EQ(ChargementArbre::TexteSauvegarde(10, true, 1), QStringLiteral(" - 1 minutes avant la sauvegarde automatique"));
    EXPECT_EQ(ChargementArbre::TexteSauvegarde(0, true, 5), QString());
    EXPECT_EQ(ChargementArbre::TexteSauvegarde(10, false, 5), QString());
}

TEST_F(ChargementArbreTest, WithoutCategoryRowsTheTreeHoldsRootAndOtherPages)
{
    // Pages 0, 2, 3 and 4 lose their category and vanish from both the nodes and the counts, which
    // fall from 5 to 1. "Autres pages" does not depend on a row of this table, so the error page
    // keeps its place.
    sql(QStringLiteral("delete from Categorie"));
    EXPECT_EQ(noeuds(), (QStringList{
                            "racine|Mon site|site|site|+",
                            "tyAutres pages|Autres pages|rep_sel|rep_nsel|racine",
                            "pa1$|NonDispo (Page d'erreur) *|psel_nvisible_nprotect|pnsel_nvisible_nprotect|tyAutres pages",
                        }));
    EXPECT_EQ(arbre.TexteComptes(), QStringLiteral("1 pages chargées (1 à exporter)"));
}

} // namespace
