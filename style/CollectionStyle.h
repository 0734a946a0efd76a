#pragma once

#include "platform/base/Collection.h"
#include "style/WebStyle.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class Connexion;

// The text styles or the link styles of a project (table Style), as shown by the style library
// window; numstyle carries the style to preselect in and the style chosen out (-1: none).
// The styles are shared: a style added with AddStyle is the caller's object.
class CollectionStyle
{
public:
    using Style = std::shared_ptr<WebStyle>;

    bool IsLink = false;
    Connexion* ConnexionCollectionStyle = nullptr;
    int16_t numstyle = 0;

    Style Add(const QString& StyleName, const QString& FontNameStyle, int16_t FontSizeStyle, int32_t FontColorStyle,
              bool FontBoldStyle, bool FontItalicStyle, bool FontUnderlineStyle, Connexion* ConnexionStyle,
              int16_t numstyle, const QString& StyleLabel, bool LinkFontBoldStyle, bool IsLink,
              bool LinkFontUnderlineStyle, bool LinkFontItalicStyle, int32_t LinkFontColorStyle,
              const QString& sKey = QString());
    Style AddStyle(Style st, const QString& sKey = QString());

    // Positions from 1; a missing position raises Erreur 9, a missing key Erreur 5.
    const Style& Item(int vntIndexKey) const { return m_styles.Item(vntIndexKey); }
    const Style& Item(const QString& vntIndexKey) const { return m_styles.Item(vntIndexKey); }
    int32_t Count() const { return m_styles.Count(); }
    void Remove(int vntIndexKey) { m_styles.Remove(vntIndexKey); }
    void Remove(const QString& vntIndexKey) { m_styles.Remove(vntIndexKey); }
    auto begin() const { return m_styles.begin(); }
    auto end() const { return m_styles.end(); }

    // Adds the text styles (Lien false) or the link styles of con to the collection, then
    // (Display) shows the library window. Returns numstyle: NumS, or the choice (-1: none).
    int32_t Ouvrir(Connexion* con, int32_t NumS, bool Display, bool Lien = false);
    // Saves every style over its row on the collection's connection. Returns false.
    bool Enregistrer();

    // The commands of the library window.
    // A new style of the collection's kind, through the style editor; nullptr when cancelled.
    Style AjouterStyle();
    // A copy of the style at that position under a free label, saved and listed last.
    Style CopierStyle(int position);
    // True when a page title, a page's links or a line title uses the style.
    bool StyleUtilise(int32_t numero) const;
    // Deletes the style at that position unless it is in use; false (nothing deleted) when it is.
    bool SupprimerStyle(int position);
    // The position of the style numbered numero, 0 when none.
    int Position(int32_t numero) const;

private:
    Collection<Style> m_styles;
};
