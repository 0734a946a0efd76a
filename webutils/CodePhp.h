#pragma once

#include <QString>

// Pieces of the PHP that the data-table object writes into the site's pages: statements between
// their own tags, names of the site's MariaDB tables and columns, texts of the design written
// into the page as HTML.
namespace CodePhp {

// One statement or block between its tags: "<?php " + code + " ?>".
QString Bloc(const QString& code);
// A single-quoted PHP string literal.
QString Chaine(const QString& texte);
// A text of the design as HTML text or attribute value: & < > " escaped, so that no label nor
// value of the design can open server code or leave its attribute.
QString Html(const QString& texte);

} // namespace CodePhp
