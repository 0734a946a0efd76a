/*
 * Checks what a single WebStyle does: the CSS it writes, its exchanges with the Style and
 * StyleTexte tables, copying, comparison, conversion to a QFont and the font list read from a
 * file. Tests without a database describe a look as an Aspect and turn it into a WebStyle through
 * style(). Record tests insert rows by SQL, act on the object, then read the table back as text. A
 * failed load ends in a recorded message and a false result, while deleting a row that is not
 * there raises an Erreur. Saving and deleting rely on the number and, except for T_Enregistrer,
 * the connection held by the object, so these have to be set first.
 */
#include "tests/support/BaseDeTest.h"
#include "platform/base/Erreur.h"
#include "tests/support/MessageRecorder.h"
#include "style/EditeurStyle.h"
#include "style/WebStyle.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/NumeroErreur.h"

#include <gtest/gtest.h>

namespace {

// The expected strings below follow this column order: number, label, text look, kind, hover look.
// Sorting by number makes last() the row with the highest number, which is the one just added.
// StyleName is left out and queried separately where it matters.
const QString Colonnes = QStringLiteral(
    "SELECT NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, FontItalicStyle, "
    "FontUnderlineStyle, IsLink, LinkFontBoldStyle, LinkFontItalicStyle, LinkFontUnderlineStyle, LinkFontColorStyle "
    "FROM Style ORDER BY NumStyle");
// Per-text rows have no label and no hover look; after the font flags come Atraiter, NumStyleRef,
// NumTexte and StyleMort.
const QString ColonnesTexte = QStringLiteral(
    "SELECT NumStyle, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, FontItalicStyle, "
    "FontUnderlineStyle, Atraiter, NumStyleRef, NumTexte, StyleMort FROM StyleTexte ORDER BY NumStyle");

// The look of a style, in the order of the CSS rule.
struct Aspect {
    // The tests fill this with designated initialisers, which must follow the declaration order,
    // so moving a field breaks the lists that use it. Fields a case does not name keep the values
    // given here.
    QString nom;
    QString police = QStringLiteral("Arial");
    int16_t taille = 10;
    // Red is in the lowest byte: 0x0000FF is red and 0xFF0000 is blue. -1 stands for no colour.
    int32_t couleur = 0;
    bool gras = false, italique = false, souligne = false;
    bool lien = false;
    int32_t couleurLien = 0;
    bool grasLien = false, italiqueLien = false, souligneLien = false;
};

// Label, number and connection are not part of an Aspect, so they keep what a new WebStyle has and
// a test that needs them sets them afterwards.
WebStyle style(const Aspect& a)
{
    WebStyle s;
    s.StyleName = a.nom;
    s.FontNameStyle = a.police;
    s.FontSizeStyle = a.taille;
    s.FontColorStyle = a.couleur;
    s.FontBoldStyle = a.gras;
    s.FontItalicStyle = a.italique;
    s.FontUnderlineStyle = a.souligne;
    s.IsLink = a.lien;
    s.LinkFontColorStyle = a.couleurLien;
    s.LinkFontBoldStyle = a.grasLien;
    s.LinkFontItalicStyle = a.italiqueLien;
    s.LinkFontUnderlineStyle = a.souligneLien;
    return s;
}

// ---- CSS

TEST(WebStyleCss, RulesOfTextAndLinkStyles)
{
    struct Cas {
        const char* quoi;
        Aspect aspect;
        bool invert;
        const char* attendu;
    };
    // A text style gets a FONT selector and an empty hover rule, a link style an A selector and a
    // filled one. Inverted output has no hover rule: a text style then keeps only family and size,
    // while a link shows its hover colour and flags as its normal look. The Lien case thus goes
    // from #000000 without underline to #0000FF underlined.
    const Cas cas[] = {
        {"text style", {.nom = "Titre", .taille = 12, .couleur = 0x0000FF, .gras = true}, false,
         "FONT.Titre{font-family:Arial, sans-serif;font-size:12pt;color:#FF0000;font-weight:bold;font-style:normal; "
         "text-decoration:none;}\r\nFONT.Titre:hover {}"},
        {"text style inverted: family and size only", {.nom = "Titre", .taille = 12, .couleur = 0x0000FF, .gras = true},
         true, "FONT.Titre{font-family:Arial, sans-serif;font-size:12pt;}"},
        {"link style",
         {.nom = "Lien", .police = "Verdana", .lien = true, .couleurLien = 0xFF0000, .souligneLien = true}, false,
         "A.Lien{font-family:Verdana, sans-serif;font-size:10pt;color:#000000;font-weight:normal;font-style:normal; "
         "text-decoration:none;}\r\nA.Lien:hover {color:#0000FF;font-weight:normal;font-style:normal; "
         "text-decoration:underline;}"},
        {"link style inverted: the hover look as its look",
         {.nom = "Lien", .police = "Verdana", .lien = true, .couleurLien = 0xFF0000, .souligneLien = true}, true,
         "A.Lien{font-family:Verdana, sans-serif;font-size:10pt;color:#0000FF;font-weight:normal;font-style:normal; "
         "text-decoration:underline;}"},
        {"italic, underlined, a font name with spaces",
         {.nom = "Note", .police = "Times New Roman", .taille = 8, .couleur = 0x808080, .italique = true,
          .souligne = true},
         false,
         "FONT.Note{font-family:Times New Roman, serif;font-size:8pt;color:#808080;font-weight:normal;font-style:italic; "
         "text-decoration:underline;}\r\nFONT.Note:hover {}"},
        {"no colour: no colour declaration", {.nom = "Gris", .couleur = -1}, false,
         "FONT.Gris{font-family:Arial, sans-serif;font-size:10pt;font-weight:normal;font-style:normal; "
         "text-decoration:none;}\r\nFONT.Gris:hover {}"},
        {"link without hover colour", {.nom = "L", .lien = true, .couleurLien = -1, .grasLien = true}, false,
         "A.L{font-family:Arial, sans-serif;font-size:10pt;color:#000000;font-weight:normal;font-style:normal; "
         "text-decoration:none;}\r\nA.L:hover {font-weight:bold;font-style:normal; text-decoration:none;}"},
        {"empty class name", {.nom = ""}, true, "FONT.{font-family:Arial, sans-serif;font-size:10pt;}"},
        {"apostrophe and brackets escaped in the selector", {.nom = "l'été(2)"}, true,
         "FONT.l\\'été\\(2\\){font-family:Arial, sans-serif;font-size:10pt;}"},
        {"leading digit escaped in the selector", {.nom = "1er_titre"}, true,
         "FONT.\\31 er_titre{font-family:Arial, sans-serif;font-size:10pt;}"},
    };
    // The expected texts hold accented letters, hence fromUtf8. A CSS class name cannot start with
    // a bare digit, so the 1 of 1er_titre is written as its hexadecimal code, 31, after a
    // backslash; the space that follows ends the escape and is not part of the name.
    for (const Cas& c : cas)
        EXPECT_EQ(style(c.aspect).GenererStyle(c.invert), QString::fromUtf8(c.attendu)) << c.quoi;
}

TEST(WebStyleCss, ColoursAsHexadecimalAndComponents)
{
    // -1 has a fixed result although it is no colour: red comes out as -1 and is written FFFF,
    // then green and blue as 00 each. The rules tested above leave the colour out before it comes
    // to that.
    const std::pair<int32_t, const char*> cas[] = {
        {0, "#000000"},        {0xFF0000, "#0000FF"}, {0x0000FF, "#FF0000"},
        {0x0A0B0C, "#0C0B0A"}, {0xFFFFFF, "#FFFFFF"}, {-1, "#FFFF0000"},
    };
    for (const auto& [couleur, attendu] : cas)
        EXPECT_EQ(WebStyle::ColorToHexa(couleur), QLatin1String(attendu)) << couleur;
    // The three bytes differ, so a swap would show: 0x0A is blue (10), 0x0B green (11) and 0x0C
    // red (12).
    EXPECT_EQ(WebStyle::ColorToRed(0x0A0B0C), 12);
    EXPECT_EQ(WebStyle::ColorToGreen(0x0A0B0C), 11);
    EXPECT_EQ(WebStyle::ColorToBlue(0x0A0B0C), 10);
    EXPECT_EQ(WebStyle::ColorToRed(-1), -1);
    EXPECT_EQ(WebStyle::ColorToGreen(-1), 0);
}

// What a browser makes of the rules: a plain style inside italic text, a class whose label needs
// escaping, a style without colour inside coloured text.
TEST(WebStyleCss, ABrowserAppliesTheRulesAsMeant)
{
    // Each style fails in its own way if its rule is wrong. Droit would inherit the italic around
    // it without an explicit normal style, the second would not match at all with a badly escaped
    // selector, and Neutre would lose the blue around it if a colour were written.
    const QString regles = style({.nom = "Droit", .couleur = 0x0000FF}).GenererStyle() + QStringLiteral("\r\n")
                           + style({.nom = "1er_l'été", .couleur = 0x00FF00}).GenererStyle() + QStringLiteral("\r\n")
                           + style({.nom = "Neutre", .couleur = -1}).GenererStyle();
    const QString html = QStringLiteral("<html><head><style>") + regles
                         + QStringLiteral("</style></head><body><i><font id=a class=\"Droit\">a</font></i>"
                                          "<font id=b class=\"1er_l'été\">b</font>"
                                          "<span style=\"color:#0000FF\"><font id=c class=\"Neutre\">c</font></span>"
                                          "</body></html>");
    // The four computed values are joined into one string to be compared at once. Browsers report
    // colours as rgb(red, green, blue), so the stored 0x0000FF reads rgb(255, 0, 0).
    const QString calcule = DansLeNavigateur(
        html, QStringLiteral("[getComputedStyle(document.getElementById('a')).fontStyle,"
                             " getComputedStyle(document.getElementById('a')).color,"
                             " getComputedStyle(document.getElementById('b')).color,"
                             " getComputedStyle(document.getElementById('c')).color].join('|')"));
    EXPECT_EQ(calcule, "normal|rgb(255, 0, 0)|rgb(0, 255, 0)|rgb(0, 0, 255)");
}

// ---- Records

class WebStyleBase : public ::testing::Test
{
protected:
    BaseDeTest base{{QStringLiteral("Style"), QStringLiteral("StyleTexte")}};
    ScopedMessageRecorder messages;

