#pragma once

#include "webutils/ConvertisseurRtf.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>

class Connexion;

// The toolbox of every writer of HTML, CSS or SQL text: colour conversions, text padding,
// quoting and encoding, whole-file text reads and writes, record numbers and sub-page indexes,
// CSS rules, menu cells, the picture preload block and the coloured view of HTML source.
//
// Colours are 0x00BBGGRR (red in the lowest byte); -1 means no colour and callers test for it
// before converting. Nothing here traps an error: a failing file, database or conversion step
// raises Erreur to the caller.
class WebUtils
{
public:
    // --- Text, colours, SQL -----------------------------------------------------------------

    // Pads `chaine` with `Car` up to `Longueur` characters: after it when `Cote` is 1, in front
    // of it otherwise. A text already long enough comes back unchanged, never cut.
    QString CompleteChaine(const QString& chaine, int16_t Cote, const QString& Car, int16_t Longueur) const;

    // "#RRGGBB", upper-case; each component is written as a 16-bit value, so -1 gives #FFFF0000.
    QString ColorToHexa(int32_t color) const;
    // What a colour box keeps of a typed code: "#" and six upper-case hexadecimal digits, from
    // the first seven characters without their "#", padded with "0"; a character other than an
    // ASCII digit or a letter A to F (other scripts' digits included) becomes "0".
    static QString CodeCouleurSaisi(const QString& texte);
    // "#RRGGBB" ("#" optional) -> 0x00BBGGRR. Raises Erreur 6 beyond the 32-bit range.
    int32_t HexaToLong(const QString& sHexColor) const;
    // The value of a pair of hexadecimal digits ("3A" -> 58). Raises Erreur 5 on an empty text.
    int32_t HexaToColor(const QString& strCoul) const;
    // "RRGGBB" (no "#") -> 0x00RRGGBB, the web order.
    int32_t HexaToRGB(const QString& coul) const;
    // b * 65536 + g * 256 + r; raises Erreur 6 on overflow.
    int32_t ComposantesToRGB(int32_t r, int32_t g, int32_t b) const;
    int16_t ColorToRed(int32_t color) const;
    int16_t ColorToGreen(int32_t color) const;
    int16_t ColorToBlue(int32_t color) const;

    // Each single quote doubled, ready to stand between single quotes in SQL.
    QString SQLChaine(const QString& chaine) const;
    // Each character found in `table` replaced by its value, in one pass; the others unchanged.
    static QString RemplacerCaracteres(const QString& texte, const QHash<QChar, QChar>& table);
    // The fifteen small accented letters of French folded to their plain letter (ç c, é è ê ë e,
    // à ä â a, ö ô o, ï î i, û ü ù u); capitals and every other character unchanged. Form
    // input names are made from column codes this way.
    static QString SupprimeAccents(const QString& texte);
    // A text as a single-quoted PHP string literal: '\' and '\'' escaped, nothing interpolated.
    static QString LitteralPhp(const QString& texte);
    // The text inside a quoted string of an inline script: nothing it holds ends the string,
    // the statement or the script element (backslash, apostrophe, line breaks and "<" escaped).
    static QString ChaineJs(const QString& texte);
    // A table or column name of the site's MariaDB: between backticks, inner backticks doubled, so
    // that a design's name never changes the statement around it.
    static QString IdentifiantMariaDb(const QString& nom);
    QString ChangeSlash(const QString& chaine) const;      // "\" -> "/"
    QString ConvertSpaceHtml(const QString& chaine) const; // " " -> "&nbsp;"

    // --- Files (Windows-1252 text, paths with either separator, names found without regard
    // to case) --------------------------------------------------------------------------------

    // The file's lines joined by CR LF, with none after the last. Raises Erreur 53 when missing.
    QString FileToString(const QString& FILENAME) const;
    // Creates or replaces the file with exactly `contenu`.
    void StringToFile(const QString& contenu, const QString& FILENAME) const;

    // --- Project database ---------------------------------------------------------------------

    // The 0-based sub-page of page `num` that holds line `numli` (a line whose PageNext is true
    // starts a sub-page and belongs to it).
    int32_t IndiceLienPage(int32_t num, int32_t numli, Connexion& con) const;

    // --- CSS rules ----------------------------------------------------------------------------

