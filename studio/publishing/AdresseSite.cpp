/*
 * Turns addresses typed by hand into a web address ready for names to be appended, or into a bare
 * FTP host.
 */
#include "studio/publishing/AdresseSite.h"

#include <QRegularExpression>
#include <QUrl>

QString AdresseSite::Formater(const QString& adresse)
{
    QString texte = adresse.trimmed();
    if (texte.isEmpty())
        return QString();
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    // Requiring "://" keeps "hote:8080" from passing as an address whose scheme is "hote".
    if (!schema.match(texte).hasMatch())
        texte.prepend(QStringLiteral("http://"));
    QUrl url(texte, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    url.setScheme(url.scheme().toLower());
    url.setHost(url.host().toLower());
    url.setQuery(QString());
    url.setFragment(QString());
    QString chemin = url.path(QUrl::FullyEncoded);
    if (!chemin.endsWith(QLatin1Char('/')))
        chemin += QLatin1Char('/');
    url.setPath(chemin, QUrl::TolerantMode);
    return url.toString(QUrl::FullyEncoded | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QString AdresseSite::HoteFtp(const QString& adresse)
{
    QString hote = adresse.trimmed();
    for (const QLatin1String prefixe : {QLatin1String("ftp://"), QLatin1String("ftp:/"), QLatin1String("ftp:")}) {
        if (hote.startsWith(prefixe, Qt::CaseInsensitive))
            hote.remove(0, prefixe.size());
    }
    // A folder typed after the host is no part of it.
    return hote.section(QLatin1Char('/'), 0, 0);
}
