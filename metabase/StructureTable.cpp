/*
 * Looks a table up once, then turns each requested change into an SQLite statement and mirrors it
 * in m_colonnes. For a missing table, Ajouter only gathers definitions in m_aCreer until Creer
 * runs them as one CREATE TABLE. Statements go through executer, which sets m_modifie, and the
 * destructor reports the schema change once if it is set.
 */
#include "metabase/StructureTable.h"

#include "platform/db/Connexion.h"
#include "platform/db/LiaisonSqlite.h"
#include "platform/db/schema/DefinitionTable.h"

#include <algorithm>

StructureTable::StructureTable(Connexion& con, const QString& nom)
    : m_con(con), m_nom(nom)
{
    // The database's own spelling of the name replaces the caller's; an empty answer means no such
    // table, and the requested spelling then names the one to create.
    const QString exact = DefinitionTable::NomExact(con, nom);
    m_existe = !exact.isEmpty();
    if (!m_existe)
        return;
    m_nom = exact;
    InstructionSqlite colonnes(con.Handle(), QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    colonnes.Lier({m_nom});
    while (colonnes.Avancer())
        m_colonnes.append(colonnes.Texte(0));
}

StructureTable::~StructureTable()
{
    if (m_modifie)
        m_con.SchemaModifie();
}

bool StructureTable::Contient(const QStringList& colonnes, const QString& nom, int16_t& position)
{
    const QString cherche = nom.toLower();
    for (const QString& colonne : colonnes) {
        if (colonne.toLower() == cherche)
            return true;
        // The count goes on from the caller's value, so it should start at 0: looking for "b" in
        // A, B, C leaves 1, and a name not found leaves 3.
        ++position;
    }
    return false;
}

void StructureTable::executer(const QString& sql)
{
    // A record set still reading from SQLite reads its rows first, as before any write.
    m_con.AvantEcriture();
    InstructionSqlite instruction(m_con.Handle(), sql);
    while (instruction.Avancer()) {
    }
    m_modifie = true;
}

void StructureTable::Ajouter(const DefinitionColonne& colonne)
{
    if (!m_existe) {
        DefinitionColonne nouvelle = colonne;
        nouvelle.Ordinal = int(m_aCreer.size());
        m_aCreer.append(nouvelle);
    } else if (colonne.Compteur) {
        reconstruireAvec(colonne);
    } else {
        executer(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(DefinitionTable::Identifiant(m_nom), colonne.ToSql()));
    }
    // Reached only when the statement did not throw, so the list never names a column that failed
    // to be added.
    m_colonnes.append(colonne.Nom);
}

void StructureTable::Renommer(int position, const QString& nom)
{
    executer(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                 .arg(DefinitionTable::Identifiant(m_nom), DefinitionTable::Identifiant(m_colonnes.at(position)),
                      DefinitionTable::Identifiant(nom)));
    m_colonnes[position] = nom;
}

void StructureTable::Supprimer(const QString& nom)
{
    executer(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                 .arg(DefinitionTable::Identifiant(m_nom), DefinitionTable::Identifiant(nom)));
    // removeOne compares case, so `nom` has to be spelled as Colonnes() gives it for the list to
    // follow the table.
    m_colonnes.removeOne(nom);
}

void StructureTable::Creer()
{
    if (m_existe)
        return;
    DefinitionTable table;
    table.Nom = m_nom;
    table.Colonnes = m_aCreer;
    executer(table.ToSql());
    m_existe = true;
    m_aCreer.clear();
}

// The table made again beside the old one with the column added, its rows copied by name.
// Nothing refers to a data table, so dropping the old one takes nothing with it.
void StructureTable::reconstruireAvec(const DefinitionColonne& colonne)
{
    DefinitionTable table = DefinitionTable::Lire(m_con, m_nom);
    QStringList copiees;
    int dernier = 0;
    for (const DefinitionColonne& existante : table.Colonnes) {
        copiees.append(DefinitionTable::Identifiant(existante.Nom));
        dernier = std::max(dernier, existante.Ordinal);
    }
    DefinitionColonne ajoutee = colonne;
    // Placed after the highest existing ordinal: if that is 4, the new column gets 5.
    ajoutee.Ordinal = dernier + 1;
    table.Colonnes.append(ajoutee);
    QString temporaire = m_nom + QStringLiteral("_reconstruction");
    while (!DefinitionTable::NomExact(m_con, temporaire).isEmpty())
        temporaire += QLatin1Char('_');
    const QString liste = copiees.join(QStringLiteral(", "));
    executer(table.ToSql(temporaire));
    // The added column is in neither list, so SQLite fills it for the copied rows. The copy must
    // come before the drop, and the rename after it, once the old name is free.
    executer(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                 .arg(DefinitionTable::Identifiant(temporaire), liste, DefinitionTable::Identifiant(m_nom)));
    executer(QStringLiteral("DROP TABLE %1").arg(DefinitionTable::Identifiant(m_nom)));
    executer(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                 .arg(DefinitionTable::Identifiant(temporaire), DefinitionTable::Identifiant(m_nom)));
}
