#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Text files in Windows-1252, the code page of the files the program reads and writes as text.
// Files are read and written whole. Writing goes through a temporary file renamed over the target,
// so a failure never leaves half a file, and reaches the disk before the call returns. The
// temporary file bears the one form FichierProvisoire recognises. Errors raise Erreur 53 (no such
// file), 76 (no such folder) or 75 (the path cannot be read or written), with the path.
class FichierTexte
{
public:
    enum class Acces { Normal, Prive }; // Prive: readable and writable by the user only (0600)

    // What tells one state of a file from another without reading it: its size, the time of its
    // last change to the nanosecond, and its inode, which a file renamed over it changes. Unknown
    // (never equal to a file's state) when the file could not be asked.
    struct Etat {
        qint64 taille = -1;
        qint64 modification = 0;
        quint64 inode = 0;
        bool Connu() const { return taille >= 0; }
        bool operator==(const Etat& autre) const
        {
            return Connu() && taille == autre.taille && modification == autre.modification && inode == autre.inode;
        }
    };

    static QString Lire(const QString& chemin);
    // As Lire, `etat` set to the state of the file as it was read, from the same opening.
    static QString Lire(const QString& chemin, Etat& etat);
    // The state of the file now; unknown when it cannot be asked.
    static Etat EtatDe(const QString& chemin);
    static QStringList LireLignes(const QString& chemin);
    static QByteArray LireOctets(const QString& chemin);

    static void Ecrire(const QString& chemin, const QString& texte, Acces acces = Acces::Normal);
    static void EcrireOctets(const QString& chemin, const QByteArray& octets, Acces acces = Acces::Normal);
    // As Ecrire, but a writable file that already holds these bytes is left as it is, unflushed:
    // for the files that every preview writes again.
    static void EcrireSiDifferent(const QString& chemin, const QString& texte);

    // The one way a file is replaced: the bytes go to a temporary file beside the target, which
    // is flushed to disk, renamed over the target, and the folder is flushed in turn; after a
    // power cut the path holds the former content or the new one, whole. Unlike EcrireOctets, a
    // read-only target is replaced as the folder allows; a link is replaced where it points.
    // Raises Erreur 75 with the path.
    static void Remplacer(const QString& chemin, const QByteArray& octets, Acces acces = Acces::Normal);
    // Copies source over destination the same way, the copy's bytes flushed but not the folder,
    // the copy taking the source's permissions; the destination's name is replaced even when
    // read-only or a link. Copying a file onto itself keeps it. False when the copy could not be
    // made, the destination then as it was.
    static bool CopierSur(const QString& source, const QString& destination);
    // Moves source over destination in one step, the destination's folder made when missing:
    // the destination holds its former file until it holds the new one. False when the file
    // could not be moved (another file system, a folder refused), source and destination as
    // they were.
    static bool DeplacerSur(const QString& source, const QString& destination);
    // Flushes a folder's entries (a file just named in it) to disk; raises Erreur 75 when the
    // disk reports a failure.
    static void SynchroniserDossier(const QString& dossier);

    // Told, for the tests that kill a program there, the path of each temporary file that holds
    // its new bytes and is about to be renamed over its target; nothing when unset.
    static inline std::function<void(const QString& temporaire)> TemoinAvantRenommage;

    // Windows-1252 conversions; a character the code page lacks is written '?'. The five bytes
    // that the code page leaves undefined read as the control characters of the same value, so
    // any file reads and writes back byte for byte.
    static QString Decoder(const QByteArray& octets);
    static QByteArray Encoder(const QString& texte);

    // The lines of a text; CR LF, LF and CR each end a line. A text ending with a line end has no
    // empty last line; an empty text has no line.
    static QStringList Lignes(const QString& texte);
};
