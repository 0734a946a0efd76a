#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPair>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

// A visitor of a served site: real HTTP requests that keep the session cookie between them and
// follow no redirect. Texts go out in Windows-1252, as the site's pages send their forms.
//   ClientHttpDeTest visiteur;
//   const auto reponse = visiteur.Poster(url, {{"nom", "Crème"}});
//   reponse.statut, reponse.Texte(), reponse.entete("Location")
class ClientHttpDeTest
{
public:
    struct Reponse {
        int statut = 0;
        QByteArray corps;
        QList<QNetworkReply::RawHeaderPair> entetes;
        QString Texte() const; // the body read as Windows-1252
        QByteArray Entete(const QByteArray& nom) const
        {
            for (const auto& [cle, valeur] : entetes)
                if (cle.compare(nom, Qt::CaseInsensitive) == 0)
                    return valeur;
            return {};
        }
    };
    struct Fichier {
        QString champ;
        QString nom;
        QByteArray octets;
    };
    using Champs = QList<QPair<QString, QString>>;

    ClientHttpDeTest() { m_reseau.setCookieJar(new QNetworkCookieJar(&m_reseau)); }

    Reponse Lire(const QString& url) { return attendre(m_reseau.get(requete(url))); }

    // Hidden fields that the site's forms carry (the session's token), sent with every post
    // besides its own fields unless it names them itself.
    Champs joints;
    // Headers sent with every request.
    QList<QPair<QByteArray, QByteArray>> entetes;

    // An url-encoded form.
    Reponse Poster(const QString& url, const Champs& champs)
    {
        QByteArray corps;
        for (const auto& [nom, valeur] : avecJoints(champs)) {
            if (!corps.isEmpty())
                corps += '&';
            corps += encoder(nom).toPercentEncoding() + '=' + encoder(valeur).toPercentEncoding();
        }
        return PosterCorps(url, corps);
    }

    // An url-encoded body as given, e.g. in another character set than the pages'.
    Reponse PosterCorps(const QString& url, const QByteArray& corps)
    {
        QNetworkRequest r = requete(url);
        r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        return attendre(m_reseau.post(r, corps));
    }

    // A multipart form with files.
    Reponse PosterFichiers(const QString& url, const Champs& champs, const QList<Fichier>& fichiers)
    {
        auto* parties = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const auto& [nom, valeur] : avecJoints(champs)) {
            QHttpPart partie;
            partie.setHeader(QNetworkRequest::ContentDispositionHeader,
                             QByteArray(QByteArrayLiteral("form-data; name=\"") + encoder(nom) + '"'));
            partie.setBody(encoder(valeur));
            parties->append(partie);
        }
        for (const Fichier& fichier : fichiers) {
            QHttpPart partie;
            partie.setHeader(QNetworkRequest::ContentDispositionHeader,
                             QByteArray(QByteArrayLiteral("form-data; name=\"") + encoder(fichier.champ) + "\"; filename=\""
                                        + encoder(fichier.nom) + '"'));
            partie.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
            partie.setBody(fichier.octets);
            parties->append(partie);
        }
        QNetworkReply* reponse = m_reseau.post(requete(url), parties);
        parties->setParent(reponse);
        return attendre(reponse);
    }

    // The same form whose last file stops short, as when the visitor's connection breaks while it
    // is sent: the server reads the fields before it and takes the file as cut off.
    Reponse PosterFichiersInterrompus(const QString& url, const Champs& champs, const QList<Fichier>& fichiers)
    {
        const QByteArray frontiere = QByteArrayLiteral("frontiere-de-test-0123456789");
        QByteArray corps;
        for (const auto& [nom, valeur] : avecJoints(champs))
            corps += "--" + frontiere + "\r\nContent-Disposition: form-data; name=\"" + encoder(nom) + "\"\r\n\r\n"
                     + encoder(valeur) + "\r\n";
        for (const Fichier& fichier : fichiers)
            corps += "--" + frontiere + "\r\nContent-Disposition: form-data; name=\"" + encoder(fichier.champ)
                     + "\"; filename=\"" + encoder(fichier.nom) + "\"\r\nContent-Type: application/octet-stream\r\n\r\n"
                     + fichier.octets + "\r\n";
        // Neither the last file's end nor the closing boundary comes.
        corps.chop(2);
        QNetworkRequest r = requete(url);
        r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("multipart/form-data; boundary=" + frontiere));
        return attendre(m_reseau.post(r, corps));
    }

private:
    static QByteArray encoder(const QString& texte);

    Champs avecJoints(const Champs& champs) const
    {
        Champs tous = champs;
        for (const auto& joint : joints) {
            bool nomme = false;
            for (const auto& champ : champs)
                nomme = nomme || champ.first == joint.first;
            if (!nomme)
                tous << joint;
        }
        return tous;
    }

    QNetworkRequest requete(const QString& url) const
    {
        QNetworkRequest r{QUrl(url)};
        r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        for (const auto& [nom, valeur] : entetes)
            r.setRawHeader(nom, valeur);
        return r;
    }

    static Reponse attendre(QNetworkReply* reponse)
    {
        QEventLoop boucle;
        QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
        QTimer::singleShot(30000, &boucle, &QEventLoop::quit);
        if (!reponse->isFinished())
            boucle.exec();
        Reponse r;
        r.statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.corps = reponse->readAll();
        r.entetes = reponse->rawHeaderPairs();
        reponse->deleteLater();
        return r;
    }

    QNetworkAccessManager m_reseau;
};

#include "platform/files/FichierTexte.h"

inline QString ClientHttpDeTest::Reponse::Texte() const
{
    return FichierTexte::Decoder(corps);
}

inline QByteArray ClientHttpDeTest::encoder(const QString& texte)
{
    return FichierTexte::Encoder(texte);
}
