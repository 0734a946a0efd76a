#pragma once

#include <QString>
#include <cstdint>

class InfoProjet;
class webpage;

// The body of one sub-page of a page for the generated site: the title row (sub-page 0), the
// sub-page's lines, and a closing row that fills the rest of the page's height or links to the
// neighbouring sub-pages, then the page's load script. The rows go inside the page table that
// the caller opens and closes. In the dynamic mode and the static mode with server includes
// each line is written to pages/lignes/<numligne>.html of the generation folder and included;
// a dynamic members-only page's lines (CategorieMembres set) to guarded <numligne>.php files.
// The page's own pictures are copied into the img folder under their lower-cased names.
class CorpsPage
{
public:
    // The sub-page's HTML, or the empty text past the last sub-page. statique is true in both
    // static modes; the setting OptionGen tells them apart. Failures reach the caller.
    static QString Exporter(webpage& page, int32_t spage, bool statique, const InfoProjet& projet);
    // Whether sub-page spage has lines as the page's last export found them, that is whether
    // exporting it gives a body; true before any export.
    static bool SousPageExiste(const webpage& page, int32_t spage);

    // The page file of sub-page k: "12.html", "12_1.html".
    static QString NomSousPage(int32_t numpage, int32_t k, const QString& extension);
};
