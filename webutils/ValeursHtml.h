#pragma once

#include <QString>

// Values written into the HTML and the scripts of a page: an attribute's value, a script's
// string.
namespace ValeursHtml {

// A value placed inside a double-quoted HTML attribute: & < > " escaped.
QString Attribut(const QString& valeur);
// A value placed inside a single-quoted script string: \ and ' escaped.
QString ChaineScript(const QString& valeur);

} // namespace ValeursHtml
