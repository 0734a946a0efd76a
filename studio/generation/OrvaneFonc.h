#pragma once

#include "studio/generation/IndexRecherche.h"

#include <QString>
#include <cstdint>

class Connexion;
class cModeleSite;

// The generation routines that belong to no record.
namespace OrvaneFonc {

// The text style sheet of the generated site (styletxt.css): every named style of table Style
// (with its link and selected-link forms), the plain default style "normal", every per-text
// style that is its own reference ("s_" and its number), and the links inside texts. The text
// begins and ends with CRLF; writing it is the caller's. Query failures reach the caller.
QString GenererCssStyles(Connexion& con);

// The menu of a category's pages for a generated page: one link per page listed in the menu,
// in the category's order, the current page marked. orientation "HOR" lays it out in a row,
// "VERT" in a column. The fragment keeps "<TAILLEMENUDETAIL>", "<COULEURMENUDETAIL>",
// "<COULEURCASEMENUDETAIL>" and "<SEPARATEUR>" for the caller. Labels are escaped. Database
// failures reach the caller.
QString GenererMenuPagesDynamique(int32_t numPageCourante, const QString& libelleCategorie, const QString& orientation,
                                  Connexion& con, const QString& typeBouton, bool centrer, int32_t decalage,
                                  int32_t espacement, int32_t compression);
// The same for the static modes; menuGroupe (the pages are listed in the category menu)
// empties it.
QString GenererMenuPagesStatique(int32_t numPageCourante, const QString& libelleCategorie, const QString& orientation,
                                 Connexion& con, const QString& typeBouton, bool centrer, int32_t decalage,
                                 int32_t espacement, int32_t compression, bool menuGroupe);

// The pages of a category shown under its entry of a grouped category menu, for a generated
// page: a row of cells when the category menu is a row, else a column. The empty text when the
// category shows no page. "<COULEURCASEMENUDETAIL>" is left for the caller.
QString GenererSousMenuPages(int32_t numPageCourante, const QString& libelleCategorie, const QString& orientation,
                             Connexion& con, const QString& typeBouton, bool centrer, int32_t decalage,
                             int32_t espacement, int32_t compression);

// Sets the export flag (MustBeExported) of every object of every kind of page object. Nothing
// without a connection. A table that fails (missing from an old project) does not stop the
// others; the first failure is raised after.
void MarquerObjetsExport(Connexion* con, bool valeur);

// Shrinks a picture file in place to fit a box: mode 0 640 x 480, 1 800 x 600, 2 1024 x 768,
// 3 largeur x hauteur. A picture with a side past the box is scaled by its larger ratio, keeping
// its proportions and its real format; a picture within the box, of no size, or a box of 1 pixel
// or less is left as it is. An empty file empties chemin.
void AjusterImage(QString& chemin, int16_t mode, int32_t largeur = 0, int32_t hauteur = 0);

// Reads a site model's description (dossier ends with a separator, fichier is "desc.mod") into
// the model: geometry, menu positions, button models and weights, then the backgrounds the model
// gives. Button models that the program folder does not hold are dropped. A missing file
// changes nothing.
void ChargeModeleSite(cModeleSite& modele, const QString& dossier, const QString& fichier);

// Has the blank category buttons made again (see BoutonsMenus::GenererCategories).
void GenererBoutonsCategories(Connexion& con);

// Rebuilds the search index of the dynamic site (tables MotCle and MotCleCorrespondance of
// VezuzIde) from the texts, picture descriptions and tables of every line, as far as the
// placed search boxes ask for them. No search box placed: the index is left as it is.
void IndexerSite(Connexion& con, Connexion& conVezuzIde);
// Adds the words of one text to an index being built (type 0 picture description, 1 text,
// 3 table).
void IndexerTexte(const QString& texte, int32_t type, int32_t numPage, int32_t numLigne, const QString& nomPage,
                  const QString& nomLigne, IndexRecherche& index);
// The stop words of the program folder's cfg/nmotscles.sps; false when the file is missing.
bool ChargeMotsVides(IndexRecherche::MotsVides& mots);

// The value of parameter `nom` of a preview link ("page=12&nomcateg=3&spage=1"), read from the
// link's last path segment: exact "name=value" pairs separated by "&", so "page" never matches
// inside "spage"; a value runs to the next "&", an anchor included ("ligne=.html#7"). "-2" when
// the link has no such parameter.
QString LireParametreUrl(const QString& url, const QString& nom);

} // namespace OrvaneFonc
