// The category menu fragments of WebMenu, written by MenuCategoriesHtml.
#include "studio/pages/WebMenu.h"

#include "platform/base/Erreur.h"
#include "studio/pages/MenuCategoriesHtml.h"

namespace {

// The writer of the menu's connection; a menu without one raises the closed-object error.
MenuCategoriesHtml ecrivain(Connexion* con)
{
    // Tested before the pointer is dereferenced below, so an export called before Ouvrir has set a
    // connection ends in an error the caller can catch.
    if (!con)
        throw Erreur(3704, QStringLiteral("L'opération n'est pas autorisée si l'objet est fermé."));
    return MenuCategoriesHtml(*con);
}

} // namespace

// Hands its arguments on unchanged and in the same order. Several neighbours share a type, so the
// compiler would not notice two of them swapped.
QString WebMenu::Exporter(const QString& Orientation, const QString& TypeMenu, int32_t NumCategorieCourante,
                          int16_t CenterMenuRubrique, int32_t DecalHauteurRubrique, int32_t HauteurRubrique,
                          int32_t CompCateg, int32_t Reserve, int16_t menugroupe, const QString& imghautmenu,
                          const QString& imgbasmenu, int16_t allvisible)
{
    // The writer is a temporary that lives until the end of this statement, long enough for the
    // returned text to be built; each call makes a new one.
    return ecrivain(ConnectionMenu)
        .Exporter(Orientation, TypeMenu, NumCategorieCourante, CenterMenuRubrique, DecalHauteurRubrique,
                  HauteurRubrique, CompCateg, Reserve, menugroupe, imghautmenu, imgbasmenu, allvisible);
}

// Takes the same arguments as Exporter and fails in the same way without a connection; only the
// writer's method differs.
QString WebMenu::ExporterStatique(const QString& Orientation, const QString& TypeMenu, int32_t NumCategorieCourante,
                                  int16_t CenterMenuRubrique, int32_t DecalHauteurRubrique, int32_t HauteurRubrique,
                                  int32_t CompCateg, int32_t Reserve, int16_t menugroupe, const QString& imghautmenu,
                                  const QString& imgbasmenu, int16_t allvisible)
{
    return ecrivain(ConnectionMenu)
        .ExporterStatique(Orientation, TypeMenu, NumCategorieCourante, CenterMenuRubrique, DecalHauteurRubrique,
                          HauteurRubrique, CompCateg, Reserve, menugroupe, imghautmenu, imgbasmenu, allvisible);
}

// Unlike the two exports, it has no Reserve argument and answers a missing connection with the
// empty text instead of an error.
QString WebMenu::Previsu(const QString& Orientation, const QString& TypeMenu, int32_t NumCategorieCourante,
                         int16_t CenterMenuRubrique, int32_t DecalHauteurRubrique, int32_t HauteurRubrique,
                         int32_t CompCateg, int16_t menugroupe, const QString& imghautmenu,
                         const QString& imgbasmenu, int16_t allvisible)
{
    // The preview always gives a fragment; without a project there is nothing to show.
    if (!ConnectionMenu)
        return QString();
    // Built directly, without ecrivain, because the null case has already returned above.
    return MenuCategoriesHtml(*ConnectionMenu)
        .Previsu(Orientation, TypeMenu, NumCategorieCourante, CenterMenuRubrique, DecalHauteurRubrique,
                 HauteurRubrique, CompCateg, menugroupe, imghautmenu, imgbasmenu, allvisible);
}
