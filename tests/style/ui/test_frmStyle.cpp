// The style editor driven as a user drives it: filling, preview file, colours, toggles,
// validation messages, saving and cancelling, and the real preview in the embedded browser.
#include "style/ui/FenetresStyle.h"
#include "tests/support/BaseDeTest.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/MessageRecorder.h"
#include "platform/files/ProgramFolder.h"
#include "style/ui/Toggle.h"
#include "style/WebStyle.h"
#include "style/ui/frmStyle.h"
#include "tests/support/DossierDeTest.h"
#include "tests/style/ui/StylesDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/NavigateurDeTest.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// Expected rows below are written in this column order, joined with '|', with booleans as True or
// False. Sorting by NumStyle keeps the comparisons with fixed lists stable.
const QString kColonnes = QStringLiteral(
    "SELECT NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, FontItalicStyle, "
    "FontUnderlineStyle, IsLink, LinkFontBoldStyle, LinkFontItalicStyle, LinkFontUnderlineStyle, LinkFontColorStyle "
    "FROM Style ORDER BY NumStyle");

const QString kTitreSaisie = QStringLiteral("Erreur de saisie");

// Each test gets three known rows and a font list, opens its own window on a WebStyle, then checks
// the controls, the preview file, the recorded messages and the table. The window works directly
// on the WebStyle passed to Remplir, so tests read their own variable after a click, and they
// declare it before the window so that it outlives it.
class FrmStyleTest : public StylesDeTest
{
protected:
    FrmStyleTest() : StylesDeTest({QStringLiteral("Style")}) {}

    // A fatal failure in the base SetUp only leaves that function, so it has to be looked for here
    // before the database is used.
    void SetUp() override
    {
        StylesDeTest::SetUp();
        if (HasFatalFailure())
            return;
        // Three lines give four fonts: the quotes are dropped from Times New Roman, and the comma
        // splits Verdana from Tahoma. Tests pick fonts by index in this order.
        EcrirePolices("Arial\r\n\"Times New Roman\"\r\nVerdana, Tahoma\r\n");
        // Two text styles and a link style.
        Inserer(1, "Titre", "Verdana", 12, 0x0000FF, true, false, true, false, false, false, false, 0);
        Inserer(2, "Corps", "Arial", 10, 0, false, false, false, false, false, false, false, 0);
        // The flags are bold, italic, underline, then link or not, then the same three for the
        // link. Colours hold red in the low byte, so 0x00FF00 is green and 0xFF0000 is blue.
        Inserer(3, "Lien menu", "Tahoma", 9, 0x00FF00, false, true, false, true, true, false, true, 0xFF0000);
        // The preview path is the same for all windows, so a file left by an earlier test could
        // otherwise be read as this one's.
        QFile::remove(frmStyle::FichierApercu());
    }

    // A style as the studio opens it before calling the editor.
    WebStyle Style(int num)
    {
        WebStyle style;
        style.Ouvrir(num, &m_base.Con());
        return style;
    }

    // Finds a control by its object name, so renaming one in the window breaks these tests. It
    // uses EXPECT because ASSERT needs a function returning void; the name in the message tells
    // which control was not found.
    template<typename T>
    static T* Controle(frmStyle& fenetre, const char* nom)
    {
        T* controle = fenetre.findChild<T*>(QString::fromLatin1(nom));
        EXPECT_NE(controle, nullptr) << nom;
        return controle;
    }

    static QString Apercu() { return FichierTexte::Lire(frmStyle::FichierApercu()); }

    QStringList Styles() { return m_base.Lignes(kColonnes); }
};

// The rows SetUp inserts, as kColonnes reads them back; change both together. Colours come out in
// decimal: 0x0000FF is 255, 0x00FF00 is 65280 and 0xFF0000 is 16711680.
const QStringList kStylesInitiauxStyle = {
    "1|Titre|Verdana|12|255|True|False|True|False|False|False|False|0",
    "2|Corps|Arial|10|0|False|False|False|False|False|False|False|0",
    "3|Lien menu|Tahoma|9|65280|False|True|False|True|True|False|True|16711680",
};

