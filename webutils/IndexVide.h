#pragma once

#include <QString>

// The empty page a web folder carries so that a server that lists folders by default shows it in
// place of the folder's files.
namespace IndexVide
{
extern const char* const Octets;

// Writes the folder's index.html (raises as FichierTexte does).
void Ecrire(const QString& dossier);
} // namespace IndexVide
