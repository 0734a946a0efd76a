#include "platform/db/schema/DefinitionIndex.h"

#include "platform/db/Connexion.h"
#include "platform/db/schema/DefinitionTable.h"
#include "platform/db/LiaisonSqlite.h"

QString DefinitionIndex::ToSql() const
{
    QStringList champs;
    for (const Champ& champ : Champs)
        champs.append(DefinitionTable::Identifiant(champ.Nom) + (champ.Descendant ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
    return QStringLiteral("CREATE ") + (Unique ? QStringLiteral("UNIQUE ") : QString()) + QStringLiteral("INDEX ")
        + DefinitionTable::Identifiant(Nom) + QStringLiteral(" ON ") + DefinitionTable::Identifiant(Table)
        + QStringLiteral(" (") + champs.join(QStringLiteral(", ")) + QLatin1Char(')');
}

bool DefinitionIndex::Couvre(const QStringList& colonnes) const
{
    // With equal counts it is enough to find each indexed column in the list: an index on (a, b)
    // covers b, a but not a, c.
    if (colonnes.size() != Champs.size())
        return false;
    for (const Champ& champ : Champs)
        if (!colonnes.contains(champ.Nom, Qt::CaseInsensitive))
            return false;
    return true;
}

QList<DefinitionIndex> DefinitionIndex::Lire(Connexion& connexion, const QString& table)
{
    QList<DefinitionIndex> index;
    const QString nomTable = DefinitionTable::NomExact(connexion, table);
    // An unknown table gives an empty list, not an error.
    if (nomTable.isEmpty())
        return index;
    {
        InstructionSqlite liste(connexion.Handle(), QStringLiteral("SELECT * FROM pragma_index_list(?)"));
        liste.Lier({nomTable});
        while (liste.Avancer()) {
            if (liste.Texte(3) != QLatin1String("c")) // made by CREATE INDEX
                continue;
            DefinitionIndex definition;
            definition.Nom = liste.Texte(1);
            definition.Table = nomTable;
            definition.Unique = liste.Entier(2) != 0;
            index.append(definition);
        }
    }
    for (DefinitionIndex& definition : index) {
        InstructionSqlite champs(connexion.Handle(), QStringLiteral("SELECT * FROM pragma_index_xinfo(?)"));
        champs.Lier({definition.Nom});
        while (champs.Avancer()) {
            // Here 2 is the column name, 3 the descending flag and 5 the key flag, which is 0 for
            // a column that is stored but not indexed.
            if (champs.Entier(5) == 0) // the rowid that ends every index entry
                continue;
            definition.Champs.append({champs.Texte(2), champs.Entier(3) != 0});
        }
    }
    return index;
}