    QString GenererStyle(const QString& objet, const QString& StyleName, const QString& FontName, int16_t fontsize,
                         bool fontbold, bool fontitalic, bool fontunderline, int32_t color) const;
    // The declaration block alone, braces included.
    QString GenererStyleSimple(const QString& FontName, int16_t fontsize, bool fontbold, bool fontitalic,
                               bool fontunderline, int32_t color) const;
    QString GenererStyleAlign(const QString& objet, const QString& StyleName, const QString& FontName,
                              int16_t fontsize, bool fontbold, bool fontitalic, bool fontunderline, int32_t color,
                              const QString& align = QStringLiteral("left")) const;

    // --- Menu cells ---------------------------------------------------------------------------

    // One cell of a menu laid out as rows. The arguments are joined as text (numbers in
    // decimal) and compared as Basic compares variants.
    QString CreerLigneMenu(const QVariant& Titre, const QVariant& Lien, const QVariant& typelien,
                           const QVariant& Couleur, const QVariant& TypeSelect,
                           const QString& NomLien = QStringLiteral("LienMenu")) const;
    // One text cell of a menu; only the empty cell is closed, the caller closes the others.
    QString CreerCaseMenu(const QString& Titre, const QString& Lien, const QString& typelien,
                          const QString& Couleur, const QString& TypeSelect,
                          const QString& NomLien = QStringLiteral("LienMenu"), int32_t heigh = 0,
                          bool makesel = false) const;
    // One cell of a picture-button menu; `Nomtitre` (such as class="categ") goes into the cell's
    // td, so that the style sheet gives it its button picture; `divName` is not used.
    QString CreerCaseMenuImg(const QString& Titre, const QString& Nomtitre, const QString& Lien,
                             const QString& typelien, const QString& Couleur, const QString& TypeSelect,
                             const QString& divName, const QString& NomLien = QStringLiteral("LienMenu"),
                             int16_t heigh = 0, const QString& rescript = QString()) const;

    // --- Preload of the menu buttons' pictures -----------------------------------------------

    // The hidden block of the category and page button pictures, from the project's picture
    // folder (only the pictures that exist) for the preview...
    QString GenererScriptPreload(Connexion& con, const QString& nomcateg, int32_t exp, int32_t expsel,
                                 bool allvisible) const;
    // ... and from "../img/" for the exported site.
    QString GenererScriptPreloadExport(Connexion& con, const QString& nomcateg, int32_t exp, int32_t expsel,
                                       bool allvisible) const;

    // --- HTML source as coloured rich text ----------------------------------------------------

    // RTF of the source: one paragraph per tag or block of text, tags coloured by name and
    // upper-cased, block contents indented 200 twips per level (up to 163 levels, then no
    // further, as RTF indents are 16-bit), server blocks "<% ... %>" left
    // out. Ends on any input: an unterminated "<%" or "<" is plain text.
    QString FormateHTML(const QString& txt) const;

    // --- Rich text (RTF) of older text bodies ---------------------------------------------------

    // Loads this object's code table from the program folder; false when the file is missing.
    bool ChargeTab() { return m_rtf.ChargeTab(); }
    // HTML with inline font elements; numcase is not used.
    QString ConvertPrevisu(const QString& TextRTF, int32_t numcase, bool RetourLigne = false) const
    {
        return m_rtf.ConvertPrevisu(TextRTF, numcase, RetourLigne);
    }
    // The final pass: the code table, then hexadecimal escapes as numeric references.
    QString Rtf2Html(const QString& texte) const { return m_rtf.Rtf2Html(texte); }
    // HTML whose runs carry the class of the matching per-text style of table StyleTexte.
    QString Convert(const QString& TextRTF, int32_t numcase, Connexion& con, bool RetourLigne = false) const;
    // A style sheet with one class per look found in the text.
    QString ConvertStyle(const QString& TextRTF, int32_t numtxt, bool RetourLigne = true) const;
    QString ConvertStylePrevisu(const QString& TextRTF, int32_t numtxt, bool RetourLigne = true) const;

private:
    ConvertisseurRtf m_rtf; // holds the code table

    int32_t HexaToValeur(const QString& texte) const;
    QString GenererPreload(Connexion& con, const QString& nomcateg, int32_t exp, bool allvisible,
                           bool pourExport) const;
};
