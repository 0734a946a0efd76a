#pragma once

#include <QString>

// Texts as they enter HTML: as element text and as a double-quoted attribute value alike. Every
// writer of HTML escapes through Echapper; the variants differ only where a caller needs it.
namespace TexteHtml {

enum Echappement {
    // '&', '<', '>' and '"' as "&amp;", "&lt;", "&gt;", "&quot;" (what QString::toHtmlEscaped
    // does).
    Balisage,
    // As Balisage, and '\'' as "&#39;" and each character that Windows-1252 lacks as "&#N;": the
    // texts of the site, the project and the pages in the generated files, which are
    // Windows-1252 and would otherwise get '?'.
    PageGeneree,
    // '"', '<' and '>' only: an address typed by the user, whose '&' stands between its
    // parameters (and may already be written "&amp;") and is kept as it is.
    Adresse,
    // '&' and '"' only: a text whose "<...>" markers a template fills afterwards (a slideshow's
    // button captions may hold "<TIMEAUTO>").
    AvecMarqueurs,
};

QString Echapper(const QString& texte, Echappement echappement = Balisage);

// Only the characters that Windows-1252 lacks, as "&#N;": for HTML that stays HTML.
QString ReferencesHorsPage(const QString& texte);

// A value placed inside a single-quoted script string: \ and ' escaped (a page's
// "javascript:openwin('...')" link, which Echapper then escapes as an attribute).
QString ChaineScript(const QString& valeur);

// The head element that declares the studio's Windows-1252 pages (browsers read iso-8859-1 as
// Windows-1252); without it an accented letter may be read in another code page.
inline const char* const MetaCharset =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />";

} // namespace TexteHtml
