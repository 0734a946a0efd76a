/*
 * Builds a site theme from separate values and appends it to the list. The values are first
 * gathered in a local record, which then goes with its key to the inherited two-argument Add; the
 * caller gets back the list's own record, not the local one.
 */
#include "studio/site/cListeThemeSite.h"

// Arguments are matched by position. The text styles come in four groups, suffixed R, P, T and
// Txt, each in the order name, size, colour, bold, italic, underline; only R and P go on with link
// italic, link underline and link colour. Since bool and int32_t convert to each other silently, a
// value skipped or swapped inside a group may still compile and shift its neighbours. Only Key has
// a default, so the 45 values before it must be written out in each call.
cListeThemeSite::Theme cListeThemeSite::Add(
    int32_t NumThemeSite, const QString& NomThemeSite, const QString& Separateur,
    const QString& BordureCouleurSite, const QString& CouleurMenuPages, const QString& CouleurMenuCategories,
    const QString& FontNameStyleR, int32_t FontSizeStyleR, const QString& FontColorStyleR, bool FontBoldStyleR,
    bool FontItalicStyleR, bool FontUnderlineStyleR, bool LinkFontItalicStyleR, bool LinkFontUnderLineStyleR,
    const QString& LinkFontColorStyleR, const QString& FontNameStyleP, int32_t FontSizeStyleP,
    const QString& FontColorStyleP, bool FontBoldStyleP, bool FontItalicStyleP, bool FontUnderlineStyleP,
    bool LinkFontItalicStyleP, bool LinkFontUnderLineStyleP, const QString& LinkFontColorStyleP,
    const QString& FontNameStyleT, int32_t FontSizeStyleT, const QString& FontColorStyleT, bool FontBoldStyleT,
    bool FontItalicStyleT, bool FontUnderlineStyleT, const QString& CouleurCaseMenuCategories,
    const QString& CouleurCaseMenuPages, const QString& TypBouton, const QString& TypBoutonDetail,
    const QString& CouleurBody, const QString& FontNameStyleTxt, int32_t FontSizeStyleTxt,
    const QString& FontColorStyleTxt, bool FontBoldStyleTxt, bool FontItalicStyleTxt, bool FontUnderlineStyleTxt,
    const QString& CouleurFondTitreLigne, const QString& CouleurFondPage, bool IsModele,
    const QString& CouleurDefaut, const QString& Key)
{
    // Each member is assigned by name, so the order of these lines is free; the order of the
    // parameters is what callers depend on. A new theme value needs a parameter in both the
    // declaration and the definition, and its own assignment here, or it keeps whatever a new
    // themesite starts with.
    themesite theme;
    theme.NumThemeSite = NumThemeSite;
    theme.NomThemeSite = NomThemeSite;
    theme.Separateur = Separateur;
    theme.BordureCouleurSite = BordureCouleurSite;
    theme.CouleurMenuPages = CouleurMenuPages;
    theme.CouleurMenuCategories = CouleurMenuCategories;
    theme.FontNameStyleR = FontNameStyleR;
    theme.FontSizeStyleR = FontSizeStyleR;
    theme.FontColorStyleR = FontColorStyleR;
    theme.FontBoldStyleR = FontBoldStyleR;
    theme.FontItalicStyleR = FontItalicStyleR;
    theme.FontUnderlineStyleR = FontUnderlineStyleR;
    theme.LinkFontItalicStyleR = LinkFontItalicStyleR;
    theme.LinkFontUnderLineStyleR = LinkFontUnderLineStyleR;
    theme.LinkFontColorStyleR = LinkFontColorStyleR;
    theme.FontNameStyleP = FontNameStyleP;
    theme.FontSizeStyleP = FontSizeStyleP;
    theme.FontColorStyleP = FontColorStyleP;
    theme.FontBoldStyleP = FontBoldStyleP;
    theme.FontItalicStyleP = FontItalicStyleP;
    theme.FontUnderlineStyleP = FontUnderlineStyleP;
    theme.LinkFontItalicStyleP = LinkFontItalicStyleP;
    theme.LinkFontUnderLineStyleP = LinkFontUnderLineStyleP;
    theme.LinkFontColorStyleP = LinkFontColorStyleP;
    // The T group has no link settings, so nothing is copied for them; the same holds for Txt
    // below.
    theme.FontNameStyleT = FontNameStyleT;
    theme.FontSizeStyleT = FontSizeStyleT;
    theme.FontColorStyleT = FontColorStyleT;
    theme.FontBoldStyleT = FontBoldStyleT;
    theme.FontItalicStyleT = FontItalicStyleT;
    theme.FontUnderlineStyleT = FontUnderlineStyleT;
    theme.CouleurCaseMenuCategories = CouleurCaseMenuCategories;
    theme.CouleurCaseMenuPages = CouleurCaseMenuPages;
    theme.TypBouton = TypBouton;
    theme.TypBoutonDetail = TypBoutonDetail;
    theme.CouleurBody = CouleurBody;
    theme.FontNameStyleTxt = FontNameStyleTxt;
    theme.FontSizeStyleTxt = FontSizeStyleTxt;
    theme.FontColorStyleTxt = FontColorStyleTxt;
    theme.FontBoldStyleTxt = FontBoldStyleTxt;
    theme.FontItalicStyleTxt = FontItalicStyleTxt;
    theme.FontUnderlineStyleTxt = FontUnderlineStyleTxt;
    theme.CouleurFondTitreLigne = CouleurFondTitreLigne;
    theme.CouleurFondPage = CouleurFondPage;
    theme.IsModele = IsModele;
    theme.CouleurDefaut = CouleurDefaut;
    // The argument count selects the inherited overload rather than this one, so there is no
    // recursion. An empty Key appends the theme without a key.
    return Add(theme, Key);
}
