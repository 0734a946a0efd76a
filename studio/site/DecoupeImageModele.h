#pragma once

#include <QString>
#include <cstdint>

class WebSite;

// The site's own model picture (one picture of a whole page) cut into the site's background
// pictures: the site record names the slices of the data folder, then the image library cuts them.
// The appearance dialog's validation and the graphic wizard both cut this way; they differ only in
// what makes a menu present.
class DecoupeImageModele
{
public:
    // What the image library is asked for.
    struct Arguments
    {
        QString Extension; // of the model picture, as written
        QString Donnees; // the data folder, ending with a separator
        QString Chemin; // the model picture
        int32_t Type = 0; // 2 "jpg", 1 "gif", 3 "png", 0 any other spelling
        int32_t Cote = 0; // width of the side menu, 0 without one
        int32_t Haut = 0; // height of the top menu, 0 without one
        int32_t Largeur = 0, Hauteur = 0; // the picture's size, 0 when it is missing
        int32_t PositionCategories = 0, PositionPages = 0; // a menu off counts where its list shows
        QString FondSite, Angle, BandeCategories, BandePages; // full paths; empty: not wanted
        int32_t Droite = 0; // -1 when one menu stands on the right and the other at the top
    };

    // Names the slices in the site record: "image_fond.", "categ_fond." and "pages_fond." with the
    // extension for the background and each present menu (an absent menu's property is emptied),
    // "angle." only when a top menu and a side menu meet (else `LogoSite` is kept), and the
    // background position, "right top" when one menu stands on the right and the other at the top.
    // A menu's size counts at its position: the page menu's wins when both menus lie the same way.
    static Arguments Preparer(WebSite& site, const QString& extension, const QString& donnees, const QString& chemin,
                              bool categories, bool pages, int32_t listeCategories, int32_t listePages);

    // Has the image library cut the picture (raises its Erreur).
    static void Decouper(const Arguments& a);
};
