// The line editor of the main window on a real new project: the canvas drawn from the line's
// cells, the selection and its panel, the editor states, the rights, the double clicks, the
// page mark and the preview refresh.
#include "tests/studio/ui/principal/EditeurLigneDeTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

// Exercises the line editor of the main window through its fixture. A test stores cells with
// cellule, calls ouvrir to have the line read and drawn, acts on the canvas, then reads back the
// geometry, the panel, the editor's flags and the database rows. Cells added after ouvrir appear
// only once it is called again. Canvas slots count from 1, while -1 stands for no selection, no
// object or no colour. The flag sauve tells whether an action left something to save, and
// pagesModifiees lists the pages marked as modified.
TEST_F(EditeurLigneTest, CellsAreDrawnToScaleWithTheirThumbnailsAndToolTips)
{
    const int32_t logo = image(QStringLiteral("Logo"));
    cellule(QStringLiteral("Image"), logo, 43);
    cellule(QString(), -1, 20, QStringLiteral("CENTER"), QStringLiteral("CENTER"), QStringLiteral("TOP"), 255);
    ouvrir();
    const StructLigneGraphique& g = f.Geometrie();
    // The count stops the test when it is wrong, because the items read next would not be there.
    ASSERT_EQ(g.nbObj, 2);
    // The row holds 43 but 40 is drawn. A full line is 5320 twips, so one percent is 53.2: 40
    // gives the 2128 checked below and 20 gives 1064.
    EXPECT_EQ(g.ListeObj.Item(1).Largeur, 40);
    EXPECT_EQ(g.ListeObj.Item(2).Largeur, 20);
    EXPECT_EQ(canevas().Cases(1).rect.width(), 2128);
    // The object's name is read from its row; the tool tip keeps the stored width.
    EXPECT_EQ(canevas().pivobj(1).bulle, QStringLiteral("(Image) Logo (43%)"));
    EXPECT_EQ(canevas().pivobj(1).image, 1);
    EXPECT_EQ(canevas().pivobj(1).rect.top(), 360);
    EXPECT_EQ(canevas().Cases(1).couleur, -1);
    // An empty cell: no picture, no tool tip; its colour fills it; 20 % gives a 720-twip thumbnail
    // centred at 172 in its 1064-twip cell, at the top.
    EXPECT_EQ(canevas().pivobj(2).bulle, QString());
    EXPECT_EQ(canevas().pivobj(2).image, 0);
    EXPECT_EQ(canevas().Cases(2).couleur, 255);
    EXPECT_EQ(canevas().Cases(2).rect.width(), 1064);
    EXPECT_EQ(canevas().pivobj(2).rect.left() - canevas().Cases(2).rect.left(), 172);
    EXPECT_EQ(canevas().pivobj(2).rect.top(), 60);
    for (int i = 1; i <= 2; ++i)
        EXPECT_TRUE(canevas().pivobj(i).visible && canevas().Cases(i).visible && canevas().Espaces(i).visible);
    // Slots past the last cell stay hidden in all three layers (thumbnail, cell and space),
    // otherwise a short line would show cells it does not have.
    EXPECT_FALSE(canevas().pivobj(3).visible || canevas().Cases(3).visible || canevas().Espaces(3).visible);
    EXPECT_EQ(f.ObjetSelectionne, -1);
    EXPECT_EQ(f.ObjetEnDeplacement, -1);

    // The tool tip shows over the thumbnail only.
    f.show();
    // The help event is built by hand and sent directly, so the tip can be read as soon as
    // sendEvent returns, with no hover delay.
    QHelpEvent dessus(QEvent::ToolTip, centre(1), canevas().mapToGlobal(centre(1)));
    QApplication::sendEvent(&canevas(), &dessus);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("(Image) Logo (43%)"));
}

