/*
 * Finds the project's data and working folders and the site folder, creating some on the way. The
 * lookups return an empty path when their setting is empty, so callers must test it before joining
 * a name. DossierDonneesExige, CreerDossier and CopierFichier raise an Erreur instead.
 */
#include "cells/DossiersProjet.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace DossiersProjet {

QString DossierDonnees()
{
    return FichiersTemporairesObjet::DossierDonnees();
}

QString FichierDonnees(const QString& nom)
{
    const QString donnees = DossierDonnees();
    // A stored name is a bare file name: one that names another folder ("../x", "a/b") is no
    // file of the project, so nothing is read, copied, set aside or deleted through it.
    if (donnees.isEmpty() || nom.isEmpty() || Chemin::ContientSeparateur(nom) || nom == QLatin1String(".")
        || nom == QLatin1String(".."))
        return QString();
    // Only the name was checked: the file itself may be missing.
    return Chemin::Resoudre(donnees, nom);
}

QString DossierTempCree()
{
    const QString donnees = DossierDonnees();
    if (donnees.isEmpty())
        return QString();
    const QString temp = Chemin::Resoudre(donnees, QStringLiteral("temp"));
    QDir().mkpath(temp);
    return temp;
}

QString DossierDonneesExige(const QString& cheminprojet)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees(cheminprojet);
    // Empty means no project folder was given and none is open; a folder missing on disk does not
    // raise here.
    if (donnees.isEmpty())
        throw Erreur::Standard(Erreur::CheminIntrouvable, QStringLiteral("donnees"));
    return donnees;
}

void CreerDossier(const QString& dossier)
{
    // A plain file already bearing this name makes mkpath fail, so it raises 76 too.
    if (!QFileInfo(dossier).isDir() && !QDir().mkpath(dossier))
        throw Erreur::Standard(Erreur::CheminIntrouvable, dossier);
}

void CopierFichier(const QString& source, const QString& destination)
{
    // Tested first so that a missing folder gives 76, not the 75 of a failed copy.
    if (!QFileInfo(Chemin::Dossier(destination)).isDir())
        throw Erreur::Standard(Erreur::CheminIntrouvable, destination);
    if (!FichierTexte::CopierSur(source, destination))
        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(destination));
}

QString DossierSite(const QString& sousDossier)
{
    const QString site = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
    if (site.isEmpty())
        return QString();
    // The setting may hold either separator, hence Normaliser first.
    const QString dossier = Chemin::Resoudre(Chemin::Normaliser(site), sousDossier);
    QDir().mkpath(dossier);
    return dossier;
}

} // namespace DossiersProjet
