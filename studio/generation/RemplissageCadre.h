#pragma once

#include <QString>
#include <cstdint>

class WebSite;

// What the generated frame and the preview frame fill alike in their templates: the menu columns,
// the top row, the site's sizes and colours, and the markers left empty.
namespace RemplissageCadre {

// A frame template's lines joined with CR LF; raises the reader's error when it cannot be read.
QString LireModele(const QString& fichier);

// A menu in a column (position 1: right, 2: left): its cell in place of the side's marker, then
// its own content. A centred column is aligned in the middle, else at the top.
void PlacerColonne(QString& cadre, const QString& classe, int32_t position, bool centre, const QString& taille,
                   const QString& teinte, const QString& contenu);

// The top row: the menu then the corner cell when the other menu is on the right (1), the corner
// first when it is on the left (2), the menu alone otherwise.
QString Rangee(int32_t positionAutre, const QString& menu, const QString& coin);

// The site's width, border, menu sizes and colours and the menu cells' colours; the category
// menu's cell colour is given, each frame decides when it has one.
void DimensionsEtCouleurs(QString& cadre, const WebSite& site, const QString& couleurCaseCategories);

// The column and row markers that no menu took.
void ViderMarquesMenus(QString& cadre);

// "<IMAGEFONDSITE>" filled with the CSS string of the site's outer picture; with none, the
// template's declaration "background-image: url('<IMAGEFONDSITE>');" goes whole, so that no page
// names itself as its own background.
void ImageFondSite(QString& cadre, const QString& chaineCss);

} // namespace RemplissageCadre
