#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class WebRecherche;
class WebRechercheCtr;

// The search box's editor as the object manager's editor control of the kind "Recherche".
class ControleRechercheEditeur final : public AdaptateurEditeur<WebRechercheCtr, WebRecherche>
{
public:
    explicit ControleRechercheEditeur(QWidget* parent);
    ~ControleRechercheEditeur() override;

    ObjetPage* Objet() const override;
};
