#pragma once

#include <QString>

// Draws the pictures of the start screen, the loading window and the about box into
// bmp/fenetres/: the banner, the wizard option and the three looks of the browse button, the
// OK and cancel buttons, the loading window's background and its four steps (to come, done),
// and the product picture.
class DessinFenetresDemarrage
{
public:
    // Writes them below `ressources`; returns the number of pictures written.
    static int Generer(const QString& ressources);
};
