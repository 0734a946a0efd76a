#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class OrvaneWebTexte;

// The text editor as the object manager's editor control of the kind "Texte".
class ControleTexteEditeur final : public AdaptateurEditeur<OrvaneWebTexte>
{
public:
    explicit ControleTexteEditeur(QWidget* parent);

    void Initialize(Connexion* con, int32_t numpage, Tessera* cellule) override;
    void Ouvrir(ObjetPage* objet, ValidationTessera* hote) override;
    int16_t Valider(bool ModeApercu = false) override;
    int16_t Modifie() const override;
    void SetModifie(int16_t valeur) override;
    ObjetPage* Objet() const override;
    bool AvecPositionner() const override { return true; }
    void Positionner(int16_t mode, int32_t largeur) override;
};
