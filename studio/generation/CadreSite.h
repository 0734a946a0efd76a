#pragma once

#include <QString>

class InfoProjet;
class WebSite;

// The frame of the generated site's pages: the template cfg/main_haut.sps of the program folder
// filled from the site record, with the two menus laid out by their positions, the metas, the
// link to the menu style sheet (written on the way) and the site's colours and sizes. The
// pictures it names are copied into the img folder. Markers left for the generation driver:
// "<MENUCATEGSITE>", "MENUDETAILHOR", "MENUDETAILVERT", and those the template holds for it.
// "<IMAGEFONDSITE>" is a CSS string (the template puts it in its style block).
// Each step runs on its own: a template that cannot be read gives the empty text, and the
// pictures and the style sheet are still written.
class CadreSite
{
public:
    static QString Exporter(const WebSite& site, const InfoProjet& projet);

    // The metas of the frame's head: the site's own head text when it has one, else the standard
    // lines with the site's and the project's values escaped.
    static QString Metas(const WebSite& site, const InfoProjet& projet);

    // The studio's logo as the frame names it.
    static QString SourceLogo();
};