TEST_F(EditeurLigneTest, ACentredCellHasItsSpaceOnBothSidesAndTwoHalvesFillTheLine)
{
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("Bienvenue")), 40);
    ouvrir();
    // The cell takes 2128 of the 5320 twips, leaving 3192, half of it on each side: 40 + 1596 =
    // 1636 on the left and 1636 + 2128 = 3764 on the right.
    EXPECT_EQ(canevas().Cases(1).rect.left(), 1636);
    EXPECT_EQ(canevas().Cases(1).rect.right(), 3764);
    // The space runs under the cell from one end of the line to the other (40 + 5320 = 5360), not
    // just over the free parts.
    EXPECT_EQ(canevas().Espaces(1).rect.left(), 40);
    EXPECT_EQ(canevas().Espaces(1).rect.right(), 5360);
    EXPECT_EQ(canevas().pivobj(1).bulle, QStringLiteral("(Texte) Bienvenue (40%)"));

    cellule(QStringLiteral("Texte"), texte(QStringLiteral("Suite")), 60);
    // The update gives both cells 50, so each is 2660 twips wide; the first starts at 40 and the
    // second at 40 + 2660 = 2700, with no gap.
    f.con->Execute(QStringLiteral("update Case set LargeurCase = 50"));
    ouvrir();
    EXPECT_EQ(canevas().Cases(1).rect.left(), 40);
    EXPECT_EQ(canevas().Cases(2).rect.left(), 2700);
}

TEST_F(EditeurLigneTest, AProductCatalogueLastClosesTheLineToInsertion)
{
    cellule(QStringLiteral("ConfigObjet"), donnees(QStringLiteral("Catalogue"), QStringLiteral("Catalogue produits")), 50);
    ouvrir();
    EXPECT_FALSE(f.CommandNouveau->isEnabled());
    // Only the last place counts: once a text follows the catalogue, a new cell may be added again
    // although the catalogue is still in the line.
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("Après")), 50);
    ouvrir();
    EXPECT_TRUE(f.CommandNouveau->isEnabled());
    EXPECT_EQ(canevas().pivobj(1).bulle, QStringLiteral("(ConfigObjet) Catalogue (50%)"));
}

TEST_F(EditeurLigneTest, ALineOfMoreThanFourCellsShowsItsFirstFour)
{
    // Names run from T0 to T4 and slots from 1, so slot 4 holds T3 and the fifth cell gets no
    // slot.
    for (int i = 0; i < 5; ++i)
        cellule(QStringLiteral("Texte"), texte(QStringLiteral("T%1").arg(i)), 20);
    ouvrir();
    EXPECT_EQ(f.Geometrie().nbObj, 4);
    EXPECT_EQ(canevas().pivobj(4).bulle, QStringLiteral("(Texte) T3 (20%)"));
}

TEST_F(EditeurLigneTest, ClickingAThumbnailSelectsItsCellAndFillsThePanel)
{
    // The fake manager must be in place before the click, since CommandModifier stays disabled on
    // a selected cell when there is no object manager.
    GestionnaireFaux gestionnaire;
    GestionnaireObjets::Portee portee(gestionnaire);
    cellule(QStringLiteral("Image"), image(QStringLiteral("Logo")), 43, QStringLiteral("LEFT"),
            QStringLiteral("RIGHT"), QStringLiteral("BOTTOM"));
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("Bienvenue")), 30, QStringLiteral("CENTER"),
            QStringLiteral("CENTER"), QStringLiteral("MIDDLE"), 0x00FF00);
    ouvrir();
    EXPECT_FALSE(f.FrameCase->isEnabled());
    EXPECT_FALSE(f.CommandSupprimer->isEnabled());

    cliquer(1);
    EXPECT_EQ(f.ObjetSelectionne, 1);
    EXPECT_EQ(f.ObjetClique, 1);
    EXPECT_TRUE(canevas().Cases(1).bordure);
    EXPECT_EQ(canevas().MousePointer(), int(CanevasLigne::Deplacement));
    EXPECT_EQ(f.TextObjSel->text(), QStringLiteral("(Image) Logo "));
    // The panel shows the drawn 40, while the row still holds 43 at the end of the test: selecting
    // a cell must not write the rounded width back.
    EXPECT_EQ(f.Pourcent->text(), QStringLiteral("40"));
    EXPECT_EQ(f.PosObjSel->currentText(), QStringLiteral("Droite"));
    EXPECT_EQ(f.AlignvertobjSel->text(), QStringLiteral("BOTTOM"));
    EXPECT_EQ(f.ComboPositionCase->count(), 2);
    EXPECT_EQ(f.ComboPositionCase->currentText(), QStringLiteral("1"));
    // A stored -1 ticks the transparent box and the colour field shows white; the row itself keeps
    // -1.
    EXPECT_TRUE(f.Checktransparent->isChecked());
    EXPECT_EQ(f.TextCouleurFondCase->text(), QStringLiteral("#FFFFFF"));
    for (QWidget* w : std::initializer_list<QWidget*>{f.FrameCase, f.PosObjSel, f.Pourcent, f.CommandPalette,
                                                      f.CommandSupprimer, f.CommandCopier, f.CommandModifier})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // Nothing was written by the selection.
    EXPECT_TRUE(f.sauve);

    // Selecting another cell takes the border off the first, so one cell at most looks selected.
    cliquer(2);
    EXPECT_FALSE(canevas().Cases(1).bordure);
    EXPECT_TRUE(canevas().Cases(2).bordure);
    EXPECT_EQ(f.TextObjSel->text(), QStringLiteral("(Texte) Bienvenue "));
    EXPECT_EQ(f.Pourcent->text(), QStringLiteral("30"));
    EXPECT_FALSE(f.Checktransparent->isChecked());
    EXPECT_EQ(f.TextCouleurFondCase->text(), QStringLiteral("#00FF00"));
    EXPECT_EQ(f.ComboPositionCase->currentText(), QStringLiteral("2"));
    // Each row reads type, width, two alignments, colour and position. The green 0x00FF00 is
    // stored as 65280.
    EXPECT_EQ(cases(), (QStringList{"Image|43|LEFT|RIGHT|-1|1", "Texte|30|CENTER|CENTER|65280|2"}));
}

