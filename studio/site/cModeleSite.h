#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// One site template: a folder of the program folder's ModSite, named after the template, that
// holds the thumbnail "miniature.png", the template picture "modele.png" with its mask
// "modele_mask.png" and the description "desc.mod".
// Sixteen members (up to BackgroundAttachment) are columns of table ModeleSite, loaded by Ouvrir;
// the description reader of page generation fills the geometry and button members, and the
// template chooser the picture size. Menu positions: 0 top, 1 right, 2 left.
// The record keeps no connection and no modified flag.
class cModeleSite
{
public:
    // Columns of ModeleSite.
    int32_t NumModeleSite = 0;
    QString NomModeleSite;
    int32_t BordureSite = 0;
    QString BordureCouleurSite; // "#RRGGBB"; the site's border colour comes from its theme
    QString ImageFondSite;      // not empty when the template gives a site background picture
    int32_t PositionMenuPages = 0;
    int32_t TailleMenuPages = 0;
    int32_t PositionMenuCategories = 0;
    int32_t TailleMenuCategories = 0;
    int32_t DecalHauteurRubrique = 0;
    int32_t HauteurRubrique = 0; // thickness of the category-menu band of the picture
    int32_t DecalHauteurPage = 0;
    int32_t HauteurPage = 0;     // thickness of the page-menu band
    QString BackgroundPosition;  // CSS values of the site background
    QString BackgroundRepeat;
    QString BackgroundAttachment;

    // Filled from the folder and its description.
    QString ImageFondCateg; // not empty when the template gives a category-menu background
    QString ImageFondPages; // the same for the page menu
    // Cut rectangle of the template picture, in pixels: (Ox, Oy) to (Dx, dy).
    int32_t Ox = 0;
    int32_t Oy = 0;
    int32_t Dx = 0;
    int32_t dy = 0;
    int32_t wi = 0; // size of "modele.png"
    int32_t he = 0;
    QString ImageFondLogo;
    int32_t Largeur = 0; // width of a menu band at a side of the picture
    int32_t hauteur = 0; // height of a menu band at the top
    // Tint factors (0 to 255) of a menu at the top and at a side.
    int32_t BT_Haut = 0;
    int32_t BT_Gauche = 0;
    QString CheminModele; // the template's folder, with a final separator
    // Weights (0 to 255) of the page background colour in a menu at a side and at the top.
    int32_t BtMask_gauche = 0;
    int32_t BtMask_Haut = 0;
    // Button models of the category and page menus; when not empty they take precedence over
    // the theme's.
    QString TypeBouton;
    QString TypeBoutonDetail;

    // Loads the ModeleSite row named `name` (compared without regard to case; the first row when
    // several match). NumModeleSite and NomModeleSite are read without a Null test (a Null
    // raises Erreur); each other column changes its member only when it holds a value. With no
    // row every member is left as it was. Database failures pass to the caller.
    void Ouvrir(Connexion& connect, const QString& name);
};
