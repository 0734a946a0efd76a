#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class InfoProjet;
class WebLigne;
class webpage;

// The body of one sub-page of a page, as the site shows it: the title row (sub-page 0), the
// sub-page's lines, and a closing row that fills the rest of the page's height or links to the
// neighbouring sub-pages, then the load script of the sub-page's lines. The rows go inside the
// page table that the caller opens and closes. The generated site and the studio's preview both
// build it here; they differ only in what Rendu says: how a line is drawn and where the links
// and the navigation pictures lead.
class CorpsPage
{
public:
    struct Rendu
    {
        // The rows of the line at `rang` of the page's list of lines.
        std::function<QString(WebLigne& ligne, int32_t rang)> ligne;
        // The address of sub-page k of the page.
        std::function<QString(int32_t k)> sousPage;
        // The address of a previous or next picture, or the empty text when its file is missing:
        // the link then shows its caption.
        std::function<QString(const QString& nom)> image;
        // A popup page's script resizes its window.
        bool redimensionner = true;
        // A step that fails is left out and the others run; otherwise the failure ends the call.
        bool tolerant = false;
        // A page without lines still shows its title row and the filler row (the site has no
        // body for it).
        bool pageVide = false;
    };

    // The rows and the script block of a sub-page; both empty past the last sub-page and, unless
    // Rendu::pageVide, for a page without lines.
    struct Texte
    {
        QString rangees;
        QString script;
        bool vide() const { return rangees.isEmpty() && script.isEmpty(); }
    };
    static Texte Construire(webpage& page, int32_t spage, const Rendu& rendu);

    // The sub-page's HTML for the generated site, or the empty text past the last sub-page.
    // statique is true in both static modes; the setting OptionGen tells them apart. In the
    // dynamic mode and the static mode with server includes each line is written to
    // pages/lignes/<numligne>.html of the generation folder and included; a dynamic members-only
    // page's lines (CategorieMembres set) to guarded <numligne>.php files. The page's own
    // pictures are copied into the img folder under their lower-cased names. Failures reach the
    // caller.
    static QString Exporter(webpage& page, int32_t spage, bool statique, const InfoProjet& projet);
    // Whether sub-page spage has lines as the page's last export found them, that is whether
    // exporting it gives a body; true before any export.
    static bool SousPageExiste(const webpage& page, int32_t spage);

    // The page file of sub-page k: "12.html", "12_1.html".
    static QString NomSousPage(int32_t numpage, int32_t k, const QString& extension);
    // The classes of the page's title and of its links, as the site's style sheet names them.
    static QString ClasseTitre(const webpage& page);
    static QString ClasseLien(const webpage& page);
};
