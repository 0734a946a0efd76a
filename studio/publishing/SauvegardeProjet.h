#pragma once

#include <QString>

class SuiviArchive;

// The online backup of a project: one zip archive of the project folder, put into the zip folder
// of the outbox that the transfer sends (TransfertSite: into the guarded folder above the site's
// public one when the account reaches one, else into the site's zip folder), under a fresh name
// each time.
//  - Entries: the files directly inside each first-level folder of the project (deeper folders
//    left out), then the project files (names ending in "ovx") directly inside it; each named
//    "<project folder's name>/...". Hidden files, symbolic links and database journals are left
//    out, and so are the outbox and the site as sent (SiteEnvoye) when they lie in the project
//    folder.
//  - SQLite databases go in as snapshots taken with SQLite's backup API, consistent even while
//    the studio holds them open.
//  - The archive is private (0600) and its name cannot be guessed from the published site. The
//    zip folder also holds the guards of GardeDossier, so that, once sent into the site, no
//    visitor lists the folder, nor reads the archive where the host honours .htaccess.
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

    // The name an archive takes on the server: "<title>_<16 hex>_<32 hex>.zip", the project's part
    // of `nomArchive` (ProjetDe) followed by 128 random bits drawn afresh at each call.
    static QString NomImprevisible(const QString& nomArchive);
    // The part of an archive's name that tells its project, "<title>_<16 hex>": the name less
    // ".zip" and, for a name NomImprevisible gave, less its random part. Two archives of one
    // project give the same.
    static QString ProjetDe(const QString& nom);
    // Whether `nom` names a backup of the project `projet` ("<title>_<16 hex>", as ProjetDe gives
    // it): a name NomImprevisible gave, or the fixed name NomArchive gives, which earlier versions
    // sent. Any other archive, the owner's own or another project's, is not one.
    static bool EstSauvegardeDe(const QString& nom, const QString& projet);

    // "Génération du fichier zip : <n> fichiers à compresser"
    static QString Legende(int nombreFichiers);
};
