/*
 * Keeps the connection settings on the object and passes window requests to the current
 * FenetresMetaBase, doing nothing more when there is none.
 */
#include "metabase/WebMetaBase.h"

#include "metabase/FenetresMetaBase.h"

bool WebMetaBase::Ouvrir(Connexion* con, Connexion* conobjweb, const QString& fichier, const QString& serveur,
                         const QString& base, const QString& login, const QString& password, bool display)
{
    ConnexionMetaBase = con;
    mysql_serveur = serveur;
    mysql_base = base;
    mysql_login = login;
    mysql_password = password;
    // The values above are already kept at this point, so false with display off is the normal
    // result and not a failure.
    if (!display)
        return false;
    FenetresMetaBase* fenetres = FenetresMetaBase::Courant();
    return fenetres && fenetres->OuvrirConcepteur(con, conobjweb, fichier);
}

void WebMetaBase::OuvrirListeDonnees(const QString& nobj, int32_t numob, Connexion* scon, Connexion* conobjweb)
{
    if (FenetresMetaBase* fenetres = FenetresMetaBase::Courant())
        fenetres->OuvrirListeDonnees(nobj, numob, scon, conobjweb);
}
