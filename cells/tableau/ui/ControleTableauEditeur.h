#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class WebTableau;
class WebTableauCtr;

// The table editor as the object manager's editor control of the kind "Tableau": it writes its
// grid into the table before the manager validates.
class ControleTableauEditeur final : public AdaptateurEditeur<WebTableauCtr, WebTableau>
{
public:
    explicit ControleTableauEditeur(QWidget* parent);
    ~ControleTableauEditeur() override;

    bool ModifierTableau() override;
    ObjetPage* Objet() const override;
};
