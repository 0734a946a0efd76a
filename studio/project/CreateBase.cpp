/*
 * Creates a project database from a schema script, all or nothing. CreerBase first checks the
 * name, the folder and the script, then makes an empty private file and runs the script in one
 * transaction. A failure after that point closes the connection, deletes the file and reaches the
 * caller.
 */
#include "studio/project/CreateBase.h"

#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "studio/project/DroitsProjet.h"
#include "studio/project/InterpreteurSchema.h"
#include "platform/messages/MessageService.h"
#include "platform/files/ProgramFolder.h"
#include "platform/db/schema/ReconstructionTable.h"
#include "studio/project/ScriptSchema.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString resoudre(const QString& chemin)
{
    // A path that starts with "/" once normalised is resolved from the root, any other from an
    // empty base.
    return Chemin::Resoudre(Chemin::Normaliser(chemin).startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString(), chemin);
}

// The name becomes a file of `dossier`: it may not reach another folder.
void verifierNom(const QString& nom)
{
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String("..") || Chemin::ContientSeparateur(nom)
        || nom.contains(QChar(0)))
        throw Erreur(Erreur::ArgumentIncorrect,
                     QStringLiteral("Le nom de base de données «\u00a0%1\u00a0» n'est pas un nom de fichier valide.").arg(nom));
}

void supprimerBase(const QString& chemin)
{
    QFile::remove(chemin);
    // SQLite would take a journal left here as belonging to a later database of the same name and
    // try to roll it back.
    QFile::remove(chemin + QStringLiteral("-journal"));
}

} // namespace

void CreerBase(const QString& nom, const QString& dossier, const QString& script)
{
    verifierNom(nom);
    const QString cheminDossier = resoudre(dossier);
    if (!QFileInfo(cheminDossier).isDir())
        throw Erreur::Standard(Erreur::CheminIntrouvable, dossier);
    const QString fichierBase = nom + QStringLiteral(".mdb");
    const QString cheminBase = Chemin::Resoudre(cheminDossier, fichierBase);
    // Must stay outside the try below, whose handler deletes the file: an existing database would
    // be lost.
    if (QFileInfo::exists(cheminBase))
        throw Erreur(Erreur::BaseExistante, QStringLiteral("La base de données «\u00a0%1\u00a0» existe déjà.").arg(cheminBase));
    // Read before the file is made, so that a missing script leaves nothing behind.
    const QString cheminScript = ProgramFolder::Fichier(script);
    const ScriptSchema schema = ScriptSchema::Lire(cheminScript);

    // Made private before SQLite opens it: its rows and its journal are never open to others.
    {
        QFile fichier(cheminBase);
        // NewOnly fails if the file has appeared since the test above, and this throw too is
        // outside the try, so that file is left untouched.
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly, DroitsProjet::Fichier))
            throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(cheminBase));
    }
    Connexion connexion;
    try {
        connexion.Open(cheminBase, true);
        // Switched before the transaction opens and again after the commit, because SQLite ignores
        // a change of foreign key enforcement inside a transaction.
        ReconstructionTable::ActiverRelations(connexion, false);
        connexion.BeginTrans();
        InterpreteurSchema interpreteur(connexion, InterpreteurSchema::Mode::Creation);
        if (const auto echec = interpreteur.Executer(schema)) {
            const QString message = InterpreteurSchema::Message(Chemin::NomFichier(cheminScript), *echec)
                + QStringLiteral(" La base «\u00a0%1\u00a0» n'a pas été créée.").arg(fichierBase);
            MsgBox(message, vbCritical, QStringLiteral("Erreur"));
            // Caught just below, which rolls back and deletes the file before passing the same
            // error on.
            throw Erreur(InterpreteurSchema::ErreurScript, message);
        }
        connexion.CommitTrans();
        ReconstructionTable::ActiverRelations(connexion, true);
        connexion.Close();
    } catch (...) {
        // The file goes anyway.
        Essayer([&] {
            if (connexion.NiveauTransaction() > 0)
                connexion.RollbackTrans();
        });
        // Closed before the deletion, since some systems refuse to delete an open file.
        connexion.Close();
        supprimerBase(cheminBase);
        throw;
    }
}
