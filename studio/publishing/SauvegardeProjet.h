#pragma once

#include <QString>

class SuiviArchive;

// The online backup of a project: one zip archive of the project folder, put into the zip folder
// of the outbox that the transfer sends.
//  - Entries: the files directly inside each first-level folder of the project (deeper folders
//    left out), then the project files (names ending in "ovx") directly inside it; each named
//    "<project folder's name>/...". Hidden files, symbolic links and database journals are left
//    out, and so is the outbox when it lies in the project folder.
//  - SQLite databases go in as snapshots taken with SQLite's backup API, consistent even while
//    the studio holds them open.
//  - The archive is private (0600) and its name cannot be guessed from the published site. The
//    zip folder also holds an empty index.html and an .htaccess that refuses every request, so
//    that, once sent, no visitor lists the folder or reads the archive.
class SauvegardeProjet
{
public:
    // Builds the archive; 1 when built, 0 when the project folder or the outbox is missing, or
    // when the folder's guards cannot be written.
    // Only the outbox's zip folder is made afresh: pages awaiting transfer stay. A file that
    // cannot be read is left out without a message.
    static int GenererArchive(const QString& dossierProjet, const QString& boiteEnvoi, const QString& titreSite,
                              SuiviArchive* suivi = nullptr);

    // "<title>_<16 hex>.zip": spaces and characters a file name cannot hold become "_"; the hex
    // digits a keyed hash of the project folder, the same for one project every time.
    static QString NomArchive(const QString& titreSite, const QString& dossierProjet);

    // "Génération du fichier zip : <n> fichiers à compresser"
    static QString Legende(int nombreFichiers);
};
