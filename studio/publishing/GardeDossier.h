#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What keeps the files of a folder that web servers may reach from visitors: an empty
// index.html, which hosts that list folders show in place of the files, and an .htaccess that
// refuses every request where Apache honours it (2.4, or 2.2 through its older directives).
// Where the host honours neither, only names that the site never gives keep the files.
class GardeDossier
{
public:
    // ".htaccess", "index.html": sent before anything they guard.
    static QStringList Noms();
    // Writes both into the local folder; raises Erreur as FichierTexte does.
    static void Ecrire(const QString& dossier);
    // Whether `octets` are those of the guard `nom`, either of the two.
    static bool EstGarde(const QString& nom, const QByteArray& octets);
};
