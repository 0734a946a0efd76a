// The free code in a page: markers replaced, attached files published beside the pages.
#include "cells/codelibre/WebObjLibre.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/files/AdresseLocale.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace {

// A site path written into an attribute of the page: spaces, quotes, '#', '?', '%' and letters
// outside ASCII encoded, the slashes kept.
QString adresseSite(const QString& chemin)
{
    // The result is pure ASCII, so fromLatin1 loses nothing: "/objets/obj7/été.png" becomes
    // "/objets/obj7/%C3%A9t%C3%A9.png".
    return QString::fromLatin1(QUrl::toPercentEncoding(chemin, QByteArrayLiteral("/._-~!$&'()*+,;=:@")));
}

} // namespace

// Climbs from the folder to the root through the parent numbers, putting each name in front of
// those already found. With NumObjLibre 7, a folder img inside css under the root gives
// "/objets/obj7/css/img/". An empty string means that no complete path exists.
QString WebObjLibre::getFullPath(const QString& rep) const
{
    if (!m_listRep)
        return QString();
    QStringList noms;
    QSet<QString> vus;
    QString courant = rep;
    while (true) {
        const RepertoireFichier* dossier = m_listRep->Trouver(courant);
        // The set of visited numbers ends the climb when parents form a loop, such as A under B
        // under A, which would otherwise run forever.
        if (!dossier || vus.contains(courant))
            return QString();
        vus.insert(courant);
        if (dossier->EstRacine()) {
            if (courant != NumRacine())
                return QString();
            break;
        }
        if (!RepertoireFichier::NomUtilisable(dossier->nomrep))
            return QString();
        noms.prepend(dossier->nomrep);
        courant = dossier->parent;
    }
    QString chemin = QStringLiteral("/objets/obj%1/").arg(NumObjLibre);
    for (const QString& nom : noms)
        chemin += nom + QLatin1Char('/');
    return chemin;
}

// The saved code file comes first; a missing, empty or unreadable one gives way to the code in
// memory.
QString WebObjLibre::codeAPublier() const
{
    const QString fichier = FichierCode(m_cheminProjet);
    QString texte;
    if (!fichier.isEmpty() && QFileInfo(fichier).size() > 0) {
        try {
            texte = FichierTexte::Lire(fichier);
        } catch (...) {
            texte.clear();
        }
    }
    return texte.isEmpty() ? codesrc : texte;
}

// A folder with no usable path falls back on the object's root folder. Exporter creates this path
// and RemplacerMarqueurs writes it into the page, so both take the same lower-case form from here.
QString WebObjLibre::cheminPublie(const Fichiers& fichier) const
{
    const QString chemin = getFullPath(fichier.numrepdest);
    return (chemin.isEmpty() ? QStringLiteral("/objets/obj%1/").arg(NumObjLibre) : chemin).toLower();
}

QString WebObjLibre::nomPublie(const Fichiers& fichier) const
{
    const QString nom = fichier.Choisi()
                            ? QStringLiteral("obj") + QString::number(NumObjLibre) + QLatin1Char('_')
                                  + Chemin::NomFichier(fichier.chemin)
                            : fichier.chemin;
    return nom.toLower();
}

QString WebObjLibre::RemplacerMarqueurs(const QString& code, bool local) const
{
    QString texte = code;
    if (!m_listFichiers)
        return texte;
    const QString dossier = FichiersTemporairesObjet::DossierDonnees(m_cheminProjet);
    for (const Fichiers& f : *m_listFichiers) {
        QString adresse;
        if (local)
            adresse = AdresseLocale(f.Choisi() ? f.chemin : Chemin::Resoudre(dossier, f.chemin));
        else
            adresse = QStringLiteral("..") + adresseSite(cheminPublie(f) + nomPublie(f));
        // Each occurrence is replaced. The closing ">" belongs to the marker, so replacing <fi1>
        // leaves <fi12> alone. A marker whose number is not in the list stays as written.
        texte.replace(f.Marqueur(), adresse, Qt::CaseSensitive);
    }
    return texte;
}

QString WebObjLibre::Exporter(const ParametresExport& parametres)
{
    (void)parametres;
    return Exporter();
}

QString WebObjLibre::Exporter()
{
    const QString code = codeAPublier();
    const QString site = Chemin::Normaliser(Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage")));
    // Without a stockage folder nothing is copied or created, but the caller still gets the code
    // with its site addresses.
    if (!site.isEmpty() && QFileInfo(site).isDir() && m_listFichiers) {
        const QString dossier = FichiersTemporairesObjet::DossierDonnees(m_cheminProjet);
        for (const Fichiers& f : *m_listFichiers) {
            const QString cible = Chemin::Joindre(site, cheminPublie(f));
            // mkpath also succeeds for a folder that exists already; a folder that cannot be made
            // skips its file alone, and the loop goes on.
            if (!QDir().mkpath(cible))
                continue;
            // A stored name never holds a separator; one that does is not followed out of donnees.
            const QString source = f.Choisi() ? f.chemin
                                   : Chemin::ContientSeparateur(f.chemin) || f.chemin.isEmpty()
                                       ? QString()
                                       : Chemin::Resoudre(dossier, f.chemin);
            if (!source.isEmpty() && QFileInfo(source).isFile())
                FichierTexte::CopierSur(source, Chemin::Joindre(cible, nomPublie(f)));
        }
    }
    if (!site.isEmpty() && QFileInfo(site).isDir()) {
        // Every folder exists in the site, even one without files yet.
        QDir().mkpath(Chemin::Joindre(site, QStringLiteral("objets/obj%1").arg(NumObjLibre)));
        if (m_listRep)
            for (const RepertoireFichier& rep : *m_listRep) {
                const QString chemin = getFullPath(rep.numrep);
                if (!chemin.isEmpty())
                    QDir().mkpath(Chemin::Joindre(site, chemin.toLower()));
            }
    }
    return RemplacerMarqueurs(code, false);
}

QString WebObjLibre::Previsu(const ParametresPrevisu& parametres)
{
    (void)parametres;
    return Previsu();
}

QString WebObjLibre::Previsu()
{
    // The code in memory is the file's once opened, and the editor's while it is edited: the
    // object manager previews an edit before any save writes the file.
    return RemplacerMarqueurs(codesrc.isEmpty() ? codeAPublier() : codesrc, true);
}

int32_t WebObjLibre::TailleObjet()
{
    // Counts the UTF-16 units of the preview, local addresses included, so each call rebuilds the
    // whole preview.
    return int32_t(Previsu().size());
}
