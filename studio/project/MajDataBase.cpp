/*
 * Upgrades a project database from a schema script and resizes single columns on request. MajBase
 * compares two versions and, when they differ, widens old columns and then hands the script to
 * InterpreteurSchema, all inside dansUneTransaction. ChangerTailleChamp uses the same helpers for
 * one column. Failures travel between the helpers as exceptions, and raising is what triggers the
 * rollback, so a step that fails without throwing would be committed. The new version is recorded
 * after the commit and the close.
 */
#include "studio/project/MajDataBase.h"

#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "platform/db/schema/DefinitionTable.h"
#include "platform/base/Erreur.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/InterpreteurSchema.h"
#include "platform/messages/MessageService.h"
#include "platform/files/ProgramFolder.h"
#include "platform/db/schema/ReconstructionTable.h"
#include "studio/project/ScriptSchema.h"
#include "platform/files/Settings.h"

namespace {

QString resoudreBase(const QString& chemin)
{
    // The normalised form serves only to test for a leading slash; Resoudre gets the path as it
    // was given. "/home/demo.ovx" is resolved against "/", while "demo.ovx" is resolved against an
    // empty base.
    return Chemin::Resoudre(Chemin::Normaliser(chemin).startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString(), chemin);
}

// The columns that projects made before version 3.16 hold as 16-bit integers.
struct ColonneAElargir {
    const char* table;
    const char* colonne;
};
// MajBase handles the entries one at a time in this order, so a table listed twice, such as Case,
// is read afresh for its second column and sees the result of the first rebuild.
constexpr ColonneAElargir colonnesAElargir[] = {
    {"Case", "NumLigne"}, {"Case", "NumObjetCase"}, {"Image", "NumLienPage"}, {"Texte", "NumLienPage"}, {"Page", "NumPage"},
};
const QString VersionElargie = QStringLiteral("3.16");

// Rebuilds the table with the column as a 32-bit integer; nothing when its size is already
// `taille`. Raises Erreur.
void changerTaille(Connexion& connexion, const QString& table, const QString& nomColonne, int16_t taille)
{
    DefinitionTable definition = DefinitionTable::Lire(connexion, table);
    DefinitionColonne* colonne = definition.Colonne(nomColonne);
    // MajBase rules this out beforehand with existeColonne; a call through ChangerTailleChamp can
    // still get here with an unknown column name.
    if (!colonne)
        throw Erreur::Standard(Erreur::ElementIntrouvable, nomColonne);
    // Compares the size worked out from type and declared size together. With `taille` 4, a 16-bit
    // column gives 2 and is rebuilt, while one already widened gives 4 and is left alone, so a
    // repeated call changes nothing.
    if (TypesChamp::Taille(colonne->Type, colonne->Taille) == taille)
        return;
    colonne->Type = TypeChamp::EntierLong;
    // Clears the declared size so that none is carried over from the old type.
    colonne->Taille = 0;
    ReconstructionTable::Reconstruire(connexion, definition);
}

void afficherEchecTaille(const Erreur& erreur)
{
    MsgBox(QString::number(erreur.Number()) + QStringLiteral("\r\n") + erreur.Description() + QStringLiteral("\r\n")
               + QStringLiteral("Change Field Size Routine"),
           vbCritical, QString::fromLatin1(MessageService::TitreParDefaut));
}

bool existeColonne(Connexion& connexion, const QString& table, const QString& colonne)
{
    // The table is looked up by name first, so that Lire is called only for a table that was
    // found.
    if (DefinitionTable::NomExact(connexion, table).isEmpty())
        return false;
    return DefinitionTable::Lire(connexion, table).Colonne(colonne) != nullptr;
}

// Runs `travail` in one transaction with foreign keys off (tables are rebuilt); undoes
// everything when it raises.
template<typename Travail>
void dansUneTransaction(Connexion& connexion, Travail travail)
{
    // Foreign keys are switched off before the transaction opens and back on after it has ended,
    // on both the success and the failure path; keep both switches outside it.
    ReconstructionTable::ActiverRelations(connexion, false);
    connexion.BeginTrans();
    try {
        travail();
        connexion.CommitTrans();
    } catch (...) {
        try {
            // A failure can arrive when no transaction is open any more, and then there is nothing
            // to roll back.
            if (connexion.NiveauTransaction() > 0)
                connexion.RollbackTrans();
            ReconstructionTable::ActiverRelations(connexion, true);
        } catch (const Erreur&) {
            // The first failure is the one to report.
        }
        // Rethrows the exception caught by the outer handler, even when the clean-up raised an
        // Erreur of its own.
        throw;
    }
    ReconstructionTable::ActiverRelations(connexion, true);
}

} // namespace

bool MajBase(const QString& cheminBase, const QString& nom, const QString& script, InfoProjet& projet)
{
    const QString cheminScript = ProgramFolder::Fichier(script);
    const ScriptSchema schema = ScriptSchema::Lire(cheminScript);
    if (schema.Version == projet.VersionBase)
        return true;

    Connexion connexion;
    connexion.Open(resoudreBase(cheminBase));
    dansUneTransaction(connexion, [&] {
        if (!cheminBase.contains(QLatin1String("VezuzIde")) && projet.VersionBase < VersionElargie) {
            for (const ColonneAElargir& aElargir : colonnesAElargir) {
                const QString table = QLatin1String(aElargir.table);
                const QString colonne = QLatin1String(aElargir.colonne);
                // A table the old project lacks gets its column from the script as it is now.
                if (!existeColonne(connexion, table, colonne))
                    continue;
                try {
                    changerTaille(connexion, table, colonne, 4);
                } catch (const Erreur& erreur) {
                    // Shown here because the handler in dansUneTransaction reports nothing; the
                    // rethrow is still needed to undo the columns already widened.
                    afficherEchecTaille(erreur);
                    throw;
                }
            }
        }
        InterpreteurSchema interpreteur(connexion, InterpreteurSchema::Mode::MiseAJour);
        // Executer hands back a script failure as a value. It has to become an Erreur here,
        // otherwise dansUneTransaction would commit a half-applied script.
        if (const auto echec = interpreteur.Executer(schema)) {
            const QString message = InterpreteurSchema::Message(Chemin::NomFichier(cheminScript), *echec)
                + QStringLiteral(" La base «\u00a0%1\u00a0» n'a pas été mise à jour.").arg(Chemin::NomFichier(cheminBase));
            MsgBox(message, vbCritical, QStringLiteral("Erreur"));
            throw Erreur(InterpreteurSchema::ErreurScript, message);
        }
    });
    connexion.Close();

    // Reached only when the transaction was committed, since any failure above leaves the function
    // by exception.
    Settings::SaveSchemaVersion(cheminBase, nom, schema.Version);
    if (nom == QLatin1String("VezuzIde"))
        return true;
    projet.VersionBase = schema.Version;
    return false;
}

void ChangerTailleChamp(const QString& cheminBase, const QString& table, const QString& colonne, int16_t taille)
{
    try {
        Connexion connexion;
        connexion.Open(resoudreBase(cheminBase));
        // By the time the handler below shows the message, the rollback is done. The Erreur stops
        // there, so the caller gets no sign of failure.
        dansUneTransaction(connexion, [&] { changerTaille(connexion, table, colonne, taille); });
    } catch (const Erreur& erreur) {
        afficherEchecTaille(erreur);
    }
}
