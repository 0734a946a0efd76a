// The news editor on a project made by the creation code: opening (display time repaired, no
// item, the remembered position), items added, moved, renamed and deleted, the style previews,
// sizes, display time and names taken by Valider, no background setting, the link command's row;
// the editor hosted by the object manager, whose save writes the rows; its layout.
#include "cells/ObjetsTessera.h"
#include "cells/news/ui/ControleNewsEditeur.h"
#include "cells/news/ui/frmLienNews.h"
#include "cells/PorteurLien.h"
#include "cells/ui/FlechesHautBas.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "style/BibliothequeStyles.h"
#include "style/CollectionStyle.h"
#include "tests/cells/news/ui/EditeurNewsDeTest.h"
#include "tests/cells/ui/GestionnaireDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/usage/AuditDisposition.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The style library of the tests: each opening takes the next scripted choice (-1, a cancel,
// when none).
class BibliothequeDeTest : public BibliothequeStyles
{
public:
    // Answers through `numstyle`, the field that also carried the style the editor started from,
    // so both incoming values are noted before the reply replaces them. Each opening uses up one
    // entry of `choix`.
    void Ouvrir(CollectionStyle& collection) override
    {
        liens << collection.IsLink;
        departs << collection.numstyle;
        // Once `choix` runs out, the reply is -1, so a test scripts a cancel by simply leaving the
        // list empty.
        collection.numstyle = int16_t(choix.isEmpty() ? -1 : choix.takeFirst());
    }
    QList<int> choix;
    // `liens` and `departs` gain one entry per opening, in the same order, so equal indexes
    // describe the same opening.
    QList<bool> liens;
    QList<int> departs;
};

// Numbered from 1, so when `boite` stores the list, title "Info k" sits at position k and at index
// k. Tests can then tell a move of positions from a move of indexes.
QStringList titres(int n)
{
    QStringList t;
    for (int i = 1; i <= n; ++i)
        t << QStringLiteral("Info %1").arg(i);
    return t;
}

using EditeurNews = EditeurNewsDeTest;

// Each case stores a raw time, loads the box again and opens it. The repaired value must reach the
// text, the scroll control and the object alike: a stored 25 reads 2 in all three, while the
// bounds 1 and 20 stay as they are.
TEST_F(EditeurNews, DisplayTimeOutsideOneToTwentyOpensAsTwo)
{
    const struct {
        int32_t stocke;
        int32_t ouvert;
    } cas[] = {{0, 2}, {25, 2}, {-3, 2}, {21, 2}, {1, 1}, {20, 20}, {7, 7}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.stocke);
        WebNewsCtr& e = ouvrir(boite("Infos", {}, [&](webnews& n) { n.TempsAffichage = c.stocke; }));
        EXPECT_EQ(e.temps->text(), QString::number(c.ouvert));
        EXPECT_EQ(e.Scrolltemps->value(), c.ouvert);
        EXPECT_EQ(objet->TempsAffichage, c.ouvert);
    }
}

TEST_F(EditeurNews, OpensOnTheBoxsSettings)
{
    WebNewsCtr& e = ouvrir(boite("Infos", {}, [](webnews& n) {
        n.Largeur = 240;
        n.Hauteur = 80;
    }));
    EXPECT_EQ(e.TextNom->text(), "Infos");
    EXPECT_EQ(e.Largeur->text(), "240");
    EXPECT_EQ(e.Hauteur->text(), "80");
    // Filling the text boxes on opening must not write different sizes back into the object.
    EXPECT_EQ(objet->Largeur, 240);
    EXPECT_EQ(objet->Hauteur, 80);
    // No item: an empty list, nothing current, nothing to delete or move.
    EXPECT_EQ(rangees(), QStringList{});
    // `isHidden` is asked because the editor itself is not shown here: `isVisible` would be false
    // for every child of an unshown window and prove nothing.
    EXPECT_TRUE(e.FrameDetailChamp->isHidden());
    EXPECT_FALSE(e.FrameDetailChamp->isEnabled());
    EXPECT_EQ(objet->ListNews().IdSelected, -1);
    for (QPushButton* b : {e.cmdSupprimer, e.cmdPosPlus, e.cmdPosMoins})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(e.cmdNouveau->isEnabled());
}

