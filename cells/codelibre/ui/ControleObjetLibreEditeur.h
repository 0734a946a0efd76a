#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class WebObjetLibre;
class WebObjLibre;

// The free-code editor as the object manager's editor control of the kind "ObjetLibre".
class ControleObjetLibreEditeur final : public AdaptateurEditeur<WebObjetLibre, WebObjLibre>
{
public:
    explicit ControleObjetLibreEditeur(QWidget* parent);
    ~ControleObjetLibreEditeur() override;

    ObjetPage* Objet() const override;
};
