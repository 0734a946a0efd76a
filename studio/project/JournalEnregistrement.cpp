#include "studio/project/JournalEnregistrement.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/LiaisonSqlite.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierProvisoire.h"
#include "platform/files/FichierTexte.h"
#include "studio/project/ViderDossierTemp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace {

QString fichierJournal(const QString& dossierProjet)
{
    const QString projet = Chemin::Normaliser(dossierProjet);
    return Chemin::Joindre(Chemin::Resoudre(projet, QStringLiteral("Database")), QStringLiteral("enregistrement.jnl"));
}

// The stamp that the database's last commit carries (0 for a database never stamped).
qint64 marqueBase(Connexion& con)
{
    InstructionSqlite lecture(con.Handle(), QStringLiteral("PRAGMA application_id"));
    return lecture.Avancer() ? lecture.Entier(0) : 0;
}

// The stamp a journal names; 0 when it names none.
qint64 marqueJournal(const QString& fichier)
{
    bool ok = false;
    const qint64 marque = QString::fromLatin1(FichierTexte::LireOctets(fichier)).trimmed().toLongLong(&ok);
    return ok ? marque : 0;
}

// Flushes the contents of each file of a folder, then its entries. A copy that a rollback needs
// must be on disk before the commit it stands against.
void synchroniserFichiers(const QString& dossier)
{
    if (!QFileInfo(dossier).isDir())
        return;
    for (const QFileInfo& fichier : QDir(dossier).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (fichier.isSymLink())
            continue;
        const int descripteur = ::open(QFile::encodeName(fichier.filePath()).constData(), O_RDONLY | O_CLOEXEC);
        if (descripteur < 0)
            continue;
        const bool synchronise = ::fsync(descripteur) == 0;
        ::close(descripteur);
        if (!synchronise)
            throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(fichier.filePath()));
    }
    FichierTexte::SynchroniserDossier(dossier);
}

// The temporary files that writes killed before their rename left where a save writes: the
// project folder (its project file), Database (the journal), donnees and donnees/temp. Their
// targets hold their former files, so they go whatever became of the save.
void retirerFichiersProvisoires(const QString& dossierProjet)
{
    const QString projet = Chemin::Normaliser(dossierProjet);
    for (const QString& dossier : {projet, Chemin::Resoudre(projet, QStringLiteral("Database")),
                                   FichiersTemporairesObjet::DossierDonnees(projet), FichiersTemporairesObjet::DossierTemp(projet)})
        FichierProvisoire::Retirer(dossier);
}

void retirer(const QString& fichier)
{
    if (QFile::remove(fichier))
        Essayer([&] { FichierTexte::SynchroniserDossier(QFileInfo(fichier).absolutePath()); });
}

} // namespace

JournalEnregistrement::JournalEnregistrement(const QString& dossierProjet)
    : m_dossierProjet(dossierProjet), m_fichier(dossierProjet.isEmpty() ? QString() : fichierJournal(dossierProjet))
{
}

void JournalEnregistrement::Commencer(Connexion& con)
{
    if (m_fichier.isEmpty())
        return;
    // A stamp of the database header: 32 bits, never the one it carries already.
    const qint64 avant = marqueBase(con);
    qint64 marque = 0;
    do
        marque = QRandomGenerator::system()->bounded(1, std::numeric_limits<int32_t>::max());
    while (marque == avant);
    FichierTexte::Remplacer(m_fichier, QByteArray::number(marque) + '\n', FichierTexte::Acces::Prive);
    m_marque = marque;
    FichiersTemporairesObjet::Etape("journal écrit");
}

void JournalEnregistrement::Preparer(Connexion& con)
{
    if (m_fichier.isEmpty())
        return;
    try {
        if (m_marque == 0)
            Commencer(con);
        synchroniserFichiers(dossierTemp());
        // Record sets still reading finish first, as before any write; a pragma takes no bound
        // value: the number is ours.
        con.AvantEcriture();
        InstructionSqlite ecriture(con.Handle(), QStringLiteral("PRAGMA application_id = %1").arg(m_marque));
        while (ecriture.Avancer()) {
        }
    } catch (const Erreur&) {
        Abandonner();
        throw;
    }
    FichiersTemporairesObjet::Etape("transaction marquée");
}

void JournalEnregistrement::Terminer()
{
    if (m_fichier.isEmpty())
        return;
    Essayer([&] {
        ViderDossierTempProjet(m_dossierProjet, dossierTemp(), true,
                               [] { FichiersTemporairesObjet::Etape("copie supprimée"); });
    });
    Essayer([&] { FichierTexte::SynchroniserDossier(dossierTemp()); });
    FichiersTemporairesObjet::Etape("copies supprimées");
    retirer(m_fichier);
    m_marque = 0;
    FichiersTemporairesObjet::Etape("journal retiré");
}

const QString& JournalEnregistrement::dossierTemp()
{
    if (!m_dossierTemp)
        m_dossierTemp = FichiersTemporairesObjet::DossierTemp(m_dossierProjet);
    return *m_dossierTemp;
}

void JournalEnregistrement::Abandonner()
{
    if (!m_fichier.isEmpty())
        retirer(m_fichier);
    m_marque = 0;
}

JournalEnregistrement::Reprise JournalEnregistrement::Reprendre(const QString& dossierProjet, Connexion& con)
{
    if (dossierProjet.isEmpty())
        return Reprise::Aucune;
    retirerFichiersProvisoires(dossierProjet);
    const QString fichier = fichierJournal(dossierProjet);
    const bool journal = QFileInfo(fichier).isFile();
    bool valide = false;
    if (journal) {
        const qint64 marque = marqueJournal(fichier);
        // A database that cannot tell leaves everything for the next opening to settle.
        if (!Essayer([&] { valide = marque != 0 && marque == marqueBase(con); }))
            return Reprise::Aucune;
    }
    ViderDossierTempProjet(dossierProjet, valide);
    retirer(fichier);
    if (!journal)
        return Reprise::Aucune;
    return valide ? Reprise::Terminee : Reprise::Annulee;
}
