/*
 * Links the page wizard's template chooser to OrvanePcls. The single static adapter keeps no
 * state; calls go unchanged to a temporary OrvanePcls, whose answer and output arguments come back
 * as they are.
 */
#include "studio/ui/site/ModelesDePagesStudio.h"

#include "paint/ui/OrvanePcls.h"
#include "platform/db/Connexion.h"

ModelesDePages* ModelesDePagesStudio::Raccordement()
{
    static ModelesDePagesStudio modeles;
    return &modeles;
}

bool ModelesDePagesStudio::OuvrirModelePage(Connexion& con, int32_t& numPage, const QString& dossierProgramme,
                                            QString& dossierModele, QString& nomModele,
                                            std::unique_ptr<Connexion>& conModele)
{
    return OrvanePcls().OuvrirModelePage(con, numPage, dossierProgramme, dossierModele, nomModele, conModele);
}
