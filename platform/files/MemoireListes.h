#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// While one lives on the current thread, Chemin::Resoudre lists a folder once for the names it
// does not find as written, rather than once a name: a run that looks up thousands of names in a
// folder of thousands of files (the data folder at a generation) reads it once. A folder whose
// modification time changed since is listed again. The listing is kept as its bytes: a folder
// asked for a few names (the menus' buttons in the data folder) is searched through them, and one
// asked for more gets an index.
class MemoireListes
{
public:
    MemoireListes();
    ~MemoireListes();
    MemoireListes(const MemoireListes&) = delete;
    MemoireListes& operator=(const MemoireListes&) = delete;

    // The entry of `dossier` that matches `nom` without regard to case (the first in name
    // order), or an empty text; from the listing kept while it is still the folder's.
    QString Entree(const QString& dossier, const QString& nom);
    // Every name of `dossier` as LireNomsDossier gives them, from the listing kept while it is
    // still the folder's.
    const QByteArray& Noms(const QString& dossier);
    static MemoireListes* Courante();

private:
    struct Liste {
        int64_t modification = -1;
        QByteArray noms; // as LireNomsDossier gives them
        int recherches = 0;
        bool indexee = false;
        QHash<QString, QString> entrees; // by case-folded name, once indexed
    };
    Liste& liste(const QString& dossier);

    QHash<QString, Liste> m_listes;
    MemoireListes* m_precedente;
};
