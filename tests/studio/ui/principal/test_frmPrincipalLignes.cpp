// The line commands of the main window on a real new project: positions without gaps, names,
// generation marks, rights and questions with their exact texts, the node shown afterwards.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/WebLigne.h"
#include "platform/db/Connexion.h"
#include "platform/messages/MessageService.h"
#include "studio/pages/webpage.h"
#include "studio/project/OrvaneUser.h"
#include "studio/site/WebSite.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetArbreDeTest.h"
#include "webutils/Contraste.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class QuestionNote final : public webpage::QuestionCopie
{
public:
    int32_t Reponse = 0;
    int Appels = 0;
    int32_t Ouvrir() override
    {
        ++Appels;
        return Reponse;
    }
};

class LignesTest : public FenetreArbreDeTest
{
protected:
    LignesTest()
    {
        f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
        f.charge_tree();
    }

    QStringList lignesPage(int page)
    {
        return lignes(QStringLiteral("select NumLigne, NomLigne, PositionLigne from Ligne where NumPage = %1 "
                                     "order by PositionLigne").arg(page));
    }
    // Line commands act on the node the panels show.
    void choisir(const QString& cle) { cliquer(cle); }

    QuestionNote question;
    webpage::QuestionCopie::Portee portee{question};
};

TEST_F(LignesTest, AddedLinesGoLastAndMarkTheirPage)
{
    choisir(QStringLiteral("pa3"));
    for (int i = 0; i < 3; ++i)
        f.AjouterLigne();
    EXPECT_EQ(lignesPage(3), (QStringList{"1|Page 2 1|1", "2|Page 2 2|2", "3|Page 2 3|3"}));
    EXPECT_EQ(cleSel(), QStringLiteral("li3"));
    EXPECT_EQ(f.NumLigneOuverte, 3);
    EXPECT_EQ(lignes(QStringLiteral("select NumPage from Page where ModifPage = True")), QStringList{"3"});
    EXPECT_FALSE(f.sauve);
    // On a home page the name has no "$".
    choisir(QStringLiteral("pa0$"));
    f.AjouterLigne();
    EXPECT_EQ(lignesPage(0), QStringList{"4|Accueil 1|1"});
    EXPECT_EQ(f.con->CommandTimeout, 30);
    EXPECT_TRUE(messages.Messages.isEmpty());

    // Refused in a category the user may not change.
    utilisateur = OrvaneUser{};
    choisir(QStringLiteral("pa2"));
    f.AjouterLigne();
    EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour ajouter des lignes dans cette catégorie !"});
    EXPECT_EQ(lignesPage(2), QStringList{});
}

// A site dressed with the user's own picture has no theme and no title style: the new line's
// title bar must still show the black title text.
TEST_F(LignesTest, ALineAddedWithoutAThemeShowsItsTitleOnItsBar)
{
    // The project's site names no theme row and no title style.
    ASSERT_TRUE(f.Site() == nullptr || f.Site()->themesite < 1);
    choisir(QStringLiteral("pa3"));
    f.AjouterLigne();
    const QStringList fond = lignes(QStringLiteral("select CouleurFondTitreLigne from Ligne where NumPage = 3"));
    ASSERT_EQ(fond.size(), 1);
    EXPECT_GE(Contraste::Rapport(fond[0].toInt(), Contraste::Noir), Contraste::SeuilTexte) << fond[0].toStdString();
}

TEST_F(LignesTest, ALineAddedToACataloguePageKeepsItsDataTableUntilALineIsClicked)
{
    f.con->Execute(QStringLiteral("update Page set SpecifiquePage = 'Produits' where NumPage = 3"));
    f.con->Execute(QStringLiteral("insert into Produits (NumTable, NomTable, NumPage, NumLigne) values (4, 'Table12', 3, -1)"));
    choisir(QStringLiteral("pa3"));
    cliquer(QStringLiteral("pa3"));
    f.AjouterLigne();
    EXPECT_EQ(f.TableCataloguePage, 12);
    f.AjouterLigne();
    cliquer(QStringLiteral("li1"));
    EXPECT_EQ(f.TableCataloguePage, -1);
    // An ordinary page: no data table.
    cliquer(QStringLiteral("pa2"));
    f.AjouterLigne();
    EXPECT_EQ(f.TableCataloguePage, -1);
}

