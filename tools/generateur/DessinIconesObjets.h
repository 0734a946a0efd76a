#pragma once

#include <QString>

// Draws the icons of the object trees and of the new-object chooser in bmp/objets/ (16 × 16 PNG):
// one per key of the trees' image list, and "lt".
class DessinIconesObjets
{
public:
    // Writes every picture below `ressources`; returns the number of files written.
    static int Generer(const QString& ressources);
};