TEST_F(FrmStyleTest, OpeningFillsTheControlsFromTheStyle)
{
    // Other tests compare with this constant to show that nothing was saved, so it is first
    // checked against the freshly filled table.
    ASSERT_EQ(Styles(), kStylesInitiauxStyle);
    WebStyle style = Style(3);
    frmStyle fenetre;
    fenetre.Remplir(style, true);

    EXPECT_EQ(fenetre.windowTitle(), "Style");
    auto* police = Controle<QComboBox>(fenetre, "cmbFontName");
    QStringList polices;
    for (int i = 0; i < police->count(); ++i)
        polices << police->itemText(i);
    EXPECT_EQ(polices, (QStringList{"Arial", "Times New Roman", "Verdana", "Tahoma"}));
    EXPECT_FALSE(police->isEditable());
    auto* taille = Controle<QComboBox>(fenetre, "cmbFontSize");
    QStringList tailles;
    for (int i = 0; i < taille->count(); ++i)
        tailles << taille->itemText(i);
    EXPECT_EQ(tailles.join(','), "8,9,10,11,12,14,16,18,20,22,24,26,28,36,48,72");
    EXPECT_TRUE(taille->isEditable());

    EXPECT_EQ(Controle<QLineEdit>(fenetre, "TextStyleLabel")->text(), "Lien menu");
    EXPECT_EQ(police->currentText(), "Tahoma");
    EXPECT_EQ(taille->currentText(), "9");
    EXPECT_FALSE(Controle<Toggle>(fenetre, "ToggleBold")->Value());
    EXPECT_TRUE(Controle<Toggle>(fenetre, "ToggleItalic")->Value());
    EXPECT_FALSE(Controle<Toggle>(fenetre, "ToggleUnderline")->Value());
    EXPECT_TRUE(Controle<Toggle>(fenetre, "ToggleLinkBold")->Value());
    EXPECT_FALSE(Controle<Toggle>(fenetre, "ToggleLinkItalic")->Value());
    EXPECT_TRUE(Controle<Toggle>(fenetre, "ToggleLinkUnderline")->Value());
    EXPECT_EQ(Controle<Toggle>(fenetre, "ToggleBold")->TypeBouton(), 3);
    EXPECT_EQ(Controle<Toggle>(fenetre, "ToggleItalic")->TypeBouton(), 4);
    EXPECT_EQ(Controle<Toggle>(fenetre, "ToggleUnderline")->TypeBouton(), 5);
    // Filling the controls can set off their change handlers, which write to the style; the
    // colours must come through that unchanged.
    EXPECT_EQ(style.FontColorStyle, 0x00FF00) << "the colour box holds the style's colour";
    EXPECT_EQ(style.LinkFontColorStyle, 0xFF0000);
}

TEST_F(FrmStyleTest, TheLinkFrameShowsForLinkStylesOnly)
{
    for (const int num : {1, 3}) {
        WebStyle style = Style(num);
        frmStyle fenetre;
        fenetre.Remplir(style, true);
        auto* cadre = Controle<QGroupBox>(fenetre, "FrameLien");
        EXPECT_EQ(cadre->title(), "Lien");
        // The window is never shown here, so isVisible would be false for both styles. isHidden
        // looks at the frame's own state, whatever its parents' state.
        EXPECT_EQ(!cadre->isHidden(), num == 3) << num;
    }
}

// The rules between STYLE tags are the style's own CSS (tested with WebStyle); here, the page
// around them, and the look the rules were written from.
QString regles(const WebStyle& style)
{
    // Works on a copy, so the caller's style keeps its own class name. The name must be "view"
    // because the preview page uses that class for its sample.
    WebStyle vue = style;
    vue.StyleName = QStringLiteral("view");
    return vue.GenererStyle(false);
}

