#pragma once

#include <QString>
#include <cstdint>

// One folder of a free code's attached files. `numrep` is N + "_" + k: it never changes once
// given and is never given again to another folder of the object. The root folder is N + "_1",
// its own parent, named with its whole site path "/objets/obj" + N + "/".
class RepertoireFichier
{
public:
    int32_t numobjetlibre = 0;
    QString parent;
    QString nomrep;
    QString numrep;

    bool EstRacine() const { return parent == numrep; }

    // A name that can be joined into the site's paths: without "/" or "\" and not only dots.
    // Any other counts as empty.
    static bool NomUtilisable(const QString& nom);
    // The suffix k of a folder number N + "_" + k; -1 when there is no number after the first
    // underscore (the whole text is read when it has no underscore).
    static int32_t Suffixe(const QString& numrep);
};
