#pragma once

#include <QString>

// Escapes for the news ticker, whose items are HTML held in single-quoted script strings that
// the page writes with document.write.
namespace TexteTicker {

// A text inside a single-quoted script string: \ ' CR LF escaped, and "</" written "<\/" so that
// a title holding "</script>" cannot end the page's script.
QString Chaine(const QString& texte);

// An address or a path inside a double-quoted attribute of such a string: escaped as an address
// (webutils/TexteHtml.h), then as Chaine does.
QString Attribut(const QString& valeur);

} // namespace TexteTicker