TEST_F(FrmStyleTest, PreviewFileOfATextStyle)
{
    WebStyle style = Style(1);
    frmStyle fenetre;
    fenetre.Remplir(style, true);

    const QString css = regles(style);
    // The stored 0x0000FF has red in its low byte, so it is written #FF0000 in CSS.
    EXPECT_TRUE(css.startsWith("FONT.view{font-family:Verdana, sans-serif;font-size:12pt;color:#FF0000;font-weight:bold;"));
    EXPECT_TRUE(css.contains("\r\nFONT.view:hover {"));
    // Compared as raw bytes, so the Latin-1 encoding and the closing CR LF are checked as well as
    // the text.
    EXPECT_EQ(FichierTexte::LireOctets(frmStyle::FichierApercu()),
              "<HTML><HEAD><TITLE>StyleView</TITLE></HEAD><BODY bgcolor=#FFFFFF><STYLE>" + css.toLatin1()
                  + "</STYLE><TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=\"100%\" HEIGHT=\"100%\">"
                    "<TR><TD ALIGN=CENTER VALIGN=MIDDLE><FONT CLASS=\"view\">Exemple</FONT>"
                    "</TD></TR></BODY></HTML>\r\n");
    // While the editor is open, the caller's style itself carries the preview's class name. Saving
    // or cancelling has to put its own back.
    EXPECT_EQ(style.StyleName, "view");
    EXPECT_TRUE(frmStyle::FichierApercu().startsWith(ProgramFolder::TempPath()));
    // Only files directly in the program folder are listed, so cfg/fonts.sps, one level down, does
    // not count.
    EXPECT_TRUE(QDir(m_programme.path()).entryList(QDir::Files).isEmpty()) << "nothing beside the program";
}

TEST_F(FrmStyleTest, PreviewFileOfALinkStyleLinksToItself)
{
    WebStyle style = Style(3);
    frmStyle fenetre;
    fenetre.Remplir(style, true);

    const QString css = regles(style);
    EXPECT_TRUE(css.startsWith("A.view{font-family:Tahoma, sans-serif;font-size:9pt;color:#00FF00;font-weight:normal;"));
    EXPECT_TRUE(css.contains("\r\nA.view:hover {color:#0000FF;font-weight:bold;"));
    // The sample is an A element so that the A.view:hover rule applies to it. Its address is the
    // preview file itself, so following the link loads the same page again.
    EXPECT_EQ(Apercu(), "<HTML><HEAD><TITLE>StyleView</TITLE></HEAD><BODY bgcolor=#FFFFFF><STYLE>" + css
                            + "</STYLE><TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=\"100%\" HEIGHT=\"100%\">"
                              "<TR><TD ALIGN=CENTER VALIGN=MIDDLE><A HREF=\""
                            + frmStyle::FichierApercu() + "\" CLASS=\"view\">Exemple</A></TD></TR></BODY></HTML>\r\n");
}

// The background depends on the sum of the three colour channels: up to 450 it is white, from 451
// it is black. 0x969696 is 150 + 150 + 150 = 450, and 0x969697 is one more, so the two cases sit
// on either side of the limit.
TEST_F(FrmStyleTest, DarkTextShowsOnWhiteAndLightTextOnBlack)
{
    struct Cas {
        int32_t couleur;
        const char* fond;
    };
    const Cas cas[] = {
        {0x0000FF, "#FFFFFF"}, // red: 255
        {0xFFFFFF, "#000000"}, // white: 765
        {0x969696, "#FFFFFF"}, // 450 still dark
        {0x969697, "#000000"}, // 451
        {0x000000, "#FFFFFF"},
    };
    for (const Cas& c : cas) {
        // The answer must be queued before the click, because the recorder stands in for the
        // colour picker and replies at once.
        m_messages.Couleurs << c.couleur;
        WebStyle style = Style(2);
        frmStyle fenetre;
        fenetre.Remplir(style, true);
        QTest::mouseClick(Controle<QToolButton>(fenetre, "PictureStyleColor"), Qt::LeftButton);
        EXPECT_TRUE(Apercu().startsWith(QStringLiteral("<HTML><HEAD><TITLE>StyleView</TITLE></HEAD><BODY bgcolor=")
                                        + QLatin1String(c.fond) + QLatin1Char('>')))
            << std::hex << c.couleur;
    }
}

