/*
 * Writes a folder's two guard files and recognises them again. The same constants serve both, so a
 * file that differs by a single byte is not taken for a guard.
 */
#include "studio/publishing/GardeDossier.h"

#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "webutils/IndexVide.h"

namespace {

// Exactly one of the two blocks applies, depending on whether mod_authz_core is loaded, so Apache
// does not meet directives it may not know.
const char* const RefusTout = "<IfModule mod_authz_core.c>\r\n"
                              "Require all denied\r\n"
                              "</IfModule>\r\n"
                              "<IfModule !mod_authz_core.c>\r\n"
                              "Order allow,deny\r\n"
                              "Deny from all\r\n"
                              "</IfModule>\r\n";

} // namespace

QStringList GardeDossier::Noms()
{
    return {QStringLiteral(".htaccess"), QStringLiteral("index.html")};
}

void GardeDossier::Ecrire(const QString& dossier)
{
    IndexVide::Ecrire(dossier);
    FichierTexte::EcrireOctets(Chemin::Joindre(dossier, QStringLiteral(".htaccess")), RefusTout);
}

bool GardeDossier::EstGarde(const QString& nom, const QByteArray& octets)
{
    if (nom == QLatin1String("index.html"))
        return octets == IndexVide::Octets;
    return nom == QLatin1String(".htaccess") && octets == RefusTout;
}
