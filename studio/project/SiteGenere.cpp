#include "studio/project/SiteGenere.h"

#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "webutils/IndexVide.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

const QByteArray kMode("mode ");
const QByteArray kParti("parti ");

// What the note beside the kept copy holds: the mode of the last run, none before a first run
// noted it, and the files that left the site with a change of mode.
struct Note {
    std::optional<QString> mode;
    QSet<QString> partis;
};

QString cheminNote(const QString& dossierGeneration)
{
    return SiteGenere::DossierEnvoye(dossierGeneration) + QStringLiteral(".txt");
}

Note lire(const QString& dossierGeneration)
{
    Note note;
    QFile fichier(cheminNote(dossierGeneration));
    if (!fichier.open(QIODevice::ReadOnly))
        return note;
    for (const QByteArray& ligne : fichier.readAll().split('\n')) {
        if (ligne.startsWith(kMode))
            note.mode = QString::fromUtf8(ligne.mid(kMode.size()));
        else if (ligne.startsWith(kParti))
            note.partis.insert(QString::fromUtf8(ligne.mid(kParti.size())));
    }
    return note;
}

// The files below a folder, by their paths under it.
QSet<QString> fichiersDe(const QString& dossier)
{
    QSet<QString> fichiers;
    const QDir racine(dossier);
    for (QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
         it.hasNext();)
        fichiers.insert(racine.relativeFilePath(it.next()));
    return fichiers;
}

// Whether a kept file that a run in another mode did not write leaves the site: not a folder's
// guard, which keeps from visitors whatever else the folder holds on a server, nor anything of
// "fichiers", where the records' files and the visitors' uploads lie.
bool quitteAvecLeMode(const QString& relatif, const QString& chemin)
{
    if (relatif.startsWith(QLatin1String("fichiers/")))
        return false;
    const QString nom = QFileInfo(relatif).fileName();
    if (nom == QLatin1String(".htaccess"))
        return false;
    return nom != QLatin1String("index.html") || FichierTexte::LireOctets(chemin) != IndexVide::Octets;
}

} // namespace

SiteGenere::SiteGenere(const QString& dossierGeneration, const QString& optionsGener)
    : m_dossier(dossierGeneration)
{
    Note note = lire(dossierGeneration);
    m_copieDuMode = !note.mode || *note.mode == optionsGener;
    m_partis = std::move(note.partis);
}

QString SiteGenere::Fichier(const QString& relatif) const
{
    const QString boite = Chemin::Resoudre(m_dossier, relatif);
    if (QFileInfo(boite).isFile())
        return boite;
    if (!m_copieDuMode || m_partis.contains(relatif))
        return QString();
    const QString copie = Chemin::Resoudre(DossierEnvoye(m_dossier), relatif);
    return QFileInfo(copie).isFile() ? copie : QString();
}

QString SiteGenere::DossierEnvoye(const QString& dossierGeneration)
{
    // cleanPath drops the final separators.
    return QDir::cleanPath(dossierGeneration) + QStringLiteral("_envoye");
}

QStringList SiteGenere::Partis(const QString& dossierGeneration)
{
    const QSet<QString> partis = lire(dossierGeneration).partis;
    QStringList liste(partis.cbegin(), partis.cend());
    liste.sort();
    return liste;
}

void SiteGenere::Noter(const QString& dossierGeneration, const QString& optionsGener)
{
    const Note avant = lire(dossierGeneration);
    const QSet<QString> ecrits = fichiersDe(dossierGeneration);
    const QString envoye = DossierEnvoye(dossierGeneration);
    QSet<QString> partis = avant.partis;
    if (avant.mode && *avant.mode != optionsGener)
        for (const QString& relatif : fichiersDe(envoye))
            if (!ecrits.contains(relatif) && quitteAvecLeMode(relatif, Chemin::Joindre(envoye, relatif)))
                partis.insert(relatif);
    partis -= ecrits;

    QStringList liste(partis.cbegin(), partis.cend());
    liste.sort();
    QByteArray texte = kMode + optionsGener.toUtf8() + '\n';
    for (const QString& relatif : liste)
        texte += kParti + relatif.toUtf8() + '\n';
    FichierTexte::Remplacer(cheminNote(dossierGeneration), texte);
    // Once noted: a file left behind here by a cut is out of the site all the same.
    for (const QString& relatif : liste)
        QFile::remove(Chemin::Joindre(envoye, relatif));
}
