#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class Connexion;
class webpage;

// The database work of the site tree's page commands and of the move dialog, without any
// window: new pages, the intro page, page deletion, moving a page to another category, moving
// or copying a line to another page.
class CommandesPages
{
public:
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

    // The page name that a tree node's text shows: the text without its generation mark " *".
    static QString NomDepuisTexte(const QString& texte);

    // The categories a page can be moved to: those of the site menu but `actuelle`, in menu order.
    static QStringList CategoriesDestination(Connexion& con, const QString& actuelle);
    // Moves page `numero` to the end of category `categorie` and closes the gap it leaves in its
    // former category. The page takes the access of its new category, as a new page does: a page
    // moved into a members-only category is protected. False when the page does not exist.
    static bool DeplacerPage(Connexion& con, int32_t numero, const QString& categorie);
    // Moves line `numero` to the end of page `pageDestination`, closing the gap it leaves.
    // Answers the move dialog's text for the destination, empty when the line does not exist.
    static QString DeplacerLigne(Connexion& con, int32_t numero, int32_t pageDestination);
    // A copy of line `numero` with content `mode` (WebLigne::Copier) at the end of page
    // `pageDestination`. Answers the move dialog's text for the destination.
    static QString CopierLigneVers(Connexion& con, Connexion* conVezuzIde, int32_t numero, int32_t mode,
                                   int32_t pageDestination);

    // Attaches page `numero` to model page `modele`: the page records it as its referent, takes
    // the model's title and colour settings and is marked for generation, its menu button too.
    // False when either page does not exist.
    static bool RattacherPage(Connexion& con, int32_t numero, int32_t modele);

    // Generation marks of the moves: a page whose lines changed, and the pages of the
    // categories whose page menus changed.
    static void MarquerPage(Connexion& con, int32_t page);
    static void MarquerCategories(Connexion& con, const QString& premiere, const QString& seconde);
    // The destination page number as text, "$" appended for a category home page.
    static QString ReponseDestination(Connexion& con, int32_t page);
};
