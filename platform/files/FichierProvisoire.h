#pragma once

#include <QByteArray>
#include <QString>

// The temporary files through which FichierTexte replaces a file whole. Each is made beside its
// target under the target's name followed by ".~", 16 lowercase hexadecimal digits drawn at
// random and ".ovxtmp": a form that the program gives no other file and that a user's file
// does not take by chance ("photo.2024.jpg" is not one). Such a file outlives its write only
// when the program was killed between the write and the rename; the target then still holds
// its former content, so the file is never needed and whoever settles a folder removes it.
class FichierProvisoire
{
public:
    // A new temporary name beside `cible` (a path in the file system's encoding). A target name
    // too long to take the suffix is cut: the temporary name stays within the system's limit.
    static QByteArray NomPour(const QByteArray& cible);
    // Whether a file name (without its folder) has the form of a temporary file.
    static bool Est(const QString& nom);
    // Removes the temporary files of `dossier` (not below it). False when one could not be.
    static bool Retirer(const QString& dossier);
};
