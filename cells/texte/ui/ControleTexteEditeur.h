#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class OrvaneWebTexte;
class WebTexte;

// The text editor as the object manager's editor control of the kind "Texte".
class ControleTexteEditeur final : public AdaptateurEditeur<OrvaneWebTexte, WebTexte>
{
public:
    explicit ControleTexteEditeur(QWidget* parent);
    ~ControleTexteEditeur() override;

    ObjetPage* Objet() const override;
};
