/*
 * Passes each call on to a single WebMetaBase. Ouvrir replaces that object, so it must come before
 * the other two calls of a run, and calling it again drops what the previous opening had set.
 */
#include "studio/generation/ExportMetaBaseStudio.h"

void ExportMetaBaseStudio::Ouvrir(Connexion* con, Connexion* conobjweb, const QString& fichier, const QString& serveur,
                                  const QString& base, const QString& login, const QString& password, bool display)
{
    // A fresh object per run, as the designer's callers use it.
    m_metaBase = WebMetaBase();
    m_metaBase.Ouvrir(con, conobjweb, fichier, serveur, base, login, password, display);
}

QString ExportMetaBaseStudio::ObjetDynamique(int32_t numCaseCour, QString& tpe, int32_t NumPageCour, Connexion* con,
                                             Connexion* convezuzide)
{
    // tpe is passed on by reference, so a name set by the designer reaches the caller's variable.
    return m_metaBase.ObjetDynamique(numCaseCour, tpe, NumPageCour, con, convezuzide);
}

void ExportMetaBaseStudio::GenereLigneProduits(Connexion* con, Connexion* convezuzide, const QString& dossier)
{
    m_metaBase.GenereLigneProduits(con, convezuzide, dossier);
}
