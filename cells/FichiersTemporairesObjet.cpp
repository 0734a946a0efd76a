#include "cells/FichiersTemporairesObjet.h"

#include "cells/MemoireDossierDonnees.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierProvisoire.h"
#include "platform/files/FichierTexte.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/files/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString Copie = QString::fromLatin1(FichiersTemporairesObjet::PrefixeCopie);
const QString Nouveau = QString::fromLatin1(FichiersTemporairesObjet::PrefixeNouveau);
const QString Suppression = QString::fromLatin1(FichiersTemporairesObjet::PrefixeSuppression);

Erreur erreurAcces(const QString& chemin)
{
    return Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(chemin));
}

// Copies source over destination (replacing it); raises Erreur 75 on failure.
void copierSur(const QString& source, const QString& destination)
{
    if (!FichierTexte::CopierSur(source, destination))
        throw erreurAcces(destination);
}

// The entries of temp that bear the prefix (matched without regard to case, as the project may
// come from a system that ignored it), with the name of the file each stands for.
QList<std::pair<QString, QString>> marques(const QDir& temp, const QString& prefixe)
{
    QList<std::pair<QString, QString>> liste;
    for (const QString& nom : temp.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (nom.size() > prefixe.size() && nom.startsWith(prefixe, Qt::CaseInsensitive) && !FichierProvisoire::Est(nom))
            liste.append({temp.filePath(nom), nom.mid(prefixe.size())});
    return liste;
}

} // namespace

QString FichiersTemporairesObjet::DossierProjet()
{
    return Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"));
}

QString FichiersTemporairesObjet::DossierDonnees(const QString& cheminprojet)
{
    const auto trouver = [&] {
        const QString projet = cheminprojet.isEmpty() ? DossierProjet() : Chemin::Normaliser(cheminprojet);
        // No project: no folder, never the current one.
        return projet.isEmpty() ? QString() : Chemin::Resoudre(projet, QStringLiteral("donnees"));
    };
    MemoireDossierDonnees* memoire = MemoireDossierDonnees::Courante();
    return memoire && cheminprojet.isEmpty() ? memoire->Dossier(trouver) : trouver();
}

QString FichiersTemporairesObjet::DossierTemp(const QString& cheminprojet)
{
    const QString donnees = DossierDonnees(cheminprojet);
    return donnees.isEmpty() ? QString() : Chemin::Resoudre(donnees, QStringLiteral("temp"));
}

void FichiersTemporairesObjet::Proteger(const QString& fichier, bool copy_file, bool new_file)
{
    if (!copy_file && !new_file)
        return;
    const QString chemin = Chemin::Normaliser(fichier);
    const QString donnees = Chemin::Dossier(chemin);
    const QString nom = Chemin::NomFichier(chemin);
    if (!QFileInfo(donnees).isDir())
        throw Erreur::Standard(Erreur::CheminIntrouvable, donnees);
    const QString temp = Chemin::Resoudre(donnees, QStringLiteral("temp"));
    if (!QDir().mkpath(temp))
        throw erreurAcces(temp);
    const bool existe = QFileInfo(chemin).isFile();
    // A file that has its content of the last save kept, or that was put aside, stood there at
    // the last save: marking it new would delete it when the work is left unsaved.
    const bool sauve = QFileInfo::exists(Chemin::Resoudre(temp, Copie + nom))
                       || QFileInfo::exists(Chemin::Resoudre(temp, Suppression + nom));

    // A file made since the last save has nothing to go back to: its mark takes it away.
    const bool nouveau = QFileInfo::exists(Chemin::Resoudre(temp, Nouveau + nom));
    if (copy_file && existe && !nouveau) {
        const QString copie = Chemin::Resoudre(temp, Copie + nom);
        // The first copy since the last save holds the content to go back to: keep it.
        if (!QFileInfo::exists(copie)) {
            copierSur(chemin, copie);
            Etape("contenu gardé");
        }
    }
    if (new_file && !sauve) {
        const QString marque = Chemin::Resoudre(temp, Nouveau + nom);
        if (existe) {
            copierSur(chemin, marque);
        } else {
            QFile vide(marque);
            if (!vide.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw erreurAcces(marque);
        }
        Etape("fichier marqué nouveau");
    }
}

void FichiersTemporairesObjet::ProtegerRemplacement(const QString& fichier)
{
    const bool existe = QFileInfo(fichier).isFile();
    Proteger(fichier, existe, !existe);
}

bool FichiersTemporairesObjet::Copier(const QString& source, const QString& fichier)
{
    return Ecrire(fichier, [&] { return FichierTexte::CopierSur(source, fichier); });
}

bool FichiersTemporairesObjet::Ecrire(const QString& fichier, const std::function<bool()>& ecrire)
{
    ProtegerRemplacement(fichier);
    if (!ecrire())
        return false;
    Etape("fichier écrit");
    // The mark of a file made since the last save (made before the write, so that no moment
    // leaves the file unmarked) now holds it; a saved file keeps its copy alone.
    Proteger(fichier, false, true);
    return true;
}

void FichiersTemporairesObjet::Etape(const char* etape)
{
    if (Temoin)
        Temoin(etape);
}

bool FichiersTemporairesObjet::Vider(const QString& cheminprojet)
{
    const QString chemin = DossierTemp(cheminprojet);
    if (chemin.isEmpty() || !QFileInfo(chemin).isDir())
        return true;
    QDir temp(chemin);
    bool complet = true;
    for (const QFileInfo& entree :
         temp.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const bool supprime = entree.isDir() && !entree.isSymLink()
                                  ? QDir(entree.filePath()).removeRecursively()
                                  : QFile::remove(entree.filePath());
        complet = complet && supprime;
    }
    return complet;
}

bool FichiersTemporairesObjet::Restaurer(const QString& cheminprojet)
{
    const QString donnees = DossierDonnees(cheminprojet);
    const QString chemin = DossierTemp(cheminprojet);
    if (chemin.isEmpty() || !QFileInfo(chemin).isDir())
        return true;
    const QDir temp(chemin);
    bool complet = true;
    // Files that a deletion put aside under their own names come back, then every old content,
    // then the files created since go: a file both changed and created since the save did not
    // exist then.
    for (const QString& nom : temp.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const bool marque = (nom.size() > Copie.size() && nom.startsWith(Copie, Qt::CaseInsensitive))
                            || (nom.size() > Nouveau.size() && nom.startsWith(Nouveau, Qt::CaseInsensitive));
        // A temporary file of a write killed before its rename is no copy: the emptying takes it.
        if (marque || FichierProvisoire::Est(nom))
            continue;
        const bool retire = nom.size() > Suppression.size() && nom.startsWith(Suppression, Qt::CaseInsensitive);
        try {
            copierSur(temp.filePath(nom), Chemin::Resoudre(donnees, retire ? nom.mid(Suppression.size()) : nom));
        } catch (const Erreur&) {
            complet = false;
        }
    }
    for (const auto& [copie, nom] : marques(temp, Copie)) {
        if (!Essayer([&] { copierSur(copie, Chemin::Resoudre(donnees, nom)); }))
            complet = false;
    }
    for (const auto& [marque, nom] : marques(temp, Nouveau)) {
        const QString fichier = Chemin::Resoudre(donnees, nom);
        if (QFileInfo(fichier).isFile() && !QFile::remove(fichier))
            complet = false;
    }
    return Vider(cheminprojet) && complet;
}
