/*
 * Builds WebStyle objects from loose values and files them in a keyed list, without touching the
 * database. Both ways of adding share one builder for the name and font fields; the per-text one
 * then sets the number and the T_ members before the style joins the list. The list and the caller
 * hold the same shared object, so a change made through the returned pointer shows in the list
 * too.
 */
#include "style/CollectionWebStyle.h"

#include "platform/base/Basic.h"

// Fields not passed here keep the initial values of WebStyle: numstyle 0, an empty label, no
// connection.
CollectionWebStyle::Style CollectionWebStyle::nouveauStyle(const QString& StyleName, const QString& FontName,
                                                           int16_t fontsize, int32_t FontColor, bool fontbold,
                                                           bool fontitalic, bool fontunderline)
{
    auto style = std::make_shared<WebStyle>();
    style->StyleName = StyleName;
    style->FontNameStyle = FontName;
    style->FontSizeStyle = fontsize;
    style->FontColorStyle = FontColor;
    style->FontBoldStyle = fontbold;
    style->FontItalicStyle = fontitalic;
    style->FontUnderlineStyle = fontunderline;
    return style;
}

CollectionWebStyle::Style CollectionWebStyle::Add(const QString& StyleName, const QString& FontName, int16_t fontsize,
                                                  int32_t FontColor, bool fontbold, bool fontitalic,
                                                  bool fontunderline, const QString& sKey)
{
    Style style = nouveauStyle(StyleName, FontName, fontsize, FontColor, fontbold, fontitalic, fontunderline);
    m_styles.Add(style, sKey);
    return style;
}

CollectionWebStyle::Style CollectionWebStyle::T_Add(const QString& StyleName, const QString& FontName, int16_t fontsize,
                                                    int32_t FontColor, bool fontbold, bool fontitalic,
                                                    bool fontunderline, bool T_Atraiter, int32_t T_NumStyleRef,
                                                    int32_t T_NumTexte, int32_t T_StyleMort, int32_t tnumstyle,
                                                    const QString& sKey)
{
    Style style = nouveauStyle(StyleName, FontName, fontsize, FontColor, fontbold, fontitalic, fontunderline);
    // The conversion runs before the list is touched, so a number out of range adds nothing.
    style->numstyle = Basic::CInt(double(tnumstyle));
    style->T_Atraiter = T_Atraiter;
    style->T_NumStyleRef = T_NumStyleRef;
    style->T_NumTexte = T_NumTexte;
    style->T_StyleMort = T_StyleMort != 0;
    m_styles.Add(style, sKey);
    return style;
}
