#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class Connexion;
class Erreur;
class Recordset;

// One text or link style, with two personas:
//  - a named style, one row of table Style (label, look, hover look of a link);
//  - a per-text style, one row of table StyleTexte (the T_ members and the T_ operations).
// It also keeps the font list of the style editor and writes its own CSS rule.
// Each operation reads the database afresh; the connection is not owned.
class WebStyle
{
public:
    // The look of a style that has no row.
    static const QString PoliceParDefaut; // "Arial"
    static constexpr int16_t TailleParDefaut = 10;

    QString StyleName; // CSS class name
    QString FontNameStyle;
    int16_t FontSizeStyle = 0;
    int32_t FontColorStyle = 0; // 0x00BBGGRR, -1: none
    bool FontBoldStyle = false;
    bool FontItalicStyle = false;
    bool FontUnderlineStyle = false;
    int16_t numstyle = 0; // -1: no row
    QString StyleLabel;
    bool IsLink = false;
    bool LinkFontBoldStyle = false;
    bool LinkFontUnderlineStyle = false;
    bool LinkFontItalicStyle = false;
    int32_t LinkFontColorStyle = 0;
    Connexion* ConnexionStyle = nullptr;
    int32_t T_NumTexte = 0;
    bool T_Atraiter = false;
    bool T_StyleMort = false;
    int32_t T_NumStyleRef = 0;
    int16_t NbFont = 0;

    // The font list; a position outside it raises Erreur 9.
    QString GetTabfont(int16_t i) const;
    void SetTabfont(int16_t i, const QString& Value);

    // Same font, size, colour and text flags (the font name compared with case).
    bool IsEqual(const WebStyle& s) const;
    // Takes the look of s under a free label ("<label of s> copie", " copie" again while taken);
    // keeps its own number and connection and saves nothing.
    void copy(const WebStyle& s);
    // A copy of s as a new row of Style, under the next free number and a free label.
    void InitCopy(const WebStyle& s);

    static int16_t ColorToRed(int32_t color);
    static int16_t ColorToGreen(int32_t color);
    static int16_t ColorToBlue(int32_t color);
    // "#RRGGBB" in upper case.
    static QString ColorToHexa(int32_t color);
    // The CSS rule of the style and its hover rule; with invert, the rule alone with the hover look.
    QString GenererStyle(bool invert = false) const;

    // Load a named style (no row, 0 or -1: the default look) or a per-text style. Errors are
    // shown, not raised; the result is false after one.
    bool Ouvrir(int32_t num, Connexion* con);
    bool T_Ouvrir(int32_t num, Connexion* con);
    // Adds a named style with the default look as a new row, then (Display) opens the editor on it.
    // Returns the new number, or -1 when the editor was cancelled.
    int32_t Initialiser(Connexion* cone, bool Display = true, bool Link = true);
    // Updates the existing row of the style; a style without a row stores nothing. Returns false.
    bool Enregistrer();
    // Writes the per-text style on con, as a new row under the next free number when its number
    // has none. Returns false.
    bool T_Enregistrer(Connexion* con);
    // Delete the style's row; a number without a row raises Erreur 3021.
    void Supprimer();
    void T_Supprimer();

    // Opens the installed style editor on this style.
    void AfficheFenetre(bool modif);
    // The style as a font; with Bool, bold, italic and underline come from the hover look.
    QFont StyleToFont(bool Bool) const;
    // Reads \cfg\fonts.sps of the program folder into the font list; false (and a message)
    // when the file is missing.
    bool ChargeFonts();

private:
    static QString CompleterTexte(const QString& texte, int16_t cote, const QString& remplissage, int16_t largeur);
    QString aspect(int32_t couleur, bool gras, bool italique, bool souligne) const;
    QString selecteur() const;

    void appliquerDefauts();
    void lireStyle(const Recordset& rs);
    void lirePolice(const Recordset& rs);
    void ecrireStyle(Recordset& rs) const;
    void ajouterLigne() const;
    QString libelleLibre(const QString& libelle) const;
    void copierAspect(const WebStyle& s);
    static void supprimerLigne(Connexion* con, const QString& table, int16_t numero);

    QStringList m_tabFont;
};
