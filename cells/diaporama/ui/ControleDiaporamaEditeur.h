#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class webdiaporama;
class WebDiaporamaCtr;

// The slideshow's editor as the object manager's editor control of the kind "Diaporama".
class ControleDiaporamaEditeur final : public AdaptateurEditeur<WebDiaporamaCtr, webdiaporama>
{
public:
    explicit ControleDiaporamaEditeur(QWidget* parent);
    ~ControleDiaporamaEditeur() override;

    ObjetPage* Objet() const override;
};
