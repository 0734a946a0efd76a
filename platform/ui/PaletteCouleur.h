#pragma once

#include <QColor>
#include <cstdint>

class Connexion;

// The colour picker behind every colour button of the studio. The choice goes through the
// current MessageService, whose studio implementation shows Qt's colour dialog and whose test
// recorder answers from a script.
class PaletteCouleur
{
public:
    // Modal: returns the colour chosen, laid out 0x00BBGGRR, or -1 when none was chosen.
    // couleur is the colour the button shows (-1: none). The connection of the edited item is
    // accepted for the callers' sake; the picker keeps nothing in the project.
    static int32_t ChoixCouleur(int32_t couleur, Connexion* connexion = nullptr);

    // 0x00BBGGRR <-> QColor. -1 (no colour) gives an invalid QColor and back.
    static QColor VersQColor(int32_t couleur);
    static int32_t DepuisQColor(const QColor& couleur);
};
