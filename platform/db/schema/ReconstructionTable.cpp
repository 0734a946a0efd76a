/*
 * Rebuilds a SQLite table under a new definition while keeping its rows, its counter and the
 * schema objects tied to it. Reconstruire checks the transaction and the relations switch, reads
 * the old definition and saves the SQL of what will be dropped. It then creates the new table
 * beside the old one, copies the rows, swaps the names and replays the saved SQL.
 * VerifierRelations comes last, because no relation was enforced during the work. Nothing is
 * undone here on failure: an error leaves the half-done work in the caller's transaction, which
 * has to be rolled back.
 */
#include "platform/db/schema/ReconstructionTable.h"

#include "platform/db/Connexion.h"
#include "platform/db/schema/DefinitionTable.h"
#include "platform/base/Erreur.h"
#include "platform/db/LiaisonSqlite.h"

#include <QVariant>
#include <sqlite3.h>

namespace {

constexpr long RelationNonRespectee = 3201;
constexpr long OperationInterdite = 3219;

// Steps until no row is left, so that a statement which returns rows is also run to its end.
void executer(Connexion& connexion, const QString& sql)
{
    InstructionSqlite instruction(connexion.Handle(), sql);
    while (instruction.Avancer()) {
    }
}

// The type a value is converted to when its column changes type; empty where the stored form
// stays as it is (dates are text, OLE objects are bytes).
QString conversion(TypeChamp type)
{
    switch (type) {
    case TypeChamp::OuiNon:
    case TypeChamp::Octet:
    case TypeChamp::Entier:
    case TypeChamp::EntierLong:
        return QStringLiteral("INTEGER");
    case TypeChamp::Monetaire:
    case TypeChamp::Simple:
    case TypeChamp::Double:
        return QStringLiteral("REAL");
    case TypeChamp::Texte:
    case TypeChamp::Memo:
        return QStringLiteral("TEXT");
    case TypeChamp::DateHeure:
    case TypeChamp::Ole:
    case TypeChamp::Inconnu:
        break;
    }
    return QString();
}

bool existeTable(Connexion& connexion, const QString& nom)
{
    return !DefinitionTable::NomExact(connexion, nom).isEmpty();
}

QString nomTemporaire(Connexion& connexion, const QString& table)
{
    // For "Clients" the names tried are "Clients_reconstruction", then "Clients_reconstruction2",
    // and so on. The number is filled in before the table's name is put in front, so a percent
    // sign in that name is left alone.
    QString nom = table + QStringLiteral("_reconstruction");
    for (int i = 2; existeTable(connexion, nom); ++i)
        nom = table + QStringLiteral("_reconstruction%1").arg(i);
    return nom;
}

// A view or trigger as sqlite_master records it: type and nom serve to drop it, sql to create it
// again.
struct ObjetSchema {
    QString type;
    QString nom;
    QString sql;
};

// The next value of a table's counter, or -1 when SQLite keeps none for it.
qint64 valeurCompteur(Connexion& connexion, const QString& table)
{
    // SQLite creates sqlite_sequence with the first AUTOINCREMENT table; before that, selecting
    // from it would be an error.
    if (!existeTable(connexion, QStringLiteral("sqlite_sequence")))
        return -1;
    InstructionSqlite lecture(connexion.Handle(), QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"));
    lecture.Lier({table});
    // seq is the largest number given so far; -1 makes Reconstruire leave the counter alone.
    return lecture.Avancer() ? lecture.Entier(0) : -1;
}

} // namespace

// The switch belongs to the connection, not to the database file. SQLite gives no error when it
// ignores the change, so RelationsActives is the way to confirm it.
void ReconstructionTable::ActiverRelations(Connexion& connexion, bool actives)
{
    executer(connexion, actives ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("PRAGMA foreign_keys = OFF"));
}

bool ReconstructionTable::RelationsActives(Connexion& connexion)
{
    InstructionSqlite lecture(connexion.Handle(), QStringLiteral("PRAGMA foreign_keys"));
    // A SQLite built without foreign keys returns no row, which reads as off.
    return lecture.Avancer() && lecture.Entier(0) != 0;
}

void ReconstructionTable::Reconstruire(Connexion& connexion, const DefinitionTable& nouvelle)
{
    // Autocommit is nonzero when no transaction is open. Each statement below would then be
    // committed by itself, and a failure after the DROP TABLE could no longer be undone.
    if (sqlite3_get_autocommit(connexion.Handle()))
        throw Erreur(OperationInterdite, QStringLiteral("Une table ne se reconstruit que dans une transaction."));
    if (RelationsActives(connexion))
        throw Erreur(OperationInterdite,
                     QStringLiteral("Une table ne se reconstruit qu'avec les relations désactivées."));

    const DefinitionTable ancienne = DefinitionTable::Lire(connexion, nouvelle.Nom);
    const QString table = ancienne.Nom;
    const QString temporaire = nomTemporaire(connexion, table);

    // What dropping the table takes with it, and the views and triggers, which SQLite checks
    // when a table is renamed and which may name the table.
    QStringList index;
    QList<ObjetSchema> dependants;
    {
        // Indexes without SQL are the ones SQLite makes for UNIQUE and PRIMARY KEY; the new CREATE
        // TABLE brings them back. Indexes are taken for this table alone, views and triggers for
        // the whole database. The rowid order lets a trigger on a view be replayed after that
        // view.
        InstructionSqlite lecture(connexion.Handle(), QStringLiteral(
            "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND "
            "(type IN ('view', 'trigger') OR (type = 'index' AND tbl_name = ?)) ORDER BY rowid"));
        lecture.Lier({table});
        while (lecture.Avancer()) {
            if (lecture.Texte(0) == QLatin1String("index"))
                index.append(lecture.Texte(2));
            else
                dependants.append({lecture.Texte(0), lecture.Texte(1), lecture.Texte(2)});
        }
    }
    // Read before the DROP TABLE, which also deletes the table's row in sqlite_sequence.
    const qint64 compteur = valeurCompteur(connexion, table);

    // IF EXISTS is needed because dropping a view also drops its triggers, which may come later in
    // this list.
    for (const ObjetSchema& objet : dependants)
        executer(connexion, QStringLiteral("DROP %1 IF EXISTS %2")
                                .arg(objet.type == QLatin1String("view") ? QStringLiteral("VIEW") : QStringLiteral("TRIGGER"),
                                     DefinitionTable::Identifiant(objet.nom)));

    DefinitionTable cible = nouvelle;
    cible.Nom = table;
    executer(connexion, cible.ToSql(temporaire));

    // The two lists grow together, one entry per target column, so that each value lands in its
    // own column. An old column missing from cible is in neither list, and its data go with the
    // old table.
    QStringList colonnes;
    QStringList valeurs;
    for (const DefinitionColonne& colonne : cible.ColonnesDansLOrdre()) {
        colonnes.append(DefinitionTable::Identifiant(colonne.Nom));
        const DefinitionColonne* avant = ancienne.Colonne(colonne.Nom);
        if (!avant) {
            // A column added to a table leaves its rows Null, whatever its default: the data
            // upgrades of old projects tell those rows by it.
            valeurs.append(QStringLiteral("NULL"));
            continue;
        }
        // The lookup ignores case, so a column whose name only changes case keeps its data; the
        // SELECT uses the old spelling.
        const QString source = DefinitionTable::Identifiant(avant->Nom);
        const QString type = conversion(colonne.Type);
        // From Texte to EntierLong, the text 12 is copied through CAST AS INTEGER and becomes the
        // number 12. Towards DateHeure, conversion returns an empty text and the stored value is
        // copied unchanged.
        if (avant->Type != colonne.Type && !type.isEmpty())
            valeurs.append(QStringLiteral("CAST(%1 AS %2)").arg(source, type));
        else
            valeurs.append(source);
    }
    executer(connexion, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                            .arg(DefinitionTable::Identifiant(temporaire), colonnes.join(QStringLiteral(", ")),
                                 valeurs.join(QStringLiteral(", ")), DefinitionTable::Identifiant(table)));
    // The old table goes first to free its name for the rename. Relations in other tables refer to
    // their parent by name, so they find the new table afterwards.
    executer(connexion, QStringLiteral("DROP TABLE %1").arg(DefinitionTable::Identifiant(table)));
    executer(connexion, QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                            .arg(DefinitionTable::Identifiant(temporaire), DefinitionTable::Identifiant(table)));

    if (compteur >= 0 && cible.ColonneCompteur()) {
        // Numbers once given are not given again, even when their rows are gone.
        InstructionSqlite maj(connexion.Handle(),
                              QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"));
        // If the copied rows reach 7 and the saved counter is 12, max keeps 12 and the next row
        // gets 13.
        maj.Lier({compteur, table});
        maj.Avancer();
        // No row changed means that the new table has no counter entry yet, so one is inserted.
        if (sqlite3_changes(connexion.Handle()) == 0) {
            InstructionSqlite ajout(connexion.Handle(), QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"));
            ajout.Lier({table, compteur});
            ajout.Avancer();
        }
    }
    // The saved SQL names the final table, so it can run only after the rename. A unique index
    // that the converted values break makes the rebuild fail here.
    for (const QString& sql : index)
        executer(connexion, sql);
    for (const ObjetSchema& objet : dependants)
        executer(connexion, objet.sql);
    connexion.SchemaModifie();
    VerifierRelations(connexion, table);
}

void ReconstructionTable::VerifierRelations(Connexion& connexion, const QString& table)
{
    // The table itself, and every table whose relations refer to it.
    QStringList aVerifier{table};
    for (const QString& autre : DefinitionTable::Tables(connexion)) {
        if (autre.compare(table, Qt::CaseInsensitive) == 0)
            continue;
        InstructionSqlite relations(connexion.Handle(), QStringLiteral("SELECT * FROM pragma_foreign_key_list(?)"));
        relations.Lier({autre});
        while (relations.Avancer()) {
            // Column 2 is the referenced table. One match is enough, since the check below covers
            // all the relations of that child.
            if (relations.Texte(2).compare(table, Qt::CaseInsensitive) == 0) {
                aVerifier.append(autre);
                break;
            }
        }
    }
    for (const QString& enfant : aVerifier) {
        try {
            InstructionSqlite verification(connexion.Handle(), QStringLiteral("SELECT * FROM pragma_foreign_key_check(?)"));
            verification.Lier({enfant});
            if (!verification.Avancer())
                continue;
            const QString parent = verification.Texte(2);
            // Thrown inside the try, this error reaches the catch just below, which lets it
            // through by its number.
            throw Erreur(RelationNonRespectee,
                         QStringLiteral("Des lignes de la table «\u00a0%1\u00a0» n'ont pas de ligne correspondante dans la table «\u00a0%2\u00a0».")
                             .arg(verification.Texte(0), parent));
        } catch (const Erreur& erreur) {
            // SQLite refuses to check a relation whose referenced key is not unique.
            if (erreur.Number() == RelationNonRespectee || !erreur.Description().contains(QLatin1String("foreign key mismatch")))
                throw;
            throw Erreur(RelationNonRespectee,
                         QStringLiteral("Une relation de la table «\u00a0%1\u00a0» ne trouve pas de clé unique dans la table qu'elle référence.")
                             .arg(enfant));
        }
    }
}
