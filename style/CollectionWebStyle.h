#pragma once

#include "platform/base/Collection.h"
#include "style/WebStyle.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// A keyed list of styles built from values, per-text styles included (the T_ members).
class CollectionWebStyle
{
public:
    using Style = std::shared_ptr<WebStyle>;

    Connexion* ConnexionCollectionStyle = nullptr; // kept for the callers; not read

    Style Add(const QString& StyleName, const QString& FontName, int16_t fontsize, int32_t FontColor, bool fontbold,
              bool fontitalic, bool fontunderline, const QString& sKey = QString());
    // T_StyleMort: any non-zero value is true. tnumstyle beyond 16 bits raises Erreur 6.
    Style T_Add(const QString& StyleName, const QString& FontName, int16_t fontsize, int32_t FontColor, bool fontbold,
                bool fontitalic, bool fontunderline, bool T_Atraiter, int32_t T_NumStyleRef, int32_t T_NumTexte,
                int32_t T_StyleMort, int32_t tnumstyle = -1, const QString& sKey = QString());

    // Positions from 1; a missing position raises Erreur 9, a missing key Erreur 5.
    const Style& Item(int vntIndexKey) const { return m_styles.Item(vntIndexKey); }
    const Style& Item(const QString& vntIndexKey) const { return m_styles.Item(vntIndexKey); }
    int32_t Count() const { return m_styles.Count(); }
    void Remove(int vntIndexKey) { m_styles.Remove(vntIndexKey); }
    void Remove(const QString& vntIndexKey) { m_styles.Remove(vntIndexKey); }
    auto begin() const { return m_styles.begin(); }
    auto end() const { return m_styles.end(); }

private:
    static Style nouveauStyle(const QString& StyleName, const QString& FontName, int16_t fontsize, int32_t FontColor,
                              bool fontbold, bool fontitalic, bool fontunderline);

    Collection<Style> m_styles;
};
