#pragma once

#include "platform/base/Raccord.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <optional>

class Connexion;

// The button maker of the image editor, which paints the menu button pictures into the project's
// data folder. Installed by the program; with none installed no picture is made.
class CreateurBoutons : public Raccord<CreateurBoutons>
{
public:
    struct Demande
    {
        QString typegen; // "Categ", "Pages" or "UnePage"
        Connexion* con = nullptr;
        int32_t Comp = 0; // 0 JPEG, other PNG
        int32_t lgmax = 0; // largest button width
        int32_t htmax = 0; // smallest button height
        QString TypBouton; // the model, relative to the program folder
        QString sfichbouton; // the data folder, ending with a separator
        QString chemin; // the program folder
        int32_t CouleurCaseMenu = 0;
        int32_t CouleurMenu = 0;
        QFont ft;
        QFont ft2;
        int32_t FontColorStyle = 0;
        int32_t LinkFontColorStyle = 0;
        int32_t HautPlus = 0;
        int32_t HauteurCourant = 0;
        int32_t LongPlus = 0;
        int32_t PositionTexte = 0;
        int32_t CouleurCaseMenuSel = 0; // not for "UnePage"
        int32_t numpage = 0; // "UnePage" only
        QString libellepage; // "UnePage" only
    };

    virtual ~CreateurBoutons() = default;
    // The blank buttons of a menu ("Categ", "Pages"): the button height, or nothing when the
    // model picture is missing (the maker then says so and writes nothing).
    virtual std::optional<int32_t> CreerBoutons(const Demande& demande) = 0;
    // The labelled buttons of one page ("UnePage"), the same way.
    virtual std::optional<int32_t> CreerBoutonsUnePage(const Demande& demande) = 0;
};
