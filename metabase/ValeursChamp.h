#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class Connexion;

// The Valeur rows of a field: its default value, its list of values or its allowed extensions.
namespace ValeursChamp {

// Adds one value to the field, after its others.
void AjouteValeur(const QString& valeur, int32_t NumChamp, Connexion& con);

// The field's values in the order they were added.
QStringList Valeurs(int32_t NumChamp, Connexion& con);

// That many spaces; none for a count of 0 or less.
QString GenSpace(int nombre);

// An allowed file extension has exactly three characters (the record forms put "." in front).
bool ExtensionValide(const QString& extension);

} // namespace ValeursChamp
