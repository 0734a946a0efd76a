#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class WebNewsCtr;
class webnews;

// The news editor as the object manager's editor control of the kind "News".
class ControleNewsEditeur final : public AdaptateurEditeur<WebNewsCtr, webnews>
{
public:
    explicit ControleNewsEditeur(QWidget* parent);
    ~ControleNewsEditeur() override;

    ObjetPage* Objet() const override;
};
