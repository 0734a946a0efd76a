#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class WebFlashCtr;
class webFlash;

// The Flash editor as the object manager's editor control of the kind "Flash".
class ControleFlashEditeur final : public AdaptateurEditeur<WebFlashCtr, webFlash>
{
public:
    explicit ControleFlashEditeur(QWidget* parent);
    ~ControleFlashEditeur() override;

    ObjetPage* Objet() const override;
};
