#include "studio/generation/DossiersSite.h"

#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "studio/project/SiteGenere.h"
#include "webutils/IndexVide.h"

#include <QDir>
#include <QDirIterator>

namespace {

// The pages a server shows in place of a folder's listing (Debian's list); a folder holding one
// keeps its own (the site's home page).
const char* const PagesIndex[] = {"index.html", "index.htm", "index.php"};

const char* const IndexVersSsi = "<!DOCTYPE html><html><head><title></title>"
                                 "<meta http-equiv=\"refresh\" content=\"0; url=index.shtml\"></head>"
                                 "<body><a href=\"index.shtml\">index.shtml</a></body></html>\r\n";

// Without mod_headers the file asks nothing; a host whose AllowOverride is None ignores it. It goes
// only where the site alone writes: the root's .htaccess is often the host's own (the PHP version,
// redirections), which a publication must not replace.
const char* const Entetes = "<IfModule mod_headers.c>\r\n"
                            "Header always set X-Content-Type-Options \"nosniff\"\r\n"
                            "Header always set X-Frame-Options \"SAMEORIGIN\"\r\n"
                            "Header always set Content-Security-Policy \"frame-ancestors 'self'\"\r\n"
                            "</IfModule>\r\n";

// `relatif`: the folder's path under the site's, empty for the site's own.
QString dans(const QString& relatif, const QString& nom)
{
    return relatif.isEmpty() ? nom : relatif + QLatin1Char('/') + nom;
}

bool aUnIndex(const SiteGenere& site, const QString& relatif)
{
    for (const char* nom : PagesIndex)
        if (site.Existe(dans(relatif, QLatin1String(nom))))
            return true;
    return false;
}

} // namespace

void DossiersSite::Proteger(const SiteGenere& site)
{
    const QString dossierSite = site.Dossier();
    const QDir racine(dossierSite);
    QStringList dossiers{dossierSite};
    QDirIterator parcours(dossierSite, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                          QDirIterator::Subdirectories);
    while (parcours.hasNext())
        dossiers << parcours.next();
    for (const QString& dossier : dossiers) {
        const QString relatif = dossier == dossierSite ? QString() : racine.relativeFilePath(dossier);
        if (aUnIndex(site, relatif))
            continue;
        // A home page of server-side includes, which servers seldom name among their index
        // pages, is reached through a page that leads to it.
        if (site.Existe(dans(relatif, QStringLiteral("index.shtml"))))
            FichierTexte::EcrireOctets(Chemin::Joindre(dossier, QStringLiteral("index.html")), IndexVersSsi);
        else
            IndexVide::Ecrire(dossier);
    }
    const QString envois = Chemin::Joindre(dossierSite, QStringLiteral("fichiers"));
    if (QFileInfo(envois).isDir())
        FichierTexte::EcrireOctets(Chemin::Joindre(envois, QStringLiteral(".htaccess")), Entetes);
}
