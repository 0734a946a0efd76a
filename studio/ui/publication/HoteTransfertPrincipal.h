#pragma once

#include "platform/ui/SablierBascule.h"
#include "studio/publishing/HoteTransfert.h"

class frmPrincipal;

// The main window as the site transfer's host. While a transfer runs, the window is disabled and
// the studio busy: the hourglass shows and no click made meanwhile acts once it is over.
class HoteTransfertPrincipal : public HoteTransfert
{
public:
    explicit HoteTransfertPrincipal(frmPrincipal& fenetre) : m_fenetre(fenetre) {}

    Connexion* con() override;
    Connexion* ConVezuzIde() override;
    InfoProjet& InfosProjet() override;
    QString OptionsGener() const override;
    bool ModeStatiqueCoche() const override;
    bool ModeDynamiqueCoche() const override;
    bool Sauve() override;
    void MarquerNonSauve() override;
    void Enregistrer() override;
    void Activer(bool actif) override;
    void EffacerExportObjets() override;
    void RetirerMarquesArbre() override;
    void DefinirEtatModem(bool connecte, bool echec) override;
    QStringList FichiersRetires(const QString& dossierGeneration, const QStringList& envoyes) override;

private:
    bool Coche(const char* entree) const;

    frmPrincipal& m_fenetre;
    SablierBascule m_sablier;
};
