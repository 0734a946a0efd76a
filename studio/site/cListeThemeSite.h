#pragma once

#include "studio/site/ListeEnregistrements.h"
#include "studio/site/themesite.h"

#include <QString>
#include <cstdint>

// An ordered list of site themes, each the list's own record (ListeEnregistrements).
class cListeThemeSite : public ListeEnregistrements<themesite>
{
public:
    using Theme = Enregistrement;
    using ListeEnregistrements::Add;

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
};
