// The button-picture dialog: its size sliders, its refusals, and what the button maker is given.
#include "tests/cells/image/ProjetImage.h"

#include "cells/image/OutilsPaint.h"
#include "cells/image/ui/frmCreerBouton.h"
#include "platform/files/ProgramFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Replaces the real paint tools while the tests run. Every request for a model or a finished
// button becomes one line of text in appels, so a test can compare arguments and call order with a
// single list, and the answers come from the fields below or from the arguments.
class PaintDeTest : public OutilsPaint
{
public:
    QStringList appels;
    QString modele;
    // -1 leaves the caller's colour as it came in; another value is written back through Coul, as
    // if the user had changed the colour while choosing a model.
    int32_t couleurChoisie = -1;
    bool OuvrirOrvanePaint(const QString&, int16_t, Connexion*, bool, int32_t&, int32_t&, int32_t, int32_t) override
    {
        return false;
    }
    QString ChoixBouton(int32_t& Coul, int32_t r, int32_t g, int32_t b, int32_t R_fond, int32_t G_fond, int32_t B_fond,
                        const QString& chem, Connexion*, const QString& boutonsel) override
    {
        // The program folder is written as "programme", so the expected text does not depend on
        // where the tests are run.
        appels << QStringLiteral("ChoixBouton %1 %2,%3,%4 %5,%6,%7 %8 [%9]")
                      .arg(Coul).arg(r).arg(g).arg(b).arg(R_fond).arg(G_fond).arg(B_fond)
                      .arg(chem == ProgramFolder::Path() ? QStringLiteral("programme") : chem, boutonsel);
        if (couleurChoisie != -1)
            Coul = couleurChoisie;
        return modele;
    }
    QString OuvrirUnBouton(const QString& nom, Connexion*, int32_t Comp, int32_t lgmax, int32_t htmax, const QString& TypBouton,
                           const QString& sfichbouton, const QString& chemin, int32_t CouleurCaseMenu, int32_t CouleurMenu,
                           const QFont& ft, int32_t FontColorStyle, int32_t HautCourant, int32_t PositionTexte,
                           int32_t numimage) override
    {
        // The line is built from two strings, each with its own markers starting at %1. The member
        // calls bind before the +, so the font values go into the second string alone. A bold font
        // is written as 1.
        appels << QStringLiteral("OuvrirUnBouton %1 %2 %3x%4 %5 %6 %7 %8 %9")
                      .arg(nom).arg(Comp).arg(lgmax).arg(htmax).arg(TypBouton, sfichbouton,
                           chemin == ProgramFolder::Path() ? QStringLiteral("programme") : chemin)
                      .arg(CouleurCaseMenu).arg(CouleurMenu)
                  + QStringLiteral(" %1 %2 %3 %4 %5 %6 %7")
                        .arg(ft.family()).arg(ft.pointSize()).arg(ft.bold()).arg(FontColorStyle).arg(HautCourant)
                        .arg(PositionTexte).arg(numimage);
        // The folder must arrive with its closing slash, since the file name is simply appended.
        // Image 5 with Comp 0 gives "genbouton_5.jpg"; Comp 1 would give a png.
        return sfichbouton + QStringLiteral("genbouton_%1.%2").arg(numimage).arg(Comp == 1 ? "png" : "jpg");
    }
};

class FrmCreerBoutonTest : public ::testing::Test
{
protected:
    ProjetImage projet;
    ScopedMessageRecorder messages;
    PaintDeTest paint;
    // Declared after paint, so it is built on a finished object and released before that object
    // goes.
    OutilsPaint::Portee portee{paint};
};

TEST_F(FrmCreerBoutonTest, SlidersGiveTheButtonSize)
{
    frmCreerBouton dialogue;
    dialogue.Preparer(&projet.Con(), 5);
    EXPECT_EQ(dialogue.TextLargeurCateg->text(), QStringLiteral("100"));
    EXPECT_EQ(dialogue.TextHauteurCateg->text(), QStringLiteral("32"));
    EXPECT_EQ(dialogue.TextStyleCategorie->text(), QStringLiteral("(Aucun)"));
    EXPECT_FALSE(dialogue.CheckStyleRubrique->isChecked());
    EXPECT_EQ(dialogue.ComboPositionBoutonCateg->currentText(), QStringLiteral("Centre"));
    EXPECT_TRUE(dialogue.CompCateg[1]->isChecked());
    struct Cas {
        QSlider* curseur;
        int valeur;
        QLineEdit* boite;
        const char* attendu;
    };
    // The width moves one for one from 100, so -50 gives 50. The height does not: 25 adds 8 to 32,
    // -15 takes off 5 and 45 adds 14. The cases share the sliders, so each result must count from
    // the opening size and not from the case before.
    for (const Cas& c : {Cas{dialogue.LongPlusCateg, -50, dialogue.TextLargeurCateg, "50"},
                         Cas{dialogue.LongPlusCateg, 50, dialogue.TextLargeurCateg, "150"},
                         Cas{dialogue.HautPlusCateg, 25, dialogue.TextHauteurCateg, "40"},
                         Cas{dialogue.HautPlusCateg, -15, dialogue.TextHauteurCateg, "27"},
                         Cas{dialogue.HautPlusCateg, 45, dialogue.TextHauteurCateg, "46"}}) {
        c.curseur->setValue(c.valeur);
        EXPECT_EQ(c.boite->text(), QString::fromLatin1(c.attendu)) << c.valeur;
    }
}

