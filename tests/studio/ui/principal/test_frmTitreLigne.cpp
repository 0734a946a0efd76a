// The line title dialog on a line of a real project database: what it shows, the height and
// spacing rules, the title style and colour, and the line kept as edited whatever the ending.
#include "studio/ui/principal/frmTitreLigne.h"

#include "cells/WebLigne.h"
#include "studio/ui/principal/HautBas.h"
#include "style/BibliothequeStyles.h"
#include "style/CollectionStyle.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The style library: picks the style it is told, or is cancelled (-1).
class BibliothequeDeTest : public BibliothequeStyles
{
public:
    int16_t choix = -1;
    // Counts the openings, so a test can prove that ticking the style box opened the library once
    // and that clearing it from code did not open it again.
    int appels = 0;
    void Ouvrir(CollectionStyle& collection) override
    {
        // No window is shown: the answer goes straight into the collection, which is where the
        // dialog finds the chosen style number.
        ++appels;
        collection.numstyle = choix;
    }
};

class TitreLigneTest : public ::testing::Test
{
protected:
    TitreLigneTest()
    {
        for (int i = 1; i <= 3; ++i)
            projet.Con().Execute(QStringLiteral("insert into Ligne (NumLigne, NomLigne, NumPage, PositionLigne) values (?, 'L', 4, ?)"),
                                 {i, i});
        // The two colours drive the contrast test: 16777215 is 0xFFFFFF, white, and needs a dark
        // background, while 255 is 0x0000FF, red in the low byte, and stays on white.
        projet.Con().Execute(QStringLiteral(
            "insert into Style (NumStyle, StyleLabel, StyleName, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, "
            "FontItalicStyle, FontUnderlineStyle, IsLink) values "
            "(5, 'Clair', 'clair', 'Courier', 10, 16777215, True, False, True, False), "
            "(6, 'Sombre', 'sombre', 'Arial', 10, 255, False, True, False, False)"));
        // The line only borrows the project's connection, so the project must outlive it.
        ligne.ConnexionLigne = &projet.Con();
        ligne.numligne = 2;
        ligne.numpage = 4;
        ligne.nomligne = QStringLiteral("Deuxième");
        ligne.PositionLigne = 2;
        ligne.SpacePrec = 20;
        ligne.HauteurLigne = 40;
        ligne.TypeHauteur = QStringLiteral("pixels");
        ligne.TitreLigne = QStringLiteral("Titre");
        ligne.AlignTitre = QStringLiteral("RIGHT");
        ligne.AlignTexteTitre = QStringLiteral("CENTER");
        ligne.LargeurTitre = 50;
        // -1 means no style; 5 and 6 are the styles inserted above.
        ligne.StyleTitre = -1;
        ligne.CouleurFondTitreLigne = 0xFFFFFF;
    }

    // Opens the dialog on the line, runs `action`, then validates (or cancels).
    bool ouvrir(const std::function<void(frmTitreLigne&)>& action, bool valider = true)
    {
        // Registered before Ouvrir, which returns only once the dialog is closed. The references
        // captured here stay valid because ouvrir itself does not return before that.
        QuandFenetreModale<frmTitreLigne>([&](frmTitreLigne& d) {
            action(d);
            // This click ends the dialog. An action must therefore leave it open, and its checks
            // run before the ending while the caller's checks on the line run after it.
            QTest::mouseClick(valider ? d.CommandValider : d.CommandAnnuler, Qt::LeftButton);
        });
        return dialogue.Ouvrir(ligne, 3000, 4500);
    }
    // Near the left edge: a check box or option reacts only on its mark and its text.
    static void cliquer(QAbstractButton* bouton)
    {
        // Four pixels from the left at mid-height lands on the mark. The default click, at the
        // centre of the widget, could fall on the blank part to the right of a short text.
        QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(4, bouton->height() / 2));
    }

    // Members are destroyed in reverse order, so the dialog and the line go before the project
    // whose connection they use. The same dialog object serves every opening in a test, so each
    // Ouvrir has to reload all it shows.
    ProjetStudioDeTest projet;
    ScopedMessageRecorder messages;
    WebLigne ligne;
    frmTitreLigne dialogue;
};

