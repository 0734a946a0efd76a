#pragma once

#include <QString>

// Draws the button models that the built-in themes name, with their masks:
// modeles/<famille>/<nom>.png (the button on a transparent ground) and
// modeles/<famille>/mask/<nom>_mask.png (white where the button is, black around it, grey on
// the smoothed edge). Each model takes the menu-cell colour of the first theme that names it.
class DessinBoutons
{
public:
    // Writes every model below `ressources`; returns the number of models written.
    static int Generer(const QString& ressources);
};
