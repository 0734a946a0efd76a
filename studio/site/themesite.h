#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// One site theme: the colours, fonts and menu-button models laid over a whole site in one step,
// one row of table ThemeSite. Each member is stored in the column of the same name.
//
// Colours stay texts, "#" and six hexadecimal digits for red, green and blue in either case
// ("#808080", "#cccc99"); users turn them into numbers with WebUtils::HexaToLong.
// The four font groups: R the category-menu links, P the page-menu links, T the line titles,
// Txt the page texts; the two menu groups also describe a link under the pointer (LinkFont...),
// whose bold is the group's own.
// The record keeps no connection and no modified flag.
class themesite
{
public:
    int32_t NumThemeSite = 0;
    QString NomThemeSite;
    QString Separateur;
    QString BordureCouleurSite;
    QString CouleurMenuPages;
    QString CouleurMenuCategories;

    QString FontNameStyleR;
    int32_t FontSizeStyleR = 0;
    QString FontColorStyleR;
    bool FontBoldStyleR = false;
    bool FontItalicStyleR = false;
    bool FontUnderlineStyleR = false;
    bool LinkFontItalicStyleR = false;
    bool LinkFontUnderLineStyleR = false;
    QString LinkFontColorStyleR;

    QString FontNameStyleP;
    int32_t FontSizeStyleP = 0;
    QString FontColorStyleP;
    bool FontBoldStyleP = false;
    bool FontItalicStyleP = false;
    bool FontUnderlineStyleP = false;
    bool LinkFontItalicStyleP = false;
    bool LinkFontUnderLineStyleP = false;
    QString LinkFontColorStyleP;

    QString FontNameStyleT;
    int32_t FontSizeStyleT = 0;
    QString FontColorStyleT;
    bool FontBoldStyleT = false;
    bool FontItalicStyleT = false;
    bool FontUnderlineStyleT = false;

    QString CouleurCaseMenuCategories;
    QString CouleurCaseMenuPages;
    // Button models of the category and page menus: paths below the program folder, starting
    // with a backslash ("\modeles\Artistiques\art02.png").
    QString TypBouton;
    QString TypBoutonDetail;
    QString CouleurBody;

    QString FontNameStyleTxt;
    int32_t FontSizeStyleTxt = 0;
    QString FontColorStyleTxt;
    bool FontBoldStyleTxt = false;
    bool FontItalicStyleTxt = false;
    bool FontUnderlineStyleTxt = false;

    QString CouleurFondTitreLigne;
    QString CouleurFondPage;
    QString CouleurDefaut;
    bool IsModele = false;

    // Loads theme `numero` from the first row that holds it; with no such row every member is
    // left as it was. Every column is read without a Null test: a Null or a missing column raises
    // Erreur, and the members read before it keep their new values.
    void Ouvrir(Connexion& connect, int32_t numero);

    // Appends the record to ThemeSite under the number max(NumThemeSite) + 1 (1 in an empty
    // table). It always inserts: the record's own NumThemeSite is neither written nor changed.
    // When a column cannot be written, the failure passes to the caller and no row is added.
    void Enregistrer(Connexion& connect) const;
};
