#include "platform/files/MemoireListes.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace {

thread_local MemoireListes* t_memoireListes = nullptr;

// The folder's modification time to the nanosecond; -1 when it cannot be read.
int64_t modification(const QString& dossier)
{
    struct stat etat {};
    if (::stat(QFile::encodeName(dossier).constData(), &etat) != 0)
        return -1;
    return int64_t(etat.st_mtim.tv_sec) * 1000000000 + etat.st_mtim.tv_nsec;
}

} // namespace

MemoireListes::MemoireListes() : m_precedente(t_memoireListes)
{
    t_memoireListes = this;
}

MemoireListes::~MemoireListes()
{
    t_memoireListes = m_precedente;
}

MemoireListes* MemoireListes::Courante()
{
    return t_memoireListes;
}

QString MemoireListes::Entree(const QString& dossier, const QString& nom)
{
    const int64_t temps = modification(dossier);
    Liste& liste = m_listes[dossier];
    if (temps < 0 || liste.modification != temps) {
        liste.entrees.clear();
        const QStringList entrees = QDir(dossier).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& entree : entrees) {
            const QString cle = entree.toCaseFolded();
            if (!liste.entrees.contains(cle))
                liste.entrees.insert(cle, entree);
        }
        liste.modification = temps;
    }
    return liste.entrees.value(nom.toCaseFolded());
}
