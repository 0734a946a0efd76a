#pragma once

#include "platform/base/Raccord.h"

#include <cstdint>

class Connexion;

// The studio's dialog that creates a member of the generated site in a group (mode 0) or changes
// a member's password (mode 1), on the connection given; the rights tree opens it. None
// installed: nothing opens and nothing is written.
class CreationUtilisateur : public Raccord<CreationUtilisateur>
{
public:
    virtual ~CreationUtilisateur() = default;

    virtual void Ouvrir(Connexion& con, int mode, int32_t numGroupe, int32_t numUtilisateur) = 0;
};
