#pragma once

#include <QString>
#include <functional>
#include <vector>

class Connexion;

// The project the benches measure on: made by the real creation path and filled with plain
// inserts, so that only the code under measure runs the studio's own logic.
namespace ProjetBench {

// Makes `dossier` the open project's folder, with its donnees folder, the user's settings kept in
// its config folder.
void DossierProjet(const QString& dossier);

// Makes the project database "Projet.mdb" in `dossier` from the shipped schema and opens it on `con`.
void CreerEtOuvrir(Connexion& con, const QString& dossier);

// The site row, then `nombre` categories "Rubrique 1".."Rubrique n" in that order, shown in the
// site menu, with no access control. Runs in a transaction of its own.
void SiteEtRubriques(Connexion& con, int nombre);

// Page `p` (from 0) of a site of `rubriques` categories belongs to category p % rubriques + 1; the
// first page of each category is its home page, "$Rubrique c", the others are "Page p".
QString RubriquePage(int p, int rubriques);
QString NomPage(int p, int rubriques);

// A whole bench site: its categories, its pages and the lines of each page.
struct Plan {
    int rubriques = 0;
    int pages = 0;
    int lignesParPage = 0;
    // True for the pages marked for generation.
    std::function<bool(int page)> modifiee;
    // Makes line `numLigne` (numbered from 1 over the site), at `position` (from 1) of `page`, with
    // what it holds; Ligne writes the line's row.
    std::function<void(int numLigne, int page, int position)> ligne;
};

// SiteEtRubriques, then in one transaction the plan's pages, named by NomPage and RubriquePage,
// at position p / rubriques + 1 in their category, titled "Titre p", each followed by its lines.
void Remplir(Connexion& con, const Plan& plan);

// The row of line `numLigne`, at `position` of `page`, its title left-aligned and unstyled.
// `pageNext`: a page break follows it.
void Ligne(Connexion& con, int numLigne, int page, int position, const QString& nom, bool pageNext);

// The bare reads of an object tree's first level: the cell's line, then every page of the site
// in menu order; gives the pages' numbers.
std::vector<int> LirePagesDuPremierNiveau(Connexion& con, int numligne);

// The bare reads of an object tree's pages, the baseline of the tree benches: for each page in
// turn, its row, its cells, and the row of each cell's text, image or table.
void LireObjetsDesPages(Connexion& con, const std::vector<int>& pages);

} // namespace ProjetBench
