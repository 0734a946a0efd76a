#pragma once

#include "cells/LienObjet.h"
#include "cells/LiensObjet.h"

#include <QString>
#include <cstdint>

class Connexion;

// One link being chosen for an object that keeps its links in Liens: where it leads (the
// LienObjet members) and whose rows it is written into. A link editor fills the members, then
// AjouterLien writes them.
struct PorteurLien : LienObjet {
    Connexion* ConnexionLiens = nullptr;
    int32_t NumObjet = 0;

    // Writes the link members into row `numero` of the owner's links of kind TypeObj, or into a
    // new row when it is -1 or names no row; returns the row's number, also left in `numero`.
    int32_t AjouterLien(int32_t& numero, const QString& TypeObj) const
    {
        return LiensObjet(ConnexionLiens, TypeObj, NumObjet).Ecrire(numero, *this);
    }
};