// Checks the translation from stored values to displayed ones: alignment keywords become French
// labels, the width gains a percent sign, and the paired boxes and arrows or slider agree.
TEST_F(TitreLigneTest, ShowsTheLine)
{
    EXPECT_TRUE(ouvrir([](frmTitreLigne& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Propriétés de la ligne"));
        EXPECT_EQ(d.TextNomLigne->text(), QStringLiteral("Deuxième"));
        EXPECT_EQ(d.ComboPositionLigne->count(), 3);
        EXPECT_EQ(d.ComboPositionLigne->currentText(), QStringLiteral("2"));
        EXPECT_EQ(d.EspacePrec->text(), QStringLiteral("20"));
        EXPECT_EQ(d.ScrollEspacePrec->value(), 20);
        EXPECT_EQ(d.TextHauteurLigne->text(), QStringLiteral("40"));
        // Index 1 is pixels and index 0 is "%"; the tests below rely on this order.
        EXPECT_TRUE(d.OptionHauteur[1]->isChecked());
        EXPECT_EQ(d.ComboAlignTitre->currentText(), QStringLiteral("À droite"));
        EXPECT_EQ(d.ComboAlignTexteTitre->currentText(), QStringLiteral("Centré"));
        EXPECT_EQ(d.TextLargeurTitre->text(), QStringLiteral("50 %"));
        EXPECT_EQ(d.SliderLargeurTitre->value(), 50);
        EXPECT_EQ(d.TextCouleurFondligne->text(), QStringLiteral("#FFFFFF"));
        EXPECT_EQ(d.TextStyleTitre->text(), QStringLiteral("(Aucun)"));
        EXPECT_FALSE(d.CheckStyle->isChecked());
        // The style button is enabled on opening even without a style. It goes off only after the
        // box has been cleared, as the style test shows.
        EXPECT_TRUE(d.CommandStyleTitre->isEnabled());
        // Centred on the point given in twips.
        EXPECT_EQ(d.pos() + QPoint(d.width() / 2, d.height() / 2), QPoint(200, 300));
    }));

    // Heights below 1 show "*"; a position beyond the page's lines selects nothing.
    const struct {
        int32_t hauteur;
        const char* texte;
    } hauteurs[] = {{-1, "*"}, {0, "*"}, {1, "1"}, {250, "250"}};
    for (const auto& h : hauteurs) {
        ligne.HauteurLigne = h.hauteur;
        // The page has three lines, so position 7 has no entry in the list.
        ligne.PositionLigne = 7;
        ligne.TypeHauteur = QStringLiteral("%");
        ouvrir([&](frmTitreLigne& d) {
            EXPECT_EQ(d.TextHauteurLigne->text(), QString::fromLatin1(h.texte));
            EXPECT_EQ(d.ComboPositionLigne->currentIndex(), -1);
            EXPECT_TRUE(d.OptionHauteur[0]->isChecked());
        });
        // Validating without an edit must write back nothing derived from the display: -1 and 0
        // both show "*" but remain two different values.
        EXPECT_EQ(ligne.HauteurLigne, h.hauteur) << h.texte;
        // The empty selection must not replace the position either.
        EXPECT_EQ(ligne.PositionLigne, 7);
    }
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(TitreLigneTest, HeightRules)
{
    // What is typed in the height box, from a height of 40 pixels.
    const struct {
        const char* saisie;
        const char* texte;
        int32_t hauteur;
        // Value expected in the arrows, which have to follow the typed text, or the next step
        // would start from an old height.
        int fleches;
    } cas[] = {{"120", "120", 120, 120}, {"0", "*", 0, 0},     {"-3", "*", 0, 0},   {"999", "40", 40, 40},
               {"abc", "40", 40, 40},    {"*", "*", 40, 40},   {"990", "990", 990, 990}};
    for (const auto& c : cas) {
        // The previous case left its result in the line, so each one starts again from 40.
        ligne.HauteurLigne = 40;
        ouvrir([&](frmTitreLigne& d) {
            // setText delivers the whole text as one change. Typed keys would pass through 1 and
            // 12 before 120, and each step would be checked on its own.
            d.TextHauteurLigne->setText(QString::fromLatin1(c.saisie));
            EXPECT_EQ(d.TextHauteurLigne->text(), QString::fromLatin1(c.texte)) << c.saisie;
            EXPECT_EQ(d.UpDownHauteurLigne->value(), c.fleches) << c.saisie;
        });
        EXPECT_EQ(ligne.HauteurLigne, c.hauteur) << c.saisie;
    }

    // The arrows brought down to 0 give the automatic height, -1.
    ligne.HauteurLigne = 2;
    // From 2, the first step gives 1 and the second gives 0, shown as "*". The line then receives
    // -1, unlike a typed 0, which is stored as 0.
    ouvrir([](frmTitreLigne& d) {
        d.UpDownHauteurLigne->stepDown();
        EXPECT_EQ(d.TextHauteurLigne->text(), QStringLiteral("1"));
        d.UpDownHauteurLigne->stepDown();
        EXPECT_EQ(d.TextHauteurLigne->text(), QStringLiteral("*"));
    });
    EXPECT_EQ(ligne.HauteurLigne, -1);

    // "%" with 250 pixels: 100; back to pixels keeps it.
    ligne.HauteurLigne = 250;
    // A percentage stops at 100, so switching the unit cuts 250 down in the box, the arrows and
    // the line together.
    ouvrir([](frmTitreLigne& d) {
        cliquer(d.OptionHauteur[0]);
        EXPECT_EQ(d.TextHauteurLigne->text(), QStringLiteral("100"));
        EXPECT_EQ(d.UpDownHauteurLigne->value(), 100);
    });
    EXPECT_EQ(ligne.HauteurLigne, 100);
    EXPECT_EQ(ligne.TypeHauteur, QStringLiteral("%"));
    // The line now holds 100 as its height, so the former 250 cannot come back with the unit.
    ouvrir([](frmTitreLigne& d) { cliquer(d.OptionHauteur[1]); });
    EXPECT_EQ(ligne.TypeHauteur, QStringLiteral("pixels"));
    EXPECT_EQ(ligne.HauteurLigne, 100);
}

// Same method as for the heights, with other limits: a negative spacing becomes 0, and text that
// is not a number puts the old value back.
TEST_F(TitreLigneTest, SpacingRules)
{
    const struct {
        const char* saisie;
        const char* texte;
        int16_t espace;
    } cas[] = {{"-5", "0", 0}, {"35", "35", 35}, {"abc", "20", 20}, {"", "", 20}, {"999", "999", 999}};
    for (const auto& c : cas) {
        ligne.SpacePrec = 20;
        ouvrir([&](frmTitreLigne& d) {
            d.EspacePrec->setText(QString::fromLatin1(c.saisie));
            EXPECT_EQ(d.EspacePrec->text(), QString::fromLatin1(c.texte)) << c.saisie;
        });
        EXPECT_EQ(ligne.SpacePrec, c.espace) << c.saisie;
    }
    // The arrows step by 10 up to 1000.
    ligne.SpacePrec = 990;
    // The first step goes from 990 to 1000 and the second has no effect. The result has four
    // digits, so the three-character limit on typing must not cut a value set by the arrows.
    ouvrir([](frmTitreLigne& d) {
        d.ScrollEspacePrec->stepUp();
        d.ScrollEspacePrec->stepUp();
        EXPECT_EQ(d.EspacePrec->text(), QStringLiteral("1000"));
    });
    EXPECT_EQ(ligne.SpacePrec, 1000);

    // Typing stops at three characters.
    ouvrir([](frmTitreLigne& d) {
        // Clearing leaves the line at 1000, the value from the previous opening; the keys then
        // bring it to 1, 12 and 123, and the 4 is dropped.
        d.EspacePrec->clear();
        d.EspacePrec->setFocus();
        QTest::keyClicks(d.EspacePrec, QStringLiteral("1234"));
        EXPECT_EQ(d.EspacePrec->text(), QStringLiteral("123"));
    });
    EXPECT_EQ(ligne.SpacePrec, 123);
}

// The dialog edits the caller's line directly as the controls change. Cancelling neither restores
// the old values nor writes to the database, so both are left to the caller.
TEST_F(TitreLigneTest, EditsStayInTheLineWhateverTheEnding)
{
    const bool valide = ouvrir(
        [](frmTitreLigne& d) {
            d.TextNomLigne->setText(QStringLiteral("Nouveau nom"));
            d.TextTitre->setText(QStringLiteral("Nouveau titre"));
            // List indexes start at 0 and positions at 1, so index 0 gives position 1.
            d.ComboPositionLigne->setCurrentIndex(0);
            d.ComboAlignTitre->setCurrentIndex(0);
            d.ComboAlignTexteTitre->setCurrentIndex(1);
            d.SliderLargeurTitre->setValue(30);
            EXPECT_EQ(d.TextLargeurTitre->text(), QStringLiteral("30 %"));
            cliquer(d.PageNext);
        },
        false);
    // The return value tells how the dialog ended, not whether the line changed.
    EXPECT_FALSE(valide);
    EXPECT_EQ(ligne.nomligne, QStringLiteral("Nouveau nom"));
    EXPECT_EQ(ligne.TitreLigne, QStringLiteral("Nouveau titre"));
    EXPECT_EQ(ligne.PositionLigne, 1);
    EXPECT_EQ(ligne.AlignTitre, QStringLiteral("LEFT"));
    EXPECT_EQ(ligne.AlignTexteTitre, QStringLiteral("RIGHT"));
    EXPECT_EQ(ligne.LargeurTitre, 30);
    EXPECT_TRUE(ligne.PageNext);
    // Nothing was written.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NomLigne, PositionLigne from Ligne where NumLigne = 2")),
              QStringList{"L|2"});

    // A line not stored yet ignores the page-break box.
    ligne.numligne = -1;
    ligne.PageNext = false;
    EXPECT_TRUE(ouvrir([](frmTitreLigne& d) { cliquer(d.PageNext); }));
    EXPECT_FALSE(ligne.PageNext);
}

