/*
 * Cuts a text at its underscores and returns one part by rank; asking "Image_12" for part 3 gives
 * an empty text.
 */
#include "cells/Structure.h"

#include <QStringList>

namespace Structure {

QString ExtraitPartie(const QString& texte, int16_t n)
{
    if (n < 1 || n > 4 || !texte.contains(QLatin1Char('_')))
        return QString();
    const QStringList parties = texte.split(QLatin1Char('_'));
    if (n > parties.size())
        return QString();
    return parties.at(n - 1);
}

} // namespace Structure
