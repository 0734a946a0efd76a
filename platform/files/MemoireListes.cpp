#include "platform/files/MemoireListes.h"

#include "platform/files/NomsDossier.h"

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

// Names looked for by a pass over the listing before it is indexed: a pass costs a few hundred
// microseconds in a folder of thousands of files, the index some tens of milliseconds.
constexpr int RecherchesSansIndex = 8;

// Every entry of the listing by its case-folded name, the first in name order where several fold
// alike: an ASCII name is decoded and folded byte by byte.
void indexer(const QByteArray& noms, QHash<QString, QString>& entrees)
{
    ParcourirNoms(noms, [&](const char* octets, size_t taille, bool ascii) {
        const qsizetype longueur = qsizetype(taille);
        QString entree;
        QString cle;
        if (ascii) {
            entree = QString::fromLatin1(octets, longueur);
            cle = QString(longueur, Qt::Uninitialized);
            char16_t* sortie = reinterpret_cast<char16_t*>(cle.data());
            for (qsizetype i = 0; i < longueur; ++i) {
                const char c = octets[i];
                sortie[i] = char16_t(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
            }
        } else {
            entree = QFile::decodeName(QByteArray::fromRawData(octets, longueur));
            cle = entree.toCaseFolded();
        }
        const auto deja = entrees.find(cle);
        if (deja == entrees.end())
            entrees.insert(cle, entree);
        else if (entree < deja.value())
            deja.value() = entree;
    });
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

MemoireListes::Liste& MemoireListes::liste(const QString& dossier)
{
    const int64_t temps = modification(dossier);
    Liste& liste = m_listes[dossier];
    if (temps < 0 || liste.modification != temps) {
        liste = Liste{};
        liste.noms = LireNomsDossier(dossier);
        liste.modification = temps;
    }
    return liste;
}

const QByteArray& MemoireListes::Noms(const QString& dossier)
{
    return liste(dossier).noms;
}

QString MemoireListes::Entree(const QString& dossier, const QString& nom)
{
    Liste& liste = this->liste(dossier);
    if (++liste.recherches <= RecherchesSansIndex)
        return PremiereSansCasse([&](auto&& action) { ParcourirNoms(liste.noms, action); }, nom);
    if (!liste.indexee) {
        indexer(liste.noms, liste.entrees);
        liste.indexee = true;
    }
    return liste.entrees.value(nom.toCaseFolded());
}
