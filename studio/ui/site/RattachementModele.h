#pragma once

#include "platform/base/Raccord.h"

#include <cstdint>

class Connexion;

// The dialog "Rattacher à..." that attaches a page to a model page: on validation it records
// the model as the page's referent, copies the model's look into the page and marks it for
// generation. While none is installed the tree's entry is disabled.
class RattachementModele : public Raccord<RattachementModele>
{
public:
    virtual ~RattachementModele() = default;

    // True when the user validated a choice.
    virtual bool Ouvrir(Connexion& con, int32_t numPage) = 0;
};
