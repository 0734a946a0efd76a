#pragma once

#include <QString>

class ServeurMariaDbDeTest;

// The run-time side of a dynamic site in the served tests: the base of a test's MariaDB server
// holding the site's run-time tables, and a site folder whose include/ holds the program's
// class_db.php and the private config_db.php of the base's account, as the dynamic generation
// leaves them.
namespace SiteServiDeTest
{
// `programme`: the program folder whose cfg/ and VezuzIde/ hold the site's files (the shipped one
// when a test points the program folder at a private one).

// Empties the server's base and loads create_tables.sql into it; false, with the client's error
// in the server's Erreur(), when the script fails.
bool ViderBase(ServeurMariaDbDeTest& serveur, const QString& programme);
// Writes include/class_db.php and include/config_db.php under `dossier` (made when missing).
void Installer(const QString& dossier, const ServeurMariaDbDeTest& serveur, const QString& programme);
}
