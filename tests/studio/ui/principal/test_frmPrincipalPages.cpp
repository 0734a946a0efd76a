// The page commands of the main window on a real new project: rows, positions, marks, rights
// and questions with their exact texts, and the tree rebuilt with its selection.
#include "studio/ui/principal/frmPrincipal.h"

#include "platform/db/Connexion.h"
#include "platform/messages/MessageService.h"
#include "studio/pages/webpage.h"
#include "studio/project/OrvaneUser.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/CommandesStructureStudio.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetArbreDeTest.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QTabBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class PagesTest : public FenetreArbreDeTest
{
protected:
    // Replaces the user with a default one, whom the page commands refuse. Nothing here gives the
    // rights back, so call it after the steps that need them.
    void sansDroits() { utilisateur = OrvaneUser{}; }
};

TEST_F(PagesTest, AddingAPagePutsNouveauLastInItsCategoryAndSelectsIt)
{
    // With the marks cleared, each True read below was set by the command itself.
    f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
    choisir(QStringLiteral("tyAccueil"));
    f.ajouter_page_Click();
    // Adding a page marks the whole category, not just the new page: 0, 2, 3 and 4 turn True again
    // although their own rows were not edited. The new page takes position 5, after the four
    // already there.
    EXPECT_EQ(lignes(QStringLiteral("select NumPage, NomPage, PositionPage, ModifPage, VisibleMenuPage from Page "
                                    "where TypePage = 'Accueil' order by PositionPage")),
              (QStringList{"0|$Accueil|1|True|False", "2|Page 1|2|True|True", "3|Page 2|3|True|True",
                           "4|Page 3|4|True|False", "5|Nouveau|5|True|True"}));
    // Page 1 belongs to another category, so its mark must stay down.
    EXPECT_EQ(lignes(QStringLiteral("select ModifPage from Page where NumPage = 1")), QStringList{"False"});
    EXPECT_EQ(cleSel(), QStringLiteral("pa5"));
    EXPECT_EQ(f.TreeGeneral->currentItem(), f.NodeSel);
    // The star after the name is how the tree shows a page whose ModifPage is set.
    EXPECT_EQ(f.NodeSel->text(0), QStringLiteral("Nouveau *"));
    EXPECT_FALSE(f.sauve);
    EXPECT_EQ(f.OngletsFonction->currentIndex(), 2);
    EXPECT_EQ(f.con->CommandTimeout, 30);

    // Twice: two pages named "Nouveau".
    choisir(QStringLiteral("tyAccueil"));
    f.ajouter_page_Click();
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page where NomPage = 'Nouveau'")), QStringList{"2"});
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(PagesTest, NewsIsACategoryLikeAnyAndARefusalNamesTheRight)
{
    // Two categories whose names differ only by case, to check that neither the tree keys nor
    // TypePage confuse them.
    f.con->Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, SystemCategorie) "
                                  "values (5, 'News', 2, False), (6, 'news', 3, False)"));
    // The categories were inserted straight into the database, so the tree must be rebuilt before
    // their nodes can be chosen.
    f.charge_tree();
    choisir(QStringLiteral("tyNews"));
    f.ajouter_page_Click();
    EXPECT_EQ(lignes(QStringLiteral("select NomPage, PositionPage from Page where TypePage = 'News'")),
              QStringList{"Nouveau|1"});
    EXPECT_EQ(cleSel(), QStringLiteral("pa5"));
    choisir(QStringLiteral("tynews"));
    f.ajouter_page_Click();
    // Page 6 must carry 'news' and not 'News': a comparison that ignored case would put both pages
    // in one category.
    EXPECT_EQ(lignes(QStringLiteral("select NumPage, TypePage from Page where NumPage >= 5 order by NumPage")),
              (QStringList{"5|News", "6|news"}));
    EXPECT_TRUE(messages.Messages.isEmpty());

    sansDroits();
    choisir(QStringLiteral("tyAccueil"));
    QTreeWidgetItem* avant = f.NodeSel;
    f.ajouter_page_Click();
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Pas de droits pour ajouter des pages dans cette catégorie !"));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Attention"));
    EXPECT_EQ(messages.Messages[0].icone, vbInformation);
    // A refused addition leaves the selection where it was, unlike the refused change further
    // down, after which nothing is selected.
    EXPECT_EQ(f.NodeSel, avant);
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page where TypePage = 'Accueil'")), QStringList{"4"});

    choisir(QStringLiteral("pa3"));
    f.supprime_page_Click();
    // The node is chosen again so that the change command starts from a selection of its own,
    // whatever the refused deletion left.
    choisir(QStringLiteral("pa3"));
    f.modif_page_Click();
    // The messages pile up over the test; mid(1) skips the refusal of the addition, already
    // checked.
    EXPECT_EQ(messages.Textes().mid(1), (QStringList{"Pas de droits pour supprimer des pages dans cette catégorie !",
                                                     "Pas de droits pour modifier des pages dans cette catégorie !"}));
    EXPECT_EQ(f.NodeSel, nullptr);
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page where NumPage = 3")), QStringList{"1"});
}

