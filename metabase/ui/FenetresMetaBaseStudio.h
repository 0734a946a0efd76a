#pragma once

#include "metabase/FenetresMetaBase.h"

#include <memory>

class frmListeDonnees;
class frmMetaBase;

// The designer's windows behind WebMetaBase, as the studio installs them: one shared instance of
// each, made on first use.
class FenetresMetaBaseStudio : public FenetresMetaBase
{
public:
    FenetresMetaBaseStudio();
    ~FenetresMetaBaseStudio() override;

    bool OuvrirConcepteur(Connexion* con, Connexion* conobjweb, const QString& fichier) override;
    void OuvrirListeDonnees(const QString& nobj, int32_t numob, Connexion* scon, Connexion* conobjweb) override;

    frmMetaBase& Concepteur();

private:
    std::unique_ptr<frmMetaBase> m_concepteur;
    std::unique_ptr<frmListeDonnees> m_listeDonnees;
};
