/*
 * Keeps decoded texts by path in one table, shared by the program's threads under a mutex. Lire
 * takes the file's state first, returns the copy whose fingerprint matches, and otherwise reads
 * the file and may store it. The lock is released during the read, so two threads can read one
 * file at once and the later copy replaces the earlier.
 */
#include "platform/files/TextesEnMemoire.h"

#include "platform/files/FichierTexte.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>
#include <algorithm>
#include <ctime>

namespace {

// What tells a file's version apart without reading it.
struct EmpreinteFichier {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t taille = 0;
    timespec modification{};
    timespec changement{};

    explicit EmpreinteFichier(const struct stat& etat)
        : dev(etat.st_dev), ino(etat.st_ino), taille(etat.st_size), modification(etat.st_mtim), changement(etat.st_ctim)
    {
    }
    bool operator==(const EmpreinteFichier& autre) const
    {
        return dev == autre.dev && ino == autre.ino && taille == autre.taille
               && modification.tv_sec == autre.modification.tv_sec
               && modification.tv_nsec == autre.modification.tv_nsec
               && changement.tv_sec == autre.changement.tv_sec && changement.tv_nsec == autre.changement.tv_nsec;
    }
};

struct CopieTexte {
    EmpreinteFichier empreinte;
    QString texte;
};

// Seconds after its last change before a file is kept: more than the coarsest clock of the
// file systems the program reads.
constexpr time_t AgeMinimalCopie = 3;
constexpr qsizetype CopiesTextesMax = 64;

QMutex verrouTextes;
QHash<QString, CopieTexte> copiesTextes;

} // namespace

QString TextesEnMemoire::Lire(const QString& chemin)
{
    struct stat etat {};
    if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return FichierTexte::Lire(chemin);
    const EmpreinteFichier empreinte(etat);
    {
        const QMutexLocker garde(&verrouTextes);
        const auto copie = copiesTextes.constFind(chemin);
        if (copie != copiesTextes.constEnd() && copie->empreinte == empreinte)
            return copie->texte;
    }
    // The fingerprint dates from before this read: if the file changes in between, the copy is
    // stored under the old state and the next call finds it different.
    const QString texte = FichierTexte::Lire(chemin);
    timespec maintenant{};
    ::clock_gettime(CLOCK_REALTIME, &maintenant);
    // Both times count, since a rename or a change of mode can leave the modification time alone.
    // After a change at second 100, a read at 103 is not kept and one at 104 is.
    if (std::max(etat.st_mtim.tv_sec, etat.st_ctim.tv_sec) + AgeMinimalCopie < maintenant.tv_sec) {
        const QMutexLocker garde(&verrouTextes);
        if (copiesTextes.size() >= CopiesTextesMax)
            copiesTextes.clear();
        copiesTextes.insert(chemin, CopieTexte{empreinte, texte});
    }
    return texte;
}