TEST_F(PagesTest, IntroPageIsMadeOnceWithItsSystemCategory)
{
    choisir(QStringLiteral("tyAccueil"));
    f.ajouter_page_Intro();
    EXPECT_EQ(lignes(QStringLiteral("select NumPage, NomPage, VisibleMenuPage, ModifPage from Page where TypePage = 'Introduction'")),
              QStringList{"5|Page d'introduction|False|True"});
    // The category is created along with the page, under the fixed number -1 and at position -1,
    // and is marked as a system one.
    EXPECT_EQ(lignes(QStringLiteral("select NumCategorie, LibelleCategorie, PositionCategorie, StyleTexteAccesCategorie, "
                                    "CouleurFondAccesCategorie, StyleInputBoutonCategorie, NumObjet, SystemCategorie, "
                                    "urltarget from Categorie where LibelleCategorie = 'Introduction'")),
              QStringList{"-1|Introduction|-1|-1|16777215|-1|-1|True|False"});
    // An introduction page has the key prefix "pi" instead of "pa", and its node hangs directly
    // under the root, as first child, not under a category node.
    EXPECT_EQ(cleSel(), QStringLiteral("pi5"));
    EXPECT_EQ(f.TreeGeneral->topLevelItem(0)->child(0), f.NodeSel);
    // Link 5 goes off once the introduction page exists, and must still be off after the second
    // call below.
    EXPECT_FALSE(f.label_site1.value(5)->isEnabled());
    QString liens;
    // One digit per link, in the order of the list: 14 gives 0, then 17, 4, 18 and 15 give 1, then
    // 12 and 16 give 0. Keep the list and the expected string in step.
    for (int n : {14, 17, 4, 18, 15, 12, 16})
        liens += f.label_site1.value(n)->isEnabled() ? u'1' : u'0';
    // 14, the page wizard, waits for the page-template chooser.
    EXPECT_EQ(liens, QStringLiteral("0111100"));

    // Again: nothing more.
    f.ajouter_page_Intro();
    // Both counts come back in one row, so "1|1" means one page and one category after two calls.
    EXPECT_EQ(lignes(QStringLiteral("select (select count(*) from Page where TypePage = 'Introduction'), "
                                    "(select count(*) from Categorie where LibelleCategorie = 'Introduction')")),
              QStringList{"1|1"});
    EXPECT_FALSE(f.label_site1.value(5)->isEnabled());
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(PagesTest, DeletingAPageAsksThenClosesThePositionsAndOpensItsCategory)
{
    // A home page is never deleted, and nothing is asked.
    choisir(QStringLiteral("pa0$"));
    f.supprime_page_Click();
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page where NumPage = 0")), QStringList{"1"});
    EXPECT_FALSE(f.sauve);

    // No to the question: nothing changes.
    f.sauve = true;
    choisir(QStringLiteral("pa3"));
    // The answer is queued before the command, because the question is asked and answered inside
    // the call.
    messages.Reponses << vbNo;
    f.supprime_page_Click();
    EXPECT_EQ(messages.Textes(), QStringList{"Êtes-vous sûr de vouloir supprimer cette page ?"});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Suppression"));
    EXPECT_EQ(messages.Messages[0].icone, vbQuestion);
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page where NumPage = 3")), QStringList{"1"});
    EXPECT_TRUE(f.sauve);
    EXPECT_EQ(cleSel(), QStringLiteral("pa3"));

    // Yes: the page and its lines go, the next page moves up and takes its place, the category
    // opens.
    f.con->Execute(QStringLiteral("insert into Ligne (numligne, nomligne, numpage, PositionLigne) values (40, 'A', 3, 1)"));
    f.charge_tree();
    choisir(QStringLiteral("pa3"));
    messages.Reponses << vbYes;
    f.supprime_page_Click();
    // Page 3 held position 3, so page 4 drops from 4 to 3 while pages 0 and 2 keep theirs; the
    // positions stay without a gap.
    EXPECT_EQ(lignes(QStringLiteral("select NumPage, PositionPage from Page where TypePage = 'Accueil' order by PositionPage")),
              (QStringList{"0|1", "2|2", "4|3"}));
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Ligne where numligne = 40")), QStringList{"0"});
    EXPECT_TRUE(f.NoeudParCle(QStringLiteral("tyAccueil"))->isExpanded());
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("pa3")), nullptr);
    // The selection is compared with a fresh lookup: the rebuild must leave NodeSel on a node of
    // the present tree.
    EXPECT_EQ(f.NodeSel, f.NoeudParCle(QStringLiteral("pa4")));
    EXPECT_EQ(cleSel(), QStringLiteral("pa4"));
    EXPECT_FALSE(f.sauve);
    EXPECT_TRUE(f.PictureToolBar[3]->isEnabled());
    EXPECT_EQ(f.con->CommandTimeout, 30);

    // With nothing selected, nothing happens.
    f.NodeSel = nullptr;
    f.supprime_page_Click();
    // Leaving early with no selection must end with the same timeout of 30 as a full deletion.
    EXPECT_EQ(f.con->CommandTimeout, 30);
}

