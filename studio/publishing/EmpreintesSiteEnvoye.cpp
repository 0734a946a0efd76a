/*
 * Gives the SHA-256 of kept files while reading as few of them as it can. The constructor loads
 * the stored prints, Empreinte answers from them or reads the file, and Noter and Restreindre
 * bring them in line with a changed copy. Changes are only flagged in m_modifiee: nothing reaches
 * the disk until Ecrire is called, as there is no destructor to do it.
 */
#include "studio/publishing/EmpreintesSiteEnvoye.h"

#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/EcritureDifferee.h"
#include "platform/files/EmpreinteFichier.h"
#include "platform/files/FichierTexte.h"
#include "studio/publishing/SiteEnvoye.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <sys/stat.h>

namespace {

int64_t nanosecondes(const timespec& t)
{
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

QString EmpreintesSiteEnvoye::Chemin(const QString& dossierGeneration)
{
    // cleanPath drops the final separators.
    return QDir::cleanPath(dossierGeneration) + QStringLiteral("_envoye_sha256.txt");
}

EmpreintesSiteEnvoye::EmpreintesSiteEnvoye(const QString& dossierGeneration)
    : m_dossier(SiteEnvoye::Dossier(dossierGeneration)), m_chemin(Chemin(dossierGeneration))
{
    QFile fichier(m_chemin);
    // Without a stored file the memory starts empty, and each print asked for is computed.
    if (!fichier.open(QIODevice::ReadOnly))
        return;
    const QByteArray octets = fichier.readAll();
    const QByteArrayView texte(octets);
    for (qsizetype debutLigne = 0; debutLigne < texte.size();) {
        qsizetype finLigne = texte.indexOf('\n', debutLigne);
        if (finLigne < 0)
            finLigne = texte.size();
        const QByteArrayView ligne = texte.sliced(debutLigne, finLigne - debutLigne);
        // Moved on before the line is checked, so skipping a bad line cannot loop on it.
        debutLigne = finLigne + 1;
        // Five fields, then the path, which may hold blanks.
        QByteArrayView champs[5];
        qsizetype debut = 0;
        int lus = 0;
        for (; lus < 5; ++lus) {
            const qsizetype blanc = ligne.indexOf(' ', debut);
            if (blanc < 0)
                break;
            champs[lus] = ligne.sliced(debut, blanc - debut);
            debut = blanc + 1;
        }
        // Drops a line with missing fields, a print that is not 64 characters long, or no path
        // after the fifth blank.
        if (lus != 5 || champs[0].size() != 64 || debut >= ligne.size())
            continue;
        bool ok[4] = {};
        const Etat etat{champs[1].toLongLong(&ok[0]), champs[2].toLongLong(&ok[1]), champs[3].toLongLong(&ok[2]),
                        champs[4].toLongLong(&ok[3])};
        // The views point into octets, which ends with the constructor, so the print and the path
        // are copied. Of two lines for one path, the later wins.
        if (ok[0] && ok[1] && ok[2] && ok[3])
            m_connues.insert(QString::fromUtf8(ligne.sliced(debut)), {champs[0].toByteArray(), etat});
    }
}

bool EmpreintesSiteEnvoye::LireEtat(const QString& relatif, Etat& etat) const
{
    struct stat infos {};
    if (::stat(QFile::encodeName(Chemin::Joindre(m_dossier, relatif)).constData(), &infos) != 0
        || !S_ISREG(infos.st_mode))
        return false;
    // The change time also moves when a file is rewritten and its modification time then set back,
    // which size and modification time alone would miss.
    etat = {int64_t(infos.st_ino), int64_t(infos.st_size), nanosecondes(infos.st_mtim), nanosecondes(infos.st_ctim)};
    return true;
}

QByteArray EmpreintesSiteEnvoye::Empreinte(const QString& relatif)
{
    Etat avant;
    if (!LireEtat(relatif, avant))
        return {};
    const auto connue = m_connues.constFind(relatif);
    if (connue != m_connues.cend() && connue->etat == avant)
        return connue->empreinte;
    const QByteArray empreinte = EmpreinteFichier::Sha256(Chemin::Joindre(m_dossier, relatif));
    // Remembered only when nothing changed the file while it was read.
    Etat apres;
    if (!empreinte.isEmpty() && LireEtat(relatif, apres) && apres == avant) {
        m_connues.insert(relatif, {empreinte, avant});
        m_modifiee = true;
    }
    // A print that could not be remembered is still returned; the next call reads the file again.
    return empreinte;
}

void EmpreintesSiteEnvoye::Noter(const QString& relatif, const QByteArray& empreinte)
{
    Etat etat;
    // A line feed in the path would split its line in the stored file. When a condition fails, the
    // older print is dropped, since it may no longer match the file.
    if (empreinte.size() == 64 && !relatif.contains(QLatin1Char('\n')) && LireEtat(relatif, etat))
        m_connues.insert(relatif, {empreinte, etat});
    else
        m_connues.remove(relatif);
    m_modifiee = true;
}

void EmpreintesSiteEnvoye::Restreindre(const QStringList& relatifs)
{
    const QSet<QString> gardes(relatifs.cbegin(), relatifs.cend());
    // removeIf stands left of the "or" so that it runs even when m_modifiee is already true;
    // swapped, the removal would be skipped.
    m_modifiee = m_connues.removeIf([&](const auto& connue) { return !gardes.contains(connue.key()); }) > 0
        || m_modifiee;
}

void EmpreintesSiteEnvoye::Ecrire()
{
    if (!m_modifiee)
        return;
    QByteArray texte;
    for (auto connue = m_connues.cbegin(); connue != m_connues.cend(); ++connue) {
        const Etat& e = connue->etat;
        // The order of fields must match the constructor's reading, with the path last because it
        // may contain blanks.
        texte += connue->empreinte + ' ' + QByteArray::number(e.inode) + ' ' + QByteArray::number(e.taille) + ' '
            + QByteArray::number(e.modification) + ' ' + QByteArray::number(e.changement) + ' '
            + connue.key().toUtf8() + '\n';
    }
    try {
        // A memory that is made again when lost: replaced whole, without the flush of a file
        // that must outlive a crash.
        const EcritureDifferee sansFlush(QFileInfo(m_chemin).path());
        FichierTexte::Remplacer(m_chemin, texte);
        // Cleared only after the write succeeded, so a later call tries again after a failure.
        m_modifiee = false;
    } catch (const Erreur&) {
    }
}
