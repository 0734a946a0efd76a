/*
 * Writes one column as SQLite text and compares column types; a missing text length reads as the
 * default in both.
 */
#include "platform/db/schema/DefinitionColonne.h"

#include "platform/db/schema/DefinitionTable.h"

int DefinitionColonne::TailleTexte() const
{
    return Taille > 0 ? Taille : TypesChamp::TailleTexteParDefaut;
}

QString DefinitionColonne::Declaration() const
{
    return TypesChamp::Declaration(Type, Type == TypeChamp::Texte ? TailleTexte() : 0);
}

QString DefinitionColonne::ToSql() const
{
    QString sql = DefinitionTable::Identifiant(Nom);
    // SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY, so a counter gets this fixed
    // declaration instead of the one for its Type.
    if (Compteur) {
        sql += QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    } else {
        const QString declaration = Declaration();
        if (!declaration.isEmpty())
            sql += QLatin1Char(' ') + declaration;
    }
    if (TypesChamp::EstTexte(Type))
        sql += QStringLiteral(" COLLATE ACCESS");
    if (Requis)
        sql += QStringLiteral(" NOT NULL");
    // SQLite needs the parentheses when the default is an expression and not a plain literal.
    if (!ValeurDefaut.isEmpty())
        sql += QStringLiteral(" DEFAULT (") + ValeurDefaut + QLatin1Char(')');
    if (!Regle.isEmpty())
        sql += QStringLiteral(" CHECK (") + Regle + QLatin1Char(')');
    return sql;
}

bool DefinitionColonne::MemeType(const DefinitionColonne& autre) const
{
    if (Type != autre.Type)
        return false;
    return Type != TypeChamp::Texte || TailleTexte() == autre.TailleTexte();
}
