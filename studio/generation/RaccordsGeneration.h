#pragma once

#include "studio/pages/GenerateurBoutonsCategories.h"
#include "studio/pages/webpage.h"

// The generation's answers to the seams of the page and category models, installed by the
// program: a page's buttons and the category buttons are made through BoutonsMenus.
class BoutonsPageGeneres : public webpage::DessinBoutons
{
public:
    void Dessiner(webpage& page) override;
};

class BoutonsCategoriesGeneres : public GenerateurBoutonsCategories
{
public:
    void Generer(Connexion* connexion) override;
};