TEST_F(FrmStyleTest, ColourBoxesAskThePickerAndKeepTheirColourWhenNoneIsChosen)
{
    WebStyle style = Style(3);
    frmStyle fenetre;
    fenetre.Remplir(style, true);
    auto* couleurTexte = Controle<QToolButton>(fenetre, "PictureStyleColor");
    auto* couleurLien = Controle<QToolButton>(fenetre, "PictureStyleLinkColor");

    // Answers are used up in the order of the clicks: two for the text colour, then one for the
    // link colour. -1 means that the user closed the picker without choosing.
    m_messages.Couleurs << 0x123456 << -1 << 0x0A0B0C;
    QTest::mouseClick(couleurTexte, Qt::LeftButton);
    EXPECT_EQ(style.FontColorStyle, 0x123456);
    // 0x123456 is blue 12, green 34 and red 56, hence #563412 in the page.
    EXPECT_TRUE(Apercu().contains("A.view{font-family:Tahoma, sans-serif;font-size:9pt;color:#563412;"));

    QTest::mouseClick(couleurTexte, Qt::LeftButton); // given up
    EXPECT_EQ(style.FontColorStyle, 0x123456);
    EXPECT_TRUE(Apercu().contains("color:#563412;"));

    QTest::mouseClick(couleurLien, Qt::LeftButton);
    EXPECT_EQ(style.LinkFontColorStyle, 0x0A0B0C);
    EXPECT_TRUE(Apercu().contains("A.view:hover {color:#0C0B0A;"));

    ASSERT_EQ(m_messages.Demandes.size(), 3);
    // The second request starts from 0x123456, which shows that the box took the first choice. The
    // third starts from the link's own colour, so the two boxes do not mix.
    EXPECT_EQ(m_messages.Demandes.at(0).couleur, 0x00FF00) << "the picker starts on the box's colour";
    EXPECT_EQ(m_messages.Demandes.at(1).couleur, 0x123456);
    EXPECT_EQ(m_messages.Demandes.at(2).couleur, 0xFF0000);
    EXPECT_EQ(Styles(), kStylesInitiauxStyle) << "nothing is saved before Valider";
}

