#pragma once

#include <functional>

class Connexion;

// The save's pass over the objects that may still take a file from outside the project: each
// text with a link to a file, news box, image with a source path and Flash object is opened and
// asked to bring those files into the project's donnees folder, in that table order. A kind whose
// class is not registered, or that has nothing to bring in, is passed over.
class SauvegardeObjets
{
public:
    // Told the row count when a table with rows begins (valeur 0), then each row done.
    using Progression = std::function<void(int valeur, int maximum)>;

    // Errors are passed over: a table that cannot be read skips its kind, an object that fails
    // only itself.
    // The files brought in are flushed to the disk together at the end: a failure there raises
    // Erreur 75.
    static void Sauvegarder(Connexion& con, const Progression& progression = {});
};
