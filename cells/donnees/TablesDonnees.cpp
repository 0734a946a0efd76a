#include "cells/donnees/TablesDonnees.h"

QString TablesDonnees::NomTable(int32_t numTable)
{
    return QStringLiteral("Table") + QString::number(numTable);
}
