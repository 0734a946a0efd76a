/*
 * Forwards page and category button requests to BoutonsMenus, keeping no state between calls.
 */
#include "studio/generation/RaccordsGeneration.h"

#include "studio/generation/BoutonsMenus.h"

void BoutonsPageGeneres::Dessiner(webpage& page)
{
    BoutonsMenus::GenererPage(page);
}

void BoutonsCategoriesGeneres::Generer(Connexion* connexion)
{
    // A null connection generates nothing, since the pointer is dereferenced below.
    if (connexion)
        BoutonsMenus::GenererCategories(*connexion);
}