TEST_F(EditeurNews, AddingPutsTheNewItemLastAndCurrent)
{
    const struct {
        int avant;
        QString titre;
        // Whether "+" is expected to be enabled: it moves an item towards position 1, so a lone
        // item has nowhere to go, while a fourth item does.
        bool plus;
    } cas[] = {{0, "nouveau 1", false}, {3, "nouveau 4", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avant);
        // `ouvrir` reuses an existing editor, which would bring its remembered position into the
        // next case, so each case starts with a new one.
        editeur.reset();
        WebNewsCtr& e = ouvrir(boite("Infos", titres(c.avant)));
        e.show();
        e.cmdNouveau->click();
        // Stops here if the item was not added, because the next line reads it by index. With 3
        // items before, the new one has index 4, position 4 and the title "nouveau 4".
        ASSERT_EQ(objet->ListNews().Count(), c.avant + 1);
        const ColNews& nouveau = objet->ListNews().Item(c.avant + 1);
        EXPECT_EQ(nouveau.Libelle, c.titre);
        EXPECT_EQ(nouveau.PositionNews, c.avant + 1);
        EXPECT_EQ(nouveau.NumColnews, -1);
        EXPECT_EQ(nouveau.numlien, -1);
        EXPECT_EQ(nouveau.StyleTitre, -1);
        EXPECT_EQ(nouveau.StyleTexte, -1);
        EXPECT_EQ(objet->ListNews().IdSelected, c.avant + 1);
        EXPECT_EQ(selection(), c.avant + 1);
        EXPECT_FALSE(e.FrameDetailChamp->isHidden());
        EXPECT_EQ(e.TextLibelle->text(), c.titre);
        // The proposed title is wholly selected, so the user's first key replaces it.
        EXPECT_EQ(e.TextLibelle->selectedText(), c.titre);
        // Both styles are -1 at this point, so the previews must fall back to their neutral look
        // instead of showing a style of the library.
        for (QLineEdit* apercu : {e.TextStyleTitre, e.TextStyleComment}) {
            EXPECT_EQ(apercu->text(), "(Aucun)");
            EXPECT_EQ(apercu->font().family(), "Arial");
            EXPECT_TRUE(apercu->styleSheet().contains("color: black; background-color: white"));
        }
        EXPECT_TRUE(e.cmdSupprimer->isEnabled());
        EXPECT_EQ(e.cmdPosPlus->isEnabled(), c.plus);
        EXPECT_FALSE(e.cmdPosMoins->isEnabled());
    }
}

// Twelve items cross from one digit to two. Compared as text, "9" comes after "10" but "09" comes
// before it, so the padding keeps text order and number order the same.
TEST_F(EditeurNews, RowsInPositionOrderWithTwoDigitPositionsAndTheirIndexes)
{
    WebNewsCtr& e = ouvrir(boite("Infos", titres(12)));
    (void)e;
    const QStringList r = rangees();
    ASSERT_EQ(r.size(), 12);
    EXPECT_EQ(r[0], "01|Info 1|1");
    EXPECT_EQ(r[8], "09|Info 9|9");
    EXPECT_EQ(r[9], "10|Info 10|10");
    EXPECT_EQ(r[11], "12|Info 12|12");
    // Hiding the column does not remove its text: `cliquer`, `rangees` and `selection` all read
    // positions from it.
    EXPECT_TRUE(editeur->GrilleChamps->isColumnHidden(Position));
    // The first row is current after opening.
    EXPECT_EQ(objet->ListNews().IdSelected, 1);
    EXPECT_EQ(e.TextLibelle->text(), "Info 1");
}

