#pragma once

#include <QString>

// The folder of the FTP account just above the site's public one: no web server serves it, so
// what must never be requested (the project's backup) goes there. The public folder is the
// site's remote folder less one part for each part of the site address's path ("www/boutique"
// for "http://hote/boutique/" gives "www"); the folder above it counts only inside the folder the
// account logs in to, which the account is known to reach.
class DossierHorsSite
{
public:
    // `connexion`: the login folder; `site`: the site's remote folder; both absolute as the FTP
    // client tells them. Empty when the public folder is the login folder or outside it.
    static QString Trouver(const QString& connexion, const QString& site, const QString& adresseSite);
};
