#include "studio/project/ViderDossierTemp.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierProvisoire.h"
#include "platform/files/FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString Copie = QStringLiteral("copie_");
const QString Nouveau = QStringLiteral("new_");
const QString Suppression = QString::fromLatin1(FichiersTemporairesObjet::PrefixeSuppression);

enum class Sorte { Copie, Marque, Autre };

// How a name of the temp folder reads: names of 6 characters or fewer are plain copies.
Sorte sorte(const QString& nom)
{
    if (nom.size() <= 6)
        return Sorte::Autre;
    if (nom.startsWith(Copie))
        return Sorte::Copie;
    if (nom.startsWith(Nouveau))
        return Sorte::Marque;
    return Sorte::Autre;
}

void remettre(const QString& temp, const QString& donnees, const QString& nom)
{
    const QString source = Chemin::Joindre(temp, nom);
    switch (sorte(nom)) {
    case Sorte::Copie:
        FichierTexte::CopierSur(source, Chemin::Resoudre(donnees, nom.mid(Copie.size())));
        break;
    case Sorte::Marque: {
        const QString cree = Chemin::Resoudre(donnees, nom.mid(Nouveau.size()));
        const QFileInfo info(cree);
        // A read-only file stays, as it would where deleting it is refused.
        if (info.isFile() && !info.isSymLink() && (info.permissions() & QFileDevice::WriteOwner))
            QFile::remove(cree);
        break;
    }
    case Sorte::Autre: {
        // A file removed from the data folder comes back under the name it had there.
        const bool retire = nom.size() > Suppression.size() && nom.startsWith(Suppression);
        FichierTexte::CopierSur(source, Chemin::Resoudre(donnees, retire ? nom.mid(Suppression.size()) : nom));
        break;
    }
    }
}

} // namespace

void ViderDossierTempProjet(const QString& dossierProjet, bool garder, const std::function<void()>& apresChaque)
{
    if (!dossierProjet.isEmpty())
        ViderDossierTempProjet(dossierProjet, FichiersTemporairesObjet::DossierTemp(dossierProjet), garder, apresChaque);
}

void ViderDossierTempProjet(const QString& dossierProjet, const QString& temp, bool garder,
                            const std::function<void()>& apresChaque)
{
    if (dossierProjet.isEmpty())
        return;
    const QString donnees = FichiersTemporairesObjet::DossierDonnees(dossierProjet);
    if (temp.isEmpty() || !QFileInfo(temp).isDir())
        return;
    const QStringList noms = QDir(temp).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (!garder) {
        // Plain copies first, then the saved contents, then the markers: a file changed and then
        // created again since the save did not exist at the save. A temporary file of a write
        // killed before its rename is no copy: it only goes.
        for (const Sorte etape : {Sorte::Autre, Sorte::Copie, Sorte::Marque})
            for (const QString& nom : noms)
                if (sorte(nom) == etape && !FichierProvisoire::Est(nom))
                    remettre(temp, donnees, nom);
    }
    for (const QString& nom : noms) {
        const QString chemin = Chemin::Joindre(temp, nom);
        if (!QFile::remove(chemin)) {
            QFile::setPermissions(chemin, QFile::permissions(chemin) | QFileDevice::WriteOwner);
            QFile::remove(chemin);
        }
        if (apresChaque)
            apresChaque();
    }
}

void ViderDossierTemp(bool garder)
{
    ViderDossierTempProjet(FichiersTemporairesObjet::DossierProjet(), garder);
}

void NettoyerFichiersTemp(bool garder)
{
    ViderDossierTemp(garder);
}
