/*
 * Writes a foreign key as the table constraint that DefinitionTable::ToSql places after the
 * columns and DefinitionTable::DepuisSql reads back.
 */
#include "platform/db/schema/DefinitionRelation.h"

#include "platform/db/schema/DefinitionTable.h"

namespace {

QString listeIdentifiants(const QStringList& noms)
{
    QStringList quotes;
    for (const QString& nom : noms)
        quotes.append(DefinitionTable::Identifiant(nom));
    return quotes.join(QStringLiteral(", "));
}

} // namespace

QString DefinitionRelation::ToSql() const
{
    QString sql;
    // The name is optional in SQLite, so an unnamed relation starts directly at FOREIGN KEY.
    if (!Nom.isEmpty())
        sql = QStringLiteral("CONSTRAINT ") + DefinitionTable::Identifiant(Nom) + QLatin1Char(' ');
    sql += QStringLiteral("FOREIGN KEY (") + listeIdentifiants(Colonnes) + QStringLiteral(") REFERENCES ")
        + DefinitionTable::Identifiant(TableReferencee) + QStringLiteral(" (") + listeIdentifiants(ColonnesReferencees)
        + QLatin1Char(')');
    // Without a cascade no ON clause is written, which SQLite treats as NO ACTION.
    if (CascadeMiseAJour)
        sql += QStringLiteral(" ON UPDATE CASCADE");
    if (CascadeSuppression)
        sql += QStringLiteral(" ON DELETE CASCADE");
    return sql;
}
