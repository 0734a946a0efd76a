// Reading the parameters of the studio's preview links.
#include "studio/preview/LireParametreUrl.h"

QString LireParametreUrl(const QString& url, const QString& nom)
{
    // The anchor may hold anything; the last segment is the one before it.
    const int ancre = url.indexOf(QLatin1Char('#'));
    const int barre = (ancre < 0 ? url : url.left(ancre)).lastIndexOf(QLatin1Char('/'));
    const QString segment = url.mid(barre + 1);
    const QString debut = nom + QLatin1Char('=');
    for (const QString& paire : segment.split(QLatin1Char('&'))) {
        if (!nom.isEmpty() && paire.startsWith(debut))
            return paire.mid(debut.size());
    }
    return QStringLiteral("-2");
}
