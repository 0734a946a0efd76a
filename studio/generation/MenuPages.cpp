/*
 * Gives a category's page menu for one current page: each function packs its arguments into
 * settings, builds a MenuPagesCategorie and asks it for that page. Nothing is kept between calls,
 * so the site and the pages are read again each time.
 */
#include "studio/generation/MenuPages.h"
#include "studio/generation/MenuPagesCategorie.h"

QString GenererMenuPagesDynamique(int32_t numPageCourante, const QString& libelleCategorie,
                                              const QString& orientation, Connexion& con, const QString& typeBouton,
                                              bool centrer, int32_t decalage, int32_t espacement, int32_t)
{
    // The values follow the field order of Reglages; swapping the two neighbouring int32_t values
    // would still compile. The closing false is groupe, which only static menus consult.
    const MenuPagesCategorie::Reglages reglages{MenuPagesCategorie::Operation::Dynamique, orientation, typeBouton,
                                                centrer, decalage, espacement, false};
    return MenuPagesCategorie(libelleCategorie, reglages, con).Pour(numPageCourante);
}

QString GenererMenuPagesStatique(int32_t numPageCourante, const QString& libelleCategorie,
                                             const QString& orientation, Connexion& con, const QString& typeBouton,
                                             bool centrer, int32_t decalage, int32_t espacement, int32_t,
                                             bool menuGroupe)
{
    const MenuPagesCategorie::Reglages reglages{MenuPagesCategorie::Operation::Statique, orientation, typeBouton,
                                                centrer, decalage, espacement, menuGroupe};
    return MenuPagesCategorie(libelleCategorie, reglages, con).Pour(numPageCourante);
}
