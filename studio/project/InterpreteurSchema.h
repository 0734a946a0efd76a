#pragma once

#include "platform/db/schema/DefinitionColonne.h"
#include "studio/project/ScriptSchema.h"

#include <QString>
#include <optional>

class Connexion;
class DefinitionTable;

// Builds the statements of a schema script on an open database, in order, and stops at the first
// statement that fails. Creation and upgrade differ only in the table block: creation replaces a
// table of the same name, upgrade adds the missing columns to an existing table and redefines
// the columns whose type differs, leaving the columns the script does not list alone.
// The caller encloses the run in one transaction with foreign keys switched off (tables are
// rebuilt to change their columns or add a relation), and undoes it all when a statement fails.
class InterpreteurSchema
{
public:
    enum class Mode { Creation, MiseAJour };

    // A statement that could not be built: its line and why, in French.
    struct Echec {
        int Ligne = 0;
        QString Cause;
    };

    // The number of the Erreur raised to the caller of a creation or upgrade whose script failed
    // (an application error in Basic's numbering: vbObjectError + 513).
    static constexpr long ErreurScript = -2147221504L + 513;

    InterpreteurSchema(Connexion& connexion, Mode mode);

    std::optional<Echec> Executer(const ScriptSchema& script);

    // "Le script de base « OrvaneBase.dat » est incorrect à la ligne 12 : <cause>."
    static QString Message(const QString& fichierScript, const Echec& echec);

private:
    // A column of the script as SQLite declares it: the type from the data-type name, the
    // length of a text (0 gives 255), the default and the validation rule translated from the
    // engine's expressions.
    DefinitionColonne definitionColonne(const ScriptSchema::Colonne& colonne);

    void executer(const ScriptSchema::Instruction& instruction);
    void supprimerTable(const ScriptSchema::Instruction& instruction);
    void creerTable(const ScriptSchema::Instruction& instruction);
    void mettreAJourTable(const ScriptSchema::Instruction& instruction);
    void supprimerIndex(const ScriptSchema::Instruction& instruction);
    void creerIndex(const ScriptSchema::Instruction& instruction);
    void creerRelation(const ScriptSchema::Instruction& instruction);
    void supprimerVue(const ScriptSchema::Instruction& instruction);
    void creerVue(const ScriptSchema::Instruction& instruction);

    QString valeurDefaut(const ScriptSchema::Colonne& colonne);
    QString regle(const ScriptSchema::Colonne& colonne);
    QString traduire(const QString& expression, const ScriptSchema::Colonne& colonne, const char* quoi);
    // A table that relations of other tables refer to cannot be dropped.
    void verifierNonReferencee(const QString& table, int ligne);
    void executerDdl(const QString& sql);
    void remplacer(const DefinitionTable& avant, const DefinitionTable& apres);

    Connexion& m_connexion;
    Mode m_mode;
};
