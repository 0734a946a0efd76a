#pragma once

#include "studio/site/cModeleSite.h"
#include "studio/site/themesite.h"

#include <QString>
#include <cstdint>

class Connexion;
class ProgressionModele;
class WebSite;
class cListeModeleSite;
class cListeThemeSite;

// Lays a site template, a theme and a tint over the site: the template picture cut into the
// site's background pictures in the tint, the site's colours, menus and styles from the theme,
// the custom colours 16 to 21, the menu buttons made again and the pages marked for generation.
// The whole apply is one nested transaction: a failure leaves the database and the four
// background pictures as they were and shows the error.
class ApplicationModeleSite
{
public:
    // What the chooser hands over.
    struct Choix
    {
        cModeleSite Modele;       // the chosen template (a copy: the apply adjusts its menus)
        themesite Theme;          // the chosen theme
        int32_t CouleurPerso = 0; // the tint, 0x00BBGGRR
        int32_t PositionModeleSite = 0; // list position of the site's template at opening, 0 none
        // The caller's menu positions and sizes; both positions -1 keep the template's own.
        int32_t sposcateg = -1;
        int32_t spospages = -1;
        int32_t staillecateg = 60;
        int32_t staillepages = 60;
    };

    // True for the layouts with one menu on the right (1) and the other at the top (0).
    static bool DispositionDroiteHaut(int32_t positionCategories, int32_t positionPages);

    // The number of the style labelled `label` (exact label); a new row numbered max + 1 (1 in
    // an empty table) holding the other values when there is none. An existing row is kept as is.
    static int32_t CreerStyle(Connexion& con, const QString& label, const QString& fontName, int32_t fontSize,
                              int32_t fontColor, bool bold, bool italic, bool underline, bool isLink,
                              bool linkBold, bool linkItalic, bool linkUnderline, int32_t linkColor);

    ApplicationModeleSite(Connexion& con, WebSite& site, const cListeModeleSite& modeles,
                          const cListeThemeSite& themes, ProgressionModele* progression = nullptr);

    enum class Resultat { Inchange, Applique, Echec };

    // Applies the choice when its template, tint or theme differs from the site's (Inchange
    // otherwise). On failure the error is shown, titled "Erreur", and the site record, the
    // database and the pictures are as they were before (Echec).
    Resultat AppliquerModele(const Choix& choix);

private:
    void appliquer(const Choix& choix, const QString& donnees);
    void progression(const QString& titre);

    Connexion& m_con;
    WebSite& m_site;
    const cListeModeleSite& m_modeles;
    const cListeThemeSite& m_themes;
    ProgressionModele* m_progression;
};
