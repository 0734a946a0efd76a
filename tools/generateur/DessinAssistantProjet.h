#pragma once

#include <QString>

// Draws the pictures of the new-project wizard (assistant/*.png): the banner, the pictures of the
// first three steps and of the structure step, the arrows available and unavailable, the folder
// and template buttons in their normal and highlighted looks, the validation button, the link
// to existing projects and the two icons of the closing text.
class DessinAssistantProjet
{
public:
    // Writes them below `ressources`; returns the number of pictures written.
    static int Generer(const QString& ressources);
};
