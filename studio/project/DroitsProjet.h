#pragma once

#include <QFileDevice>
#include <QString>

// What of a project only its user may read, whatever the umask: its databases (VezuzIde.mdb
// holds the members' password hashes) are 0600, its Database and donnees folders 0700. SQLite
// gives a database's journal the database's own mode.
namespace DroitsProjet {

constexpr QFileDevice::Permissions Fichier = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions Dossier = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Makes a folder that only its owner may use; false when it could not be made.
bool CreerDossier(const QString& chemin);

// Gives an existing file the mode Fichier, a folder the mode Dossier; a symbolic link, or a
// path that does not exist, is left alone.
void Restreindre(const QString& chemin);

// Whether a folder (not a link to one) has the mode Dossier already: the studio made it, or an
// opening set it.
bool EstPrive(const QString& dossier);

// The Database and donnees folders of a project folder and the databases (*.mdb) in Database.
void RestreindreProjet(const QString& dossierProjet);

} // namespace DroitsProjet
