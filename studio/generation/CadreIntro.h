#pragma once

#include <QString>

class InfoProjet;
class WebSite;

// The intro page's frame: the template cfg/main_intro.sps filled with the site's colour, title
// and metas, "*CORPS*" standing where the caller puts the intro page's body. The preview also
// has the menu style sheet written. A missing template is said ("Erreur de fichier", "Fichier
// Absent") and gives the empty text.
class CadreIntro
{
public:
    static QString Exporter(const WebSite& site, const InfoProjet& projet, bool previsu);
};
