#pragma once

#include <QString>
#include <cstdint>

class WebSite;
class WebStyle;

// The menu link style sheet "styles.css": the template cfg/styles.css of the program folder
// filled from the site record (menu fonts and colours, cell sizes, button pictures, the frame's
// background rules) and written whole. A button picture is named only when it stands where the
// sheet names it (the site's img folder, or the data folder for the preview).
//  - generation: into the "pages" folder of the generation folder ("stockage"), pictures
//    named "../img/...", the background rules given by the caller; address "./styles.css";
//  - preview: into the studio's private temporary folder, pictures named by their address in the
//    project's data folder, the menu link rules and the background rules of the preview;
//    address the sheet's file URL.
// The empty text when nothing was written: template missing (one message), no project or no
// generation folder, a file that cannot be written.
class FeuilleStylesMenus
{
public:
    struct Taille
    {
        int32_t largeur = 0;
        int32_t hauteur = 0;
    };

    static QString Generer(const WebSite& site, bool previsu, const QString& regles);

    // Cell sizes of the category menu with n categories in the site menu, and of the page menu
    // with m pages at most in one category (n again for a grouped menu).
    static Taille TailleCategories(const WebSite& site, int32_t n);
    static Taille TaillePages(const WebSite& site, const Taille& categories, int32_t n, int32_t m);

    // A style number held as text; what is not a number reads as 0.
    static int32_t NumeroStyle(const QString& texte);

    // Categories shown in the site menu; largest count of menu pages of one category.
    static int32_t NombreCategoriesMenu(const WebSite& site);
    static int32_t MaxPagesMenu(const WebSite& site);
};
