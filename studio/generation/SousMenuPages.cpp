/*
 * Makes a SousMenuPagesCategorie for a single answer, so each call reads the database again; for
 * many pages, keep one object and call Pour.
 */
#include "studio/generation/SousMenuPages.h"
#include "studio/generation/SousMenuPagesCategorie.h"

QString GenererSousMenuPages(int32_t numPageCourante, const QString& libelleCategorie, const QString&, Connexion& con,
                             const QString& typeBouton, bool centrer, int32_t decalage, int32_t espacement, int32_t)
{
    return SousMenuPagesCategorie(libelleCategorie, con, typeBouton, centrer, decalage, espacement).Pour(numPageCourante);
}
