#pragma once

#include "platform/base/Raccord.h"

#include <cstdint>

class ChargeurArbre;
class Tessera;

// The loading window "Chargement des objets": shows its progress while it fills the first level
// of an object tree through the tree's loader. Until one is installed the object manager loads
// the first level in place. A failure of the load is shown and ends it, with the nodes added so
// far kept; the window always closes.
class ChargementObjets : public Raccord<ChargementObjets>
{
public:
    virtual ~ChargementObjets() = default;

    // The object manager's load: shows the window modally, builds the first level with the
    // loader (which selects the cell's own object, for the manager to report) and returns once
    // it is done.
    virtual void Ouvrir(ChargeurArbre& chargeur, Tessera& cellule, int32_t TypePage) = 0;
    // The object picker's load: the same, the selection staying in the picker's tree.
    virtual void Ouvrir2(ChargeurArbre& chargeur, Tessera& cellule, int32_t TypePage) = 0;
    // Brings a tree that Ouvrir built up to date without clearing it.
    virtual void RefreshListeObjetPartiel(ChargeurArbre& chargeur, Tessera& cellule) = 0;
};
