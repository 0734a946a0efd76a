#pragma once

#include "platform/base/Collection.h"

#include <QString>
#include <functional>
#include <vector>

// One zip archive on disk, read and written through libzip. Each AddFile is one complete write
// of the archive (opened, added to, closed); AjouterFichiers writes many files in one run,
// telling the caller as each file goes in, so that adding n files costs one write, not n.
// Entries are named relative to DossierBase when the file lies inside it, else by their path
// without its leading "/". A new archive is made readable by the user only (0600); symbolic
// links are never added.
class ccZip
{
public:
    // Result numbers of AddFile and Decompress.
    static constexpr int Succes = 0;
    static constexpr int SansCible = 1;       // Decompress without a target: nothing done
    static constexpr int ErreurEntree = 2;    // a file or an entry could not be read or written
    static constexpr int EntreeRefusee = 3;   // an entry would leave the target: nothing extracted
    static constexpr int ArchiveIllisible = 9; // no archive at Name, or not a zip archive

    ~ccZip();

    // The entry names, each once, keyed by the name.
    Collection<QString> Col;
    int count() const { return Col.Count(); }
    QString Name;        // the archive's path
    QString Comm;        // the archive comment, written by AddFile when not empty
    int Level = 5;       // 0 stores, 1 to 9 deflate at that level
    QString DossierBase; // entries are named from this folder; empty: from the root

    // Starts on an archive: the entry list emptied, the path kept; an existing archive's entries
    // and comment are read. Level back to 5.
    void Init(const QString& chemin);
    // Adds a file (or, with recurse, a folder's whole tree, symbolic links left out) under its
    // name from DossierBase, or under its bare file name when sansDossiers. An entry of that name
    // is replaced.
    int AddFile(const QString& chemin, bool recurse, bool sansDossiers);
    // Adds one file's content under the given entry name.
    int AjouterSous(const QString& source, const QString& nomEntree);

    // A file to add, and the entry name it takes.
    struct Fichier {
        QString source;
        QString nom;
    };
    // Adds the files in one library run: the archive is written once. A file that cannot be read
    // when its turn comes is left out and the others kept (ErreurEntree then). `apresFichier` is
    // told each file's position in the list once, as its bytes go into the archive or as it is
    // left out.
    int AjouterFichiers(const std::vector<Fichier>& fichiers, const std::function<void(size_t)>& apresFichier = {});
    // The name at a position from 1, empty outside the list.
    QString GetFile(int index) const;
    // Extracts every entry below the target folder, replacing files and making folders. An
    // archive holding an entry that would land outside the target (an absolute name, a drive,
    // a ".." step) is refused whole; an entry whose way passes a link already in the target that
    // leads out of it is skipped, nothing made for it (ErreurEntree), and the others extracted.
    int Decompress(const QString& cible);
    // What the last listing gathered: the comment, then the entry names, with no separator.
    QString GetZipInfo() const { return TexteListage; }

private:
    void ViderListe();
    void ListerArchive();
    void LireCommentaireArchive();
    QString nomEntree(const QString& chemin, bool sansDossiers) const;
    // One library run: the files under their entry names, or an empty folder's entry.
    int ecrire(const std::vector<Fichier>& fichiers, const QString& dossier,
               const std::function<void(size_t)>& apresFichier = {});

    QString TexteListage;
};