    // A named style as the studio stores it (yes/no as -1/0).
    void ajouterStyle(int numero, const QString& libelle, bool lien = false)
    {
        // The text look is bold and underlined, the hover look italic only. The flags are opposite
        // one by one, so a text flag read into its hover counterpart would fail.
        base.Con().Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, "
                                          "FontColorStyle, FontBoldStyle, FontItalicStyle, FontUnderlineStyle, IsLink, "
                                          "LinkFontBoldStyle, LinkFontItalicStyle, LinkFontUnderlineStyle, "
                                          "LinkFontColorStyle) VALUES (?, ?, 'Verdana', 14, 255, -1, 0, -1, ?, 0, -1, "
                                          "0, 65280)"),
                           {numero, libelle, lien ? -1 : 0});
    }

    void ajouterStyleTexte(int numero, int reference, int texte)
    {
        // The INSERT names no columns, so the values depend on the order of the columns in the
        // table, the same as in ColonnesTexte.
        base.Con().Execute(QStringLiteral("INSERT INTO StyleTexte VALUES (?, 'Tahoma', 9, 128, 0, -1, 0, -1, ?, ?, 0)"),
                           {numero, reference, texte});
    }
};

TEST_F(WebStyleBase, OuvrirReadsANamedStyleAndNamesItsClassAfterTheLabel)
{
    ajouterStyle(3, QStringLiteral("Mon beau style"), true);
    ajouterStyle(4, QStringLiteral("L'été"));
    WebStyle s;
    EXPECT_TRUE(s.Ouvrir(3, &base.Con()));
    EXPECT_EQ(s.numstyle, 3);
    EXPECT_EQ(s.StyleLabel, "Mon beau style");
    // The class name comes from the label, with spaces turned into underscores. Apostrophes and
    // accents stay as they are here and are escaped only when the CSS rule is written.
    EXPECT_EQ(s.StyleName, "Mon_beau_style");
    EXPECT_EQ(s.FontNameStyle, "Verdana");
    EXPECT_EQ(s.FontSizeStyle, 14);
    EXPECT_EQ(s.FontColorStyle, 255);
    EXPECT_TRUE(s.FontBoldStyle && !s.FontItalicStyle && s.FontUnderlineStyle);
    EXPECT_TRUE(s.IsLink && !s.LinkFontBoldStyle && s.LinkFontItalicStyle && !s.LinkFontUnderlineStyle);
    EXPECT_EQ(s.LinkFontColorStyle, 65280);
    EXPECT_EQ(s.ConnexionStyle, &base.Con());

    // The same object is opened again, so the link kind left by style 3 has to be overwritten by
    // the false of style 4.
    s.Ouvrir(4, &base.Con());
    EXPECT_EQ(s.StyleName, "L'été");
    EXPECT_FALSE(s.IsLink);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(WebStyleBase, OuvrirWithoutARowGivesTheDefaultLookAndKeepsLabelNameAndKind)
{
    // 0 and -1 mean no style, while 99 is an ordinary number that has no row; all three must end
    // the same way.
    for (const int numero : {0, -1, 99}) {
        // The look starts away from the default in each field, so a field that was reset can be
        // told from one left alone.
        WebStyle s = style({.nom = "Garde", .police = "Verdana", .taille = 20, .couleur = 5, .gras = true,
                            .italique = true, .souligne = true, .lien = true, .couleurLien = 7, .grasLien = true,
                            .italiqueLien = true, .souligneLien = true});
        s.StyleLabel = QStringLiteral("Libellé");
        s.numstyle = 12;
        // 0 and -1 never reach the database: no connection is needed.
        EXPECT_TRUE(s.Ouvrir(numero, numero == 99 ? &base.Con() : nullptr));
        // A missing row is not a failure: the result is true and no number is kept, neither the 12
        // from before nor the 99 asked for.
        EXPECT_EQ(s.numstyle, -1);
        EXPECT_EQ(s.FontNameStyle, "Arial");
        EXPECT_EQ(s.FontSizeStyle, 10);
        EXPECT_EQ(s.FontColorStyle, 0);
        EXPECT_EQ(s.LinkFontColorStyle, 0);
        EXPECT_FALSE(s.FontBoldStyle || s.FontItalicStyle || s.FontUnderlineStyle || s.LinkFontBoldStyle
                     || s.LinkFontItalicStyle || s.LinkFontUnderlineStyle);
        EXPECT_EQ(s.StyleLabel, "Libellé");
        EXPECT_EQ(s.StyleName, "Garde");
        EXPECT_TRUE(s.IsLink);
    }
}

TEST_F(WebStyleBase, OuvrirReadsNullColumnsAsTheDefaultLook)
{
    base.Con().Execute(QStringLiteral("INSERT INTO Style (NumStyle) VALUES (2)"));
    // A column left out of an INSERT takes its default if it has one, so the two yes/no columns
    // are set to Null explicitly.
    base.Con().Execute(QStringLiteral("UPDATE Style SET FontBoldStyle = NULL, IsLink = NULL"));
    WebStyle s;
    // Preset to true so that the false checked below has to come from the load.
    s.FontBoldStyle = true;
    EXPECT_TRUE(s.Ouvrir(2, &base.Con()));
    EXPECT_EQ(s.numstyle, 2);
    EXPECT_EQ(s.StyleLabel, "");
    EXPECT_EQ(s.FontNameStyle, "Arial");
    EXPECT_EQ(s.FontSizeStyle, 10);
    EXPECT_EQ(s.FontColorStyle, 0);
    EXPECT_FALSE(s.FontBoldStyle || s.IsLink);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(WebStyleBase, AMissingColumnShowsTheDatabaseFormatMessage)
{
    ajouterStyle(1, QStringLiteral("Titre"));
    base.Con().Execute(QStringLiteral("ALTER TABLE Style DROP COLUMN LinkFontColorStyle"));
    base.Con().SchemaModifie();
    WebStyle s;
    // A marker value: the column is gone, so the field must still hold 42 after the failed load.
    s.LinkFontColorStyle = 42;
    EXPECT_FALSE(s.Ouvrir(1, &base.Con()));
    // Must be an ASSERT, since the next lines index the first message and need it to exist.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, "Format de base de données incorrecte\r\nContactez Orvane-Atelier !");
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    // What was read before the missing column stays read.
    EXPECT_EQ(s.FontNameStyle, "Verdana");
    EXPECT_TRUE(s.LinkFontItalicStyle);
    EXPECT_EQ(s.LinkFontColorStyle, 42);
}

TEST_F(WebStyleBase, OtherLoadErrorsShowTheirNumberAndDescription)
{
    // A number beyond 16 bits cannot be held.
    base.Con().Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel) VALUES (40000, 'Grand')"));
    // 40000 is above the 32767 a 16-bit number can hold. Here the overflow becomes a message and a
    // false result, whereas CollectionStyle::Ouvrir lets the error reach its caller.
    WebStyle s;
    EXPECT_FALSE(s.Ouvrir(40000, &base.Con()));
    // A per-text number without a row fails at its first read.
    EXPECT_FALSE(s.T_Ouvrir(8, &base.Con()));
    // Each text is the error number followed by its description: 6 for the overflow, 3021 for the
    // absent record. T_Ouvrir treats a missing row as an error, unlike Ouvrir, which gives the
    // default look and returns true.
    EXPECT_EQ(messages.Textes(),
              (QStringList{"6: Dépassement de capacité",
                           "3021: BOF ou EOF est égal à True, ou l'enregistrement actuel a été supprimé. Les "
                           "opérations demandées nécessitent un enregistrement actuel."}));
    EXPECT_EQ(messages.Messages[1].titre, "Erreur");
    EXPECT_EQ(messages.Messages[1].icone, vbCritical);
}

TEST_F(WebStyleBase, T_OuvrirReadsAPerTextStyleAndNamesItsClassAfterTheNumber)
{
    ajouterStyleTexte(7, 3, 120);
    base.Con().Execute(QStringLiteral("INSERT INTO StyleTexte (NumStyle) VALUES (9)"));
    WebStyle s;
    // Both fields are set beforehand to show their different fates: a per-text style is never a
    // link, so IsLink is forced to false, while the label has no column in StyleTexte and stays.
    s.IsLink = true;
    s.StyleLabel = QStringLiteral("inchangé");
    EXPECT_TRUE(s.T_Ouvrir(7, &base.Con()));
    EXPECT_EQ(s.StyleName, "s_7");
    EXPECT_FALSE(s.IsLink);
    EXPECT_EQ(s.numstyle, 7);
    EXPECT_EQ(s.FontNameStyle, "Tahoma");
    EXPECT_EQ(s.FontSizeStyle, 9);
    EXPECT_EQ(s.FontColorStyle, 128);
    EXPECT_TRUE(!s.FontBoldStyle && s.FontItalicStyle && !s.FontUnderlineStyle);
    EXPECT_TRUE(s.T_Atraiter);
    EXPECT_EQ(s.T_NumStyleRef, 3);
    EXPECT_EQ(s.T_NumTexte, 120);
    EXPECT_FALSE(s.T_StyleMort);
    EXPECT_EQ(s.StyleLabel, "inchangé");

    // Null columns: the default look, its own reference, no text.
    EXPECT_TRUE(s.T_Ouvrir(9, &base.Con()));
    EXPECT_EQ(s.FontNameStyle, "Arial");
    EXPECT_EQ(s.FontSizeStyle, 10);
    EXPECT_EQ(s.T_NumStyleRef, 9);
    EXPECT_EQ(s.T_NumTexte, -1);

    // 0 and -1 leave everything as it was.
    EXPECT_TRUE(s.T_Ouvrir(0, nullptr));
    EXPECT_EQ(s.StyleName, "s_9");
    // The connection is the exception: it takes the pointer given, here null, even when nothing is
    // read.
    EXPECT_EQ(s.ConnexionStyle, nullptr);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(WebStyleBase, InitialiserAddsTheNextNumberWithTheDefaultLook)
{
    WebStyle premier;
    // The second argument decides whether the editor opens and the third whether the style is a
    // link; left out, both count as true. In an empty table the numbering starts at 1.
    EXPECT_EQ(premier.Initialiser(&base.Con(), false, false), 1);
    // 16711680 is 0xFF0000, blue: a new row gets a blue hover colour, unlike the 0 that Ouvrir
    // gives when it finds no row.
    EXPECT_EQ(base.Lignes(Colonnes),
              QStringList{"1|Nouveau|Arial|10|0|False|False|False|False|False|False|False|16711680"});

    // With rows 1, 2 and 5 the next number is 6, one above the highest; the gaps at 3 and 4 are
    // not filled.
    for (const int numero : {2, 5})
        ajouterStyle(numero, QStringLiteral("Style %1").arg(numero));
    WebStyle lien;
    EXPECT_EQ(lien.Initialiser(&base.Con(), false), 6); // a link style unless told otherwise
    EXPECT_EQ(lien.numstyle, 6);
    EXPECT_EQ(lien.ConnexionStyle, &base.Con());
    EXPECT_EQ(base.Lignes(Colonnes).last(), "6|Nouveau|Arial|10|0|False|False|False|True|False|False|False|16711680");
    // The class name is not stored, as Ouvrir derives it again from the label.
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT StyleName FROM Style WHERE NumStyle = 6")), QStringList{"Null"});
}

TEST_F(WebStyleBase, InitialiserOpensTheEditorOnTheNewRowAndReturnsWhatItLeaves)
{
    struct Appel {
        int numero;
        bool modif;
    };
    QList<Appel> appels;
    // Holds a reference to the list of calls, so that list has to be declared before the editor
    // and outlive it.
    struct EditeurQuiAnnule : EditeurStyle {
        QList<Appel>& appels;
        explicit EditeurQuiAnnule(QList<Appel>& appels) : appels(appels) {}
        void Ouvrir(WebStyle& edite, bool modif) override
        {
            // Noted before the number is overwritten below; otherwise the call would be recorded
            // with -1 instead of 1.
            appels << Appel{edite.numstyle, modif};
            // The user cancels: the editor removes the new row.
            edite.Supprimer();
            edite.numstyle = -1;
        }
    } editeur(appels);
    // Puts this editor in place until the end of the test, so it has to come before Initialiser,
    // which opens it.
    EditeurStyle::Portee portee(editeur);
    WebStyle s;
    const int32_t numero = s.Initialiser(&base.Con());
    ASSERT_EQ(appels.size(), 1);
    EXPECT_EQ(appels[0].numero, 1);
    EXPECT_FALSE(appels[0].modif);
    // The number is returned as the editor left it, so a cancelled creation gives -1 and not the 1
    // first assigned.
    EXPECT_EQ(numero, -1);
    EXPECT_TRUE(base.Lignes(Colonnes).isEmpty());
}

TEST_F(WebStyleBase, EnregistrerUpdatesTheRowOnlyWhenItExists)
{
    ajouterStyle(1, QStringLiteral("Titre"));
    ajouterStyle(2, QStringLiteral("Autre"));
    WebStyle s;
    s.Ouvrir(1, &base.Con());
    s.StyleLabel = QStringLiteral("Titre d'été");
    // Set to show that saving ignores the class name: the column is still Null afterwards.
    s.StyleName = QStringLiteral("jamais écrit");
    s.FontSizeStyle = 18;
    s.FontItalicStyle = true;
    s.IsLink = true;
    s.LinkFontColorStyle = 0x123456;
    // False goes with a save that worked, as the updated row shows.
    EXPECT_FALSE(s.Enregistrer());
    // 0x123456 reads 1193046 in decimal. The second row is compared too, because an update not
    // limited to the number would change it as well.
    EXPECT_EQ(base.Lignes(Colonnes),
              (QStringList{"1|Titre d'été|Verdana|18|255|True|True|True|True|False|True|False|1193046",
                           "2|Autre|Verdana|14|255|True|False|True|False|False|True|False|65280"}));
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT StyleName FROM Style WHERE NumStyle = 1")), QStringList{"Null"});

    // No row has number 8: the save neither raises an error nor adds a row. T_Enregistrer differs,
    // as it adds one.
    s.numstyle = 8;
    EXPECT_NO_THROW(s.Enregistrer());
    EXPECT_EQ(base.Lignes(Colonnes).size(), 2);
}

TEST_F(WebStyleBase, T_EnregistrerUpdatesOrAddsUnderTheNextNumberOnTheGivenConnection)
{
    ajouterStyleTexte(4, 4, 10);
    WebStyle s;
    s.T_Ouvrir(4, &base.Con());
    s.ConnexionStyle = nullptr; // the connection given is the one written to
    s.FontBoldStyle = true;
    s.T_StyleMort = true;
    EXPECT_FALSE(s.T_Enregistrer(&base.Con()));
    EXPECT_EQ(base.Lignes(ColonnesTexte), QStringList{"4|Tahoma|9|128|True|True|False|True|4|10|True"});

    WebStyle nouveau = style({.police = "Georgia", .taille = 11, .couleur = 3, .souligne = true});
    nouveau.numstyle = 50;
    nouveau.T_NumStyleRef = 4;
    nouveau.T_NumTexte = 77;
    nouveau.T_Atraiter = true;
    // Number 50 has no row, so a new one is added, but not under 50: it gets the highest number
    // plus one, 4 + 1 = 5, and the object takes that number.
    nouveau.T_Enregistrer(&base.Con());
    EXPECT_EQ(nouveau.numstyle, 5);
    EXPECT_EQ(base.Lignes(ColonnesTexte).last(), "5|Georgia|11|3|False|False|True|True|4|77|False");
}

TEST_F(WebStyleBase, SupprimerDeletesTheOneRowAndFailsWithoutOne)
{
    ajouterStyle(1, QStringLiteral("Un"));
    ajouterStyle(2, QStringLiteral("Deux"));
    // Both tables hold numbers 1 and 2, so a deletion made in the wrong table would show in the
    // rows that remain.
    ajouterStyleTexte(1, 1, 1);
    ajouterStyleTexte(2, 2, 1);
    WebStyle s;
    s.Ouvrir(2, &base.Con());
    s.Supprimer();
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT NumStyle FROM Style")), QStringList{"1"});
    // Opening the per-text style also changes the object's number from 2 to 1, and T_Supprimer
    // goes by that number.
    s.T_Ouvrir(1, &base.Con());
    s.T_Supprimer();
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT NumStyle FROM StyleTexte")), QStringList{"2"});

    s.numstyle = 9;
    // Deleting needs an existing row: without one it raises 3021, no current record, where
    // Enregistrer passes in silence.
    EXPECT_EQ(NumeroErreur([&] { s.Supprimer(); }), 3021);
    EXPECT_THROW(s.T_Supprimer(), Erreur);
}

TEST_F(WebStyleBase, CopyTakesTheLookUnderAFreeLabelAndSavesNothing)
{
    ajouterStyle(1, QStringLiteral("Titre"), true);
    ajouterStyle(2, QStringLiteral("Titre copie"));
    ajouterStyle(3, QStringLiteral("l'été"));
    WebStyle modele;
    modele.Ouvrir(1, &base.Con());
    // Taken before the copy, to prove afterwards that the three existing rows did not change.
    const QStringList avant = base.Lignes(Colonnes);

    WebStyle copie;
    copie.Initialiser(&base.Con(), false, false); // row 4
    copie.copy(modele);
    // Titre copie already belongs to row 2, so the suffix is added a second time.
    EXPECT_EQ(copie.StyleLabel, "Titre copie copie");
    EXPECT_EQ(copie.numstyle, 4);
    EXPECT_EQ(copie.ConnexionStyle, &base.Con());
    // The class name is the model's, not one derived from the new label, until the style is opened
    // again.
    EXPECT_EQ(copie.StyleName, "Titre");
    EXPECT_TRUE(copie.IsLink);
    EXPECT_EQ(copie.FontNameStyle, "Verdana");
    EXPECT_EQ(copie.LinkFontColorStyle, 65280);
    EXPECT_TRUE(copie.IsEqual(modele));
    EXPECT_EQ(base.Lignes(Colonnes).mid(0, 3), avant);
    // The row keeps the label it was created with, since copy changes the object alone;
    // Enregistrer has to follow to store it.
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT StyleLabel FROM Style WHERE NumStyle = 4")), QStringList{"Nouveau"});

    // The copy's own row is no rival, and quotes in labels are values, not SQL.
    WebStyle ete;
    ete.Ouvrir(3, &base.Con());
    WebStyle soi;
    soi.Ouvrir(2, &base.Con());
    soi.copy(ete);
    EXPECT_EQ(soi.StyleLabel, "l'été copie");
    soi.Enregistrer();
    soi.copy(ete);
    EXPECT_EQ(soi.StyleLabel, "l'été copie");
    // Seen from row 1, the label that row 2 has just saved does count as taken, so the suffix is
    // doubled.
    modele.copy(ete);
    EXPECT_EQ(modele.StyleLabel, "l'été copie copie");
}

TEST_F(WebStyleBase, InitCopyStoresTheCopyAsANewStyle)
{
    ajouterStyle(1, QStringLiteral("Titre"), true);
    ajouterStyle(3, QStringLiteral("Titre copie"));
    WebStyle modele;
    modele.Ouvrir(1, &base.Con());
    WebStyle copie;
    // InitCopy takes no connection, so the object must have one before the call.
    copie.ConnexionStyle = &base.Con();
    copie.InitCopy(modele);
    EXPECT_EQ(copie.numstyle, 4);
    // The number is one above the highest, 3 + 1. Unlike copy, InitCopy also saves: the row holds
    // the copied look and label, not those of a new style.
    EXPECT_EQ(base.Lignes(Colonnes).last(),
              "4|Titre copie copie|Verdana|14|255|True|False|True|True|False|True|False|65280");
}

TEST(WebStyleComparaison, IsEqualComparesTheTextLookOnly)
{
    const Aspect reference{.nom = "A", .police = "Arial", .taille = 12, .couleur = 5, .gras = true};
    const WebStyle a = style(reference);

    // Class name, kind, the whole hover look, label and number differ here, and the two styles
    // still count as equal.
    Aspect autreHabillage = reference;
    autreHabillage.nom = "B";
    autreHabillage.lien = true;
    autreHabillage.couleurLien = 9;
    autreHabillage.grasLien = autreHabillage.italiqueLien = autreHabillage.souligneLien = true;
    WebStyle b = style(autreHabillage);
    b.StyleLabel = QStringLiteral("autre");
    b.numstyle = 40;
    EXPECT_TRUE(a.IsEqual(b));

    // Each function changes one field in a fresh copy of the reference, so each compared field is
    // proved on its own. Font names are compared with their case: arial is not Arial.
    const std::pair<const char*, void (*)(Aspect&)> differences[] = {
        {"font name, by case", [](Aspect& x) { x.police = "arial"; }},
        {"size", [](Aspect& x) { x.taille = 13; }},
        {"colour", [](Aspect& x) { x.couleur = 6; }},
        {"bold", [](Aspect& x) { x.gras = false; }},
        {"italic", [](Aspect& x) { x.italique = true; }},
        {"underline", [](Aspect& x) { x.souligne = true; }},
    };
    for (const auto& [quoi, changer] : differences) {
        Aspect autre = reference;
        changer(autre);
        EXPECT_FALSE(a.IsEqual(style(autre))) << quoi;
    }
}

TEST(WebStylePolice, StyleToFontTakesTheTextOrTheHoverFlags)
{
    // An empty font name and a size of 0 fall back to Arial and 10 points.
    const WebStyle vide = style({.police = "", .taille = 0});
    const QFont defaut = vide.StyleToFont(false);
    EXPECT_EQ(defaut.family(), "Arial");
    EXPECT_EQ(defaut.pointSize(), 10);

    // Text flags and hover flags are opposite, so taking one set for the other fails. Family and
    // size are the same in both fonts, as a style has only one of each.
    const WebStyle s = style({.police = "Verdana", .taille = 14, .gras = true, .italiqueLien = true,
                              .souligneLien = true});
    const QFont texte = s.StyleToFont(false);
    EXPECT_EQ(texte.family(), "Verdana");
    EXPECT_EQ(texte.pointSize(), 14);
    EXPECT_TRUE(texte.bold() && !texte.italic() && !texte.underline());
    const QFont survol = s.StyleToFont(true);
    EXPECT_EQ(survol.pointSize(), 14);
    EXPECT_TRUE(!survol.bold() && survol.italic() && survol.underline());
}

// ---- Font list

class WebStylePolices : public ::testing::Test
{
protected:
    // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper only, not
    // the calling test.
    void ecrire(const QByteArray& contenu) { ASSERT_TRUE(programme.Ecrire(QStringLiteral("cfg/fonts.sps"), contenu)); }

    // ChargeFonts takes no path, so the list has to be written where it looks for it, in the
    // program folder.
    DossierDeTest programme{DossierDeTest::Programme};
    ScopedMessageRecorder messages;
};

TEST_F(WebStylePolices, ChargeFontsReadsNamesByLinesAndCommas)
{
    // Line ends and commas both separate names, quotes and the space after a comma are dropped,
    // and the blank line gives no entry: three filled lines make four names.
    ecrire("Arial\r\n\"Times New Roman\"\r\nVerdana, Tahoma\r\n\r\n");
    WebStyle s;
    EXPECT_TRUE(s.ChargeFonts());
    EXPECT_EQ(s.NbFont, 4);
    QStringList noms;
    for (int16_t i = 0; i < s.NbFont; ++i)
        noms << s.GetTabfont(i);
    EXPECT_EQ(noms, (QStringList{"Arial", "Times New Roman", "Verdana", "Tahoma"}));
    // Valid positions run from 0 to NbFont - 1, so 4 is the first one refused; writing follows the
    // same limits as reading.
    EXPECT_THROW(s.GetTabfont(4), Erreur);
    s.SetTabfont(1, QStringLiteral("Georgia"));
    EXPECT_EQ(s.GetTabfont(1), "Georgia");
    EXPECT_THROW(s.SetTabfont(-1, QStringLiteral("x")), Erreur);

    // Read again: the list is what the file holds now.
    ecrire("\"Courier New\"\r\n");
    EXPECT_TRUE(s.ChargeFonts());
    // The shorter list replaces the old one entirely: position 1, valid a moment ago, now raises
    // an error.
    EXPECT_EQ(s.NbFont, 1);
    EXPECT_EQ(s.GetTabfont(0), "Courier New");
    EXPECT_THROW(s.GetTabfont(1), Erreur);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(WebStylePolices, AnEmptyFileGivesNoFont)
{
    ecrire("");
    WebStyle s;
    // Preset so that the 0 below has to come from the load. An empty file is a valid list, not an
    // error.
    s.NbFont = 3;
    EXPECT_TRUE(s.ChargeFonts());
    EXPECT_EQ(s.NbFont, 0);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(WebStylePolices, AMissingFileIsReportedAndLeavesTheList)
{
    ecrire("Arial\r\n");
    WebStyle s;
    ASSERT_TRUE(s.ChargeFonts());
    QFile::remove(programme.filePath(QStringLiteral("cfg/fonts.sps")));
    // An absent file returns false and keeps the names already loaded, whereas an empty one
    // returns true and brings the count to 0.
    EXPECT_FALSE(s.ChargeFonts());
    EXPECT_EQ(s.NbFont, 1);
    EXPECT_EQ(s.GetTabfont(0), "Arial");
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, "Fichier \\cfg\\fonts.sps absent ! Contactez Orvane-Atelier !");
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
}

// The list the program ships, read from the program folder the tests run with.
TEST(WebStylePolicesLivrees, TheShippedListOffersDistinctNamesArialFirst)
{
    // No folder is set up here, as the real list is the one under test. If it cannot be read, the
    // recorded messages are printed with the failure.
    ScopedMessageRecorder messages;
    WebStyle s;
    ASSERT_TRUE(s.ChargeFonts()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
    // A lower bound rather than an exact count, so names can be added to the list without touching
    // the test.
    ASSERT_GE(s.NbFont, 10);
    EXPECT_EQ(s.GetTabfont(0), "Arial");
    QStringList noms;
    for (int16_t i = 0; i < s.NbFont; ++i) {
        const QString nom = s.GetTabfont(i);
        // noms holds the names already seen, so a name listed twice is caught even when only its
        // case differs. A quote left in a name would mean the line was not split as intended.
        EXPECT_FALSE(nom.isEmpty() || nom.contains(QLatin1Char('"')) || noms.contains(nom, Qt::CaseInsensitive)) << nom.toStdString();
        noms << nom;
    }
    EXPECT_TRUE(noms.contains("Times New Roman"));
}

} // namespace
