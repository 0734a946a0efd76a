#include "cells/donnees/TablesDonnees.h"

QString TablesDonnees::NomTable(int32_t numTable)
{
    return QStringLiteral("Table") + QString::number(numTable);
}

QString TablesDonnees::IdentifiantSite(const QString& nom)
{
    return QLatin1Char('`') + QString(nom).replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
}
