#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class WebImage;
class WebImageCtr;

// The image editor as the object manager's editor control of the kind "Image".
class ControleImageEditeur final : public AdaptateurEditeur<WebImageCtr, WebImage>
{
public:
    explicit ControleImageEditeur(QWidget* parent);
    ~ControleImageEditeur() override;

    ObjetPage* Objet() const override;
};
