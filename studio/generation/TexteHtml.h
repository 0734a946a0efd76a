#pragma once

#include <QString>

// Texts of the site, the project and the pages as they enter generated HTML: as element text
// and as a quoted attribute value alike. The generated files are Windows-1252; a character the
// code page lacks becomes a numeric reference rather than '?'.
namespace TexteHtml {

// '&', '<', '>', '"' and '\'' as references, and what Windows-1252 lacks as "&#N;".
QString Echapper(const QString& texte);

// Only the characters that Windows-1252 lacks, as "&#N;": for HTML that stays HTML.
QString ReferencesHorsPage(const QString& texte);

} // namespace TexteHtml
