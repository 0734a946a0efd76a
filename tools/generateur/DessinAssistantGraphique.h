#pragma once

#include <QString>

// Draws the pictures of the graphic wizard (assistantgraphique/*.png): the three mode pictures
// in their chosen and unchosen looks, the two blue buttons normal and highlighted, the picture
// of the no-model mode and the validation button.
class DessinAssistantGraphique
{
public:
    // Writes them below `ressources`; returns the number of pictures written.
    static int Generer(const QString& ressources);
};
