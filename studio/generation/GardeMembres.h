#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// The files of a dynamic site that hold a members-only page's content besides its frames (the
// bodies a frame includes, the lines, the server scripts) start with a guard: included by the
// frame once the member is let in it lets the page go on; asked for directly by anyone without
// the category's right it answers 403 with an empty body (ovx_garde of include/class_db.php).
namespace GardeMembres {

// The guard's PHP block for category numCategorie, in a file `profondeur` folders below the
// site's root (1 for pages/, 2 for pages/lignes/). It names class_db.php from its own folder, so
// it holds wherever the including page stands.
QString Code(int32_t numCategorie, int profondeur);

// Writes a line's file into the lines folder: in a dynamic site the guarded PHP file of
// GardePiece, behind the members' guard too for a members-only page; in a static one the plain
// HTML file. It removes the line's file of the other kind that an earlier run may have left, so
// that no readable copy (nor any copy of its server code) stays behind.
void EcrireLigne(const QString& dossierLignes, int32_t numligne, bool dynamique, int32_t categorieMembres,
                 const QString& html);

// Writes include/pages_membres.php under the site's folder: the members-only pages by number,
// each with the category whose right opens it. The search results read it, so that a visitor
// finds only the pages he may open.
void EcrirePagesMembres(Connexion& con, const QString& dossierSite);

} // namespace GardeMembres
