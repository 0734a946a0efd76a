/*
 * Builds or updates a database schema from a parsed script, one instruction at a time. Executer
 * hands each instruction to executer, which picks the method for its kind; these describe the
 * wanted object, compare it with what the database holds where they can, and issue SQLite
 * statements through executerDdl or a table rebuild. Failures travel as EchecConstruction with a
 * script line, and Executer turns the first one into its result. Earlier statements are not undone
 * here, so the caller needs a transaction around the run. The script's order counts: tables must
 * exist before their indexes, and keys before the relations that use them.
 */
#include "studio/project/InterpreteurSchema.h"

#include "platform/db/Connexion.h"
#include "platform/db/schema/DefinitionIndex.h"
#include "platform/db/schema/DefinitionTable.h"
#include "platform/base/Erreur.h"
#include "platform/db/LiaisonSqlite.h"
#include "platform/db/schema/ReconstructionTable.h"

#include <QRegularExpression>

namespace {

// A statement that cannot be built, with the line to name (a column's own line when the fault
// is in one column).
struct EchecConstruction {
    int ligne;
    QString cause;
};

// An engine error as the end of a French sentence: "Les modifications ... (détail)." becomes
// "les modifications ... (détail)"; the SQL text that the layer appends is left out.
QString causeDepuis(const Erreur& erreur)
{
    QString cause = erreur.Description();
    static const QRegularExpression sql(QStringLiteral(" \\[[^\\]]*\\]$"));
    cause.remove(sql);
    // Full stops go because Message adds its own: "Table verrouillée." gives "table verrouillée".
    while (cause.endsWith(QLatin1Char('.')))
        cause.chop(1);
    if (!cause.isEmpty())
        cause[0] = cause.at(0).toLower();
    return cause;
}

struct TypeScript {
    const char* nom;
    TypeChamp type;
};

// The names are in lower case because the lookup lowers the script's word first. counter and
// longinteger share one engine type, so definitionColonne tells them apart by setting Compteur.
constexpr TypeScript typesScript[] = {
    {"yesno", TypeChamp::OuiNon},       {"byte", TypeChamp::Octet},       {"integer", TypeChamp::Entier},
    {"longinteger", TypeChamp::EntierLong}, {"currency", TypeChamp::Monetaire}, {"single", TypeChamp::Simple},
    {"double", TypeChamp::Double},      {"datetime", TypeChamp::DateHeure}, {"text", TypeChamp::Texte},
    {"ole", TypeChamp::Ole},            {"memo", TypeChamp::Memo},        {"counter", TypeChamp::EntierLong},
};

// A server rule that begins with an operator leaves its left operand, the column, implied.
bool commenceParOperateur(const QString& regle)
{
    if (regle.startsWith(QLatin1Char('<')) || regle.startsWith(QLatin1Char('>')) || regle.startsWith(QLatin1Char('=')))
        return true;
    // The word boundary keeps longer words out: "is not null" matches, "isnumeric([c])" does not
    // and is taken as a complete condition.
    static const QRegularExpression mot(QStringLiteral("^(like|in|between|is|not)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return mot.match(regle).hasMatch();
}

// The text that created an object of the schema; a null text when there is none.
QString sqlSchema(Connexion& connexion, const QString& type, const QString& nom)
{
    // Names are compared without case, but the returned text keeps the case and spacing it was
    // created with, which creerIndex and creerVue compare exactly.
    InstructionSqlite recherche(connexion.Handle(),
                                QStringLiteral("SELECT sql FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE"));
    recherche.Lier({type, nom});
    return recherche.Avancer() ? recherche.Texte(0) : QString();
}

QString crochets(const QString& nom)
{
    return QLatin1Char('[') + nom + QLatin1Char(']');
}

} // namespace

InterpreteurSchema::InterpreteurSchema(Connexion& connexion, Mode mode)
    : m_connexion(connexion), m_mode(mode)
{
}

QString InterpreteurSchema::Message(const QString& fichierScript, const Echec& echec)
{
    // One arg call fills all three places, so a "%2" inside a cause is left as text instead of
    // being replaced.
    return QStringLiteral("Le script de base «\u00a0%1\u00a0» est incorrect à la ligne %2 : %3.")
        .arg(fichierScript, QString::number(echec.Ligne), echec.Cause);
}

std::optional<InterpreteurSchema::Echec> InterpreteurSchema::Executer(const ScriptSchema& script)
{
    for (const ScriptSchema::Instruction& instruction : script.Instructions) {
        try {
            executer(instruction);
        } catch (const EchecConstruction& echec) {
            // The failed instruction may have changed tables before it gave up, so the connection
            // is told before the failure is returned.
            m_connexion.SchemaModifie();
            return Echec{echec.ligne, echec.cause};
        }
    }
    return std::nullopt;
}

void InterpreteurSchema::executer(const ScriptSchema::Instruction& instruction)
{
    using Genre = ScriptSchema::Genre;
    // What the engine refuses, said in the words of the statement.
    QString contexte;
    switch (instruction.Type) {
    case Genre::SupprimerTable:
        contexte = QStringLiteral("la table «\u00a0%1\u00a0» ne peut pas être supprimée").arg(instruction.Nom);
        break;
    case Genre::Table:
        contexte = m_mode == Mode::Creation
            ? QStringLiteral("la table «\u00a0%1\u00a0» ne peut pas être créée").arg(instruction.Nom)
            : QStringLiteral("la table «\u00a0%1\u00a0» ne peut pas être mise à jour").arg(instruction.Nom);
        break;
    case Genre::SupprimerIndex:
        contexte = QStringLiteral("l'index «\u00a0%1\u00a0» de la table «\u00a0%2\u00a0» ne peut pas être supprimé").arg(instruction.Nom, instruction.Table);
        break;
    case Genre::Index:
        contexte = QStringLiteral("l'index «\u00a0%1\u00a0» de la table «\u00a0%2\u00a0» ne peut pas être créé")
                       .arg(instruction.Nom, instruction.BlocIndex.Table);
        break;
    case Genre::Relation:
        contexte = QStringLiteral("la relation «\u00a0%1\u00a0» ne peut pas être créée").arg(instruction.Nom);
        break;
    case Genre::SupprimerVue:
        contexte = QStringLiteral("la vue «\u00a0%1\u00a0» ne peut pas être supprimée").arg(instruction.Nom);
        break;
    case Genre::Vue:
        contexte = QStringLiteral("la vue «\u00a0%1\u00a0» est incorrecte").arg(instruction.Nom);
        break;
    }
    try {
        switch (instruction.Type) {
        case Genre::SupprimerTable: supprimerTable(instruction); break;
        case Genre::Table: m_mode == Mode::Creation ? creerTable(instruction) : mettreAJourTable(instruction); break;
        case Genre::SupprimerIndex: supprimerIndex(instruction); break;
        case Genre::Index: creerIndex(instruction); break;
        case Genre::Relation: creerRelation(instruction); break;
        case Genre::SupprimerVue: supprimerVue(instruction); break;
        case Genre::Vue: creerVue(instruction); break;
        }
    } catch (const Erreur& erreur) {
        throw EchecConstruction{instruction.Ligne, contexte + QStringLiteral(" : ") + causeDepuis(erreur)};
    }
}

void InterpreteurSchema::executerDdl(const QString& sql)
{
    // The text goes straight to the SQLite handle, so it must be in SQLite's own language already;
    // script expressions pass through Traduire beforehand. Nothing runs until the statement is
    // stepped, hence the loop with an empty body. The connection is told afterwards that the
    // schema has changed.
    InstructionSqlite instruction(m_connexion.Handle(), sql);
    while (instruction.Avancer()) {
    }
    m_connexion.SchemaModifie();
}

// ---- columns

DefinitionColonne InterpreteurSchema::definitionColonne(const ScriptSchema::Colonne& colonne)
{
    DefinitionColonne definition;
    definition.Nom = colonne.Nom;
    const QString nomType = colonne.TypeDonnee.toLower();
    for (const TypeScript& type : typesScript) {
        if (nomType == QLatin1String(type.nom)) {
            definition.Type = type.type;
            definition.Compteur = nomType == QLatin1String("counter");
        }
    }
    // A type word that only begins with text, such as "text50", is a text too; the length comes
    // from Longueur, not from the word.
    if (definition.Type == TypeChamp::Inconnu && nomType.startsWith(QLatin1String("text")))
        definition.Type = TypeChamp::Texte;
    if (definition.Type == TypeChamp::Inconnu) {
        throw EchecConstruction{colonne.Ligne,
                                colonne.TypeDonnee.isEmpty()
                                    ? QStringLiteral("aucun type de donnée pour la colonne «\u00a0%1\u00a0» de la table «\u00a0%2\u00a0»")
                                          .arg(colonne.Nom, colonne.Table)
                                    : QStringLiteral("type de donnée inconnu «\u00a0%1\u00a0» dans la colonne «\u00a0%2\u00a0» de la table «\u00a0%3\u00a0»")
                                          .arg(colonne.TypeDonnee, colonne.Nom, colonne.Table)};
    }
    if (definition.Type == TypeChamp::Texte) {
        // A length of 0 stands for none given and takes the default size; 255 is accepted, while
        // 256 and -1 are refused. Lengths on other types are not looked at.
        if (colonne.Longueur < 0 || colonne.Longueur > 255)
            throw EchecConstruction{colonne.Ligne,
                                    QStringLiteral("longueur %1 incorrecte pour la colonne «\u00a0%2\u00a0» de la table «\u00a0%3\u00a0» (de 1 à 255)")
                                        .arg(QString::number(colonne.Longueur), colonne.Nom, colonne.Table)};
        definition.Taille = colonne.Longueur > 0 ? colonne.Longueur : TypesChamp::TailleTexteParDefaut;
    }
    definition.Requis = colonne.Obligatoire;
    definition.Ordinal = colonne.Ordinal;
    definition.ValeurDefaut = valeurDefaut(colonne);
    // The original engine stores No in a yes/no column that a new row leaves unset. (Rows that
    // exist when such a column is added stay Null: see ReconstructionTable.)
    if (definition.ValeurDefaut.isEmpty() && definition.Type == TypeChamp::OuiNon)
        definition.ValeurDefaut = QStringLiteral("0");
    definition.Regle = regle(colonne);
    return definition;
}

QString InterpreteurSchema::traduire(const QString& expression, const ScriptSchema::Colonne& colonne, const char* quoi)
{
    // quoi opens the message and must be a feminine noun phrase, since "incorrecte" agrees with
    // it. The error is caught here and not in executer so that it carries the column's line.
    try {
        return m_connexion.Traduire(expression);
    } catch (const Erreur& erreur) {
        throw EchecConstruction{colonne.Ligne, QStringLiteral("%1 incorrecte pour la colonne «\u00a0%2\u00a0» de la table «\u00a0%3\u00a0» : %4")
                                                   .arg(QString::fromUtf8(quoi), colonne.Nom, colonne.Table, causeDepuis(erreur))};
    }
}

QString InterpreteurSchema::valeurDefaut(const ScriptSchema::Colonne& colonne)
{
    // An optional "=" is dropped before the words are compared: "= Yes" becomes "yes" and gives
    // -1, the value of True in Basic. An empty text, or "=" alone, means no default, and
    // definitionColonne then supplies 0 for a yes/no column.
    QString expression = colonne.ValeurDefaut;
    if (expression.startsWith(QLatin1Char('=')))
        expression = expression.mid(1).trimmed();
    if (expression.isEmpty())
        return QString();
    const QString mot = expression.toLower();
    if (mot == QLatin1String("yes") || mot == QLatin1String("true") || mot == QLatin1String("on"))
        return QStringLiteral("-1");
    if (mot == QLatin1String("no") || mot == QLatin1String("false") || mot == QLatin1String("off"))
        return QStringLiteral("0");
    return traduire(expression, colonne, "valeur par défaut");
}

// The rule pieces joined as the engine joins them, the column standing as the implied operand:
// lower 0, higher 100, optional gives [c] Is Null Or ([c] >= 0 And [c] <= 100).
QString InterpreteurSchema::regle(const ScriptSchema::Colonne& colonne)
{
    const QString c = crochets(colonne.Nom);
    QStringList conditions;
    if (!colonne.ValeurMin.isEmpty())
        conditions.append(c + QStringLiteral(" >= ") + colonne.ValeurMin);
    if (!colonne.ValeurMax.isEmpty())
        conditions.append(c + QStringLiteral(" <= ") + colonne.ValeurMax);
    if (!colonne.ListeValeurs.isEmpty())
        conditions.append(c + QStringLiteral(" In ") + colonne.ListeValeurs);
    if (!colonne.RegleServeur.isEmpty()) {
        // The parentheses keep an Or of the rule inside its own piece: with higher 100 and the
        // rule [c] < 5 Or [c] > 9, the result is [c] <= 100 And ([c] < 5 Or [c] > 9). Without them
        // 200 would pass through the last comparison.
        const QString serveur = commenceParOperateur(colonne.RegleServeur) ? c + QLatin1Char(' ') + colonne.RegleServeur
                                                                           : colonne.RegleServeur;
        conditions.append(QLatin1Char('(') + serveur + QLatin1Char(')'));
    }
    // This return must precede the Is Null part, which would otherwise wrap an empty condition in
    // parentheses.
    if (conditions.isEmpty())
        return QString();
    QString condition = conditions.join(QStringLiteral(" And "));
    if (!colonne.Obligatoire)
        condition = c + QStringLiteral(" Is Null Or (") + condition + QLatin1Char(')');
    return traduire(condition, colonne, "règle de validation");
}

// ---- tables

void InterpreteurSchema::verifierNonReferencee(const QString& table, int ligne)
{
    // SQLite does not refuse to drop a table merely because another one declares a foreign key to
    // it, so the other tables' relations are read and compared. Relations of the table to itself
    // are passed over, since they disappear with it.
    for (const QString& autre : DefinitionTable::Tables(m_connexion)) {
        if (autre.compare(table, Qt::CaseInsensitive) == 0)
            continue;
        const DefinitionTable definition = DefinitionTable::Lire(m_connexion, autre);
        for (const DefinitionRelation& relation : definition.Relations)
            if (relation.TableReferencee.compare(table, Qt::CaseInsensitive) == 0)
                throw EchecConstruction{ligne, QStringLiteral("la table «\u00a0%1\u00a0» ne peut pas être supprimée : la relation «\u00a0%2\u00a0» "
                                                              "de la table «\u00a0%3\u00a0» la référence")
                                                   .arg(table, relation.Nom, autre)};
    }
}

void InterpreteurSchema::supprimerTable(const ScriptSchema::Instruction& instruction)
{
    // NomExact gives the name as the database writes it, or an empty one when there is no such
    // table; dropping that is no failure, so the same script runs on a new database.
    const QString table = DefinitionTable::NomExact(m_connexion, instruction.Nom);
    if (table.isEmpty())
        return;
    verifierNonReferencee(table, instruction.Ligne);
    executerDdl(QStringLiteral("DROP TABLE ") + DefinitionTable::Identifiant(table));
}

void InterpreteurSchema::creerTable(const ScriptSchema::Instruction& instruction)
{
    // The new definition is built and checked in full before the old table is touched. The drop
    // then takes the old rows with it and fails if another table's relation points here.
    DefinitionTable table;
    table.Nom = instruction.Nom;
    for (const ScriptSchema::Colonne& colonne : instruction.Colonnes) {
        if (table.Colonne(colonne.Nom))
            throw EchecConstruction{colonne.Ligne, QStringLiteral("la colonne «\u00a0%1\u00a0» est définie deux fois dans la table «\u00a0%2\u00a0»")
                                                       .arg(colonne.Nom, table.Nom)};
        const DefinitionColonne definition = definitionColonne(colonne);
        if (definition.Compteur && table.ColonneCompteur())
            throw EchecConstruction{colonne.Ligne, QStringLiteral("la table «\u00a0%1\u00a0» a déjà un compteur, «\u00a0%2\u00a0» ne peut pas en être un autre")
                                                       .arg(table.Nom, colonne.Nom)};
        table.Colonnes.append(definition);
    }
    if (table.Colonnes.isEmpty())
        throw EchecConstruction{instruction.Ligne, QStringLiteral("la table «\u00a0%1\u00a0» n'a aucune colonne").arg(table.Nom)};
    // A table defined again replaces the first definition.
    supprimerTable(instruction);
    executerDdl(table.ToSql());
}

void InterpreteurSchema::mettreAJourTable(const ScriptSchema::Instruction& instruction)
{
    if (DefinitionTable::NomExact(m_connexion, instruction.Nom).isEmpty()) {
        creerTable(instruction);
        return;
    }
    const DefinitionTable actuelle = DefinitionTable::Lire(m_connexion, instruction.Nom);
    // Starting from a copy keeps what the script does not mention: columns absent from it stay,
    // and so do the relations. The comparison in remplacer needs actuelle unchanged.
    DefinitionTable nouvelle = actuelle;
    for (const ScriptSchema::Colonne& colonne : instruction.Colonnes) {
        DefinitionColonne voulue = definitionColonne(colonne);
        // The pointer leads into nouvelle.Colonnes, which an append may move; the branch that
        // appends goes straight to the next column and does not use it again.
        DefinitionColonne* existante = nouvelle.Colonne(colonne.Nom);
        if (!existante) {
            nouvelle.Colonnes.append(voulue);
            continue;
        }
        if (!existante->MemeType(voulue)) {
            existante->Type = voulue.Type;
            existante->Taille = voulue.Taille;
            existante->Compteur = voulue.Compteur;
        }
        // These three follow the script even when it is silent: a column that no longer gives a
        // default loses the one it had.
        existante->ValeurDefaut = voulue.ValeurDefaut;
        existante->Ordinal = voulue.Ordinal;
        existante->Requis = voulue.Requis;
        // A column whose script gives no rule keeps the rule it has.
        if (colonne.AUneRegle())
            existante->Regle = voulue.Regle;
    }
    // Counted after all columns are merged, because a counter may move: when the script makes A a
    // longinteger and B the counter, the total is 1 whatever the order of the two.
    int compteurs = 0;
    for (const DefinitionColonne& colonne : nouvelle.Colonnes)
        compteurs += colonne.Compteur ? 1 : 0;
    if (compteurs > 1)
        throw EchecConstruction{instruction.Ligne, QStringLiteral("la table «\u00a0%1\u00a0» aurait deux compteurs").arg(actuelle.Nom)};
    remplacer(actuelle, nouvelle);
}

void InterpreteurSchema::remplacer(const DefinitionTable& avant, const DefinitionTable& apres)
{
    // Equal SQL means that nothing changed, and the costly rebuild is skipped. SQLite has no
    // statement to change a column's type or default in place, so a difference goes through
    // ReconstructionTable.
    if (avant.ToSql() == apres.ToSql())
        return;
    ReconstructionTable::Reconstruire(m_connexion, apres);
}

// ---- indexes

void InterpreteurSchema::supprimerIndex(const ScriptSchema::Instruction& instruction)
{
    const QString table = DefinitionTable::NomExact(m_connexion, instruction.Table);
    if (table.isEmpty())
        return;
    executerDdl(QStringLiteral("DROP INDEX IF EXISTS ") + DefinitionTable::Identifiant(table + QLatin1Char('.') + instruction.Nom));
    // An index that a relation needs cannot go.
    ReconstructionTable::VerifierRelations(m_connexion, table);
}

void InterpreteurSchema::creerIndex(const ScriptSchema::Instruction& instruction)
{
    const ScriptSchema::Index& index = instruction.BlocIndex;
    const QString table = DefinitionTable::NomExact(m_connexion, index.Table);
    if (table.isEmpty())
        throw EchecConstruction{instruction.Ligne, QStringLiteral("la table «\u00a0%1\u00a0» de l'index «\u00a0%2\u00a0» n'existe pas")
                                                       .arg(index.Table, index.Nom)};
    // Index names belong to their table; in SQLite they are names of the whole database.
    DefinitionIndex definition;
    // With the table in front, Client.Cle and Facture.Cle can stand side by side; supprimerIndex
    // must form the name in the same way.
    definition.Nom = table + QLatin1Char('.') + index.Nom;
    definition.Table = table;
    // A primary index is made as an ordinary unique index, which is what creerRelation looks for
    // when it accepts columns as a key.
    definition.Unique = index.Unique || index.Primaire;
    const DefinitionTable colonnes = DefinitionTable::Lire(m_connexion, table);
    for (const ScriptSchema::ChampIndex& champ : index.Champs) {
        const DefinitionColonne* colonne = colonnes.Colonne(champ.Nom);
        if (!colonne)
            throw EchecConstruction{instruction.Ligne, QStringLiteral("la colonne «\u00a0%1\u00a0» de l'index «\u00a0%2\u00a0» n'existe pas dans la table «\u00a0%3\u00a0»")
                                                           .arg(champ.Nom, index.Nom, table)};
        // The column name comes from the table and not from the script, so a difference in case
        // alone does not change the SQL and cause a rebuild below.
        definition.Champs.append({colonne->Nom, champ.Descendant});
    }
    if (definition.Champs.isEmpty())
        throw EchecConstruction{instruction.Ligne, QStringLiteral("l'index «\u00a0%1\u00a0» de la table «\u00a0%2\u00a0» n'a aucune colonne").arg(index.Nom, table)};
    // Made again as it is: an upgrade run at every opening need not rebuild it.
    if (sqlSchema(m_connexion, QStringLiteral("index"), definition.Nom) == definition.ToSql())
        return;
    // An index cannot be altered in SQLite, so a changed one is dropped and made again. The check
    // that follows matters when it was unique and no longer is: a relation may have relied on it
    // as its key.
    executerDdl(QStringLiteral("DROP INDEX IF EXISTS ") + DefinitionTable::Identifiant(definition.Nom));
    executerDdl(definition.ToSql());
    ReconstructionTable::VerifierRelations(m_connexion, table);
}

// ---- relations

void InterpreteurSchema::creerRelation(const ScriptSchema::Instruction& instruction)
{
    const ScriptSchema::Relation& relation = instruction.BlocRelation;
    const auto echec = [&](const QString& cause) { return EchecConstruction{instruction.Ligne, cause}; };
    // In SQLite a foreign key is part of its table's CREATE TABLE, so a relation is stored by
    // rebuilding the foreign table. The checks all come before the first rebuild, and table and
    // column names are taken as the database writes them.
    const QString primaire = DefinitionTable::NomExact(m_connexion, relation.TablePrimaire);
    if (primaire.isEmpty())
        throw echec(QStringLiteral("la table «\u00a0%1\u00a0» de la relation «\u00a0%2\u00a0» n'existe pas").arg(relation.TablePrimaire, relation.Nom));
    const QString etrangere = DefinitionTable::NomExact(m_connexion, relation.TableEtrangere);
    if (etrangere.isEmpty())
        throw echec(QStringLiteral("la table «\u00a0%1\u00a0» de la relation «\u00a0%2\u00a0» n'existe pas").arg(relation.TableEtrangere, relation.Nom));
    if (relation.Jointures.isEmpty())
        throw echec(QStringLiteral("la relation «\u00a0%1\u00a0» n'a aucune colonne").arg(relation.Nom));

    const DefinitionTable tablePrimaire = DefinitionTable::Lire(m_connexion, primaire);
    DefinitionRelation definition;
    definition.Nom = relation.Nom;
    definition.TableReferencee = primaire;
    definition.CascadeMiseAJour = relation.CascadeMiseAJour;
    definition.CascadeSuppression = relation.CascadeSuppression;
    const auto colonne = [&](const DefinitionTable& table, const QString& nom) {
        const DefinitionColonne* trouvee = table.Colonne(nom);
        if (!trouvee)
            throw echec(QStringLiteral("la colonne «\u00a0%1\u00a0» de la relation «\u00a0%2\u00a0» n'existe pas dans la table «\u00a0%3\u00a0»")
                            .arg(nom, relation.Nom, table.Nom));
        return trouvee->Nom;
    };
    {
        const DefinitionTable tableEtrangere = DefinitionTable::Lire(m_connexion, etrangere);
        for (const ScriptSchema::Jointure& jointure : relation.Jointures) {
            // The two lists advance together: position i of one is joined to position i of the
            // other, so a missing column throws rather than being skipped.
            definition.ColonnesReferencees.append(colonne(tablePrimaire, jointure.ColonnePrimaire));
            definition.Colonnes.append(colonne(tableEtrangere, jointure.ColonneEtrangere));
        }
    }
    // The referenced columns must be the key of their table or one of its unique indexes.
    const DefinitionColonne* compteur = tablePrimaire.ColonneCompteur();
    // The counter counts as a key only when it is the single referenced column. A pair made of the
    // counter and another column still needs a unique index that covers it.
    bool cle = compteur && definition.ColonnesReferencees.size() == 1
        && definition.ColonnesReferencees.first().compare(compteur->Nom, Qt::CaseInsensitive) == 0;
    for (const DefinitionIndex& index : DefinitionIndex::Lire(m_connexion, primaire))
        cle = cle || (index.Unique && index.Couvre(definition.ColonnesReferencees));
    if (!cle)
        throw echec(QStringLiteral("les colonnes (%1) de la table «\u00a0%2\u00a0» ne sont ni sa clé primaire ni une clé unique : "
                                   "la relation «\u00a0%3\u00a0» ne peut pas s'y rattacher")
                        .arg(definition.ColonnesReferencees.join(QStringLiteral(", ")), primaire, relation.Nom));

    // A relation of the same name goes first, wherever it is.
    for (const QString& table : DefinitionTable::Tables(m_connexion)) {
        if (table.compare(etrangere, Qt::CaseInsensitive) == 0)
            continue;
        // Finds the relation when an earlier script had put it on another foreign table; without
        // this removal the same name would stand in two tables.
        const DefinitionTable avant = DefinitionTable::Lire(m_connexion, table);
        const int indice = avant.IndiceRelation(relation.Nom);
        if (indice < 0)
            continue;
        DefinitionTable apres = avant;
        apres.Relations.removeAt(indice);
        remplacer(avant, apres);
    }
    const DefinitionTable avant = DefinitionTable::Lire(m_connexion, etrangere);
    DefinitionTable apres = avant;
    const int indice = apres.IndiceRelation(relation.Nom);
    if (indice >= 0)
        apres.Relations[indice] = definition; // in place, so that running the script again changes nothing
    else
        apres.Relations.append(definition);
    remplacer(avant, apres);
}

// ---- views

namespace {

bool estVue(Connexion& connexion, const QString& nom)
{
    return !sqlSchema(connexion, QStringLiteral("view"), nom).isNull();
}

} // namespace

void InterpreteurSchema::supprimerVue(const ScriptSchema::Instruction& instruction)
{
    if (estVue(m_connexion, instruction.Nom))
        executerDdl(QStringLiteral("DROP VIEW ") + DefinitionTable::Identifiant(instruction.Nom));
}

void InterpreteurSchema::creerVue(const ScriptSchema::Instruction& instruction)
{
    // The text must be composed the same way each time, because SQLite keeps it in sqlite_master
    // and the next run compares it with this one, case and spacing included. An unchanged view is
    // left alone; a changed one is dropped first, as SQLite has no way to replace a view.
    const QString creation = QStringLiteral("CREATE VIEW ") + DefinitionTable::Identifiant(instruction.Nom) + QStringLiteral(" AS ")
        + m_connexion.Traduire(instruction.TexteVue);
    if (sqlSchema(m_connexion, QStringLiteral("view"), instruction.Nom) != creation) {
        supprimerVue(instruction);
        executerDdl(creation);
    }
    // SQLite takes any text for a view; preparing a query on it tells whether it can run.
    InstructionSqlite essai(m_connexion.Handle(), QStringLiteral("SELECT * FROM ") + DefinitionTable::Identifiant(instruction.Nom));
}
