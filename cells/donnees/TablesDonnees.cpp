/*
 * Builds the names of physical tables and form fields from a table number, and reads the stored
 * values of a list field.
 */
#include "cells/donnees/TablesDonnees.h"

#include "platform/db/Recordset.h"
#include "webutils/WebUtils.h"

QString TablesDonnees::NomTable(int32_t numTable)
{
    return QStringLiteral("Table") + QString::number(numTable);
}

QString TablesDonnees::NomChampFormulaire(int32_t numTable, const QString& codeCritereSql)
{
    // The number in front keeps two tables that use the same criterion from sharing a field name.
    return QString::number(numTable) + WebUtils::SupprimeAccents(codeCritereSql);
}

QStringList TablesDonnees::ValeursChamp(Connexion* con, int32_t numchamp)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select CodeValeur from Valeur where NumChamp = ?"), con, Recordset::LectureSeule, {numchamp});
    QStringList valeurs;
    for (; !rs.Eof(); rs.MoveNext())
        valeurs.append(rs.Texte("CodeValeur"));
    return valeurs;
}
