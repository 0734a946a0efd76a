#pragma once

#include <QString>
#include <QStringList>

class Connexion;

// The files of the generated site that belong to one page or to one line of a page, named after
// its number: in pages/ the page's frames and bodies and those of its sub-pages ("12.php",
// "12_inc.php", "12_1.php", "12_1_inc.php", and the .html and .shtml forms of the static modes)
// and its search results ("rech12.php"); in pages/lignes/ a line's piece ("34.php", "34.html").
// Once that page or line is gone from the project, or the page's last generation no longer wrote
// the file (a sub-page gone with its page break, a mode left), the site no longer has them. Every
// other file of the site is left out: none of them is ever taken for one the site no longer has.
namespace FichiersDesPages {

// Beside the generation folder: "_OrvaneTrans" gives "_OrvaneTrans_pages.txt", the numbers of
// the pages and lines that its last generation was made from ("pages 0 2 5", "lignes 1 4"), and
// for each page the files of pages/ that its last generation wrote ("fichiers 2 pages/2.html
// pages/2_1.html"). A page without such a line keeps every file of its number. The extension of
// the lines' pieces the mode writes follows ("pieces php"; "pieces" alone where it writes none):
// without that line, a piece of any extension is kept.
QString Chemin(const QString& dossierGeneration);

// Notes the project's pages and lines at the end of a generation into `dossierGeneration`, with
// `ecrits`, the files the generation wrote into pages/ ("pages/2.html"): a page they name has
// those files from now on, any other keeps those noted before. `extensionPieces` is that of the
// lines' pieces of the generation's mode ("php", "html"), empty where they are written into the
// pages. Raises Erreur when the note cannot be written.
void Noter(Connexion& con, const QString& dossierGeneration, const QStringList& ecrits,
           const QString& extensionPieces);

// Of `chemins`, paths under the site's folder, the files that the site generated into
// `dossierGeneration` no longer has: those of pages and lines that its last generation no longer
// had (none before a first generation noted them), and those that left it with a change of
// generation mode (SiteGenere::Partis).
QStringList Retires(const QString& dossierGeneration, const QStringList& chemins);

} // namespace FichiersDesPages
