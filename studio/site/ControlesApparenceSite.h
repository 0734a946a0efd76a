#pragma once

#include <QString>
#include <cstdint>

// What the controls of the site appearance dialog hold when the user validates: the texts of its
// boxes, its ticks and its lists. The validation may write back into the size boxes.
struct ControlesApparenceSite
{
    QString TitreSite;
    QString Separateur;
    QString TailleMenuCateg;
    QString TailleMenuDetail;
    int32_t OptionTaille = 0; // 0 free width, 1 fixed width from the list, 2 typed fixed width
    QString txt_fixe_predef;
    QString LogoSite;
    QString ImageFondCateg;
    QString ImageFondPages;
    QString ImageFondSite;
    QString imgiconsite;
    bool TypBouton = false; // the category menu is made of buttons
    bool TypBoutonDetail = false;
    bool CheckMenuCateg = true; // "Activer" of the category menu
    bool CheckMenuPages = true;
    bool CheckGenAuto = false; // "Génération automatique des images"
    int32_t ComboPositionCategories = 0; // the position shown, also for a menu switched off
    int32_t ComboPositionPages = 0;

    bool operator==(const ControlesApparenceSite& autres) const = default;
};
