/*
 * Keeps a project's databases and folders to their owner by setting file modes through Qt.
 * RestreindreProjet goes through both folders and then the database files, handing each path to
 * Restreindre, and keeps no state between calls.
 */
#include "studio/project/DroitsProjet.h"

#include "platform/files/Chemin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool DroitsProjet::CreerDossier(const QString& chemin)
{
    // Made with its mode, so that it is never open to others, even for a moment.
    return QDir().mkdir(chemin, Dossier);
}

void DroitsProjet::Restreindre(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (info.isSymLink() || !info.exists())
        return;
    QFile::setPermissions(chemin, info.isDir() ? Dossier : Fichier);
}

bool DroitsProjet::EstPrive(const QString& dossier)
{
    // The mask leaves out the User bits, which Qt also reports for the current user and which
    // would make a plain comparison with Dossier fail. Any group or other bit, as in 0750, gives
    // false.
    constexpr QFileDevice::Permissions modes = Dossier | QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileInfo info(dossier);
    return info.isDir() && !info.isSymLink() && (info.permissions() & modes) == Dossier;
}

void DroitsProjet::RestreindreProjet(const QString& dossierProjet)
{
    const QString projet = Chemin::Normaliser(dossierProjet);
    const QString bases = Chemin::Resoudre(projet, QStringLiteral("Database"));
    Restreindre(bases);
    Restreindre(Chemin::Resoudre(projet, QStringLiteral("donnees")));
    if (!QFileInfo(bases).isDir())
        return;
    const QDir dossier(bases);
    for (const QString& nom : dossier.entryList({QStringLiteral("*.mdb")}, QDir::Files | QDir::Hidden | QDir::System))
        Restreindre(dossier.filePath(nom));
}
