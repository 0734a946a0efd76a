/*
 * Searches a copy written with "/", ignoring case, so either separator matches; without a match
 * the original separators are kept.
 */
#include "studio/site/CheminModeleBouton.h"

QString CheminModeleBouton(const QString& chemin)
{
    const QString normal = QString(chemin).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype debut = normal.indexOf(QLatin1String("/modeles"), 0, Qt::CaseInsensitive);
    if (debut < 0)
        return chemin;
    return normal.mid(debut).replace(QLatin1Char('/'), QLatin1Char('\\'));
}
