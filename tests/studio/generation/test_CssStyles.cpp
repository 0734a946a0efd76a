// The text style sheet: one rule set per named style, the plain default, the per-text reference
// styles and the fixed link rules; the written sheet is valid CSS.

#include "platform/files/FichierTexte.h"
#include "studio/generation/CssStyles.h"
#include "tests/studio/generation/ProjetGeneration.h"
#include "tests/studio/generation/Validateurs.h"

namespace {

// Comparisons are made on the exact text, so the uneven spacing, the CRLF between the two rules
// and the empty hover rule are all part of what is checked.
const QString Normal = "FONT.normal{font-family:Arial, sans-serif;font-size:10pt;color:#000000;font-weight:normal;"
                       "font-style:normal; text-decoration:none;}\r\nFONT.normal:hover {}";
const QString Liens = "a.LienTexte { text-decoration:none;} a.LienTexte:hover {text-decoration:none;}";

// Each test fills the two style tables through the helpers, then compares the text that
// GenererCssStyles builds from the connection. Rows must therefore be inserted before the call.
class CssStylesTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        // Both tables start empty, so apart from the fixed rules each rule in the sheet comes from
        // a row the test itself inserts.
        con.Execute(QStringLiteral("DELETE FROM Style"));
        con.Execute(QStringLiteral("DELETE FROM StyleTexte"));
    }

    // Colours are integers with red in the low byte: 0xFF0000 comes out as #0000FF and 0x0000FF as
    // #FF0000. The last two bound values follow the column order, underline before colour, which
    // is the reverse of the parameter order. Italic is fixed to False for both looks.
    void style(int num, const QString& label, const QString& police, int taille, int couleur, bool gras, bool lien,
               int couleurLien = 0, bool lienSouligne = false)
    {
        con.Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, "
                                   "FontColorStyle, FontBoldStyle, FontItalicStyle, FontUnderlineStyle, IsLink, "
                                   "LinkFontBoldStyle, LinkFontItalicStyle, LinkFontUnderlineStyle, LinkFontColorStyle) "
                                   "VALUES (?, ?, ?, ?, ?, ?, False, False, ?, False, False, ?, ?)"),
                    {num, label, police, taille, couleur, gras, lien, lienSouligne, couleurLien});
    }

    // The row whose num equals its ref gives a rule named after that number, as 4 and 4 give
    // FONT.s_4. A row that refers to another number adds none.
    void styleTexte(int num, int ref, int taille, int couleur, bool gras)
    {
        con.Execute(QStringLiteral("INSERT INTO StyleTexte (NumStyle, NumStyleRef, FontNameStyle, FontSizeStyle, "
                                   "FontColorStyle, FontBoldStyle, FontItalicStyle, FontUnderlineStyle) "
                                   "VALUES (?, ?, 'Arial', ?, ?, ?, False, False)"),
                    {num, ref, taille, couleur, gras});
    }
};

TEST_F(CssStylesTest, TheExample)
{
    // The space in the label becomes an underscore in the selectors. Being a link style, it also
    // yields A rules and a second form with the suffix 2, which carries the link's colour and
    // underline.
    style(1, QStringLiteral("Lien bleu"), QStringLiteral("Verdana"), 9, 0, false, true, 0xFF0000, true);
    styleTexte(4, 4, 12, 0x0000FF, true);
    styleTexte(5, 4, 14, 0, false); // shares the look of 4: no rule
    const QString normal = "{font-family:Verdana, sans-serif;font-size:9pt;color:#000000;font-weight:normal;font-style:normal; "
                           "text-decoration:none;}";
    const QString lien = "color:#0000FF;font-weight:normal;font-style:normal; text-decoration:underline;}";
    // The sheet begins and ends with CRLF, hence the empty first and last items. The order is also
    // checked: named styles, plain default, per-text styles, then the link rules.
    EXPECT_EQ(GenererCssStyles(con).split("\r\n"),
              (QStringList{"",
                           "A.Lien_bleu" + normal,
                           "A.Lien_bleu:hover {" + lien,
                           "FONT.Lien_bleu" + normal,
                           "FONT.Lien_bleu:hover {}",
                           "A.Lien_bleu2{font-family:Verdana, sans-serif;font-size:9pt;" + lien,
                           "FONT.Lien_bleu2{font-family:Verdana, sans-serif;font-size:9pt;}",
                           "FONT.normal{font-family:Arial, sans-serif;font-size:10pt;color:#000000;font-weight:normal;"
                           "font-style:normal; text-decoration:none;}",
                           "FONT.normal:hover {}",
                           "FONT.s_4{font-family:Arial, sans-serif;font-size:12pt;color:#FF0000;font-weight:bold;"
                           "font-style:normal; text-decoration:none;}",
                           "FONT.s_4:hover {}",
                           Liens, ""}));
}

TEST_F(CssStylesTest, EmptyTablesAndPlainDefault)
{
    EXPECT_EQ(GenererCssStyles(con), "\r\n" + Normal + "\r\n" + Liens + "\r\n");

    // The default stays plain after a bold style, which has no selected form.
    style(2, QStringLiteral("Titre de page"), QStringLiteral("Georgia"), 16, 0x00FF00, true, false);
    // The tables are read again on each call, so the row added since the first assertion appears
    // here, ahead of the default.
    const QString texte = GenererCssStyles(con);
    EXPECT_EQ(texte,
              "\r\nFONT.Titre_de_page{font-family:Georgia, serif;font-size:16pt;color:#00FF00;font-weight:bold;"
              "font-style:normal; text-decoration:none;}\r\nFONT.Titre_de_page:hover {}\r\n"
                  + Normal + "\r\n" + Liens + "\r\n");
}

TEST_F(CssStylesTest, TheSheetIsValidCss)
{
    // A link style, a plain style and a per-text style together bring out the different kinds of
    // rule the sheet can hold.
    style(1, QStringLiteral("Lien bleu"), QStringLiteral("Verdana"), 9, 0, false, true, 0xFF0000, true);
    style(2, QStringLiteral("Titre"), QStringLiteral("Georgia"), 16, 0x00FF00, true, false);
    styleTexte(4, 4, 12, 0x0000FF, true);
    const QString fichier = genere(QStringLiteral("styletxt.css"));
    // The validator takes a path, so the sheet has to be written out first.
    FichierTexte::Ecrire(fichier, GenererCssStyles(con));
    EXPECT_EQ(Validateurs::ErreursCss(fichier), QStringList());
}

} // namespace
