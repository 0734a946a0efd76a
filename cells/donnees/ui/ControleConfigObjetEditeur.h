#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class WebConfigObjetCtr;
class webConfigObjet;

// The data-table object's editor as the object manager's editor control of the kind
// "ConfigObjet".
class ControleConfigObjetEditeur final : public AdaptateurEditeur<WebConfigObjetCtr, webConfigObjet>
{
public:
    explicit ControleConfigObjetEditeur(QWidget* parent);
    ~ControleConfigObjetEditeur() override;

    ObjetPage* Objet() const override;
};
