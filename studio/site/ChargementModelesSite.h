#pragma once

#include <QString>
#include <cstdint>

class Connexion;
class cListeModeleSite;
class cListeThemeSite;

// Fills the template chooser's two lists: the templates of the program folder's ModSite folder,
// kept in step with table ModeleSite, and the themes of table ThemeSite.
class ChargementModelesSite
{
public:
    // Where the site's own template stands in the list, and the strip page that shows it.
    struct Position
    {
        int32_t PositionModeleSite = 0; // 0: the site's template is not in the list
        int32_t DebutPage = 1;          // list position of the page's first template: 1, 3, 5...
        int32_t CaseSelection = -1;     // 0 left, 1 right, -1 none
    };

    // Appends the templates of `chem`/ModSite (AjouterDossiers, read by ChargeModeleSite). A
    // template with a full picture "modele.png" takes its size and the number its name has in
    // ModeleSite (names compared exactly), the table gaining a row numbered max + 1 (1 in an
    // empty table) when the name has none; such a template named `modeleSite` is the site's.
    static Position ChargerModeles(Connexion& con, const QString& chem, const QString& modeleSite,
                                   cListeModeleSite& liste);

    // Appends every theme in NumThemeSite order.
    static void ChargerThemes(Connexion& con, cListeThemeSite& liste);
};
