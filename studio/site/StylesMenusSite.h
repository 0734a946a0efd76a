#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// What the site appearance dialog shows of its menus' text styles and button choices, read from
// the project database.
class StylesMenusSite
{
public:
    // The sample of a menu's style: its label in its font and colour, on black when the colour is
    // light (red + green + blue above 450), else on white; "(Aucun)" in plain black Arial on white
    // with the box unticked when the number names no style.
    struct Echantillon
    {
        QString texte = QStringLiteral("(Aucun)");
        QString police = QStringLiteral("Arial");
        bool gras = false;
        bool italique = false;
        bool souligne = false;
        int32_t couleur = 0; // 0x00BBGGRR
        int32_t fond = 0xFFFFFF;
        bool coche = false;
    };

    // numero: the site's style number as stored (text); anything that is no number names no style.
    static Echantillon EchantillonStyle(Connexion& connexion, const QString& numero);

    // Switching the category menu's buttons off while some categories have buttons of their own
    // asks the user; true when the buttons may go (no such category, or Yes).
    static bool ConfirmerSansBoutons(Connexion& connexion);
};
