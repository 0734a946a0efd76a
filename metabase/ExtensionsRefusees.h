#pragma once

#include <QString>
#include <QStringList>

// The kinds of file that the site's pages refuse from visitors whatever a designer lists: those
// a web server runs and those a browser opens as a document that runs script. The one list is
// the pattern of the site's include/class_db.php (OVX_EXTENSIONS_REFUSEES), read from the
// program folder's copy, so that the designer is warned of exactly what the site refuses.
namespace ExtensionsRefusees {

// The pattern of class_db.php without its delimiters and flag ("^(php[0-9]*|...)$"); empty when
// the file or the constant cannot be read.
QString Motif();

// Whether the site refuses files of that extension (without its point), whatever its case.
bool Refusee(const QString& extension);

// The extensions of the list that the site refuses, in the list's order.
QStringList Refusees(const QStringList& extensions);

} // namespace ExtensionsRefusees
