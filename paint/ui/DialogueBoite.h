#pragma once

#include "paint/ui/DialogueCurseur.h"

#include <optional>

// A value dialog whose value is the text of its box. Valider hides the dialog; Annuler writes the
// cancel mark into the box and hides it. Hidden, the dialog keeps its slider and box as they were,
// so a caller that keeps the dialog finds them again at the next opening unless Ouvrir resets
// them.
class DialogueBoite : public DialogueCurseur
{
public:
    // `remise`: the value that Ouvrir puts into the box and the slider first; none keeps them.
    DialogueBoite(const Reglage& reglage, int16_t marqueAnnulation, std::optional<int> remise, QWidget* parent);

    // Resets where the dialog does, shows it modally and returns the box's value.
    int16_t Ouvrir();

    void Preparer();
    // The box's text as a whole number; the cancel mark when it is not one from -32768 to 32767.
    int16_t Resultat() const;
    void Valider() override;
    void Annuler() override;

private:
    int16_t m_marque;
    std::optional<int> m_remise;
};
