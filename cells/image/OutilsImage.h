#pragma once

#include "platform/files/AdresseLocale.h"

#include <QString>
#include <cstdint>

class Connexion;

// Small rules shared by the image object, its map and their editors.
namespace OutilsImage {

// A web address as the image and its map store it: a text starting with a scheme and "://"
// (any case), with "mailto:" or with "//" is kept; a text with an "@" after its first character
// becomes "mailto:" + text; anything else gets "http://" in front. An empty text stays empty.
// Applying it twice changes nothing more.
QString NormaliserAdresse(const QString& adresse);

// A value placed inside a single-quoted script string: \ and ' escaped.
QString ChaineScript(const QString& valeur);

// The browser address of a local file (platform/files/AdresseLocale.h).
using ::AdresseLocale;

// The project's data folder (setting Parametres/sauvegarde + donnees) and a file in it; both
// empty when no project is open, so that nothing is read or written at a relative path. A name
// holding a separator gives no file either.
QString DossierDonnees();
QString FichierDonnees(const QString& nom);
// The project's working folder donnees/temp, created when missing; empty with no project.
QString DossierTempCree();

// The image-layer type code of a file by its extension: 1 gif, 2 jpg or jpeg, 3 png, else 0.
int32_t TypeParExtension(const QString& chemin);

// True when a row of Image other than image `sauf_image`, or a row of MapImg other than area
// `sauf_map` (and than the areas of image `sauf_image` when `avec_zones_image` is false), names
// the data-folder file `nom` as picture, enlarged picture, document or area link.
bool FichierPartage(Connexion& con, const QString& nom, int32_t sauf_image, int32_t sauf_map,
                    bool avec_zones_image);

// Moves a data-folder file into donnees/temp under its own name (the studio's "set aside"):
// false when it could not, the file then staying where it was.
bool MettreDeCote(const QString& nom);

} // namespace OutilsImage

namespace OutilsImage {

// The site folder (setting Parametres/stockage) and its sub-folder, created when missing; empty
// when no site folder is set.
QString DossierSite(const QString& sousDossier);

// The popup page of an enlarged picture in the generated site: the picture at `adresse`, the
// window sized to it plus 50 by 80 pixels.
QString PagePopupSite(const QString& balise, int32_t largeur, int32_t hauteur);

} // namespace OutilsImage
