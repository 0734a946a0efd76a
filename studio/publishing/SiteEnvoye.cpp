#include "studio/publishing/SiteEnvoye.h"

#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "studio/project/SiteGenere.h"
#include "studio/publishing/EmpreintesSiteEnvoye.h"
#include "studio/publishing/EnvoisDestination.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Whether a file of the outbox, by its path under the site's folder, is kept once sent: the
// guards of the folder "fichiers" are, the records' files there are not.
bool garde(const QString& relatif)
{
    if (relatif.startsWith(QLatin1String("fichiers/")))
        return relatif == QLatin1String("fichiers/.htaccess") || relatif == QLatin1String("fichiers/index.html");
    return !relatif.startsWith(QLatin1String("../")) && !relatif.startsWith(QLatin1String("zip/"));
}

// Adds to `chemins` the plain files below the folder `dossier` (the system's bytes, ending with
// "/"), by their paths after `prefixe`; links are not followed. One read of each folder, the
// entries' kinds as it tells them: a site of thousands of files is walked at every transfer.
void ajouterFichiers(const QByteArray& dossier, const QString& prefixe, QStringList& chemins)
{
    DIR* liste = ::opendir(dossier.constData());
    if (!liste)
        return;
    while (const dirent* entree = ::readdir(liste)) {
        const QByteArray nom(entree->d_name);
        if (nom == "." || nom == "..")
            continue;
        unsigned char type = entree->d_type;
        if (type == DT_UNKNOWN) {
            struct stat etat {};
            if (::lstat(QByteArray(dossier + nom).constData(), &etat) != 0)
                continue;
            type = S_ISDIR(etat.st_mode) ? DT_DIR : S_ISREG(etat.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        const QString relatif = prefixe + QFile::decodeName(nom);
        if (type == DT_DIR)
            ajouterFichiers(dossier + nom + '/', relatif + QLatin1Char('/'), chemins);
        else if (type == DT_REG)
            chemins << relatif;
    }
    ::closedir(liste);
}

// The paths of the files below `dossier`, relative to it, in no order.
QStringList fichiers(const QString& dossier)
{
    QStringList chemins;
    ajouterFichiers(QFile::encodeName(QDir::cleanPath(dossier)) + '/', QString(), chemins);
    return chemins;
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
    QStringList chemins = fichiers(Dossier(dossierGeneration));
    chemins.sort();
    return chemins;
}

QStringList SiteEnvoye::Oublier(const QString& dossierGeneration, const QStringList& chemins, const QStringList& retires)
{
    QSet<QString> oublies;
    for (const QString& relatif : retires)
        if (garde(relatif) && QFile::remove(Chemin::Joindre(Dossier(dossierGeneration), relatif)))
            oublies.insert(relatif);
    if (oublies.isEmpty())
        return chemins;
    QStringList restants;
    for (const QString& relatif : chemins)
        if (!oublies.contains(relatif))
            restants << relatif;
    return restants;
}

int64_t SiteEnvoye::Rendre(const QString& dossierGeneration, const QStringList& chemins, const EnvoisDestination& envois,
                           const QString& optionsGener, EmpreintesSiteEnvoye& empreintes)
{
    int64_t rendus = 0;
    if (!SiteGenere(dossierGeneration, optionsGener).CopieDuMode())
        return rendus;
    const QString dossier = Dossier(dossierGeneration);
    const QStringList generes = fichiers(dossierGeneration);
    const QSet<QString> dansLaBoite(generes.cbegin(), generes.cend());
    for (const QString& relatif : chemins) {
        // A kept file that nothing replaced since its print was taken is not read again.
        if (dansLaBoite.contains(relatif) || envois.DejaEnvoye(relatif, empreintes.Empreinte(relatif)))
            continue;
        const QString boite = Chemin::Joindre(dossierGeneration, relatif);
        if (QDir().mkpath(QFileInfo(boite).path()) && QFile::copy(Chemin::Joindre(dossier, relatif), boite))
            ++rendus;
    }
    empreintes.Restreindre(chemins);
    empreintes.Ecrire();
    return rendus;
}
