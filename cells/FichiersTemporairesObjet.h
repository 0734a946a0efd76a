#pragma once

#include <QString>
#include <functional>

// The working copies that let the studio undo the page objects' files together with the
// database transaction. Before an object rewrites one of its files in the project's donnees
// folder it keeps the old content in donnees/temp as "copie_" + name, and it marks a file
// created since the last save with a copy named "new_" + name. Saving the project empties
// donnees/temp; closing it without saving, or opening it, puts every "copie_" file back over the
// file it stands for, deletes every file that has a "new_" twin, then empties the folder.
// Folder names are matched without regard to case ("donnees" or "Donnees").
class FichiersTemporairesObjet
{
public:
    static constexpr const char* PrefixeCopie = "copie_";
    static constexpr const char* PrefixeNouveau = "new_";
    // A file removed from donnees, put back under the name without the prefix.
    static constexpr const char* PrefixeSuppression = "sup_";

    // The project folder open in the studio (setting Parametres/sauvegarde).
    static QString DossierProjet();
    // <project>/donnees and <project>/donnees/temp, found whatever their case; an empty project
    // folder means the one open in the studio, and with none open both are empty.
    static QString DossierDonnees(const QString& cheminprojet = QString());
    static QString DossierTemp(const QString& cheminprojet = QString());

    // Called before `fichier` (a file of a donnees folder) is written. With copy_file, an existing
    // file is copied to temp as "copie_" + name, unless it is marked "new_" (made since the last
    // save); an earlier copy is kept (it holds the content of the last save). With new_file, the
    // file is marked "new_" + name (its content copied when it exists, an empty marker
    // otherwise), unless it has a "copie_" or a "sup_" twin: it was there at the last save then. Creates donnees/temp when missing.
    // Errors of the file system raise Erreur (76 path not found, 75 access error).
    static void Proteger(const QString& fichier, bool copy_file, bool new_file);
    // Before `fichier` is written whole: an existing file keeps its content of the last save, a
    // missing one is marked new.
    static void ProtegerRemplacement(const QString& fichier);
    // Copies `source` over `fichier` (a file of a donnees folder) as every writer of the project's
    // files must: protected first as above, and a file made since the last save gets its "new_"
    // mark filled with a copy of it. False when the copy fails; Erreur as Proteger.
    static bool Copier(const QString& source, const QString& fichier);
    // The same for any writer: `ecrire` writes `fichier` whole (a conversion, a copy, a rewrite)
    // and says whether it did. The saved content is kept, or the file marked new, before it runs,
    // so that a close without saving or a studio killed at any moment finds the file as saved.
    // Returns what `ecrire` returns; Erreur as Proteger, and whatever `ecrire` raises.
    static bool Ecrire(const QString& fichier, const std::function<bool()>& ecrire);

    // The project was saved: empties donnees/temp. False when an entry could not be removed.
    static bool Vider(const QString& cheminprojet = QString());
    // The project is closed without saving, or opened: puts back the files put aside under
    // their own names and the "copie_" contents, deletes the files marked "new_", then empties the
    // folder; a temporary file of a write killed before its rename (FichierProvisoire) is no copy
    // and only goes. Goes on past a file it cannot restore and returns false then.
    static bool Restaurer(const QString& cheminprojet = QString());

    // Told each step that changes the project's files on disk, by its name (a content kept, a
    // file marked new, a file written, and the steps of a save), for the tests that kill a
    // studio there; nothing when unset.
    static inline std::function<void(const char* etape)> Temoin;
    static void Etape(const char* etape);
};
