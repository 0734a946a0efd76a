#include "cells/AdresseLocale.h"

#include "platform/files/Chemin.h"

QString AdresseLocale(const QString& chemin)
{
    QString texte = Chemin::Normaliser(chemin);
    while (texte.startsWith(QLatin1Char('/')))
        texte.remove(0, 1);
    return QStringLiteral("file:///") + texte;
}
