#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class Connexion;
class SiteGenere;
class WebSite;
struct InfoProjet;

// The generated site's home page, one folder above the pages: the intro page in the intro frame,
// else a copy of page 0. Its references are rebased from the pages folder to the site's root by
// parsing the HTML, and every file it includes from the pages folder gets a rebased copy of its
// own, named with "def" before its extension (0_incdef.php, lignes/5def.html), which the home
// page includes instead. Written as default and copied to index, with the mode's extension.
namespace PageAccueil {

// Writes the home page of the run into the outbox of `genere`; nothing when there is neither an
// intro page nor page 0. Page 0 and the files the home page includes are read from the site as a
// whole (the outbox, else the copy kept as sent): a run that did not write them again still has
// them.
void Ecrire(int32_t mode, const SiteGenere& genere, const WebSite& site, const InfoProjet& projet, Connexion& con,
            Connexion* conVezuzIde);

// A reference written for a file of the pages folder, as written from the site's root: relative
// paths go through "pages/" ("5.php" -> "./pages/5.php", "../img/a.gif" -> "./img/a.gif");
// addresses with a scheme, "//", "\\", "#", "/", markers in their path and empty ones are kept.
// Server code in the path writes the address's end: the literal start before it is rebased
// ("../fichiers/<?php echo $f; ?>" -> "./fichiers/<?php echo $f; ?>"), an address that starts
// with it is kept.
QString RebaserUrl(const QString& url);

// Rebases an HTML text written for the pages folder: the relative URLs of the attributes href,
// src, action, data-action, background and an object's data, of url(...) in style attributes and
// style blocks, the addresses of scripts (script blocks, event attributes, "javascript:" links:
// their strings that start with "../" or "./" or name a file by its extension, and the markup
// their strings hold), the markup that the strings of PHP blocks hold (what the page's code
// echoes), and the paths of PHP INCLUDE_ONCE and SSI include directives. Text and comments are
// not touched, nor any other part of server code.
// `inclusion`, when given, receives the path of each include directive relative to the pages
// folder and returns the path to write from the root (a rebased copy's); it gets the directive's
// own path otherwise.
QString Rebaser(const QString& html, const std::function<QString(const QString&)>& inclusion = {});

} // namespace PageAccueil
