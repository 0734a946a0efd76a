#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class WebEmailCtr;
class webemail;

// The e-mail form editor as the object manager's editor control of the kind "Email".
class ControleEmailEditeur final : public AdaptateurEditeur<WebEmailCtr, webemail>
{
public:
    explicit ControleEmailEditeur(QWidget* parent);
    ~ControleEmailEditeur() override;

    ObjetPage* Objet() const override;
};
