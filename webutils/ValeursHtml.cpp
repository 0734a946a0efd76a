/*
 * Escapes attribute values through Qt, and script strings by doubling backslashes before adding
 * those that protect apostrophes.
 */
#include "webutils/ValeursHtml.h"

namespace ValeursHtml {

QString Attribut(const QString& valeur)
{
    return valeur.toHtmlEscaped();
}

QString ChaineScript(const QString& valeur)
{
    QString texte = valeur;
    texte.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    texte.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return texte;
}

} // namespace ValeursHtml
