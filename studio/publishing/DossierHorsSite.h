#pragma once

#include <QString>

// The folder of the FTP account just above the site's public one, where the project's backup and
// the files being sent wait. The public folder is the site's remote folder less one part for each
// part of the site address's path ("www/boutique" for "http://hote/boutique/" gives "www"); the
// folder above it counts only inside the folder the account logs in to, which the account is
// known to reach. This is a guess: on many hosts a subdomain's folder lies inside the main
// domain's public one, which the folder above then is. So nothing waits there loose: everything
// goes into its sub-folder Abri, behind the guards of GardeDossier.
class DossierHorsSite
{
public:
    // The sub-folder of the folder above the site that holds the backup and the temporary names.
    static constexpr const char* Abri = "ovx_sauvegardes";

    // `connexion`: the login folder; `site`: the site's remote folder; both absolute as the FTP
    // client tells them. Empty when the public folder is the login folder or outside it.
    static QString Trouver(const QString& connexion, const QString& site, const QString& adresseSite);
};
