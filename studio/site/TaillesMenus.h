#pragma once

#include <QString>
#include <cstdint>

class WebSite;

// The sizes the site appearance dialog computes: the menu buttons from their sliders, the menu
// sizes typed or set on their up-downs, the typed site width.
class TaillesMenus
{
public:
    // The up-downs of the menu sizes run from 1 to 400.
    static constexpr int32_t TailleMax = 400;
    // A typed menu size is taken up to this.
    static constexpr int32_t TailleTapeeMax = 200;

    // base + base × pourcentage / 100, the share rounded to the nearest integer, halves to even.
    static int32_t TailleBouton(int32_t base, int32_t pourcentage);

    // The four sizes shown beside the button sliders.
    static int32_t HauteurBoutonCateg(const WebSite& site);
    static int32_t HauteurBoutonPages(const WebSite& site);
    static int32_t LargeurBoutonCateg(const WebSite& site);
    static int32_t LargeurBoutonPages(const WebSite& site);

    // The category width slider; grouped menus take the same width for their page buttons.
    static void ReglerLongPlusCateg(WebSite& site, int32_t valeur, bool menugroupe);

    // What a typed menu size gives: the up-down's value, the box's text and the size stored.
    struct Saisie
    {
        int32_t upDown = 0;
        QString boite;
        bool stockee = false; // an empty box stores nothing
        int32_t taille = 0;
    };
    // A number up to 200 sets the up-down (1 for 0 or less), which writes its value back into
    // the box when it changes; anything else non-empty puts the up-down's value back.
    static Saisie TailleTapee(const QString& texte, int32_t upDown);

    // A size that came back from the image editor, as its up-down can show it.
    static int32_t ValeurUpDown(int32_t taille);

    // A typed width that is a number fixes the site's width; any other text changes nothing.
    static bool LargeurTapee(WebSite& site, const QString& texte);
};
