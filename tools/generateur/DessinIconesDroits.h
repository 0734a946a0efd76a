#pragma once

#include <QString>

// Draws the three pictures of the data-table designer's rights tree (bmp/droits/<key>.png): the
// root "racine" (the members area, a door), a group "groupe" (two people) and a member
// "utilisateur" (one person).
class DessinIconesDroits
{
public:
    // Writes them below `ressources`; returns the number of pictures written.
    static int Generer(const QString& ressources);
};
