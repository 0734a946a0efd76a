/*
 * Serves the preview scheme. Adresse puts a name into an address; requestStarted takes it out
 * again, tries it as a temporary file, then as a link for the builder. An answered request sets
 * one of m_fichier and m_derniere and clears the other; a failed one leaves both alone.
 */
#include "studio/ui/apercu/SchemaApercu.h"

#include "platform/base/Essayer.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Navigateur.h"
#include "studio/preview/OrvaneBrowser.h"
#include "webutils/TexteHtml.h"

#include <QBuffer>
#include <QFile>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>

SchemaApercu::SchemaApercu(OrvaneBrowser& builder, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent)
    , m_builder(builder)
{
}

QUrl SchemaApercu::Adresse(const QString& nom)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(Navigateur::SchemaApercu));
    url.setHost(QStringLiteral("apercu"));
    url.setPath(QLatin1Char('/') + nom);
    return url;
}

void SchemaApercu::requestStarted(QWebEngineUrlRequestJob* job)
{
    const QString chemin = job->requestUrl().path(QUrl::FullyDecoded);
    // Keeps what follows the last slash: "/self=0" gives "self=0".
    const QString nom = chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
    const auto repondre = [job](const QByteArray& octets, const QByteArray& type) {
        // Owned by the job, so the buffer outlives this call while the reply is read, and goes
        // with the job.
        auto* tampon = new QBuffer(job);
        tampon->setData(octets);
        job->reply(type, tampon);
    };

    // A file of the private temporary folder: a bare name, nothing that climbs out of it.
    const QString fichier = Chemin::Joindre(ProgramFolder::TempPath(), nom);
    if (!nom.isEmpty() && !nom.contains(QLatin1Char('\\')) && OrvaneBrowser::DansDossierTemporaire(fichier)
        && QFile::exists(fichier)) {
        QByteArray octets;
        // A file that cannot be read is not a failure yet: the name falls through to the builder.
        if (Essayer([&] { octets = FichierTexte::LireOctets(fichier); })) {
            m_fichier = fichier;
            m_derniere.clear();
            repondre(octets, QMimeDatabase().mimeTypeForFile(fichier, QMimeDatabase::MatchExtension).name().toLatin1());
            return;
        }
    }

    bool ok = false;
    QString page;
    // If the builder throws, ok stays false and the request ends as not found.
    Essayer([&] { page = m_builder.PageDuLien(nom, &ok); });
    if (!ok) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // Kept as built, before ReferencesHorsPage; VueApercu::Source applies that step itself.
    m_derniere = page;
    m_fichier.clear();
    repondre(FichierTexte::Encoder(TexteHtml::ReferencesHorsPage(page)), QByteArrayLiteral("text/html"));
}
