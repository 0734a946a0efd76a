/*
 * Defines fsync, fdatasync, syncfs and opendir under their C names, so that calls bound to these
 * versions are noted and then passed on to the next definition. The notes go into a single Journal
 * behind a global pointer, set when an AppelsSystemeDeTest is built and cleared when it is
 * destroyed; without one, calls are only forwarded. Its methods read or empty the journal under
 * the same mutex the wrappers take.
 */
#include "tests/support/AppelsSystemeDeTest.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <dirent.h>
#include <dlfcn.h>
#include <mutex>
#include <unistd.h>

namespace {

struct Journal {
    std::mutex verrou;
    QStringList flushes;
    QStringList listes;
    int systemes = 0;
};

std::atomic<Journal*> g_journal{nullptr};

// RTLD_NEXT looks only past this module; a plain lookup could find the wrapper itself and recurse
// without end.
template<typename Fonction>
Fonction suivante(const char* nom)
{
    return reinterpret_cast<Fonction>(::dlsym(RTLD_NEXT, nom));
}

void noterDescripteur(int descripteur)
{
    Journal* journal = g_journal.load();
    if (!journal)
        return;
    char cible[4096];
    const QByteArray lien = "/proc/self/fd/" + QByteArray::number(descripteur);
    // readlink adds no terminator, so the length comes from n. On failure an empty path is still
    // noted, which keeps the count right.
    const ssize_t n = ::readlink(lien.constData(), cible, sizeof cible - 1);
    const QString chemin = n > 0 ? QString::fromLocal8Bit(cible, n) : QString();
    const std::lock_guard<std::mutex> garde(journal->verrou);
    journal->flushes << chemin;
}

QString canonique(const QString& chemin)
{
    // canonicalFilePath is empty for a path that does not exist, hence the fallback.
    const QString c = QFileInfo(chemin).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(chemin) : c;
}

} // namespace

extern "C" {

int fsync(int descripteur)
{
    static const auto reelle = suivante<int (*)(int)>("fsync");
    // Noted before the real call, so the caller sees the errno that call leaves.
    noterDescripteur(descripteur);
    return reelle(descripteur);
}

int fdatasync(int descripteur)
{
    static const auto reelle = suivante<int (*)(int)>("fdatasync");
    noterDescripteur(descripteur);
    return reelle(descripteur);
}

int syncfs(int descripteur)
{
    static const auto reelle = suivante<int (*)(int)>("syncfs");
    if (Journal* journal = g_journal.load()) {
        const std::lock_guard<std::mutex> garde(journal->verrou);
        ++journal->systemes;
    }
    return reelle(descripteur);
}

DIR* opendir(const char* nom)
{
    static const auto reelle = suivante<DIR* (*)(const char*)>("opendir");
    if (Journal* journal = g_journal.load()) {
        const std::lock_guard<std::mutex> garde(journal->verrou);
        journal->listes << QString::fromLocal8Bit(nom);
    }
    return reelle(nom);
}

} // extern "C"

AppelsSystemeDeTest::AppelsSystemeDeTest()
{
    g_journal.store(new Journal);
}

AppelsSystemeDeTest::~AppelsSystemeDeTest()
{
    // The pointer is cleared before the journal is freed, so later calls find none.
    delete g_journal.exchange(nullptr);
}

QStringList AppelsSystemeDeTest::Flushes(const QString& dossier) const
{
    Journal* journal = g_journal.load();
    const std::lock_guard<std::mutex> garde(journal->verrou);
    if (dossier.isEmpty())
        return journal->flushes;
    const QString racine = canonique(dossier);
    QStringList dessous;
    // The added slash keeps /tmp/ab from counting as inside /tmp/a.
    for (const QString& chemin : journal->flushes)
        if (chemin == racine || chemin.startsWith(racine + QLatin1Char('/')))
            dessous << chemin;
    return dessous;
}

int AppelsSystemeDeTest::FlushesDeSysteme() const
{
    Journal* journal = g_journal.load();
    const std::lock_guard<std::mutex> garde(journal->verrou);
    return journal->systemes;
}

QStringList AppelsSystemeDeTest::Listes() const
{
    Journal* journal = g_journal.load();
    const std::lock_guard<std::mutex> garde(journal->verrou);
    return journal->listes;
}

void AppelsSystemeDeTest::Effacer()
{
    Journal* journal = g_journal.load();
    const std::lock_guard<std::mutex> garde(journal->verrou);
    journal->flushes.clear();
    journal->listes.clear();
    journal->systemes = 0;
}
