#pragma once

#include "platform/ui/SablierBascule.h"
#include "studio/generation/HoteGeneration.h"

class frmPrincipal;

// The main window as the generation commands see it: its connections, project record and
// file, mode, saved state and save command, page counts, progress and status bars, hourglass,
// the line editor's drag timer, the running flag and the mode menu. A member of the window,
// current from the window's construction to its destruction.
class HoteGenerationPrincipal : public HoteGeneration
{
public:
    explicit HoteGenerationPrincipal(frmPrincipal& fenetre);
    ~HoteGenerationPrincipal() override;
    HoteGenerationPrincipal(const HoteGenerationPrincipal&) = delete;
    HoteGenerationPrincipal& operator=(const HoteGenerationPrincipal&) = delete;

    Connexion* con() override;
    Connexion* ConVezuzIde() override;
    InfoProjet& Projet() override;
    QString CheminFichierProjet() const override;
    QString OptionsGener() const override;
    void DefinirOptionsGener(const QString& option) override;
    bool sauve() const override;
    void DefinirSauve(bool sauve) override;
    void Enregistrer_Click() override;
    int32_t NbExport() const override;
    void Definirnbpage(int32_t nbpage) override;
    int32_t nbpage() const override;
    void BarreDefilement(bool visible, int32_t maximum, int32_t valeur) override;
    void BarreStatut(bool visible) override;
    void Sablier(bool actif) override;
    void ArreterMinuterieLigne() override;
    bool GenerationEnCours() const override;
    void DefinirGenerationEnCours(bool enCours) override;
    void Transfert_Click() override;
    void CocherModeGeneration(const QString& mode) override;
    void ActiverAdministrationForum() override;

private:
    frmPrincipal& m_fenetre;
    SablierBascule m_sablier;
};
