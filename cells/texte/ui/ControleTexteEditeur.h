#pragma once

#include "cells/ui/ControleEditeur.h"

class OrvaneWebTexte;

// The text editor as the object manager's editor control of the kind "Texte".
class ControleTexteEditeur final : public ControleEditeur
{
public:
    explicit ControleTexteEditeur(QWidget* parent);

    QWidget* Widget() override;
    void Initialize(Connexion* con, int32_t numpage, Tessera* cellule) override;
    void Ouvrir(ObjetPage* objet, ValidationTessera* hote) override;
    int16_t Valider(bool ModeApercu = false) override;
    int16_t Modifie() const override;
    void SetModifie(int16_t valeur) override;
    ObjetPage* Objet() const override;
    bool AvecPositionner() const override { return true; }
    void Positionner(int16_t mode, int32_t largeur) override;

    OrvaneWebTexte* Controle() const { return m_controle; }

private:
    OrvaneWebTexte* m_controle; // owned by the parent widget
};
