#pragma once

#include <QString>
#include <QStringList>

class Connexion;

// The files that the records of the designed tables name in their picture and file fields
// ("Fichier image", "Fichier autre"): bare names of the project's donnees folder, which the site
// keeps in its folder "fichiers" under the names its pages link to.
namespace FichiersDonnees {

// The name a field's value links to on the site: its ASCII letters in lower case, as the pages'
// strtolower gives it. Empty when the value is no bare file name (a separator, "." or "..", a
// control character).
QString NomSurLeSite(const QString& valeur);

// Every value that a picture or file field of a designed table holds in the project's records,
// once each, in the order of the tables, records and fields. A designed table the design has not
// made yet holds none.
QStringList Valeurs(Connexion& con);

// Copies the file of donnees that `valeur` names into `dossierFichiers` (made when missing) under
// NomSurLeSite, replacing any file of that name. False when the value names no file of donnees;
// raises Erreur 75 when the copy cannot be made.
bool Copier(const QString& donnees, const QString& valeur, const QString& dossierFichiers);

} // namespace FichiersDonnees
