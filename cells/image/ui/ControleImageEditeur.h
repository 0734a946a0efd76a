#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class WebImageCtr;

// The image editor as the object manager's editor control of the kind "Image".
class ControleImageEditeur final : public AdaptateurEditeur<WebImageCtr>
{
public:
    explicit ControleImageEditeur(QWidget* parent);

    void Initialize(Connexion* con, int32_t numpage, Tessera* cellule) override;
    void Ouvrir(ObjetPage* objet, ValidationTessera* hote) override;
    int16_t Valider(bool ModeApercu = false) override;
    int16_t Modifie() const override;
    void SetModifie(int16_t valeur) override;
    ObjetPage* Objet() const override;
    bool MustGen() const override;
};
