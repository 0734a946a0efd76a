/*
 * Forwards the data command to a metabase designer created for this one call, and returns its
 * result once the window closes.
 */
#include "studio/site/ConcepteurMetaBase.h"

#include "metabase/WebMetaBase.h"

bool ConcepteurMetaBase::Ouvrir(Connexion* con, Connexion* conVezuzIde, const QString& fichierProjet,
                                const QString& serveur, const QString& base, const QString& login,
                                const QString& motDePasse)
{
    WebMetaBase metabase;
    return metabase.Ouvrir(con, conVezuzIde, fichierProjet, serveur, base, login, motDePasse, true);
}
