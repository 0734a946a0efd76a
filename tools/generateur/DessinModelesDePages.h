#pragma once

#include <QString>

// The page-template chooser's pictures (bmp/modelespage/): the 130 x 160 thumbnail frame, the
// 24 x 24 icons of the object kinds (icone_<index>.png) and the project node of its tree; and the
// page-model library "Modeles de pages/", a project made by the creation code whose categories
// hold model pages of texts and pictures in lines of one to four cells.
class DessinModelesDePages
{
public:
    // Writes them below `ressources`, the library made anew; returns the number of files written.
    static int Generer(const QString& ressources);
};
