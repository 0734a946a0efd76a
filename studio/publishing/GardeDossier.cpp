#include "studio/publishing/GardeDossier.h"

#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "webutils/IndexVide.h"

QStringList GardeDossier::Noms()
{
    return {QStringLiteral(".htaccess"), QStringLiteral("index.html")};
}

void GardeDossier::Ecrire(const QString& dossier)
{
    IndexVide::Ecrire(dossier);
    FichierTexte::EcrireOctets(Chemin::Joindre(dossier, QStringLiteral(".htaccess")),
                               "<IfModule mod_authz_core.c>\r\n"
                               "Require all denied\r\n"
                               "</IfModule>\r\n"
                               "<IfModule !mod_authz_core.c>\r\n"
                               "Order allow,deny\r\n"
                               "Deny from all\r\n"
                               "</IfModule>\r\n");
}
