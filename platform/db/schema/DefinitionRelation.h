#pragma once

#include <QString>
#include <QStringList>

// A relation kept by the database: a named foreign key of the referring table, with its
// cascading update and delete.
class DefinitionRelation
{
public:
    QString Nom;
    QStringList Colonnes;            // of the referring table, in join order
    QString TableReferencee;
    QStringList ColonnesReferencees; // one for each of Colonnes
    bool CascadeMiseAJour = false;
    bool CascadeSuppression = false;

    // The table constraint inside CREATE TABLE.
    QString ToSql() const;
};
