// The category properties dialog as the category record opens it (offscreen): the label checks
// of its confirmation and the own-button refusal, with their exact texts.
#include "studio/ui/site/frmCategorie.h"

#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "tests/support/MessageRecorder.h"
#include "studio/pages/WebCategorie.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QCheckBox>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Starts each test with a single category, number 1 "Accueil", and the real dialog in place as the
// category editor. The member order counts: con refers into projet, and scope refers to dialogue,
// so each comes after what it uses.
class frmCategorieTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        con.Execute(QStringLiteral("DELETE FROM Categorie"));
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie) "
                                   "VALUES (1, 'Accueil', 1)"));
    }

    ProjetStudioDeTest projet{ProjetStudioDeTest::Reglages{.donnees = false}};
    Connexion& con = projet.Con();
    ScopedMessageRecorder messages;
    frmCategorie dialogue;
    EditeurCategorie::Portee scope{dialogue};
};

} // namespace

// A new category goes through two refused labels and an accepted one within a single opening of
// the dialog.
TEST_F(frmCategorieTest, ConfirmationChecksTheLabelThenCopiesIt)
{
    // A label made only of spaces counts as missing; "Accueil" is refused because the fixture's
    // row already has that name.
    const struct {
        QString saisie;
        QStringList messages;
    } refus[] = {
        {QStringLiteral("  "), {QStringLiteral("Vous n'avez pas précisé de libellé pour cette catégorie.")}},
        {QStringLiteral("Accueil"), {QStringLiteral("Ce nom de catégorie existe déjà, veuillez en choisir un autre.")}},
    };
    QString saisie;
    // Queued before the dialog opens and run by its event loop, since Initialiser does not return
    // until the dialog is closed. A refused label must leave the dialog open, or the next entry
    // could not be typed.
    QTimer::singleShot(0, &dialogue, [&] {
        auto* ok = dialogue.CommandValider;
        for (const auto& cas : refus) {
            messages.Effacer();
            dialogue.TextCategorie->setText(cas.saisie);
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_TRUE(dialogue.isVisible()) << cas.saisie.toStdString();
            EXPECT_EQ(messages.Textes(), cas.messages);
        }
        // Drops the last refusal, so the final check covers only the accepted label and the
        // saving.
        messages.Effacer();
        dialogue.TextCategorie->setText(QStringLiteral("Produits"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });

    WebCategorie categorie;
    // The table holds only category 1, so the new one gets number 2.
    EXPECT_EQ(categorie.Initialiser(&con, true), 2);
    EXPECT_FALSE(categorie.Modif);
    EXPECT_EQ(categorie.Libellecategorie, "Produits");
    EXPECT_EQ(categorie.Enregistrer(), "");
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(frmCategorieTest, CancellingReportsCancelledAndOwnButtonsNeedASiteButtonModel)
{
    // An empty TypBouton means the site has no default button, the condition under which the
    // own-button box refuses to stay checked.
    con.Execute(QStringLiteral("DELETE FROM Site"));
    con.Execute(QStringLiteral("INSERT INTO Site (NumSite, TypBouton) VALUES (1, '')"));
    QTimer::singleShot(0, &dialogue, [&] {
        QTest::mouseClick(dialogue.CheckimgSpec, Qt::LeftButton);
        EXPECT_FALSE(dialogue.CheckimgSpec->isChecked());
        // Typed and then cancelled: the record must still read "Accueil" afterwards, which shows
        // that the fields are copied only on confirmation.
        dialogue.TextCategorie->setText(QStringLiteral("Autre"));
        QTest::mouseClick(dialogue.CommandAnnuler, Qt::LeftButton);
    });
    WebCategorie categorie;
    categorie.Ouvrir(1, &con, true);
    EXPECT_TRUE(categorie.Modif);
    EXPECT_EQ(categorie.Libellecategorie, "Accueil");
    EXPECT_EQ(categorie.AutreBoutonCategorie, "");
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral(
                                     "Attention, vous devez définir un bouton par défaut dans l'interface de site pour "
                                     "activer cette option")});
}

// Turning the members' access on or off in the dialog moves the category's pages behind the
// access page or out of it: they are marked for the next generation, which writes only the
// pages marked. Leaving it as it was marks nothing.
TEST_F(frmCategorieTest, ChangingTheAccessMarksTheCategorysPagesForGeneration)
{
    // The first two rows change the access, so both pages take the new value and are marked. The
    // last two confirm without a change, and the pages keep both their access and their cleared
    // mark.
    const struct {
        bool avant;
        bool apres;
        int acces;
        bool marquees;
    } cas[] = {
        {false, true, 1, true},
        {true, false, 0, true},
        {true, true, 1, false},
        {false, false, 0, false},
    };
    for (const auto& c : cas) {
        con.Execute(QStringLiteral("DELETE FROM Page"));
        con.Execute(QStringLiteral("UPDATE Categorie SET ControleAccesCategorie = ? WHERE NumCategorie = 1"), {c.avant});
        // The pages start with the access that matches the category and with no mark, so a mark
        // found afterwards comes from this confirmation.
        for (int num : {1, 2})
            con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, AccesPage, ModifPage) "
                                       "VALUES (?, 'Page', 'Accueil', ?, False)"),
                        {num, c.avant ? 1 : 0});
        QTimer::singleShot(0, &dialogue, [&] {
            // A click toggles the box, so it is made only when the box does not already show the
            // wanted state.
            if (dialogue.CheckGestAcces->isChecked() != c.apres)
                QTest::mouseClick(dialogue.CheckGestAcces, Qt::LeftButton);
            QTest::mouseClick(dialogue.CommandValider, Qt::LeftButton);
        });
        WebCategorie categorie;
        categorie.Ouvrir(1, &con, true);
        EXPECT_EQ(categorie.Enregistrer(), "");
        Recordset pages;
        pages.Open(QStringLiteral("SELECT AccesPage, ModifPage FROM Page ORDER BY NumPage"), &con);
        int lues = 0;
        for (; !pages.Eof(); pages.MoveNext(), ++lues) {
            EXPECT_EQ(pages.Entier("AccesPage", -1), c.acces) << c.avant << c.apres;
            EXPECT_EQ(pages.OuiNon("ModifPage", true), c.marquees) << c.avant << c.apres;
        }
        // Without this count, an empty Page table would skip the loop and its checks would pass
        // unseen.
        EXPECT_EQ(lues, 2);
    }
    EXPECT_TRUE(messages.Messages.isEmpty());
}
