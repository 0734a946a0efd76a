#pragma once

#include <QString>
#include <cstdint>

// What the field dialog reads of the designer window that opens it: the selected grouping,
// table, possible criterion and used field (-1 and "" when none), and the two changes it may
// make there while it runs.
class FenetreConcepteur
{
public:
    virtual ~FenetreConcepteur() = default;

    virtual int32_t NumGroupementSelectionne() const = 0;
    virtual int32_t NumTableSelectionnee() const = 0;
    virtual QString NomTableSelectionnee() const = 0;
    virtual int32_t NumCritereSelectionne() const = 0;
    virtual QString NomCritereSelectionne() const = 0;
    virtual QString NomChampSelectionne() const = 0;

    // Clears the selection of the used fields' list and disables "<--".
    virtual void EffacerSelectionChamp() = 0;
};