// `items` lists by index and `rangees` by position, so the two together show that a move exchanges
// two position values and leaves the items where they are in the list.
TEST_F(EditeurNews, MovingSwapsPositionsNeverIndexes)
{
    WebNewsCtr& e = ouvrir(boite("Infos", titres(5)));
    cliquer(e, 3);
    e.cmdPosPlus->click();
    // Info 3 goes from position 3 to 2 and Info 2 takes 3. In index order the positions therefore
    // read 1, 3, 2, 4, 5.
    EXPECT_EQ(items(), (QStringList{"1 Info 1", "3 Info 2", "2 Info 3", "4 Info 4", "5 Info 5"}));
    EXPECT_EQ(rangees().mid(0, 3), (QStringList{"01|Info 1|1", "02|Info 3|3", "03|Info 2|2"}));
    // The selection follows the moved item to its new position, so repeated clicks keep moving the
    // same item.
    EXPECT_EQ(selection(), 2);
    EXPECT_TRUE(e.cmdPosPlus->isEnabled());
    EXPECT_TRUE(e.cmdPosMoins->isEnabled());

    // Position 4 still belongs to Info 4, as the first move touched only 2 and 3. Moving it down
    // gives it 5, the last place, and "-" has to go off.
    cliquer(e, 4);
    e.cmdPosMoins->click();
    EXPECT_EQ(items(), (QStringList{"1 Info 1", "3 Info 2", "2 Info 3", "5 Info 4", "4 Info 5"}));
    EXPECT_EQ(selection(), 5);
    EXPECT_FALSE(e.cmdPosMoins->isEnabled());
    EXPECT_TRUE(e.cmdPosPlus->isEnabled());

    // The first place cannot move up.
    cliquer(e, 1);
    EXPECT_FALSE(e.cmdPosPlus->isEnabled());
}

TEST_F(EditeurNews, DeletingClosesTheGapAndLeavesNothingCurrent)
{
    WebNewsCtr& e = ouvrir(boite("Infos", titres(4)));
    e.show();
    cliquer(e, 2);
    // The reply is queued before the click, because the question is asked and answered during the
    // click itself.
    messages.Reponses << vbNo;
    e.cmdSupprimer->click();
    EXPECT_EQ(objet->ListNews().Count(), 4);

    messages.Reponses << vbYes;
    e.cmdSupprimer->click();
    EXPECT_EQ(messages.Textes(), (QStringList{"Êtes-vous sûr de vouloir supprimer cette news ?",
                                              "Êtes-vous sûr de vouloir supprimer cette news ?"}));
    EXPECT_EQ(messages.Messages[1].boutons, vbYesNo);
    // Info 2 is gone, and the items behind it each step down by one: 3 becomes 2 and 4 becomes 3,
    // so positions stay 1 to n without a gap.
    EXPECT_EQ(items(), (QStringList{"1 Info 1", "2 Info 3", "3 Info 4"}));
    EXPECT_EQ(objet->ListNews().IdSelected, -1);
    EXPECT_TRUE(e.FrameDetailChamp->isHidden());
    EXPECT_EQ(e.TextLibelle->text(), "");
    EXPECT_EQ(e.TextComment->toPlainText(), "");

    // Before any click a second delete asks nothing and deletes nothing.
    e.cmdSupprimer->click();
    // The count is still the two questions asked earlier, which shows that the click stopped
    // before asking.
    EXPECT_EQ(messages.Messages.size(), 2);
    EXPECT_EQ(objet->ListNews().Count(), 3);

    // The only item deleted: nothing left to delete.
    ouvrir(boite("Seule", {"Unique"}));
    // `e` is still valid, since `ouvrir` changes the box but keeps the editor.
    cliquer(e, 1);
    messages.Reponses << vbYes;
    e.cmdSupprimer->click();
    EXPECT_EQ(objet->ListNews().Count(), 0);
    EXPECT_FALSE(e.cmdSupprimer->isEnabled());
}

TEST_F(EditeurNews, TitleAndCommentGoIntoTheCurrentItem)
{
    WebNewsCtr& e = ouvrir(boite("Infos", titres(3)));
    e.show();
    cliquer(e, 2);
    e.TextLibelle->clear();
    // Six separate key events, unlike one `setText`: the row must stay selected and the item
    // current through every intermediate title.
    QTest::keyClicks(e.TextLibelle, "Soldes");
    EXPECT_EQ(objet->ListNews().Item(2).Libelle, "Soldes");
    EXPECT_EQ(rangees()[1], "02|Soldes|2");
    EXPECT_EQ(selection(), 2);
    // The line break and the backslash must reach the item unchanged, neither doubled nor taken as
    // an escape.
    e.TextComment->setPlainText("Deux lignes\net un \\ antislash");
    EXPECT_EQ(objet->ListNews().Item(2).Commentaire, "Deux lignes\net un \\ antislash");
    // Another row shows its own item, without writing into it.
    cliquer(e, 3);
    EXPECT_EQ(e.TextLibelle->text(), "Info 3");
    EXPECT_EQ(e.TextComment->toPlainText(), "");
    EXPECT_EQ(objet->ListNews().Item(3).Libelle, "Info 3");
    EXPECT_EQ(objet->ListNews().Item(2).Commentaire, "Deux lignes\net un \\ antislash");
}

