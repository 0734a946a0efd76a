#pragma once

#include <QString>
#include <cstdint>

class Connexion;
class webpage;

// The database work of the site tree's page commands, without any window: new pages, the intro
// page, page deletion, and the generation marks these commands set.
class CommandesPages
{
public:
    // Every page of the category is marked for generation (its page menu changes).
    static void MarquerCategorie(Connexion& con, const QString& libelle);
    // Every page holding a sitemap is marked for generation.
    static void MarquerPagesPlanSite(Connexion& con);

    // A new page "Nouveau" at the end of the category, loaded into `page`; returns its number.
    static int32_t AjouterPage(Connexion& con, webpage& page, const QString& categorie);

    static bool IntroExiste(Connexion& con);
    // The hidden intro page "Page d'introduction", without menu buttons, and the system category
    // "Introduction" when missing; returns the page's number.
    static int32_t AjouterPageIntro(Connexion& con, webpage& page);

    // Deletes the page loaded in `page` (`numero`), as the delete command does once confirmed:
    // page 0 marked again when a linked intro page goes, the page's row of its specific table
    // removed or detached (only a table of this project), then the page with its lines.
    static void SupprimerPage(Connexion& con, webpage& page, int32_t numero, bool lie, bool intro);
};