TEST_F(EditeurLigneTest, TheClickAfterARightDeselectionIsSwallowed)
{
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("A")), 50);
    ouvrir();
    // The flag is set by hand here to stand for the right deselection. The next click uses it up
    // without selecting, and the one after works as usual.
    f.IgnorerClic = true;
    cliquer(1);
    EXPECT_EQ(f.ObjetSelectionne, -1);
    EXPECT_FALSE(f.IgnorerClic);
    cliquer(1);
    EXPECT_EQ(f.ObjetSelectionne, 1);
}

TEST_F(EditeurLigneTest, AnEmptyCellSelectedLeavesNameAndWidthAsTheyWere)
{
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("A")), 50);
    cellule(QString(), -1, 50);
    ouvrir();
    cliquer(1);
    // The second cell has no object, so the panel keeps the name of the first even though the
    // selection has moved on.
    cliquer(2);
    EXPECT_EQ(f.ObjetSelectionne, 2);
    EXPECT_EQ(f.TextObjSel->text(), QStringLiteral("(Texte) A "));
    EXPECT_EQ(f.Pourcent->text(), QStringLiteral("50"));
}

TEST_F(EditeurLigneTest, ShiftAloneHeldOnTheCanvas)
{
    ouvrir();
    QTest::keyPress(&canevas(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(f.ToucheMajuscule);
    QTest::keyRelease(&canevas(), Qt::Key_Shift, Qt::NoModifier);
    EXPECT_FALSE(f.ToucheMajuscule);
    // Shift together with Control does not count, which is why the flag stays down although the
    // Shift key itself was pressed.
    QTest::keyPress(&canevas(), Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(f.ToucheMajuscule);
    // The handler is called directly with another key: the modifier argument decides, not the key.
    f.FrameCaseGraphique_KeyDown(Qt::Key_A, 1);
    EXPECT_TRUE(f.ToucheMajuscule);
    // Opening a line clears the flag, so a Shift whose release never reached the canvas does not
    // carry over to the next line.
    ouvrir();
    EXPECT_FALSE(f.ToucheMajuscule);
}

TEST_F(EditeurLigneTest, StatesSwitchTheEngineAndKeepTheLoadingFlag)
{
    ouvrir();
    EXPECT_TRUE(f.tmrcursor.isActive());
    EXPECT_TRUE(f.Frame2->isEnabled());
    // State 3 stops the timer while a dialog is up; state 4 starts it again, but only if a line is
    // open and may be edited.
    f.EtatEditeurLigne(3);
    EXPECT_FALSE(f.tmrcursor.isActive());
    // After a dialog the engine runs again on the open line.
    f.EtatEditeurLigne(4);
    EXPECT_TRUE(f.tmrcursor.isActive());

    // The flag is raised before the switch to check that the state leaves a loading already under
    // way alone and lowers only its own ChargementLigne.
    f.ChargementEnCours = true;
    f.EtatEditeurLigne(6);
    EXPECT_TRUE(f.ChargementEnCours);
    EXPECT_FALSE(f.ChargementLigne);
    f.ChargementEnCours = false;

    // State 0 closes the line: its number falls back to -1, so the state 4 that follows finds
    // nothing to run on and the timer stays off.
    f.EtatEditeurLigne(0);
    EXPECT_FALSE(f.tmrcursor.isActive());
    EXPECT_FALSE(f.Frame2->isEnabled());
    EXPECT_EQ(f.Ligne()->numligne, -1);
    f.EtatEditeurLigne(4);
    EXPECT_FALSE(f.tmrcursor.isActive());
}

TEST_F(EditeurLigneTest, RightsFailClosed)
{
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("A")), 50);
    // A user allowed elsewhere only.
    OrvaneUser autre;
    // The user has a category, but not the one this page belongs to, so having some rights is not
    // enough.
    autre.CollectionCateg = QStringList{QStringLiteral("Rubrique inconnue")};
    f.DefinirUtilisateur(&autre);
    ouvrir();
    EXPECT_FALSE(f.Frame2->isEnabled());
    EXPECT_FALSE(f.tmrcursor.isActive());
    // State 4 must not become a way round the refusal: it checks the rights again before starting
    // the timer.
    f.EtatEditeurLigne(4);
    EXPECT_FALSE(f.tmrcursor.isActive());
    // No user at all: nothing can tell, so nothing is allowed.
    f.DefinirUtilisateur(nullptr);
    ouvrir();
    EXPECT_FALSE(f.Frame2->isEnabled());
    f.DefinirUtilisateur(&utilisateur);
    ouvrir();
    EXPECT_TRUE(f.Frame2->isEnabled());
    EXPECT_TRUE(f.tmrcursor.isActive());
}

TEST_F(EditeurLigneTest, DoubleClickOpensTheCellAndFlagsThePageWhenChanged)
{
    GestionnaireFaux gestionnaire;
    GestionnaireObjets::Portee portee(gestionnaire);
    const int32_t a = texte(QStringLiteral("A"));
    const int32_t b = texte(QStringLiteral("B"));
    // The row number of the cell is kept because the manager is called with it, not with the slot
    // or the object number.
    const int32_t numcase = cellule(QStringLiteral("Texte"), a, 50);
    cellule(QStringLiteral("Texte"), b, 50);
    ouvrir();
    QTreeWidgetItem* noeud = f.NodeSel;
    ASSERT_NE(noeud, nullptr);
    const QString texteNoeud = noeud->text(0);

    // Closed without a change: no flag, but the canvas is read again and the selection kept.
    cliquer(1);
    QTest::mouseDClick(&canevas(), Qt::LeftButton, {}, centre(1));
    EXPECT_EQ(gestionnaire.Appels, QStringList{QStringLiteral("case=%1 type=-1 page=3").arg(numcase)});
    EXPECT_EQ(pagesModifiees(), QStringList{});
    EXPECT_EQ(noeud->text(0), texteNoeud);
    // Opening the object is enough to lower sauve, even when nothing was changed and the page is
    // not flagged.
    EXPECT_FALSE(f.sauve);
    EXPECT_EQ(f.ObjetSelectionne, 1);
    EXPECT_TRUE(f.tmrcursor.isActive());
    EXPECT_TRUE(canevas().isEnabled());

    // Changed there: the canvas shows the new object, the page is flagged and starred, twice
    // flagged when the star is already there.
    gestionnaire.Utilisateur = [b](Tessera& c) {
        // This plays the user's part: the first cell now points to object B, and Modifie is what
        // makes the window flag the page on return.
        c.NumObjetCase = b;
        c.Modifie = true;
        c.Enregistrer(true, false);
    };
    for (int fois = 0; fois < 2; ++fois) {
        // The mark is cleared before each pass, so the second pass shows that the database is
        // written again although the node already has its star, and that no second star is added.
        f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
        QTest::mouseDClick(&canevas(), Qt::LeftButton, {}, centre(1));
        EXPECT_EQ(pagesModifiees(), QStringList{"3"});
        EXPECT_EQ(noeud->text(0), texteNoeud + QStringLiteral(" *"));
    }
    EXPECT_EQ(canevas().pivobj(1).bulle, QStringLiteral("(Texte) B (50%)"));
    EXPECT_EQ(f.TextObjSel->text(), QStringLiteral("(Texte) B "));
}

TEST_F(EditeurLigneTest, WithoutTheObjectManagerNothingOpens)
{
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("A")), 50);
    ouvrir();
    cliquer(1);
    EXPECT_FALSE(f.CommandModifier->isEnabled());
    QTest::mouseDClick(&canevas(), Qt::LeftButton, {}, centre(1));
    // A double click that opens nothing leaves sauve true, unlike one that opens an object and
    // closes it unchanged.
    EXPECT_TRUE(f.sauve);
}

