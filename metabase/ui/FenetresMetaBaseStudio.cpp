#include "metabase/ui/FenetresMetaBaseStudio.h"

void FenetresMetaBaseStudio::OuvrirConcepteur(Connexion* con, Connexion* conobjweb, const QString& fichier)
{
    (void)con;
    (void)conobjweb;
    (void)fichier;
}

void FenetresMetaBaseStudio::OuvrirListeDonnees(const QString& nobj, int32_t numob, Connexion* scon)
{
    (void)nobj;
    (void)numob;
    (void)scon;
}
