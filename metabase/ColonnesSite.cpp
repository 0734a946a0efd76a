/*
 * Decides whether a name can serve as a column of the site's tables, testing it against a fixed
 * list and a length limit.
 */
#include "metabase/ColonnesSite.h"

const QStringList& ColonnesSite::Fixes()
{
    static const QStringList noms{QStringLiteral("num"),     QStringLiteral("TypeObjet"),   QStringLiteral("NumPage"),
                                  QStringLiteral("NumLigne"), QStringLiteral("NomPage"),   QStringLiteral("EtatProduit"),
                                  QStringLiteral("numUtilisateur")};
    return noms;
}

bool ColonnesSite::EstFixe(const QString& nom)
{
    return Fixes().contains(nom, Qt::CaseInsensitive);
}

bool ColonnesSite::EstTropLong(const QString& nom)
{
    return nom.size() > LongueurMaximum;
}

bool ColonnesSite::Acceptable(const QString& nom)
{
    // "NUMPAGE" is refused like "NumPage"; 64 characters pass, 65 do not.
    return !nom.isEmpty() && !EstFixe(nom) && !EstTropLong(nom);
}
