#pragma once

#include <QString>

class Connexion;

// The project the benches measure on: made by the real creation path and filled with plain
// inserts, so that only the code under measure runs the studio's own logic.
namespace ProjetBench {

// Makes the project database "Projet.mdb" in `dossier` from the shipped schema and opens it on `con`.
void CreerEtOuvrir(Connexion& con, const QString& dossier);

// The site row, then `nombre` categories "Rubrique 1".."Rubrique n" in that order, shown in the
// site menu, with no access control. Runs in a transaction of its own.
void SiteEtRubriques(Connexion& con, int nombre);

// Page `p` (from 0) of a site of `rubriques` categories belongs to category p % rubriques + 1; the
// first page of each category is its home page, "$Rubrique c", the others are "Page p".
QString RubriquePage(int p, int rubriques);
QString NomPage(int p, int rubriques);

} // namespace ProjetBench
