#pragma once

#include "metabase/ui/FenetreConcepteur.h"

// The designer window as a test sets it: what is selected in its lists, and how often the field
// dialog cleared the used fields' selection.
class FenetreConcepteurDeTest : public FenetreConcepteur
{
public:
    int32_t NumGroupementSelectionne() const override { return groupement; }
    int32_t NumTableSelectionnee() const override { return table; }
    QString NomTableSelectionnee() const override { return nomTable; }
    int32_t NumCritereSelectionne() const override { return critere; }
    QString NomCritereSelectionne() const override { return nomCritere; }
    QString NomChampSelectionne() const override { return nomChamp; }
    void EffacerSelectionChamp() override { ++effacements; }

    int32_t groupement = -1;
    int32_t table = -1;
    QString nomTable;
    int32_t critere = -1;
    QString nomCritere;
    QString nomChamp;
    int effacements = 0;
};
