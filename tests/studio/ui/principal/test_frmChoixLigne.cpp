// The move-cell dialog on a real project database: the lines it offers, the move it writes,
// the source line's cells numbered again and the page marked for generation.
#include "studio/ui/principal/frmChoixLigne.h"

#include "studio/site/DeplacementCase.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each test opens the dialog through ouvrir, which records what was offered before the test's
// action closes it, and then compares the rows left in the database. The fixture's lines cover
// each reason for leaving one out: the cell's own line, a full line and a line of another page.
class ChoixLigneTest : public ::testing::Test
{
protected:
    ChoixLigneTest()
    {
        // Both pages start unmarked, so a page listed by pagesMarquees was marked by the move
        // under test.
        sql("insert into Page (NumPage, NomPage, TypePage, ModifPage) values (1, 'P', 'Accueil', False), "
            "(2, 'Q', 'Accueil', False)");
        // Page 1: the source line 10 (three cells), then lines of 0 to 4 cells, out of order.
        ligne(10, "$Source", 1, 1, {100, 101, 102});
        ligne(11, "Vide", 1, 3, {});
        ligne(12, "Deux", 1, 2, {120, 121});
        ligne(13, "Pleine", 1, 4, {130, 131, 132, 133});
        ligne(14, "Trois", 1, 5, {140, 141, 142});
        ligne(15, "$Une", 1, 6, {150});
        ligne(20, "Autre page", 2, 1, {});
    }

    void sql(const char* texte) { projet.Con().Execute(QString::fromUtf8(texte)); }
    // Cells get positions 1, 2, 3 in list order. Each object number equals its cell number, so a
    // moved cell can be seen to have kept its object.
    void ligne(int numero, const char* nom, int page, int position, const QList<int>& cases)
    {
        projet.Con().Execute(QStringLiteral("insert into Ligne (NumLigne, NomLigne, NumPage, PositionLigne) "
                                            "values (?, ?, ?, ?)"),
                             {numero, QString::fromUtf8(nom), page, position});
        for (int i = 0; i < cases.size(); ++i)
            projet.Con().Execute(QStringLiteral("insert into [Case] (NumCase, NumLigne, PositionCase, LargeurCase, "
                                                "TypeObjetCase, NumObjetCase) values (?, ?, ?, 25, 'Texte', ?)"),
                                 {cases[i], numero, i + 1, cases[i]});
    }
    QStringList cases(int numligne)
    {
        // The cell number settles the order if two cells share a position, so a numbering error
        // gives the same output at each run.
        return projet.Lignes(QStringLiteral("select NumCase, PositionCase, LargeurCase, NumObjetCase from [Case] "
                                            "where NumLigne = ? order by PositionCase, NumCase"),
                             {numligne});
    }
    QStringList pagesMarquees() { return projet.Lignes(QStringLiteral("select NumPage from Page where ModifPage = True")); }

    // Opens the program's dialog on a cell, reads what it offers, then lets `action` close it.
    int32_t ouvrir(int page, int ligne, int numcase, const std::function<void(frmChoixLigne&)>& action)
    {
        // The offers are copied while the dialog is open, since the action closes it. The list is
        // cleared first because a test may open the dialog more than once.
        QuandFenetreModale<frmChoixLigne>([&](frmChoixLigne& d) {
            offertes.clear();
            for (int i = 0; i < d.ListeLigne->count(); ++i)
                offertes << d.ListeLigne->itemText(i) + u'|' + d.ListeLigne->itemData(i).toString();
            validable = d.cmdValider->isEnabled();
            titre = d.windowTitle();
            action(d);
        });
        // Returns the number of the line the cell went to, or -1 if nothing was moved.
        return frmChoixLigne::Choisir(&projet.Con(), page, ligne, numcase);
    }

    ProjetStudioDeTest projet;
    ScopedMessageRecorder messages;
    QStringList offertes;
    bool validable = false;
    QString titre;
};

void valider(frmChoixLigne& d) { QTest::mouseClick(d.cmdValider, Qt::LeftButton); }
void annuler(frmChoixLigne& d) { QTest::mouseClick(d.cmdAnnuler, Qt::LeftButton); }

