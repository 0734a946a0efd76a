#include "studio/publishing/SiteEnvoye.h"

#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/EmpreinteFichier.h"
#include "platform/files/FichierTexte.h"
#include "studio/project/SiteGenere.h"
#include "studio/publishing/EnvoisDestination.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Whether a file of the outbox, by its path under the site's folder, is kept once sent: the
// guards of the folder "fichiers" are, the records' files there are not.
bool garde(const QString& relatif)
{
    if (relatif.startsWith(QLatin1String("fichiers/")))
        return relatif == QLatin1String("fichiers/.htaccess") || relatif == QLatin1String("fichiers/index.html");
    return !relatif.startsWith(QLatin1String("../")) && !relatif.startsWith(QLatin1String("zip/"));
}

} // namespace

QString SiteEnvoye::Dossier(const QString& dossierGeneration)
{
    return SiteGenere::DossierEnvoye(dossierGeneration);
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
    const QDir dossier(Dossier(dossierGeneration));
    QStringList chemins;
    for (QDirIterator it(dossier.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
         it.hasNext();)
        chemins << dossier.relativeFilePath(it.next());
    chemins.sort();
    return chemins;
}

void SiteEnvoye::Oublier(const QString& dossierGeneration, const QStringList& retires)
{
    for (const QString& relatif : retires)
        if (garde(relatif))
            QFile::remove(Chemin::Joindre(Dossier(dossierGeneration), relatif));
}

int64_t SiteEnvoye::Rendre(const QString& dossierGeneration, const EnvoisDestination& envois, const QString& optionsGener)
{
    int64_t rendus = 0;
    if (!SiteGenere(dossierGeneration, optionsGener).CopieDuMode())
        return rendus;
    for (const QString& relatif : Chemins(dossierGeneration)) {
        const QString copie = Chemin::Joindre(Dossier(dossierGeneration), relatif);
        const QString boite = Chemin::Joindre(dossierGeneration, relatif);
        if (QFileInfo::exists(boite) || envois.DejaEnvoye(relatif, EmpreinteFichier::Sha256(copie)))
            continue;
        if (QDir().mkpath(QFileInfo(boite).path()) && QFile::copy(copie, boite))
            ++rendus;
    }
    return rendus;
}
