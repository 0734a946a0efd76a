#include "platform/files/EcritureDifferee.h"

#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

thread_local EcritureDifferee* t_ecritureCourante = nullptr;

QString absolu(const QString& chemin)
{
    return QDir::cleanPath(QFileInfo(Chemin::Normaliser(chemin)).absoluteFilePath());
}

Erreur erreurDossier(const QString& dossier)
{
    return Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(dossier));
}

} // namespace

EcritureDifferee::EcritureDifferee(const QString& dossier)
    : m_racine(absolu(dossier)), m_precedente(t_ecritureCourante)
{
    // The root is flushed even when only its sub-folders or pictures written by other means changed.
    m_dossiers.insert(m_racine);
    if (!m_racine.endsWith(QLatin1Char('/')))
        m_racine += QLatin1Char('/');
    t_ecritureCourante = this;
}

EcritureDifferee::~EcritureDifferee()
{
    t_ecritureCourante = m_precedente;
}

EcritureDifferee* EcritureDifferee::Pour(const QString& chemin)
{
    if (!t_ecritureCourante)
        return nullptr;
    const QString fichier = absolu(chemin);
    for (EcritureDifferee* e = t_ecritureCourante; e; e = e->m_precedente) {
        if (!e->m_terminee && fichier.startsWith(e->m_racine)) {
            e->m_dossiers.insert(fichier.left(fichier.lastIndexOf(QLatin1Char('/'))));
            return e;
        }
    }
    return nullptr;
}

void EcritureDifferee::Terminer()
{
    if (m_terminee)
        return;
    m_terminee = true;
    // One flush per file system: it takes every file, name and folder written there.
    QSet<dev_t> faits;
    for (const QString& dossier : std::as_const(m_dossiers)) {
        const int descripteur = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descripteur < 0)
            continue; // removed since, or not readable: nothing of it to flush through it
        struct stat etat {};
        bool ok = ::fstat(descripteur, &etat) == 0;
        if (ok && !faits.contains(etat.st_dev)) {
            ok = ::syncfs(descripteur) == 0;
            faits.insert(etat.st_dev);
        }
        ::close(descripteur);
        if (!ok)
            throw erreurDossier(dossier);
    }
}
