// The "Objet en cours" panel on a real new project: the deferred width, the alignments, the
// position and the colour of the selected cell, checked in the Case rows, the page flag and
// the saved flag.
#include "tests/studio/ui/principal/EditeurLigneDeTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

// Each entry follows the same path: the text is set, a click in the box makes the request, and
// TimerPourcent_Timer() is called directly so that the test does not wait out the 800 ms.
TEST_F(EditeurLigneTest, TypedWidthsApplyOnceAfterTheTimer)
{
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("A")), 40);
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("B")), 40);
    ouvrir();
    cliquer(1);
    EXPECT_EQ(f.TimerPourcent.interval(), 800);

    // The same value, then letters: nothing pends, letters give the width back at once.
    QTest::mouseClick(f.Pourcent, Qt::LeftButton);
    EXPECT_FALSE(f.TimerPourcent.isActive());
    f.Pourcent->setText(QStringLiteral("abc"));
    QTest::mouseClick(f.Pourcent, Qt::LeftButton);
    EXPECT_EQ(f.Pourcent->text(), QStringLiteral("40"));
    EXPECT_FALSE(f.TimerPourcent.isActive());

    // Above 100 or empty: the width comes back after the timer, nothing is saved.
    for (const char* texte : {"150", ""}) {
        f.Pourcent->setText(QString::fromLatin1(texte));
        QTest::mouseClick(f.Pourcent, Qt::LeftButton);
        EXPECT_TRUE(f.TimerPourcent.isActive()) << texte;
        f.TimerPourcent_Timer();
        EXPECT_EQ(f.Pourcent->text(), QStringLiteral("40")) << texte;
        EXPECT_FALSE(f.TimerPourcent.isActive());
    }
    // Checked once for all the refused entries (letters, 150, empty), since the test never raises
    // the flag again in between.
    EXPECT_TRUE(f.sauve);

    // 3 becomes 5: only this cell's row changes, the page is flagged.
    f.Pourcent->setText(QStringLiteral("3"));
    QTest::mouseClick(f.Pourcent, Qt::LeftButton);
    f.TimerPourcent_Timer();
    EXPECT_EQ(f.Pourcent->text(), QStringLiteral("5"));
    // A row reads type, width, space alignment, object alignment, background colour (-1 when
    // transparent) and position. The widths now add up to 45 instead of 80: what one cell loses is
    // not handed to its neighbour.
    EXPECT_EQ(cases(), (QStringList{"Texte|5|CENTER|CENTER|-1|1", "Texte|40|CENTER|CENTER|-1|2"}));
    EXPECT_EQ(canevas().Cases(1).rect.width(), 266);
    EXPECT_TRUE(canevas().Cases(1).bordure);
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});
    EXPECT_FALSE(f.sauve);
    EXPECT_FALSE(f.ChargementEnCours);
}

TEST_F(EditeurLigneTest, TwoRequestsMakeOneChangeAfterTheLast)
{
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("A")), 40);
    ouvrir();
    cliquer(1);
    // The spy is in place before the first request, so a timeout caused by the width 20 would be
    // counted too.
    QSignalSpy echeances(&f.TimerPourcent, &QTimer::timeout);
    f.Pourcent->setText(QStringLiteral("20"));
    QTest::mouseClick(f.Pourcent, Qt::LeftButton);
    EXPECT_TRUE(f.TimerPourcent.isActive());
    f.Pourcent->setText(QStringLiteral("30"));
    QTest::mouseClick(f.Pourcent, Qt::LeftButton);
    // Nothing is written while the timer runs; the second request put the first one off.
    EXPECT_EQ(cases(), QStringList{"Texte|40|CENTER|CENTER|-1|1"});
    // This test lets the real timer run. The 60000 ms are only a ceiling, as wait() returns at the
    // first timeout.
    ASSERT_TRUE(echeances.wait(60000));
    EXPECT_EQ(echeances.count(), 1);
    EXPECT_EQ(cases(), QStringList{"Texte|30|CENTER|CENTER|-1|1"});
    // A stopped timer cannot fire again, so the count of 1 above is final and 20 was never written
    // on its own.
    EXPECT_FALSE(f.TimerPourcent.isActive());
}

TEST_F(EditeurLigneTest, APendingWidthAppliesBeforeAnotherPageOrLineOpens)
{
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("A")), 40);
    ouvrir();
    for (const char* cle : {"pa2", "pa3"}) {
        // Clears the mark left by the previous pass, otherwise the check on page 3 would hold
        // without a new write.
        f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
        ouvrir();
        cliquer(1);
        // The widths differ because the row already holds 20 when the second pass starts: only a
        // new value such as 30 proves that this pass wrote something.
        const QString largeur = QString::fromLatin1(cle).endsWith(u'2') ? QStringLiteral("20") : QStringLiteral("30");
        f.Pourcent->setText(largeur);
        QTest::mouseClick(f.Pourcent, Qt::LeftButton);
        choisir(QString::fromLatin1(cle));
        EXPECT_FALSE(f.TimerPourcent.isActive());
        EXPECT_EQ(cases(), QStringList{"Texte|" + largeur + "|CENTER|CENTER|-1|1"}) << cle;
        EXPECT_EQ(pagesModifiees(), QStringList{"3"}) << cle;
        EXPECT_FALSE(f.sauve);
    }
}

