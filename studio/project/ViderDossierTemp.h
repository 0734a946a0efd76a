#pragma once

#include <QString>
#include <functional>

// Empties the working-copy folder donnees/temp of the open project (the folder named by the
// setting Parametres/sauvegarde). With garder false (the work is abandoned, or a project opens)
// the data folder is first put back as it was at the last save: a file "copie_X" is copied over
// donnees/X, a marker "new_X" deletes donnees/X, and any other file (every name of 6 characters
// or fewer among them) is copied back under its own name, but for a temporary file of a killed
// write (FichierProvisoire). With garder true (the work was saved) nothing is put back. Every
// file of the folder is then deleted. Failures are passed over, file by file. With no project
// folder set nothing happens.
void ViderDossierTemp(bool garder);

// The same operation, under the name the main window's quit and opening use.
void NettoyerFichiersTemp(bool garder);

// The same on a given project folder; `apresChaque` is called once each file of the folder is
// deleted.
void ViderDossierTempProjet(const QString& dossierProjet, bool garder, const std::function<void()>& apresChaque = {});
// The same, with the project's working-copy folder `dossierTemp` as FichiersTemporairesObjet::DossierTemp
// found it: a folder missing as written is looked for under another case through the whole data
// folder, which a save does once.
void ViderDossierTempProjet(const QString& dossierProjet, const QString& dossierTemp, bool garder,
                            const std::function<void()>& apresChaque = {});
