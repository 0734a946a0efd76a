/*
 * Finds the folder above the public one by comparing lists of path parts, so doubled slashes do
 * not matter and "/www" is no parent of "/www2".
 */
#include "studio/publishing/DossierHorsSite.h"

#include "studio/publishing/AdresseSite.h"

#include <QStringList>
#include <QUrl>

QString DossierHorsSite::Trouver(const QString& connexion, const QString& site, const QString& adresseSite)
{
    const QString adresse = AdresseSite::Formater(adresseSite);
    const qsizetype profondeur =
        adresse.isEmpty() ? 0 : QUrl(adresse).path().split(QLatin1Char('/'), Qt::SkipEmptyParts).size();
    QStringList publique = site.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList login = connexion.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Example: login "/home/ana", site "/home/ana/www/boutique" and depth 1 leave 3 parts against
    // 2, giving "/home/ana".
    if (publique.size() - profondeur <= login.size())
        return QString();
    publique.resize(publique.size() - profondeur);
    if (publique.mid(0, login.size()) != login)
        return QString();
    publique.removeLast();
    return QLatin1Char('/') + publique.join(QLatin1Char('/'));
}
