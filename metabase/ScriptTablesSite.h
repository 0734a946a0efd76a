#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

class Connexion;

// The data tables of the design on the site's MariaDB server, as one script that publishing
// sends: each designed table created when the server lacks it, with the columns the site's
// scripts need and one column per criterion, added when missing; then the records of the project
// inserted, or updated by their number. Rows that visitors entered on the site, under numbers
// the project does not have, stay. Running it again changes nothing more. A picture or file
// field's value goes as its file is named on the site (FichiersDonnees::NomSurLeSite), or under
// the name that `nomsFichiers` maps that one to when the transfer had to give the file another.
//
// The script is text for a latin1 connection (it says so first), written in Windows-1252 as the
// site's pages are; the tables store utf8mb4.
namespace ScriptTablesSite {

QString Script(Connexion& con, const QHash<QString, QString>& nomsFichiers = {});
// The script into a file, in Windows-1252.
void Ecrire(Connexion& con, const QString& chemin);

// A value as MariaDB reads it: NULL, or a text between quotes, its quotes doubled and its
// backslashes and NUL characters escaped.
QString Valeur(const QVariant& valeur);

} // namespace ScriptTablesSite