TEST_F(EditeurLigneTest, AlignmentsSaveTheLineWhenTheyChange)
{
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("A")), 50, QStringLiteral("CENTER"), QStringLiteral("LEFT"));
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("B")), 50);
    ouvrir();
    cliquer(1);
    EXPECT_EQ(canevas().pivobj(1).rect.left(), 40);
    // Index 1 is CENTER: the fourth field of the row goes from LEFT to CENTER and the left edge of
    // the drawn object moves from 40 to 1010.
    f.PosObjSel->setCurrentIndex(1);
    EXPECT_EQ(canevas().pivobj(1).rect.left(), 1010);
    EXPECT_EQ(cases(), (QStringList{"Texte|50|CENTER|CENTER|-1|1", "Texte|50|CENTER|CENTER|-1|2"}));
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});

    // The space alignment: the same value saves nothing, "Non justifie" stores NOJUSTIFY.
    f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
    // The saved flag goes back up along with the page mark, so whatever changes next can only come
    // from PosCaseSel.
    f.sauve = true;
    f.PosCaseSel->setCurrentIndex(1);
    EXPECT_TRUE(f.sauve);
    EXPECT_EQ(pagesModifiees(), QStringList{});
    f.PosCaseSel->setCurrentIndex(3);
    EXPECT_EQ(cases(), (QStringList{"Texte|50|NOJUSTIFY|CENTER|-1|1", "Texte|50|CENTER|CENTER|-1|2"}));
    EXPECT_FALSE(f.sauve);
}

TEST_F(EditeurLigneTest, PositionsMoveTheOtherCellsOnce)
{
    for (const char* nom : {"A", "B", "C", "D"})
        cellule(QStringLiteral("Texte"), texte(QString::fromLatin1(nom)), 25);
    // Reads the order from the stored PositionCase values, not from the canvas, so the move is
    // checked as saved.
    auto ordre = [this] {
        return lignes(QStringLiteral("select NomTexte from Case, Texte where NumLigne = %1 and NumObjetCase = NumTexte "
                                     "order by PositionCase")
                          .arg(ligne));
    };
    // (cell clicked, new position, order)
    const QList<std::tuple<int, int, QStringList>> cas{
        {4, 1, {"D", "A", "B", "C"}},
        {1, 4, {"A", "B", "C", "D"}},
        {1, 4, {"B", "C", "D", "A"}},
    };
    // The cases are chained, each starting from the order the previous one left: D A B C, then its
    // first cell D sent to 4 gives A B C D, then A sent to 4 gives B C D A. Changing or reordering
    // one case changes what the following ones must expect.
    for (const auto& [vignette, position, attendu] : cas) {
        ouvrir();
        cliquer(vignette);
        // The list counts from 0 and positions from 1, so position 4 is index 3.
        f.ComboPositionCase->setCurrentIndex(position - 1);
        EXPECT_EQ(ordre(), attendu);
    }
    EXPECT_FALSE(f.sauve);
}

TEST_F(EditeurLigneTest, BackgroundColourFromTheBoxAndThePalette)
{
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("A")), 50, QStringLiteral("CENTER"), QStringLiteral("CENTER"),
            QStringLiteral("MIDDLE"), 0x00FF00);
    ouvrir();
    cliquer(1);
    f.Checktransparent->setChecked(true);
    EXPECT_EQ(cases(), QStringList{"Texte|50|CENTER|CENTER|-1|1"});
    EXPECT_FALSE(f.CommandPalette->isEnabled());
    EXPECT_EQ(canevas().Cases(1).couleur, -1);
    // Clearing the box brings back the colour the cell had before it became transparent: 0x00FF00,
    // stored in decimal as 65280.
    f.Checktransparent->setChecked(false);
    EXPECT_EQ(cases(), QStringList{"Texte|50|CENTER|CENTER|65280|1"});

    // No colour chosen: nothing changes.
    messages.Couleurs << -1;
    f.CommandPalette->click();
    EXPECT_EQ(cases(), QStringList{"Texte|50|CENTER|CENTER|65280|1"});
    // Couleurs holds the answers given to the colour choice, queued before the click that uses
    // them; -1 above stood for no choice.
    messages.Couleurs << 0x123456;
    f.CommandPalette->click();
    EXPECT_EQ(cases(), QStringList{"Texte|50|CENTER|CENTER|1193046|1"});
    // The stored number keeps red in its low byte: 0x123456 has blue 12, green 34 and red 56, so
    // the text in red, green, blue order is #563412. The row shows the same number in decimal,
    // 1193046.
    EXPECT_EQ(f.TextCouleurFondCase->text(), QStringLiteral("#563412"));
    EXPECT_EQ(canevas().Cases(1).couleur, 0x123456);
    EXPECT_FALSE(f.Checktransparent->isChecked());
    EXPECT_TRUE(f.tmrcursor.isActive());
}