TEST_F(ChoixLigneTest, OffersTheOtherLinesOfThePageWithRoomByPosition)
{
    EXPECT_EQ(ouvrir(1, 10, 101, annuler), -1);
    EXPECT_EQ(titre, QStringLiteral("Déplacement de l'objet"));
    // The order follows positions 2, 3, 5 and 6. The number after the bar is the entry's data, the
    // line that is moved to.
    EXPECT_EQ(offertes, (QStringList{"Deux ( 2 objets )|12", "Vide ( 0 objet )|11", "Trois ( 3 objets )|14",
                                     "Une ( 1 objet )|15"}));
    EXPECT_TRUE(validable);
    // Cancelled: nothing written.
    EXPECT_EQ(cases(10), (QStringList{"100|1|25|100", "101|2|25|101", "102|3|25|102"}));
    EXPECT_EQ(pagesMarquees(), QStringList{});

    // From another line the source line is offered in its turn, and the own line is not.
    ouvrir(1, 12, 120, annuler);
    EXPECT_EQ(offertes, (QStringList{"Source ( 3 objets )|10", "Vide ( 0 objet )|11", "Trois ( 3 objets )|14",
                                     "Une ( 1 objet )|15"}));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(ChoixLigneTest, ValidatingAtOnceMovesTheCellLastOnTheFirstLineAndClosesTheGap)
{
    EXPECT_EQ(ouvrir(1, 10, 101, valider), 12);
    EXPECT_EQ(cases(12), (QStringList{"120|1|25|120", "121|2|25|121", "101|3|25|101"}));
    // Cell 102 moves up from position 3 to 2 to fill the place left by 101.
    EXPECT_EQ(cases(10), (QStringList{"100|1|25|100", "102|2|25|102"}));
    EXPECT_EQ(pagesMarquees(), QStringList{"1"});

    // Chosen by the user: the empty line gets position 1.
    EXPECT_EQ(ouvrir(1, 10, 100, [](frmChoixLigne& d) {
                  d.ListeLigne->setCurrentIndex(1);
                  valider(d);
              }),
              11);
    EXPECT_EQ(cases(11), QStringList{"100|1|25|100"});
    EXPECT_EQ(cases(10), QStringList{"102|1|25|102"});
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(ChoixLigneTest, ALoneLineOffersNothingAndOnlyCancelCloses)
{
    EXPECT_EQ(ouvrir(2, 20, 999, [](frmChoixLigne& d) {
                  valider(d); // disabled: nothing happens
                  EXPECT_TRUE(d.isVisible());
                  annuler(d);
              }),
              -1);
    EXPECT_EQ(offertes, QStringList{});
    EXPECT_FALSE(validable);
    EXPECT_TRUE(messages.Messages.isEmpty());

    // The kept window is filled again at the next opening.
    EXPECT_EQ(ouvrir(1, 13, 130, annuler), -1);
    EXPECT_EQ(offertes.size(), 5);
    EXPECT_TRUE(validable);
}

TEST_F(ChoixLigneTest, ACellWithoutItsRowMovesNothing)
{
    // The user validates, but the cell has no row, so the result is -1 as for a cancel, and
    // neither the target line nor the page mark changes.
    EXPECT_EQ(ouvrir(1, 10, 999, valider), -1);
    EXPECT_FALSE(DeplacementCase::Deplacer(projet.Con(), 999, 12));
    EXPECT_EQ(cases(12), (QStringList{"120|1|25|120", "121|2|25|121"}));
    EXPECT_EQ(pagesMarquees(), QStringList{});
}

TEST(DeplacementCase, EntryTexts)
{
    // Only a leading '$' is dropped, so "a$b" stays whole. The plural starts at 2, and an empty
    // name leaves the blank before the bracket.
    const struct {
        const char* nom;
        int cases;
        const char* texte;
    } cas[] = {{"Ligne", 0, "Ligne ( 0 objet )"}, {"$Accueil 1", 1, "Accueil 1 ( 1 objet )"},
               {"a$b", 2, "a$b ( 2 objets )"},     {"", 3, " ( 3 objets )"}};
    for (const auto& c : cas)
        EXPECT_EQ(DeplacementCase::Texte(QString::fromUtf8(c.nom), c.cases), QString::fromUtf8(c.texte)) << c.nom;
}

} // namespace
