#pragma once

#include <cstdint>

// What the site appearance dialog remembers of the user's edits between its handlers, read by
// its validation.
struct MarquesApparenceSite
{
    // -1 after loading; 0 once a validation found that a menu or the colour around the site changed.
    int32_t Resultat = -1;
    // Which menu style buttons were used: -1 none, 1 the category menu's, 2 the page menu's, 3 both.
    int32_t StylesModifies = -1;
    // The menu's look changed in a way the site's own comparison does not see (a text style, a new
    // page background colour): its buttons must be made again.
    bool MenuRubriquesModifie = false;
    bool MenuPagesModifie = false;
    // The two menus exchanged their background pictures an odd number of times: the properties
    // were exchanged in memory, the files are exchanged by the validation.
    bool EchangeFondsMenus = false;

    // A menu's "&Style" button was used (1 categories, 2 pages), a style chosen or not: the mark
    // gains that menu; a chosen style also marks the menu's look.
    void MarquerStyle(int32_t menu, bool choisi)
    {
        if (StylesModifies == -1)
            StylesModifies = menu;
        else if (StylesModifies != menu)
            StylesModifies = 3;
        if (choisi)
            (menu == 1 ? MenuRubriquesModifie : MenuPagesModifie) = true;
    }
};
