#pragma once

#include <QString>

// The folders where the page objects keep and write their files: the project's data folder and
// its working folder, the site folder of the generation.
namespace DossiersProjet {

// The project's data folder (setting Parametres/sauvegarde + donnees) and a file in it; both
// empty when no project is open, so that nothing is read or written at a relative path. A name
// holding a separator gives no file either.
QString DossierDonnees();
QString FichierDonnees(const QString& nom);
// The project's working folder donnees/temp, created when missing; empty with no project.
QString DossierTempCree();

// The site folder (setting Parametres/stockage) and its sub-folder, created when missing; empty
// when no site folder is set.
QString DossierSite(const QString& sousDossier);

} // namespace DossiersProjet