TEST_F(EditeurNews, StylePreviewsAndChoices)
{
    // Packs a colour with red in the low byte, then green, then blue: 150, 150, 150 gives
    // 0x969696.
    const auto couleur = [](int r, int g, int b) { return r | (g << 8) | (b << 16); };
    // Three greys of falling brightness test the preview's background: white text needs a black
    // one to be readable, while 150 and 128 are both expected on white.
    sql("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, "
        "FontItalicStyle, FontUnderlineStyle, IsLink) values (7, 'Blanc', 'Verdana', 10, ?, -1, 0, 0, -1), "
        "(8, 'Gris 150', 'Courier', 10, ?, 0, -1, -1, -1), (9, 'Gris 128', 'Times', 10, ?, 0, 0, 0, -1)",
        {couleur(255, 255, 255), couleur(150, 150, 150), couleur(128, 128, 128)});
    BibliothequeDeTest bibliotheque;
    // Declared after the library, so it is destroyed first and never outlives the object it refers
    // to.
    BibliothequeStyles::Portee portee(bibliotheque);

    WebNewsCtr& e = ouvrir(boite("Infos", titres(1)));
    const struct {
        int style;
        QString libelle;
        QString fond;
    } cas[] = {{7, "Blanc", "background-color: black"},
               {8, "Gris 150", "background-color: white"},
               {9, "Gris 128", "background-color: white"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.style);
        // Two entries per case: the title button takes the first and the comment button the
        // second.
        bibliotheque.choix = {c.style, c.style};
        e.BtStyleNewsTitre->click();
        e.BtStyleNewsComment->click();
        EXPECT_EQ(objet->ListNews().Item(1).StyleTitre, c.style);
        EXPECT_EQ(objet->ListNews().Item(1).StyleTexte, c.style);
        for (QLineEdit* apercu : {e.TextStyleTitre, e.TextStyleComment}) {
            EXPECT_EQ(apercu->text(), c.libelle);
            EXPECT_TRUE(apercu->styleSheet().contains(c.fond)) << apercu->styleSheet().toStdString();
        }
    }
    // `family()` returns the name asked for, not the font the system puts in its place, so this
    // holds on a machine without Times.
    EXPECT_EQ(e.TextStyleTitre->font().family(), "Times");

    // A cancel clears the style.
    e.BtStyleNewsTitre->click();
    EXPECT_EQ(objet->ListNews().Item(1).StyleTitre, -1);
    EXPECT_EQ(e.TextStyleTitre->text(), "(Aucun)");
    EXPECT_EQ(e.TextStyleTitre->font().family(), "Arial");
    // Only the title's style was cancelled; the comment keeps the 9 chosen in the last case.
    EXPECT_EQ(objet->ListNews().Item(1).StyleTexte, 9);
    // The window starts on the item's style and offers the link styles.
    EXPECT_EQ(bibliotheque.departs, (QList<int>{-1, -1, 7, 7, 8, 8, 9}));
    // Seven openings: two for each of the three cases and one for the cancel. Each case starts
    // from the style the previous one left, hence 7, 7 and then 8, 8.
    EXPECT_EQ(bibliotheque.liens, QList<bool>(7, true));
}

TEST_F(EditeurNews, SizesTakeNumbersOnly)
{
    // An untouched box has size 100, so 100 marks a refused text: letters, nothing, or a number
    // too large for 32 bits. Halves go to the even neighbour, 12.5 to 12 and 13.5 to 14, and a
    // negative size is taken as typed.
    const struct {
        QString tape;
        int32_t largeur;
    } cas[] = {{"120", 120},  {"abc", 100}, {"", 100},       {" 80 ", 80}, {"12.5", 12},
               {"13.5", 14},  {"-4", -4},   {"1e3", 1000},   {"99999999999", 100}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        WebNewsCtr& e = ouvrir(boite("Infos"));
        e.Largeur->setText(c.tape);
        e.Hauteur->setText(c.tape);
        // No `Valider` call comes before this: sizes reach the object as soon as the text changes,
        // unlike the display time.
        EXPECT_EQ(objet->Largeur, c.largeur);
        EXPECT_EQ(objet->Hauteur, c.largeur);
    }
}

