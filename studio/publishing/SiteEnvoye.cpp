#include "studio/publishing/SiteEnvoye.h"

#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "studio/publishing/EmpreintesSiteEnvoye.h"
#include "studio/publishing/EnvoisDestination.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Whether a file of the outbox, by its path under the site's folder, is kept once sent: the
// guards of the folder "fichiers" are, the records' files there are not.
bool garde(const QString& relatif)
{
    if (relatif.startsWith(QLatin1String("fichiers/")))
        return relatif == QLatin1String("fichiers/.htaccess") || relatif == QLatin1String("fichiers/index.html");
    return !relatif.startsWith(QLatin1String("../")) && !relatif.startsWith(QLatin1String("zip/"));
}

// The paths of the files below `dossier`, relative to it, as the walk gives them.
QStringList fichiers(const QString& dossier)
{
    QStringList chemins;
    // Each path the walk gives starts with the folder's and a separator.
    const qsizetype debut = QDir::cleanPath(dossier).size() + 1;
    for (QDirIterator it(QDir::cleanPath(dossier), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        chemins << it.next().mid(debut);
    return chemins;
}

} // namespace

QString SiteEnvoye::Dossier(const QString& dossierGeneration)
{
    // cleanPath drops the final separators.
    return QDir::cleanPath(dossierGeneration) + QStringLiteral("_envoye");
}

void SiteEnvoye::Ranger(const QString& dossierGeneration, const QString& chemin)
{
    const QString relatif = QDir(dossierGeneration).relativeFilePath(chemin);
    if (garde(relatif)) {
        const QString copie = Chemin::Joindre(Dossier(dossierGeneration), relatif);
        if (FichierTexte::DeplacerSur(chemin, copie))
            return;
        // No copy rather than an older one: the next generation sends the file again.
        QFile::remove(copie);
    }
    QFile fichier(chemin);
    if (fichier.remove())
        return;
    // A read-only file where the system refuses to remove one.
    fichier.setPermissions(fichier.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!fichier.remove())
        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin ou au fichier : ") + chemin);
}

QStringList SiteEnvoye::Chemins(const QString& dossierGeneration)
{
    QStringList chemins = fichiers(Dossier(dossierGeneration));
    chemins.sort();
    return chemins;
}

void SiteEnvoye::Oublier(const QString& dossierGeneration, const QStringList& retires)
{
    for (const QString& relatif : retires)
        if (garde(relatif))
            QFile::remove(Chemin::Joindre(Dossier(dossierGeneration), relatif));
}

int64_t SiteEnvoye::Rendre(const QString& dossierGeneration, const EnvoisDestination& envois)
{
    int64_t rendus = 0;
    // A kept file that nothing replaced since its print was taken is not read again.
    EmpreintesSiteEnvoye empreintes(dossierGeneration);
    const QStringList chemins = Chemins(dossierGeneration);
    const QStringList generes = fichiers(dossierGeneration);
    const QSet<QString> dansLaBoite(generes.cbegin(), generes.cend());
    for (const QString& relatif : chemins) {
        const QString copie = Chemin::Joindre(Dossier(dossierGeneration), relatif);
        const QString boite = Chemin::Joindre(dossierGeneration, relatif);
        if (dansLaBoite.contains(relatif) || envois.DejaEnvoye(relatif, empreintes.Empreinte(relatif)))
            continue;
        if (QDir().mkpath(QFileInfo(boite).path()) && QFile::copy(copie, boite))
            ++rendus;
    }
    empreintes.Restreindre(chemins);
    empreintes.Ecrire();
    return rendus;
}
