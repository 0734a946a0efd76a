#include "cells/donnees/TablesDonnees.h"

#include "webutils/WebUtils.h"

QString TablesDonnees::NomTable(int32_t numTable)
{
    return QStringLiteral("Table") + QString::number(numTable);
}

QString TablesDonnees::NomChampFormulaire(int32_t numTable, const QString& codeCritereSql)
{
    return QString::number(numTable) + WebUtils::SupprimeAccents(codeCritereSql);
}
