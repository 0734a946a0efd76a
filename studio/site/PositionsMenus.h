#pragma once

#include <QString>
#include <cstdint>

class GrillePositionFond;
class WebSite;
struct MarquesApparenceSite;

// The positions of the two menus in the site appearance dialog: two menus never share a
// position (choosing the other menu's exchanges them), a templated site refuses to send a menu
// from the top to the side opposite the other, and the page background follows the category
// menu. Positions: 0 top, 1 right, 2 left, -1 switched off. Only the site record changes here;
// files wait for the validation.
class PositionsMenus
{
public:
    enum class Issue {
        Inchangee, // nothing moved; the dialog still sets the enabling and redraws
        Deplacee, // the menu moved (on a templated site the dialog then checks its thumbnail)
        Echangee, // the two menus exchanged
        Refusee, // the list goes back to the stored position, nothing else happens
    };

    // Which menus' centring box, interval and offset sliders (and their labels) are enabled:
    // those of a menu on a side; grouped, the page menu's follow the category menu.
    struct Cotes
    {
        bool categories = false;
        bool pages = false;
    };

    // choisie: the index chosen in the category list; autre: the page list's index.
    static Issue ChoisirPositionCategories(WebSite& site, int32_t choisie, int32_t autre,
                                           MarquesApparenceSite& marques, GrillePositionFond& grille);
    // The mirror for the page list; the background words stay as stored.
    static Issue ChoisirPositionPages(WebSite& site, int32_t choisie, int32_t autre, MarquesApparenceSite& marques,
                                      GrillePositionFond& grille);

    // On a templated site a menu at the top may not move to the side opposite the other menu.
    static bool RefusModele(const WebSite& site, int32_t actuelle, int32_t autreMenu, int32_t choisie);

    // Exchanges the menus' positions, sizes, colours (on a templated site only) and background
    // pictures. A picture that only one menu has is dropped; two pictures exchange their names
    // here and their files at validation.
    static void InverserMenus(WebSite& site, MarquesApparenceSite& marques);

    static Cotes Activation(const WebSite& site, bool menugroupe);

    // "Grouper les menus" ticked or cleared: stored at once; cleared, the menu block loses its
    // pictures and the menus are no longer shown permanently. Returns the side controls' enabling.
    static Cotes Grouper(WebSite& site, bool groupe);

    // The words that place the page background: "right top" when one menu stands on the right
    // and the other at the top, else "top left".
    static QString PositionFondPourMenus(int32_t categories, int32_t pages);
};