// Once a command has rebuilt the tree, the panels show the tree's selection: the page shown and
// deleted gives its panel to the next page, or to the one before it when it was the last; a
// rebuild keeps the page the user shows, whatever page nompagesel still names, and changes
// nothing of its panel.
TEST_F(PagesTest, ThePanelsFollowTheSelectionOnceTheTreeIsRebuilt)
{
    cliquer(QStringLiteral("pa3"));
    ASSERT_FALSE(f.Framepage->isHidden());
    messages.Reponses << vbYes;
    f.supprime_page_Click();
    // Gives work queued during the rebuild its turn before the panel is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.Framepage->isHidden());
    EXPECT_EQ(f.Page()->numpage, 4);
    EXPECT_EQ(cleSel(), QStringLiteral("pa4"));
    messages.Reponses << vbYes;
    // No new click: this deletion acts on page 4, the selection left by the first one. As page 4
    // was the last, the panel falls back to page 2.
    f.supprime_page_Click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.Framepage->isHidden());
    EXPECT_EQ(f.Page()->numpage, 2);
    EXPECT_EQ(cleSel(), QStringLiteral("pa2"));
    // Puts a page 4 back so that the next step has a second page to name.
    f.con->Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, PositionPage) values (4, 'Page 4', 'Accueil', 3)"));
    f.charge_tree();

    cliquer(QStringLiteral("pa2"));
    // nompagesel now names page 4 while page 2 is shown; a rebuild that selected by this name
    // would switch pages.
    f.nompagesel = f.NoeudParCle(QStringLiteral("pa4"))->text(0);
    f.charge_tree();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.Framepage->isHidden());
    EXPECT_EQ(f.Page()->numpage, 2);
    EXPECT_EQ(cleSel(), QStringLiteral("pa2"));
    EXPECT_EQ(frmPrincipal::CleNoeud(f.TreeGeneral->currentItem()), QStringLiteral("pa2"));

    // The label is changed in memory only, so a reload from the database would lose "Gardé" and
    // fail the check.
    f.Page()->LibellePage = QStringLiteral("Gardé");
    f.charge_tree();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Page()->LibellePage, QStringLiteral("Gardé")); // not loaded again
    EXPECT_FALSE(f.Framepage->isHidden());
}

TEST_F(PagesTest, DeletingAPageDetachesOrRemovesItsRowsOfAProjectTableOnly)
{
    // SpecifiquePage names the table tied to the page. Pages 2 and 3 point to a table the project
    // has, page 4 to one it lacks, and deleting page 4 must still work.
    f.con->Execute(QStringLiteral("update Page set SpecifiquePage = 'Produits' where NumPage in (2, 3)"));
    f.con->Execute(QStringLiteral("update Page set SpecifiquePage = 'Absente' where NumPage = 4"));
    f.con->Execute(QStringLiteral("insert into Produits (NumTable, NomTable, NumPage, NumLigne) values "
                                  "(1, 'a', 2, -1), (2, 'b', 2, -1), (3, 'c', 3, 7), (4, 'd', 9, 7)"));
    for (const char* cle : {"pa2", "pa3", "pa4"}) {
        choisir(QString::fromLatin1(cle));
        messages.Reponses << vbYes;
        f.supprime_page_Click();
    }
    EXPECT_EQ(lignes(QStringLiteral("select NumTable, NumPage, NumLigne from Produits order by NumTable")),
              (QStringList{"3|-1|7", "4|-1|7"}));
    EXPECT_EQ(lignes(QStringLiteral("select NumPage from Page where TypePage = 'Accueil'")), QStringList{"0"});
    // Three deletions, three questions: the missing table of page 4 brought no message of its own.
    EXPECT_EQ(messages.Textes().size(), 3);
}

// The program's commands behind the task links: a click on "Ajouter une page" adds one, a
// click on "Supprimer la page" deletes the selected one.
TEST_F(PagesTest, TaskLinksRunTheProgramsCommands)
{
    // Keep this object named and alive for the whole test: it puts the program's commands behind
    // the links for as long as it lasts.
    CommandesStructure::Portee programme(*CommandesStructureStudio::Raccordement());
    f.TreeGeneral_NodeClick(f.NoeudParCle(QStringLiteral("tyAccueil")));
    ASSERT_TRUE(f.label_site1.value(7)->isEnabled());
    f.label_site1_Click(7);
    EXPECT_EQ(cleSel(), QStringLiteral("pa5"));
    EXPECT_EQ(lignes(QStringLiteral("select NomPage from Page where NumPage = 5")), QStringList{"Nouveau"});
    // Goes through the tree's click handler again, so the links are prepared for the new page
    // before link 17 is used.
    f.TreeGeneral_NodeClick(f.NodeSel);
    messages.Reponses << vbYes;
    f.label_site1_Click(17);
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page where NumPage = 5")), QStringList{"0"});
    EXPECT_EQ(messages.Textes(), QStringList{"Êtes-vous sûr de vouloir supprimer cette page ?"});
}

} // namespace
