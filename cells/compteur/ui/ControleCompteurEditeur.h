#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class WebCompteur;
class WebCompteurCtr;

// The counter's editor as the object manager's editor control of the kind "Compteur"; made
// with the program folder's picture sets as its folder, as the manager's window sets it.
class ControleCompteurEditeur final : public AdaptateurEditeur<WebCompteurCtr, WebCompteur>
{
public:
    explicit ControleCompteurEditeur(QWidget* parent);
    ~ControleCompteurEditeur() override;

    ObjetPage* Objet() const override;
};
