#pragma once

#include "platform/base/Raccord.h"

class Connexion;

// Draws the category menu button pictures again, once the category manager was confirmed.
// The page generation installs it; with none installed no picture is drawn.
class GenerateurBoutonsCategories : public Raccord<GenerateurBoutonsCategories>
{
public:
    virtual ~GenerateurBoutonsCategories() = default;
    virtual void Generer(Connexion* connexion) = 0;
};
