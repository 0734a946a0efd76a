#pragma once

#include "platform/base/Collection.h"
#include "studio/site/themesite.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// An ordered list of site themes: positions from 1, an optional key per entry, unique in the
// list and compared without regard to case. An entry is the list's own record, shared with
// whoever takes it: a change made through Item is seen by every holder.
// Item and Remove raise Erreur 9 for a position outside 1..count and 5 for a key not in the list;
// Add raises 457 for a key already there and then leaves the list as it was.
class cListeThemeSite
{
public:
    using Theme = std::shared_ptr<themesite>;

    // A new theme holding the 45 values, in the order of the table's columns up to
    // CouleurFondPage, then IsModele, then CouleurDefaut; appended under `Key` when it is
    // not empty. Returns the new record.
    Theme Add(int32_t NumThemeSite, const QString& NomThemeSite, const QString& Separateur,
              const QString& BordureCouleurSite, const QString& CouleurMenuPages,
              const QString& CouleurMenuCategories,
              const QString& FontNameStyleR, int32_t FontSizeStyleR, const QString& FontColorStyleR,
              bool FontBoldStyleR, bool FontItalicStyleR, bool FontUnderlineStyleR,
              bool LinkFontItalicStyleR, bool LinkFontUnderLineStyleR, const QString& LinkFontColorStyleR,
              const QString& FontNameStyleP, int32_t FontSizeStyleP, const QString& FontColorStyleP,
              bool FontBoldStyleP, bool FontItalicStyleP, bool FontUnderlineStyleP,
              bool LinkFontItalicStyleP, bool LinkFontUnderLineStyleP, const QString& LinkFontColorStyleP,
              const QString& FontNameStyleT, int32_t FontSizeStyleT, const QString& FontColorStyleT,
              bool FontBoldStyleT, bool FontItalicStyleT, bool FontUnderlineStyleT,
              const QString& CouleurCaseMenuCategories, const QString& CouleurCaseMenuPages,
              const QString& TypBouton, const QString& TypBoutonDetail, const QString& CouleurBody,
              const QString& FontNameStyleTxt, int32_t FontSizeStyleTxt, const QString& FontColorStyleTxt,
              bool FontBoldStyleTxt, bool FontItalicStyleTxt, bool FontUnderlineStyleTxt,
              const QString& CouleurFondTitreLigne, const QString& CouleurFondPage, bool IsModele,
              const QString& CouleurDefaut, const QString& Key = QString());

    // A new theme holding a copy of `valeurs` (a theme just loaded, for instance).
    Theme Add(const themesite& valeurs, const QString& Key = QString());

    Theme Item(int32_t position) const { return m_themes.Item(position); }
    Theme Item(const QString& Key) const { return m_themes.Item(Key); }
    int32_t count() const { return m_themes.Count(); }
    void Remove(int32_t position) { m_themes.Remove(position); }
    void Remove(const QString& Key) { m_themes.Remove(Key); }

    // The records in list order, for a for-each walk (the list may change during the walk).
    std::vector<Theme> NewEnum() const { return {m_themes.begin(), m_themes.end()}; }
    auto begin() const { return m_themes.begin(); }
    auto end() const { return m_themes.end(); }

private:
    Collection<Theme> m_themes;
};
