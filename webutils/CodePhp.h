#pragma once

#include <QString>

// Pieces of the PHP that the data-table object writes into the site's pages: statements between
// their own tags and names of the site's MariaDB tables and columns. The texts of the design go
// into the page escaped by TexteHtml::Echapper, so that none opens server code or leaves its
// attribute.
namespace CodePhp {

// One statement or block between its tags: "<?php " + code + " ?>".
QString Bloc(const QString& code);
// A single-quoted PHP string literal.
QString Chaine(const QString& texte);
// The stored form of a yes/no field from a posted value: '1' for "1", what a ticked box sends,
// '0' for anything else, so that the column holds nothing but its two values.
QString OuiNon(const QString& poste);

} // namespace CodePhp
