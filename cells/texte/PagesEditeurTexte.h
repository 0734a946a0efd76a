#pragma once

#include "platform/files/AdresseLocale.h"

#include <QString>
#include <cstdint>

class Connexion;

// The two pages that the text editor shows, made from the templates of the program folder:
// the editor page cfg/fckeditor/fckeditor.html (markers $OVX_CONTENT$, $OVX_WIDTH$, $PATH_IMG$,
// $OVX_EDITEUR$) and the link page cfg/linkpage.html (markers OVXTREELINK, OVXPATH), which the
// editor's link dialog shows to pick a page of the site.
//
// The editor's own files (the editor, its plug-in and pictures) are read where the program has
// them, read-only: only the filled pages are written, into the private temporary folder.
namespace PagesEditeurTexte {

// The editor as the program folder holds it: cfg/fckeditor.
QString DossierEditeur();
// Where the filled editor page is written: fckeditor/fckeditor.html in the private temporary
// folder, beside the link page (linkpage.html) that it names as "../linkpage.html".
QString PageEditeur();

// Writes the editor page for the body (already cut to its inner part) and the editor's height
// while its page has none of its own (once laid out, the page fits the editor to the view that
// shows it); returns its path, empty when the program folder has no editor. A page that
// cannot be written raises the file error. `alignement` is the cell's ("LEFT", "CENTER",
// "RIGHT"): a paragraph without an alignment of its own shows aligned so, as on the site.
QString EcrirePageEditeur(const QString& corps, int32_t hauteur, const QString& alignement = QString());

// A text as a JavaScript string literal that no HTML parser ends early: quotes, backslashes,
// controls, "<", ">", "&" and every character outside ASCII written as \uXXXX.
QString LitteralJavaScript(const QString& texte);

// The inner part of a body that is a whole document: what lies between the first "<BODY>" and
// the last "</BODY>" (upper case); the body as it is otherwise.
QString CorpsInterieur(const QString& corps);

// The editor page: the body as a string literal, the editor's height while the page has none, the
// address of the validation picture and the address of the editor's folder, ending with "/".
QString RemplirPageEditeur(const QString& modele, const QString& corps, int32_t hauteur, const QString& image,
                           const QString& editeur = QString());

// The tree of the site's menu categories and their pages, as the link page shows it; names are
// HTML-escaped, "$" removed from page names. Database errors reach the caller.
QString ArbrePages(Connexion& con);

// The link page: the tree, then the program folder's address in place of OVXPATH (also inside
// the tree). A tree that could not be built leaves its marker.
QString RemplirPageLiens(const QString& modele, Connexion* con, const QString& dossierProgramme);

// The browser address of a local file (platform/files/AdresseLocale.h).
using ::AdresseLocale;

} // namespace PagesEditeurTexte
