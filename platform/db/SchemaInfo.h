#pragma once

#include <QString>
#include <QStringList>

// What the SQL translator needs to know of a database's tables: which names are tables, their
// columns in declared order, and which columns are yes/no columns. Names compare without regard
// to case.
class SchemaInfo
{
public:
    virtual ~SchemaInfo() = default;

    virtual bool EstTable(const QString& table) const = 0;
    virtual QStringList Colonnes(const QString& table) const = 0;
    virtual bool EstOuiNon(const QString& table, const QString& colonne) const = 0;
};
