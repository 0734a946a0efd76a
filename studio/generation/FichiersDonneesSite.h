#pragma once

#include <QString>
#include <QStringList>

class Connexion;

// The files that the records of the designed tables name, brought into a dynamic site: each file
// of donnees that a picture or file field names goes into the generation folder's "fichiers",
// under the name the pages link to. The generation folder is the transfer's outbox: a register
// beside it keeps the fingerprint of every file put there, so that a later generation puts back
// only the files that changed since, and the transfer sends none of the others again. When the
// generation folder is emptied or made anew, what it held is gone: the register goes with it.
class FichiersDonneesSite
{
public:
    // Copies into `dossierGeneration`/fichiers the files whose content differs from the register's
    // and writes the register anew; returns their names on the site. A file whose size and
    // modification time are those the register recorded is taken as unchanged, without being
    // read. Nothing without a project. Raises Erreur when a copy or the register cannot be written.
    static QStringList Exporter(Connexion& con, const QString& dossierGeneration);
    // Forgets what the generation folder received: the next generation brings every file again.
    static void Oublier(const QString& dossierGeneration);
    // The register of `dossierGeneration`, the file beside it named after it ("_OrvaneTrans" gives
    // "_OrvaneTrans_fichiers.txt"): one line per file, its SHA-256 in hexadecimal, ':', its size,
    // ':', its modification time in milliseconds since 1970 (UTC), a space and its name on the
    // site, in UTF-8. A line of an earlier version holds only the SHA-256 before the space.
    static QString Registre(const QString& dossierGeneration);
};
