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
// The data folder of the project in `cheminprojet`, or of the open project; raises 76 when there
// is none, for the objects whose every file step must stop there.
QString DossierDonneesExige(const QString& cheminprojet = QString());

// Creates a folder when missing; raises 76 when it cannot.
void CreerDossier(const QString& dossier);
// Copies a file over an older copy of the same name, read-only or not; raises 76 when the
// destination's folder is missing, 75 when the copy fails.
void CopierFichier(const QString& source, const QString& destination);

// The site folder (setting Parametres/stockage) and its sub-folder, created when missing; empty
// when no site folder is set.
QString DossierSite(const QString& sousDossier);

} // namespace DossiersProjet