// The colours the button is made with show from the opening, before any is chosen, each code
// readable on its colour.
TEST_F(FrmCreerBoutonTest, TheColourBoxesShowTheColoursAtOpening)
{
    frmCreerBouton dialogue;
    dialogue.Preparer(&projet.Con(), 5);
    EXPECT_EQ(dialogue.TextCouleurCateg->text(), QStringLiteral("#0000FF"));
    EXPECT_EQ(dialogue.TextCouleurCateg->styleSheet(), QStringLiteral("background-color: #0000ff; color: #ffffff;"));
    EXPECT_EQ(dialogue.CouleurCaseMenuCategories->text(), QStringLiteral("#000000"));
    EXPECT_EQ(dialogue.CouleurCaseMenuCategories->styleSheet(),
              QStringLiteral("background-color: #000000; color: #ffffff;"));

    // A light colour chosen is written in black; a new opening shows the first colours again.
    messages.Couleurs << 0xCCFFFF;
    // The queued number holds red in its lowest byte: 0xCCFFFF is red FF, green FF and blue CC,
    // hence #FFFFCC.
    dialogue.ChoisirCouleurFond();
    EXPECT_EQ(dialogue.TextCouleurCateg->text(), QStringLiteral("#FFFFCC"));
    EXPECT_EQ(dialogue.TextCouleurCateg->styleSheet(), QStringLiteral("background-color: #ffffcc; color: #000000;"));
    // The same dialogue object is prepared twice, so Preparer itself has to put the first colours
    // back.
    dialogue.Preparer(&projet.Con(), 6);
    EXPECT_EQ(dialogue.TextCouleurCateg->text(), QStringLiteral("#0000FF"));
}

TEST_F(FrmCreerBoutonTest, TextAndModelAreRequired)
{
    frmCreerBouton dialogue;
    dialogue.Preparer(&projet.Con(), 5);
    // The text is checked before the model, and a refusal stops there: the first call gives only
    // the text message, the second, with a text, only the model message.
    dialogue.ValiderBouton();
    dialogue.nombouton->setText(QStringLiteral("Accueil"));
    dialogue.ValiderBouton();
    EXPECT_EQ(messages.Textes(), (QStringList{"Veuillez saisir un texte pour ce bouton", "Veuillez choisir uin modèle de bouton"}));
    EXPECT_EQ(messages.Messages[0].icone, vbInformation);
    EXPECT_TRUE(paint.appels.isEmpty());

    // Cancelling gives nothing, whatever was chosen.
    QTimer::singleShot(0, &dialogue, [&dialogue] { dialogue.CommandAnnuler->click(); });
    // The click queued above waits until Ouvrir runs its event loop, then closes the dialogue. It
    // has to be queued first, because Ouvrir does not return before the window closes.
    EXPECT_EQ(dialogue.Ouvrir(&projet.Con(), 5), QString());
}

TEST_F(FrmCreerBoutonTest, TheButtonMakerGetsEveryChoice)
{
    // The flags of the style are stored as -1 for true; the bold one reaches the button maker as a
    // bold font, written 1 in the expected line.
    projet.Con().Execute(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, "
                                        "FontColorStyle, FontBoldStyle, IsLink) values (4, 'Menu', 'Verdana', 12, 255, -1, -1)"));
    paint.modele = QStringLiteral("/usr/share/orvane/modeles/ronds/bleu.png");
    // 65280 is 0x00FF00, full green, which the menu colour box later shows as #00FF00.
    paint.couleurChoisie = 65280;
    messages.Couleurs << 0x336699;
    frmCreerBouton dialogue;
    dialogue.Preparer(&projet.Con(), 5);
    dialogue.nombouton->setText(QStringLiteral("Accueil"));
    dialogue.ChoisirCouleurFond();
    EXPECT_EQ(dialogue.TextCouleurCateg->text(), QStringLiteral("#996633"));
    dialogue.ChoisirModele();
    // The dialogue keeps the path from "/modeles" on and drops the installation folder before it.
    EXPECT_EQ(dialogue.ModeleBouton, QStringLiteral("/modeles/ronds/bleu.png"));
    EXPECT_EQ(dialogue.CouleurCaseMenuCategories->text(), QStringLiteral("#00FF00"));
    dialogue.StyleBouton = 4;
    dialogue.AfficherStyleBouton();
    EXPECT_EQ(dialogue.TextStyleCategorie->text(), QStringLiteral("Menu"));
    EXPECT_TRUE(dialogue.CheckStyleRubrique->isChecked());
    dialogue.LongPlusCateg->setValue(20);
    dialogue.ComboPositionBoutonCateg->setCurrentIndex(2);
    // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is sent by
    // hand.
    emit dialogue.ComboPositionBoutonCateg->activated(2);
    dialogue.CompCateg[0]->click();
    dialogue.ValiderBouton();

    // The model chooser gets the background as separate parts: 0x336699 is red 153, green 102,
    // blue 51. The button maker gets the two colours as whole numbers, the width 100 + 20 = 120,
    // the untouched height 32, text position 2 and image number 5.
    EXPECT_EQ(paint.appels,
              (QStringList{QStringLiteral("ChoixBouton 0 0,0,0 153,102,51 programme []"),
                           QStringLiteral("OuvrirUnBouton Accueil 0 120x32 /modeles/ronds/bleu.png %1/ programme 65280 %2 "
                                          "Verdana 12 1 255 0 2 5")
                               .arg(projet.Donnees())
                               .arg(0x336699)}));
    EXPECT_EQ(dialogue.FichierBouton, projet.Donnees() + QStringLiteral("/genbouton_5.jpg"));
}

} // namespace