TEST_F(EditeurLigneTest, DoubleClickOnTheCanvasColoursTheSelectedCell)
{
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("A")), 50);
    ouvrir();
    // Nothing selected: nothing asked, the engine keeps running.
    QTest::mouseDClick(&canevas(), Qt::LeftButton, {}, QPoint(350, 5));
    EXPECT_TRUE(messages.Demandes.isEmpty());
    EXPECT_TRUE(f.tmrcursor.isActive());

    cliquer(1);
    // Two answers are queued for the colour dialog: -1 is a cancel and leaves the row and sauve as
    // they were, then 0x0000FF is taken by the second double click.
    messages.Couleurs << -1 << 0x0000FF;
    QTest::mouseDClick(&canevas(), Qt::LeftButton, {}, QPoint(350, 5));
    EXPECT_EQ(cases(), QStringList{"Texte|50|CENTER|CENTER|-1|1"});
    EXPECT_TRUE(f.sauve);
    QTest::mouseDClick(&canevas(), Qt::LeftButton, {}, QPoint(350, 5));
    EXPECT_EQ(cases(), QStringList{"Texte|50|CENTER|CENTER|255|1"});
    // The low byte of a stored colour is red, so 255 shows as #FF0000 and not as blue.
    EXPECT_EQ(f.TextCouleurFondCase->text(), QStringLiteral("#FF0000"));
    EXPECT_FALSE(f.Checktransparent->isChecked());
    EXPECT_EQ(canevas().Cases(1).couleur, 255);
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});
    EXPECT_FALSE(f.sauve);
    EXPECT_TRUE(f.tmrcursor.isActive());
}

TEST_F(EditeurLigneTest, PageMarkStarsTheNodeOnceAndIgnoresLinesOfNoPage)
{
    ouvrir();
    QTreeWidgetItem* noeud = f.NodeSel;
    const QString texteNoeud = noeud->text(0);
    f.MarquerPageModifiee();
    // The second call must find the star and leave the text alone, or the node would end in two
    // stars.
    f.MarquerPageModifiee();
    EXPECT_EQ(noeud->text(0), texteNoeud + QStringLiteral(" *"));
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});

    f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
    // With no page number there is no row to flag, so the call must leave every page unmarked.
    f.Ligne()->numpage = -1;
    f.MarquerPageModifiee();
    EXPECT_EQ(pagesModifiees(), QStringList{});
}

TEST_F(EditeurLigneTest, PreviewRefreshKeepsThePointer)
{
    ouvrir();
    // A shape other than the default arrow is set first, so a refresh that put back the plain
    // arrow would be noticed.
    f.setCursor(Qt::CrossCursor);
    f.RafraichirApercuPointeur();
    EXPECT_EQ(f.cursor().shape(), Qt::CrossCursor);
    f.RafraichirApercu(false);
    EXPECT_EQ(f.cursor().shape(), Qt::CrossCursor);
}
