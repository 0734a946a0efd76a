/*
 * Walks a text one character at a time and escapes what would end or break a script string;
 * attribute values go through the HTML escape first and then the same walk.
 */
#include "cells/news/TexteTicker.h"

#include "webutils/TexteHtml.h"

namespace TexteTicker {

QString Chaine(const QString& texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        // Tests read the source text, so the backslashes added here are not escaped again.
        if (c == QLatin1Char('\\'))
            resultat += QLatin1String("\\\\");
        else if (c == QLatin1Char('\''))
            resultat += QLatin1String("\\'");
        else if (c == QLatin1Char('\r'))
            resultat += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            resultat += QLatin1String("\\n");
        else if (c == QLatin1Char('/') && i > 0 && texte.at(i - 1) == QLatin1Char('<'))
            resultat += QLatin1String("\\/");
        else
            resultat += c;
    }
    return resultat;
}

QString Attribut(const QString& valeur)
{
    return Chaine(TexteHtml::Echapper(valeur, TexteHtml::Adresse));
}

} // namespace TexteTicker
