#pragma once

#include "paint/ui/DialogueCurseur.h"

// A value dialog whose value, 0 to 100, is kept in the dialog: Ouvrir starts it at 50; CmdValider
// stores the box's number and closes; CmdAnnuler stores the cancel mark and closes. Cancelled is
// true from the opening until CmdValider.
class DialoguePourcentage : public DialogueCurseur
{
public:
    DialoguePourcentage(const QString& legende, const QString& libelle, int32_t marqueAnnulation, QWidget* parent);

    int32_t Ouvrir();
    void Preparer();

    bool Cancelled() const { return m_annule; }
    int32_t Valeur() const { return m_valeur; }

    void Valider() override;
    void Annuler() override;

private:
    int32_t m_marque;
    int32_t m_valeur = 50;
    bool m_annule = true;
};
