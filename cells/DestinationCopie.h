#pragma once

#include <QString>

class Connexion;

// Where a copy of a page object goes: into the object's own project, or into the project open
// on `connexion` from another project whose folder is `cheminprojet`.
struct DestinationCopie {
    Connexion* connexion = nullptr;
    // The VezuzIde connection the kinds that take one give their copy.
    Connexion* connexionWeb = nullptr;
    bool autreProjet = false;
    // The source project's folder in a transfer (empty: the open project's).
    QString cheminprojet;
    // The name the caller chose for an image's copy (empty: the copy's usual name).
    QString nomimg;
};
