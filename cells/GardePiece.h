#pragma once

#include <QString>
#include <cstdint>

// The files a dynamic page is made of besides its frames (its bodies, its lines, the catalogue's
// record lines) run only inside the page that includes them: asked for on their own they answer
// 403 with an empty body, showing neither their code nor the server's errors. Their lines are
// therefore PHP files in a dynamic site; a static site's lines hold no server code and stay
// HTML for its server-side includes.
namespace GardePiece
{
// The PHP block each such file starts with.
QString Code();

// The file of a line in pages/lignes: "<n>.php" in a dynamic site, "<n>.html" otherwise.
QString NomLigne(int32_t numligne, bool dynamique);

// The PHP statement that includes a line's file of a dynamic site from a file of pages/.
QString InclusionLigne(int32_t numligne);

// `html` wrapped in PHP that shows it only to the visitors whom the guard of members-only
// category numCategorie lets in (ovx_membre_autorise of include/class_db.php, which every page
// of a dynamic site includes), and `autrement` to the others.
QString PourMembres(int32_t numCategorie, const QString& html, const QString& autrement = QString());
} // namespace GardePiece