TEST_F(FrmStyleTest, TogglesAndBoxesRefreshTheStyleButNotItsLabel)
{
    WebStyle style = Style(2);
    frmStyle fenetre;
    fenetre.Remplir(style, true);
    // The label is changed before the other controls, so each refresh that follows has a chance to
    // copy it. The style must still say "Corps" at the end.
    Controle<QLineEdit>(fenetre, "TextStyleLabel")->setText("Autre");

    QTest::mouseClick(Controle<Toggle>(fenetre, "ToggleBold"), Qt::LeftButton);
    EXPECT_TRUE(style.FontBoldStyle);
    EXPECT_TRUE(Apercu().contains("font-weight:bold;"));
    QTest::mouseClick(Controle<Toggle>(fenetre, "ToggleUnderline"), Qt::LeftButton);
    EXPECT_TRUE(style.FontUnderlineStyle);
    EXPECT_TRUE(Apercu().contains(" text-decoration:underline;}"));

    // Index 1 is Times New Roman in the list written by SetUp. Its fallback family in the page is
    // serif, where Verdana and Tahoma get sans-serif.
    Controle<QComboBox>(fenetre, "cmbFontName")->setCurrentIndex(1);
    EXPECT_EQ(style.FontNameStyle, "Times New Roman");
    // Index 15 is the last of the sixteen sizes, 72.
    Controle<QComboBox>(fenetre, "cmbFontSize")->setCurrentIndex(15);
    EXPECT_EQ(style.FontSizeStyle, 72);
    EXPECT_TRUE(Apercu().contains("FONT.view{font-family:Times New Roman, serif;font-size:72pt;"));

    auto* taille = Controle<QComboBox>(fenetre, "cmbFontSize");
    // Selecting the old text first makes the typed digits replace it. 13 is not in the list, so it
    // can only come from the edit field, and Return commits it.
    taille->lineEdit()->selectAll();
    QTest::keyClicks(taille->lineEdit(), "13");
    QTest::keyClick(taille->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(style.FontSizeStyle, 13) << "a typed size shows once typed";

    EXPECT_EQ(style.StyleLabel, "Corps");
    EXPECT_EQ(style.StyleName, "view");
}

TEST_F(FrmStyleTest, ValiderSavesEveryControlOverTheRow)
{
    WebStyle style = Style(3);
    frmStyle fenetre;
    fenetre.Remplir(style, true);
    auto* libelle = Controle<QLineEdit>(fenetre, "TextStyleLabel");
    libelle->clear();
    // The apostrophe must reach the row as typed, although it is also the character that delimits
    // text in SQL.
    QTest::keyClicks(libelle, "Lien d'accueil");
    Controle<QComboBox>(fenetre, "cmbFontName")->setCurrentIndex(0);
    // Sets the text without Return, so Valider has to read what is in the box at that moment.
    Controle<QComboBox>(fenetre, "cmbFontSize")->setEditText("14");
    for (const char* nom : {"ToggleBold", "ToggleItalic", "ToggleUnderline", "ToggleLinkBold", "ToggleLinkItalic",
                            "ToggleLinkUnderline"})
        QTest::mouseClick(Controle<Toggle>(fenetre, nom), Qt::LeftButton);
    // First answer for the text colour, second for the link colour, in the order of the two clicks
    // below. They are stored as 255 and 65535.
    m_messages.Couleurs << 0x0000FF << 0x00FFFF;
    QTest::mouseClick(Controle<QToolButton>(fenetre, "PictureStyleColor"), Qt::LeftButton);
    QTest::mouseClick(Controle<QToolButton>(fenetre, "PictureStyleLinkColor"), Qt::LeftButton);

    QTest::mouseClick(Controle<QToolButton>(fenetre, "CommandValider"), Qt::LeftButton);

    EXPECT_TRUE(m_messages.Messages.isEmpty()) << m_messages.Textes().join('|').toStdString();
    EXPECT_EQ(fenetre.result(), QDialog::Accepted);
    // Each of the six toggles is the reverse of the original row: False, True, False becomes True,
    // False, True, and the link's True, False, True becomes False, True, False. The True between
    // them is IsLink, which the editor leaves alone.
    EXPECT_EQ(Styles(), (QStringList{kStylesInitiauxStyle.at(0), kStylesInitiauxStyle.at(1),
                                     "3|Lien d'accueil|Arial|14|255|True|False|True|True|False|True|False|65535"}));
    EXPECT_EQ(style.StyleLabel, "Lien d'accueil");
    // The class name is made from the label, with the space turned into an underscore and the
    // apostrophe kept.
    EXPECT_EQ(style.StyleName, "Lien_d'accueil") << "the style's own class again, not the preview's";
}

// Labels are compared without regard to capitals, so "titre" would clash with "Titre" if the row
// being edited were not left out of the search.
TEST_F(FrmStyleTest, KeepingItsOwnLabelIsAccepted)
{
    WebStyle style = Style(1);
    frmStyle fenetre;
    fenetre.Remplir(style, true);
    Controle<QLineEdit>(fenetre, "TextStyleLabel")->setText("titre"); // its own, in other capitals
    EXPECT_TRUE(fenetre.Valider());
    EXPECT_TRUE(m_messages.Messages.isEmpty());
    EXPECT_EQ(m_base.Lignes("SELECT StyleLabel FROM Style WHERE NumStyle = 1"), QStringList{"titre"});
}

// Each case has a single wrong entry and must give exactly one message. Labels must be unique
// across text and link styles together, and a size must be a number that fits in a signed 16-bit
// integer, at most 32767.
TEST_F(FrmStyleTest, ValidationWarningsKeepTheWindowOpenAndSaveNothing)
{
    struct Cas {
        const char* libelle;
        const char* taille;
        const char* message;
    };
    const Cas cas[] = {
        {"", "10", "Le nom de style est manquant, veuillez le saisir."},
        {"Titre", "10", "Ce style existe déjà"}, // another text style
        {"LIEN MENU", "10", "Ce style existe déjà"}, // a link style, in other capitals
        {"Nouveau nom", "", "Veuillez saisir une taille pour ce style"},
        {"Nouveau nom", "grand", "Veuillez saisir une taille pour ce style"},
        {"Nouveau nom", "40000", "Veuillez saisir une taille pour ce style"}, // beyond 16 bits
    };
    for (const Cas& c : cas) {
        // The recorder outlives the pass, so it is emptied here for the count of one message to
        // hold in each case.
        m_messages.Effacer();
        WebStyle style = Style(2);
        frmStyle fenetre;
        fenetre.Remplir(style, true);
        Controle<QLineEdit>(fenetre, "TextStyleLabel")->setText(QString::fromUtf8(c.libelle));
        Controle<QComboBox>(fenetre, "cmbFontSize")->setEditText(QString::fromUtf8(c.taille));
        QTest::mouseClick(Controle<QToolButton>(fenetre, "CommandValider"), Qt::LeftButton);

        ASSERT_EQ(m_messages.Messages.size(), 1) << c.libelle << "/" << c.taille;
        EXPECT_EQ(m_messages.Messages.at(0).texte, QString::fromUtf8(c.message));
        EXPECT_EQ(m_messages.Messages.at(0).titre, kTitreSaisie);
        EXPECT_EQ(m_messages.Messages.at(0).icone, vbExclamation);
        EXPECT_NE(fenetre.result(), QDialog::Accepted);
        EXPECT_EQ(Styles(), kStylesInitiauxStyle);
    }
}

// A half goes to the even neighbour: 12.5 lies between 12 and 13 and gives 12, while 13.5 gives
// 14. Ordinary rounding up would store 13 for the first. Both the comma and the point are taken as
// decimal marks, and surrounding spaces are ignored.
TEST_F(FrmStyleTest, SizesWithDecimalsRoundHalfToEven)
{
    struct Cas {
        const char* saisie;
        const char* enregistree;
    };
    const Cas cas[] = {{"12,5", "12"}, {"13.5", "14"}, {" 11 ", "11"}, {"9,4", "9"}};
    for (const Cas& c : cas) {
        WebStyle style = Style(2);
        frmStyle fenetre;
        fenetre.Remplir(style, true);
        Controle<QComboBox>(fenetre, "cmbFontSize")->setEditText(QString::fromLatin1(c.saisie));
        ASSERT_TRUE(fenetre.Valider()) << c.saisie;
        EXPECT_EQ(m_base.Lignes("SELECT FontSizeStyle FROM Style WHERE NumStyle = 2"),
                  QStringList{QString::fromLatin1(c.enregistree)})
            << c.saisie;
    }
}

TEST_F(FrmStyleTest, AFontTheListLacksStaysTheStylesChoice)
{
    // This font is not in the list written by SetUp. The box is not editable, so for the name to
    // show it must be one of its items, and saving must not replace it with a listed font.
    Inserer(4, "Ancien", "Comic Sans MS", 10, 0, false, false, false, false, false, false, false, 0);
    WebStyle style = Style(4);
    frmStyle fenetre;
    fenetre.Remplir(style, true);
    EXPECT_EQ(Controle<QComboBox>(fenetre, "cmbFontName")->currentText(), "Comic Sans MS");
    ASSERT_TRUE(fenetre.Valider());
    EXPECT_EQ(m_base.Lignes("SELECT FontNameStyle FROM Style WHERE NumStyle = 4"), QStringList{"Comic Sans MS"});
}

TEST_F(FrmStyleTest, WithoutTheFontFileNothingIsFilledAndValiderStops)
{
    // Removed after SetUp wrote it and before Remplir reads it. Remplir then reports the missing
    // file and leaves the controls empty.
    QFile::remove(m_programme.filePath(QStringLiteral("cfg/fonts.sps")));
    WebStyle style = Style(1);
    frmStyle fenetre;
    fenetre.Remplir(style, true);
    EXPECT_EQ(m_messages.Textes(), QStringList{"Fichier \\cfg\\fonts.sps absent ! Contactez Orvane-Atelier !"});
    EXPECT_EQ(Controle<QComboBox>(fenetre, "cmbFontName")->count(), 0);
    EXPECT_EQ(Controle<QLineEdit>(fenetre, "TextStyleLabel")->text(), "");
    EXPECT_FALSE(Controle<Toggle>(fenetre, "ToggleBold")->Value()) << "the bold style shows off";

    m_messages.Effacer();
    EXPECT_FALSE(fenetre.Valider());
    EXPECT_EQ(m_messages.Textes(), QStringList{"Le nom de style est manquant, veuillez le saisir."});
    m_messages.Effacer();
    // The label check comes first, so a new label is needed to reach the next one, which stops the
    // save with a different message.
    Controle<QLineEdit>(fenetre, "TextStyleLabel")->setText("Titre bis");
    EXPECT_FALSE(fenetre.Valider());
    ASSERT_EQ(m_messages.Messages.size(), 1);
    EXPECT_EQ(m_messages.Messages.at(0).texte, "Veuillez saisir un nom pour ce style");
    EXPECT_EQ(m_messages.Messages.at(0).titre, kTitreSaisie);
    EXPECT_EQ(Styles(), kStylesInitiauxStyle);
}

// Runs once with the button and once with Escape, which QDialog turns into a reject, so both ways
// out must do the same cleaning up.
TEST_F(FrmStyleTest, CancellingANewStyleDeletesItsRow)
{
    for (const bool parEchap : {false, true}) {
        WebStyle style;
        // No editor opens here, as the flags are false; the row is created at once and the test
        // opens its own window on it. The number is 4 on both passes, so the first pass must have
        // removed its row.
        const int32_t numero = style.Initialiser(&m_base.Con(), false, false);
        ASSERT_EQ(numero, 4);
        frmStyle fenetre;
        // The false marks the row as new, and cancelling then deletes it. With true, as in the
        // other tests, cancelling keeps the row.
        fenetre.Remplir(style, false);
        if (parEchap)
            QTest::keyClick(&fenetre, Qt::Key_Escape);
        else
            QTest::mouseClick(Controle<QToolButton>(fenetre, "CommandAnnuler"), Qt::LeftButton);
        EXPECT_EQ(style.numstyle, -1);
        EXPECT_EQ(fenetre.result(), QDialog::Rejected);
        EXPECT_EQ(Styles(), kStylesInitiauxStyle) << (parEchap ? "Escape" : "Annuler");
    }
}

TEST_F(FrmStyleTest, CancellingAnEditLeavesTheRowAndTheStyleAsTheyWere)
{
    WebStyle style = Style(3);
    frmStyle fenetre;
    fenetre.Remplir(style, true);
    QTest::mouseClick(Controle<Toggle>(fenetre, "ToggleBold"), Qt::LeftButton);
    m_messages.Couleurs << 0x0000FF;
    QTest::mouseClick(Controle<QToolButton>(fenetre, "PictureStyleLinkColor"), Qt::LeftButton);
    // Makes sure the edit really reached the style; otherwise the checks after cancelling would
    // pass with nothing to undo.
    ASSERT_TRUE(style.FontBoldStyle);

    QTest::mouseClick(Controle<QToolButton>(fenetre, "CommandAnnuler"), Qt::LeftButton);

    EXPECT_EQ(Styles(), kStylesInitiauxStyle);
    EXPECT_EQ(style.numstyle, 3);
    // Toggles and colour boxes write to the style as they are used, so cancelling has to restore
    // its fields as well as leave the table alone.
    EXPECT_FALSE(style.FontBoldStyle);
    EXPECT_EQ(style.LinkFontColorStyle, 0xFF0000);
    EXPECT_EQ(style.StyleName, "Lien_menu") << "not the preview's class";
}

TEST_F(FrmStyleTest, InitialiserOpensTheEditorOnTheNewRow)
{
    // Must be set up before Initialiser, which does not return until the modal editor closes. The
    // callback runs in the meantime and has to end by closing the window.
    QuandFenetreModale<frmStyle>([](frmStyle& fenetre) {
        auto* libelle = fenetre.findChild<QLineEdit*>("TextStyleLabel");
        EXPECT_EQ(libelle->text(), "Nouveau");
        // The window is really on screen here, so isVisible can be used.
        EXPECT_TRUE(fenetre.findChild<QGroupBox*>("FrameLien")->isVisible());
        libelle->selectAll();
        QTest::keyClicks(libelle, "Menu haut");
        QTest::mouseClick(fenetre.findChild<QToolButton*>("CommandValider"), Qt::LeftButton);
    });
    WebStyle style;
    EXPECT_EQ(style.Initialiser(&m_base.Con(), true, true), 4);
    // The fields the callback did not touch show a new link style's starting values: Arial 10 in
    // black, with a blue link colour, 16711680 being 0xFF0000.
    EXPECT_EQ(m_base.Lignes(kColonnes).last(), "4|Menu haut|Arial|10|0|False|False|False|True|False|False|False|16711680");

    QuandFenetreModale<frmStyle>([](frmStyle& fenetre) {
        QTest::mouseClick(fenetre.findChild<QToolButton*>("CommandAnnuler"), Qt::LeftButton);
    });
    WebStyle annule;
    EXPECT_EQ(annule.Initialiser(&m_base.Con(), true, false), -1);
    // The cancelled style's row is gone, while row 4, saved by the first call, stays.
    EXPECT_EQ(m_base.Lignes("SELECT NumStyle FROM Style ORDER BY NumStyle"), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(FrmStyleTest, TheBrowserShowsTheSampleInTheStyle)
{
    WebStyle style = Style(1);
    frmStyle fenetre;
    // The spy is attached before Remplir because filling the window starts the load, and a signal
    // sent before that would be missed.
    QSignalSpy chargee(fenetre.Navigateur(), &QWebEngineView::loadFinished);
    fenetre.Remplir(style, true);
    fenetre.show();
    // The load may already be over, and wait only sees later signals, hence the count first. The
    // limit is one minute, to leave the browser engine time to start.
    ASSERT_TRUE(chargee.count() > 0 || chargee.wait(60000)) << "the preview never loaded";
    EXPECT_TRUE(chargee.first().at(0).toBool());
    EXPECT_EQ(fenetre.Navigateur()->url(), QUrl::fromLocalFile(frmStyle::FichierApercu()));

    // The value of the last expression is the script's answer. It reads computed styles, so it
    // shows that the browser understood the rules: bold comes back as 700 and #FF0000 as rgb(255,
    // 0, 0).
    const auto lu = ReponseScript(
        fenetre.Navigateur()->page(),
        QStringLiteral("var f = document.querySelector('font.view'); var s = getComputedStyle(f);"
                       "[document.contentType, document.bgColor, f.innerText, s.color, s.fontWeight,"
                       " s.textDecorationLine, s.fontFamily].join('|')"));
    ASSERT_TRUE(lu) << "no answer from the page";
    EXPECT_EQ(lu->toString(), "text/html|#FFFFFF|Exemple|rgb(255, 0, 0)|700|underline|Verdana, sans-serif");
}

} // namespace
