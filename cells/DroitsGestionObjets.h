#pragma once

#include "platform/base/Raccord.h"

// The logged-in user's right to change objects site-wide (deleting an object other cells show,
// clearing the unused objects). The studio installs its user; with none installed the right is
// refused.
class DroitsGestionObjets : public Raccord<DroitsGestionObjets>
{
public:
    virtual ~DroitsGestionObjets() = default;
    virtual bool EstAdministrateur() const = 0;

    static bool Administrateur() { return Courant() && Courant()->EstAdministrateur(); }
};
