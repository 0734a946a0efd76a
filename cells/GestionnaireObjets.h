#pragma once

#include "platform/base/Raccord.h"

#include <cstdint>

class Tessera;

// The object manager window (frmTessera) as the cell sees it. The studio installs the real window;
// until one is installed the cell opens nothing and keeps what it has.
class GestionnaireObjets : public Raccord<GestionnaireObjets>
{
public:
    virtual ~GestionnaireObjets() = default;

    // Shows the window modally on the cell. On confirmation the window writes the chosen
    // TypeObjetCase / NumObjetCase / TailleObj into the cell, sets Modifie, then saves the cell
    // (Enregistrer(true, false)) or, with no object, deletes it (supprimer). On cancel it sets
    // NumObjetCase -1 and TypeObjetCase empty without saving, and deletes a cell that had no
    // object (or whose object is gone), setting numcase -1.
    virtual void Ouvrir(Tessera& instance, bool modification, int32_t TypePage, int32_t numpage) = 0;

    // Empties the trees of existing objects and of search results.
    virtual void DechargeArbres() = 0;
};