TEST_F(TitreLigneTest, TitleStyleAndColour)
{
    BibliothequeDeTest bibliotheque;
    // Declared after the library it refers to, so it is destroyed first.
    BibliothequeStyles::Portee portee(bibliotheque);

    // A light style shows on black; the title box takes its font.
    ligne.StyleTitre = 5;
    ouvrir([](frmTitreLigne& d) {
        // The expected font comes from the row of style 5: Courier, bold and underlined.
        EXPECT_TRUE(d.CheckStyle->isChecked());
        EXPECT_EQ(d.TextStyleTitre->text(), QStringLiteral("Clair"));
        EXPECT_EQ(d.TextStyleTitre->font().family(), QStringLiteral("Courier"));
        EXPECT_TRUE(d.TextStyleTitre->font().bold());
        EXPECT_TRUE(d.TextTitre->font().underline());
        EXPECT_EQ(d.TextStyleTitre->palette().color(QPalette::Base), QColor(Qt::black));
        EXPECT_EQ(d.TextStyleTitre->palette().color(QPalette::Text), QColor(Qt::white));
    });

    // A style that no longer exists: "(Aucun)", the box cleared, the number kept.
    ligne.StyleTitre = 77;
    ouvrir([](frmTitreLigne& d) {
        EXPECT_EQ(d.TextStyleTitre->text(), QStringLiteral("(Aucun)"));
        EXPECT_FALSE(d.CheckStyle->isChecked());
        // The previous opening left this box black, so white must be set again and not assumed.
        EXPECT_EQ(d.TextStyleTitre->palette().color(QPalette::Base), QColor(Qt::white));
    });
    // Validating does not erase the number, although the screen shows no style.
    EXPECT_EQ(ligne.StyleTitre, 77);

    // Ticked, then the library cancelled: cleared, button off, no style.
    ligne.StyleTitre = -1;
    ouvrir([](frmTitreLigne& d) {
        // The tick opens the library, which leaves -1 in the collection; the dialog then removes
        // the tick itself.
        cliquer(d.CheckStyle);
        EXPECT_FALSE(d.CheckStyle->isChecked());
        EXPECT_FALSE(d.CommandStyleTitre->isEnabled());
    });
    // One call for one tick: the clearing done by the dialog did not reopen the library.
    EXPECT_EQ(bibliotheque.appels, 1);
    EXPECT_EQ(ligne.StyleTitre, -1);

    // Ticked and a dark style chosen: on white; then the colour picker.
    bibliotheque.choix = 6;
    // One colour is queued for two clicks on the palette button: the first takes it, and the
    // second finds none left, which counts as a cancelled picker.
    messages.Couleurs << 0x0000FF;
    ouvrir([](frmTitreLigne& d) {
        cliquer(d.CheckStyle);
        EXPECT_TRUE(d.CheckStyle->isChecked());
        EXPECT_TRUE(d.CommandStyleTitre->isEnabled());
        EXPECT_EQ(d.TextStyleTitre->text(), QStringLiteral("Sombre"));
        EXPECT_EQ(d.TextStyleTitre->palette().color(QPalette::Base), QColor(Qt::white));
        cliquer(d.CommandPaletteFondligne);
        // Colours are stored with red in the low byte, so 0x0000FF reads #FF0000 on screen. The
        // title box takes it as background.
        EXPECT_EQ(d.TextCouleurFondligne->text(), QStringLiteral("#FF0000"));
        EXPECT_EQ(d.TextTitre->palette().color(QPalette::Base), QColor(255, 0, 0));
        // Cancelled picker: nothing changes.
        cliquer(d.CommandPaletteFondligne);
        EXPECT_EQ(d.TextCouleurFondligne->text(), QStringLiteral("#FF0000"));
    });
    EXPECT_EQ(ligne.StyleTitre, 6);
    EXPECT_EQ(ligne.CouleurFondTitreLigne, 0x0000FF);

    // Cleared by the user: no style.
    ouvrir([](frmTitreLigne& d) { cliquer(d.CheckStyle); });
    EXPECT_EQ(ligne.StyleTitre, -1);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

} // namespace
