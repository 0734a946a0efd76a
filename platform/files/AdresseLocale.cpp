#include "platform/files/AdresseLocale.h"

#include "platform/files/Chemin.h"

#include <QUrl>

QString AdresseLocale(const QString& chemin)
{
    QString texte = Chemin::Normaliser(chemin);
    while (texte.startsWith(QLatin1Char('/')))
        texte.remove(0, 1);
    // Percent-encoded: a folder named "Site #2 ?" is a path, not an anchor and a query.
    return QUrl::fromLocalFile(QLatin1Char('/') + texte).toString(QUrl::FullyEncoded);
}
