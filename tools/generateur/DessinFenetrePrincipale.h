#pragma once

#include <QString>

// The pictures of the studio's main window, in bmp/principal of the program folder: the tool
// bar's nine buttons in three looks each (barre1.png to barre27.png: for button i, 3i+1 under
// the pointer, 3i+2 available, 3i+3 unavailable), the icons of the link bar (lien0.png to
// lien4.png) and the help picture of the task panels (aide.png).
namespace DessinFenetrePrincipale {

// Writes the pictures under the resources folder; returns how many were written.
int Generer(const QString& ressources);

} // namespace DessinFenetrePrincipale
