#pragma once

#include <QString>

// Draws the pictures of the text editor: the validation button of the editor page
// (cfg/fckeditor/editor/images/valider.gif) and the eight icons of the link page's tree of pages
// (treeicons/*.gif: the site, a category folder, the branches and the lines joining them).
class DessinIconesTexte
{
public:
    // Writes them below `ressources`; returns the number of pictures written.
    static int Generer(const QString& ressources);
};
