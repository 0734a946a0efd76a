#pragma once

#include "metabase/CreationUtilisateur.h"

// The data-table designer's rights tree creates members and changes their passwords with the
// studio's own user dialog, on the VezuzIde connection it gives.
class CreationUtilisateurStudio final : public CreationUtilisateur
{
public:
    void Ouvrir(Connexion& con, int mode, int32_t numGroupe, int32_t numUtilisateur) override;

    // The implementation the program installs.
    static CreationUtilisateur* Raccordement();
};
