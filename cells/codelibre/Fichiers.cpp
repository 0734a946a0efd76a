/*
 * Tells a newly chosen source path from a stored name and builds code markers.
 */
#include "cells/codelibre/Fichiers.h"

#include "platform/files/Chemin.h"

bool Fichiers::Choisi() const
{
    return Chemin::ContientSeparateur(chemin);
}

QString Fichiers::MarqueurDe(int32_t numfichier)
{
    return QStringLiteral("<fi") + QString::number(numfichier) + QLatin1Char('>');
}
