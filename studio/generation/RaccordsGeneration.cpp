#include "studio/generation/RaccordsGeneration.h"

#include "studio/generation/BoutonsMenus.h"
#include "studio/generation/OrvaneFonc.h"

void BoutonsPageGeneres::Dessiner(webpage& page)
{
    BoutonsMenus::GenererPage(page);
}

void BoutonsCategoriesGeneres::Generer(Connexion* connexion)
{
    if (connexion)
        OrvaneFonc::GenererBoutonsCategories(*connexion);
}
