#pragma once

#include <QString>

// Text files that are read again and again unchanged (the templates of the program folder that
// each page object fills), kept decoded in memory for the whole program. A file is read again
// whenever its device, inode, size, modification or change time differ from the copy's; and a
// file changed in the last seconds is not kept at all, as a rewrite within the same tick of the
// file system's clock could keep all of these. So a template that the user or a test changes is
// always read anew, and an old one once.
class TextesEnMemoire
{
public:
    // The text as FichierTexte::Lire gives it, raising the same errors.
    static QString Lire(const QString& chemin);
};
