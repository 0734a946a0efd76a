#pragma once

#include <QString>

// A title that names what it is about: "Définition d'un type pour Catalogue". Without a name the
// title stops before its linking word ("Définition d'un type"), never on "pour".
inline QString TitreNomme(const QString& titre, const QString& liaison, const QString& nom)
{
    if (nom.trimmed().isEmpty())
        return titre;
    return titre + QLatin1Char(' ') + liaison + QLatin1Char(' ') + nom;
}
