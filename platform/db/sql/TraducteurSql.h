#pragma once

#include <QString>

class SchemaInfo;

// Turns the Access SQL that the program writes into SQLite SQL (see the .cpp for the rules).
// Text inside string literals is never changed, except the wildcards of a LIKE pattern.
class TraducteurSql
{
public:
    explicit TraducteurSql(const SchemaInfo* schema = nullptr);

    // Raises Erreur 3075 for an unterminated string, bracket or date literal.
    QString Traduire(const QString& accessSql) const;

private:
    const SchemaInfo* m_schema;
};