TEST_F(LignesTest, CopyGoesRightAfterTheLineAndKeepsPositionsWithoutGaps)
{
    choisir(QStringLiteral("pa3"));
    for (int i = 0; i < 4; ++i)
        f.AjouterLigne();
    f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
    f.charge_tree();
    choisir(QStringLiteral("li2"));
    question.Reponse = WebLigne::SansContenu;
    f.copier_ligne_Click();
    EXPECT_EQ(question.Appels, 1);
    EXPECT_EQ(lignesPage(3), (QStringList{"1|Page 2 1|1", "2|Page 2 2|2", "5|Copie de Page 2 2|3", "3|Page 2 3|4",
                                          "4|Page 2 4|5"}));
    EXPECT_EQ(cleSel(), QStringLiteral("li2"));
    EXPECT_EQ(lignes(QStringLiteral("select NumPage from Page where ModifPage = True")), QStringList{"3"});
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("li5"))->text(0), QStringLiteral("Copie de Page 2 2"));
}

TEST_F(LignesTest, DeletingALineAsksAndShowsItsNeighbourOrItsPage)
{
    choisir(QStringLiteral("pa3"));
    for (int i = 0; i < 3; ++i)
        f.AjouterLigne();

    // Declined: nothing changes.
    choisir(QStringLiteral("li2"));
    messages.Reponses << vbNo;
    f.supprimer_ligne_Click();
    EXPECT_EQ(messages.Textes(), QStringList{"Êtes-vous sûr de vouloir supprimer la ligne 'Page 2 2' ?"});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Suppression"));
    EXPECT_EQ(lignesPage(3).size(), 3);

    // A middle line: the one before it is shown, positions close up.
    messages.Reponses << vbYes;
    f.supprimer_ligne_Click();
    EXPECT_EQ(lignesPage(3), (QStringList{"1|Page 2 1|1", "3|Page 2 3|2"}));
    EXPECT_EQ(cleSel(), QStringLiteral("li1"));
    EXPECT_EQ(f.Ligne()->numligne, 1);

    // The first line: the new first line is shown.
    messages.Reponses << vbYes;
    f.supprimer_ligne_Click();
    EXPECT_EQ(lignesPage(3), QStringList{"3|Page 2 3|1"});
    EXPECT_EQ(cleSel(), QStringLiteral("li3"));

    // The only line: the page is shown.
    messages.Reponses << vbYes;
    f.supprimer_ligne_Click();
    EXPECT_EQ(lignesPage(3), QStringList{});
    EXPECT_EQ(cleSel(), QStringLiteral("pa3"));
    EXPECT_EQ(f.OngletsFonction->currentIndex(), 2);
    EXPECT_EQ(f.con->CommandTimeout, 30);

    // Refused: nothing is asked.
    f.AjouterLigne();
    utilisateur = OrvaneUser{};
    messages.Messages.clear();
    f.supprimer_ligne_Click();
    EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour supprimer des lignes dans cette catégorie !"});
    EXPECT_EQ(lignesPage(3).size(), 1);
}

} // namespace

// On a shown window the new line's panel comes forward alone, with its controls made in its frames
// after they were shown.
TEST_F(LignesTest, AnAddedLineShowsTheLinePanelAloneWithItsControls)
{
    f.show();
    f.Frameprinc->show();
    choisir(QStringLiteral("pa3"));
    f.AjouterLigne();
    EXPECT_TRUE(f.FrameLigne->isVisible());
    EXPECT_FALSE(f.Frame2->isVisible());
    EXPECT_FALSE(f.Framepage->isVisible());
    EXPECT_TRUE(f.Frame2->isEnabled());
    // The real panel, made once its frames show (the fixture's panels stand in for its filling).
    f.ChargerProprietesLigne();
    for (const char* nom : {"TextNomLigne", "TextTitre", "ComboPositionLigne", "FrameHauteur", "UpDownHauteurLigne"}) {
        auto* controle = f.FrameLigne->findChild<QWidget*>(QString::fromLatin1(nom));
        ASSERT_NE(controle, nullptr) << nom;
        EXPECT_TRUE(controle->isVisible()) << nom;
    }
}
