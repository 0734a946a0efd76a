#pragma once

#include "cells/ChoixCorrectionLargeur.h"
#include "cells/ChoixObjet.h"
#include "cells/arbres/ChargementObjets.h"
#include "cells/image/BibliothequeImages.h"
#include "cells/image/EditeurMap.h"
#include "cells/tableauavance/FenetresTableauAvance.h"

// The windows of the cell library behind the seams that lines and cells call; the program
// installs one at start.
class FenetresCellules final : public ChoixCorrectionLargeur, public EditeurMap, public ChoixObjet,
                               public BibliothequeImages, public ChargementObjets,
                               public FenetresTableauAvance
{
public:
    FenetresCellules() = default;
    // Withdraws from the seams it still serves: nothing may call a window set that is gone.
    ~FenetresCellules() override;
    FenetresCellules(const FenetresCellules&) = delete;
    FenetresCellules& operator=(const FenetresCellules&) = delete;

    int16_t Choisir(const QString& TypeObj) override;
    // A new map editor for each map, so that nothing of the last one shows.
    bool Ouvrir(CollectionMap& carte) override;
    // A new object picker for each opening; its choice stays readable until the next one.
    void Ouvrir(Tessera& instance, bool flag) override;
    QString BoiteType() const override { return m_type; }
    QString BoiteNum() const override { return m_num; }
    QString Display(const QString& dossier) override;
    // A loading window for each load, over the window that asks for it.
    void Ouvrir(ChargeurArbre& chargeur, Tessera& cellule, int32_t TypePage) override;
    void Ouvrir2(ChargeurArbre& chargeur, Tessera& cellule, int32_t TypePage) override;
    void RefreshListeObjetPartiel(ChargeurArbre& chargeur, Tessera& cellule) override;
    // A new editor window for each table; the size dialog is one for the program's life.
    void Ouvrir(WebAdvancedTab& tableau, bool newobject) override;
    int32_t OuvrirTaille(int32_t& nblignes, int32_t& nbcolonnes, QString& nom) override;

    // Installs this object behind every seam it serves.
    void Installer();

private:
    QString m_type;
    QString m_num;
};