TEST_F(EditeurNews, DisplayTimeTakenByValiderWhenAWholeNumberFromOneToTwenty)
{
    // 5 is the time an untouched box has, so it marks a refused text. Here 3.5 is refused, not
    // rounded as a size would be.
    const struct {
        QString tape;
        int32_t temps;
    } cas[] = {{"7", 7}, {"1", 1}, {"20", 20}, {"0", 5}, {"21", 5}, {"abc", 5}, {"3.5", 5}, {"", 5}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        WebNewsCtr& e = ouvrir(boite("Infos"));
        e.temps->setText(c.tape);
        EXPECT_EQ(objet->TempsAffichage, 5); // not before Valider
        EXPECT_EQ(e.Valider(), 0);
        EXPECT_EQ(objet->TempsAffichage, c.temps);
        // Holds for the refused times too: `Valider` still returns 0 and marks the box as changed,
        // and just leaves the old time in place.
        EXPECT_TRUE(objet->Modif);
    }
    // The arrows write the box only.
    WebNewsCtr& e = ouvrir(boite("Infos"));
    e.Scrolltemps->setValue(9);
    EXPECT_EQ(e.temps->text(), "9");
    EXPECT_EQ(objet->TempsAffichage, 5);
}

TEST_F(EditeurNews, ValiderMakesTheNameUniqueAndLeavesAnEmptyNameAlone)
{
    boite("Infos");
    boite("Infos");
    boite("L'agenda");
    // With two boxes named "Infos" stored, the third becomes "Infos_3"; one "L'agenda" leads to
    // "L'agenda_2"; a free name stays as typed. The apostrophe also checks the name lookup, as it
    // would end an SQL text literal if pasted in raw.
    const struct {
        QString tape;
        QString stocke;
    } cas[] = {{"Infos", "Infos_3"}, {"L'agenda", "L'agenda_2"}, {"Neuf", "Neuf"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        WebNewsCtr& e = ouvrir(boite("Autre"));
        e.TextNom->setText(c.tape);
        EXPECT_EQ(e.Valider(), 0);
        EXPECT_EQ(objet->NomNews, c.stocke);
        // Only the object gets the suffixed name; the text box goes on showing what was typed.
        EXPECT_EQ(e.TextNom->text(), c.tape);
    }
    WebNewsCtr& e = ouvrir(boite("Autre"));
    e.TextNom->clear();
    e.temps->setText("9");
    // With an empty name `Valider` still returns 0 but takes nothing: the valid time 9 is dropped
    // as well and the box is not marked as changed.
    EXPECT_EQ(e.Valider(), 0);
    EXPECT_EQ(objet->NomNews, "Autre");
    EXPECT_EQ(objet->TempsAffichage, 5);
    EXPECT_FALSE(objet->Modif);
}

TEST_F(EditeurNews, OpeningAnotherBoxSelectsTheRememberedPosition)
{
    // All three openings go through this one editor, and that is what carries position 4 from box
    // to box.
    WebNewsCtr& e = ouvrir(boite("Longue", titres(5)));
    cliquer(e, 4);
    ouvrir(boite("Autre", {"A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(selection(), 4);
    EXPECT_EQ(objet->ListNews().IdSelected, 4);
    EXPECT_EQ(e.TextLibelle->text(), "D");
    EXPECT_FALSE(e.FrameDetailChamp->isHidden());

    ouvrir(boite("Courte", {"A", "B"}));
    // Position 4 does not exist among two rows. Nothing is selected then, whereas a new editor
    // falls back to the first row.
    EXPECT_EQ(objet->ListNews().IdSelected, -1);
    EXPECT_TRUE(e.FrameDetailChamp->isHidden());
    EXPECT_EQ(e.TextLibelle->text(), "");
}

// The box's background colour and picture are no settings of the editor: the ticker shows
// neither, so the editor offers no control for them and keeps what the row holds.
TEST_F(EditeurNews, OffersNoBackgroundAndKeepsTheStoredOne)
{
    WebNewsCtr& e = ouvrir(boite("Infos", {}, [](webnews& n) {
        n.bgcolor = 0x336699;
        n.ImgBackground = "fond.png";
    }));
    QStringList boutons;
    // The search goes through all nested children, hidden ones included, so a push button added
    // anywhere in the editor changes this list. Sorting makes the check independent of creation
    // order.
    for (const QPushButton* b : e.findChildren<QPushButton*>())
        boutons << b->text();
    boutons.sort();
    EXPECT_EQ(boutons, (QStringList{"&Ajouter", "&Style commentaire", "&Style titre", "&Supprimer", "+", "-",
                                    "Liens"}));
    EXPECT_EQ(e.Valider(), 0);
    EXPECT_EQ(objet->bgcolor, 0x336699);
    EXPECT_EQ(objet->ImgBackground, "fond.png");
}

TEST_F(EditeurNews, LinkCommandMakesTheItemsRowOnce)
{
    // Stored first so that the edited box has a different number; a link row made for the wrong
    // box would then show.
    const int32_t autre = boite("Autre");
    WebNewsCtr& e = ouvrir(boite("Infos", titres(2)));
    // Filled by position in the lambda below, so the order of the fields matters. `pageDuPorteur`
    // receives the carrier's `numlien`. Values are copied because the carrier is only lent for the
    // call.
    struct Appel {
        QString type;
        int32_t numlien;
        QString texte;
        int32_t numTexte;
        int32_t pageDuPorteur;
    };
    QList<Appel> appels;
    // Stands in for the link window, so the click returns at once. Giving back `numlien` unchanged
    // acts as a link editor that keeps the row it was given.
    e.ouvrirLien = [&](const QString& type, int32_t numlien, const QString& texte, PorteurLien& porteur) {
        appels << Appel{type, numlien, texte, porteur.NumObjet, porteur.numlien};
        return numlien;
    };
    cliquer(e, 2);
    e.cmdlien->click();
    const QStringList rangeesLiens =
        lignes(QStringLiteral("select NumLien, ObjetLien, NumObjet, NumLienPage, NumLienLigne from Liens"));
    ASSERT_EQ(rangeesLiens.size(), 1);
    const int32_t numero = rangeesLiens[0].section(QLatin1Char('|'), 0, 0).toInt();
    // The row links nowhere until the link editor says where.
    EXPECT_EQ(rangeesLiens[0], QStringLiteral("%1|News|%2|-1|-1").arg(numero).arg(objet->NumNews));
    EXPECT_NE(objet->NumNews, autre);
    EXPECT_EQ(objet->ListNews().Item(2).numlien, numero);
    EXPECT_EQ(objet->ListNews().Item(1).numlien, -1);
    ASSERT_EQ(appels.size(), 1);
    EXPECT_EQ(appels[0].type, "News");
    // The link editor already receives the new row's number, so the row is inserted before it
    // opens.
    EXPECT_EQ(appels[0].numlien, numero);
    EXPECT_EQ(appels[0].texte, "");
    EXPECT_EQ(appels[0].numTexte, objet->NumNews);
    EXPECT_EQ(appels[0].pageDuPorteur, -1);

    // A linked item gets no second row; the number the link editor returns is kept.
    e.ouvrirLien = [&](const QString&, int32_t numlien, const QString&, PorteurLien&) {
        appels << Appel{};
        return numlien + 100;
    };
    // The item now holds a link number, so the click goes straight to the link editor. The
    // returned number replaces the item's, while the table still has its single row.
    e.cmdlien->click();
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Liens")), QStringList{"1"});
    EXPECT_EQ(objet->ListNews().Item(2).numlien, numero + 100);

    // Without a current item the command does nothing.
    messages.Reponses << vbYes;
    e.cmdSupprimer->click();
    e.cmdlien->click();
    EXPECT_EQ(appels.size(), 2);
}

TEST_F(EditeurNews, TheListsHeadingsStayWholeInALargerFont)
{
    // Made before `ouvrir`, which then keeps it, so that the larger heading font is already in
    // place when the editor is initialised and filled.
    editeur = std::make_unique<WebNewsCtr>();
    QFont grande = editeur->GrilleChamps->header()->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    editeur->GrilleChamps->header()->setFont(grande);
    WebNewsCtr& e = ouvrir(boite("Infos", titres(3)));
    const QHeaderView* entete = e.GrilleChamps->header();
    // Column 1 is left out: it is hidden, and a hidden section has size 0.
    for (int colonne : {0, 2})
        EXPECT_GE(entete->sectionSize(colonne), entete->sectionSizeHint(colonne)) << colonne;
}

TEST_F(EditeurNews, FitsItsPlace)
{
    // Without items the detail frame is hidden and with three it is shown, so both layouts get
    // audited.
    for (int n : {0, 3}) {
        SCOPED_TRACE(n);
        editeur.reset();
        WebNewsCtr& e = ouvrir(boite("Infos", titres(n)));
        e.show();
        EXPECT_EQ(e.size(), QSize(436, 439));
        EXPECT_EQ(e.FrameDetailChamp->isVisible(), n > 0);
        AuditDisposition audit(QStringLiteral("WebNewsCtr"));
        audit.Verifier(&e);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
        // The editor opens 439 high, so it must be able to give up 6 pixels to fit there.
        EXPECT_LE(e.minimumSizeHint().height(), 433); // the object manager's place
    }
}

// The editor hosted by the object manager: registered for the kind, its place there, an accepted
// box saved with its items.
class EditeurNewsHeberge : public EditeurNewsDeTest
{
protected:
    void SetUp() override
    {
        // The test framework calls only this override, so the base preparation has to be called by
        // hand, and before the queries that need the project.
        EditeurNewsDeTest::SetUp();
        EnregistrerObjetsTessera();
        RegistreControles::EnregistrerControlesLivres();
        page = lignes(QStringLiteral("select NumPage from Page where NomPage = 'Page 1'")).value(0).toInt();
        // A line on the page for the case that `heberger` adds; its number 100 is used there
        // again.
        sql("insert into Ligne (NumLigne, NumPage, PositionLigne) values (100, ?, 1)", {page});
    }

    // Makes the box the only case of the project, then opens the manager on it and runs `action`
    // with the window and the hosted editor. Checks on saved rows belong after this call.
    void heberger(int32_t numero, const std::function<void(frmTessera&, WebNewsCtr&)>& action)
    {
        // Clearing the table lets the fixed number 2000 be used again. The brackets are needed
        // because CASE is an SQL keyword.
        sql("delete from [Case]");
        sql("insert into [Case] (NumCase, NumLigne, PositionCase, TypeObjetCase, NumObjetCase) "
            "values (2000, 100, 1, 'News', ?)",
            {numero});
        OuvrirGestionnaire<ControleNewsEditeur>(con(), QStringLiteral("News"), numero, page, action);
    }

    int32_t page = 0;
};

TEST_F(EditeurNewsHeberge, RegisteredAsTheNewsControl)
{
    QWidget panneau;
    auto controle = RegistreControles::Creer(QStringLiteral("News"), &panneau);
    ASSERT_NE(controle, nullptr);
    EXPECT_EQ(controle->Widget()->parent(), &panneau);
    webnews n;
    n.Ouvrir(boite("Infos", {"Une"}), &con());
    controle->Initialize(&con(), page, nullptr);
    // Set before opening, so the check below shows that neither `Ouvrir` nor `Valider` resets it.
    controle->SetModifie(1);
    controle->Ouvrir(&n, nullptr);
    // The addresses are compared: the control works on the caller's own box, so the change mark
    // set by `Valider` appears on `n`.
    EXPECT_EQ(controle->Objet(), &n);
    EXPECT_EQ(controle->Modifie(), 1); // kept as the window wrote it
    EXPECT_EQ(controle->Valider(), 0);
    EXPECT_EQ(controle->Modifie(), 1);
    EXPECT_TRUE(n.Modif);
}

TEST_F(EditeurNewsHeberge, FitsTheManagersPlace)
{
    heberger(boite("Infos", titres(3)), [&](frmTessera&, WebNewsCtr& e) {
        // A failed ASSERT leaves only this lambda, not the whole test.
        ASSERT_TRUE(e.isVisible());
        EXPECT_TRUE(e.FrameDetailChamp->isVisible());
        AuditDisposition audit(QStringLiteral("WebNewsCtr"));
        audit.Verifier(&e);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
        // `geometry` is expressed in the parent's coordinates, so it can be compared directly with
        // the parent's `rect`.
        EXPECT_TRUE(e.parentWidget()->rect().contains(e.geometry()));
    });
}

TEST_F(EditeurNewsHeberge, AcceptedBoxIsSavedWithItsItems)
{
    // Takes the name in advance, so that renaming the edited box to "Agenda" must end as
    // "Agenda_2".
    boite("Agenda");
    const int32_t numero = boite("Infos", {"Soldes", "Horaires", "Salon"});
    heberger(numero, [&](frmTessera& f, WebNewsCtr& e) {
        EXPECT_EQ(e.TextNom->text(), "Infos");
        e.TextNom->setText("Agenda");
        e.Largeur->setText("300");
        e.Hauteur->setText("120");
        e.Scrolltemps->setValue(8);
        // The salon first, the opening hours removed, a new item last with its comment.
        cliquer(e, 3);
        // Two moves take Salon from 3 to 2 to 1 and push Soldes to 2 and Horaires to 3. The next
        // click on position 3 therefore picks Horaires for deletion.
        e.cmdPosPlus->click();
        e.cmdPosPlus->click();
        cliquer(e, 3);
        messages.Reponses << vbYes;
        e.cmdSupprimer->click();
        e.cmdNouveau->click();
        // The added item is current at once, so title and comment go into it without another click
        // on the grid.
        e.TextLibelle->setText("Fermeture");
        e.TextComment->setPlainText("Le 25 décembre");
        f.CommandValider_Click();
    });
    // Only the deletion asked something; accepting the box raised no question of its own.
    EXPECT_EQ(messages.Textes(), QStringList{"Êtes-vous sûr de vouloir supprimer cette news ?"});
    EXPECT_EQ(lignes(QStringLiteral("select NomNews, Largeur, Hauteur, TempsAffichage from News where NumNews = %1")
                         .arg(numero)),
              QStringList{"Agenda_2|300|120|8"});
    EXPECT_EQ(lignes(QStringLiteral("select LibelléChamp, Commentaire, PositionNews, NumLien from News_Champ "
                                    "where NumNews = %1 order by PositionNews")
                         .arg(numero)),
              (QStringList{"Salon||1|-1", "Soldes||2|-1", "Fermeture|Le 25 décembre|3|-1"}));
}

TEST_F(EditeurNewsHeberge, LinkChosenInTheManagerIsSavedWithItsItem)
{
    const int32_t numero = boite("Infos", {"Salon", "Soldes"});
    heberger(numero, [&](frmTessera& f, WebNewsCtr& e) {
        cliquer(e, 2);
        // Must be prepared before the click: the link window is modal, and `click` does not return
        // until it closes.
        QuandFenetreModale<frmLienNews>([](frmLienNews& lien) {
            lien.OptionRetour->click();
            lien.cmdOK->click();
        });
        e.cmdlien->click();
        f.CommandValider_Click();
    });
    const QStringList liens = lignes(QStringLiteral("select NumLien, ObjetLien, numobjet, NumLienPage from Liens"));
    ASSERT_EQ(liens.size(), 1);
    const QString lien = liens[0].section(QLatin1Char('|'), 0, 0);
    // The chosen option is stored as -2 in NumLienPage, distinct from the -1 of a row that links
    // nowhere yet.
    EXPECT_EQ(liens[0], QStringLiteral("%1|News|%2|-2").arg(lien).arg(numero));
    // The number saved with Soldes must be that of the single row in Liens, while Salon, never
    // linked, keeps -1.
    EXPECT_EQ(lignes(QStringLiteral("select LibelléChamp, NumLien from News_Champ where NumNews = %1 "
                                    "order by PositionNews")
                         .arg(numero)),
              (QStringList{"Salon|-1", QStringLiteral("Soldes|%1").arg(lien)}));
}

} // namespace
