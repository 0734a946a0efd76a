#include "metabase/ui/FenetresMetaBaseStudio.h"

#include "metabase/ui/frmMetaBase.h"

FenetresMetaBaseStudio::FenetresMetaBaseStudio() = default;
FenetresMetaBaseStudio::~FenetresMetaBaseStudio() = default;

frmMetaBase& FenetresMetaBaseStudio::Concepteur()
{
    if (!m_concepteur)
        m_concepteur = std::make_unique<frmMetaBase>();
    return *m_concepteur;
}

void FenetresMetaBaseStudio::OuvrirConcepteur(Connexion* con, Connexion* conobjweb, const QString& fichier)
{
    if (con)
        Concepteur().Ouvrir(con, conobjweb, fichier);
}

void FenetresMetaBaseStudio::OuvrirListeDonnees(const QString& nobj, int32_t numob, Connexion* scon)
{
    (void)nobj;
    (void)numob;
    (void)scon;
}
