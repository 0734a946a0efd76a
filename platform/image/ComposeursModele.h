#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

// The pictures of a site's layout, made from one picture: a graphic template (a picture in greys
// with its mask, tinted) or the user's own picture of a whole page, cut along the menus.
//
// The pieces of a layout: the site background (the page area), the corner where a top menu and a
// side menu meet, the category-menu band and the page-menu band. Menu positions: 0 top, 1 right,
// 2 left; any other counts as the top. An empty output path means that piece is not wanted.
// Failures raise Erreur as the other routines of the library do (OrvaneImageLib.h); 5 when a
// wanted piece has no area. Every piece is made before any is written.
namespace OrvaneImageLib {

// The pieces of a graphic template, tinted (TeinteModele; an empty mask path tints the whole
// picture) and written in `typeSortie` (3 PNG).
// The template picture's own layout: its corner is (0, 0)-(ox, oy), a top band oy high runs
// right of the corner, a side band ox wide runs below it on the left, and the page area is
// (ox, oy)-(dx, dy) (to the picture's edge where dx or dy do not lie past the corner).
// A band at the top is made `hauteur` high and a band at a side `largeur` wide, stretched from
// the template's band; the corner is made largeur × hauteur. Where the template has no band of
// that orientation, the band is cut at that thickness from the picture's edge. Each flag, when
// non-zero, mirrors its piece left to right (site background, corner, category band, page band):
// all four are set for a layout with one menu on the right and the other at the top.
void OvxAllInWonder(const QString& modele, const QString& masque, int32_t typeModele, int32_t typeMasque,
                    int32_t typeSortie, int32_t ox, int32_t oy, int32_t dx, int32_t dy, int32_t positionCategories,
                    int32_t positionPages, int32_t largeur, int32_t hauteur, const QString& fondSite,
                    const QString& angle, const QString& bandeCategories, const QString& bandePages,
                    int32_t rougeTeinte, int32_t vertTeinte, int32_t bleuTeinte, int32_t rougePage,
                    int32_t vertPage, int32_t bleuPage, int32_t miroirFond, int32_t miroirAngle,
                    int32_t miroirCategories, int32_t miroirPages);

// The picture (of a box, which keeps its size) filled with the page colour, with one or two
// tinted template thumbnails drawn at their own size: the first with its top left corner at
// (x1, y1), the second at (x2, y2) when `nombre` is 2. An empty thumbnail path draws nothing in
// its place; an empty mask path tints the whole thumbnail.
void OvxMiniAllInWonder(QImage& picture, const QString& miniature1, const QString& miniature2, int32_t typeMiniature1,
                        int32_t typeMiniature2, const QString& masque1, const QString& masque2, int32_t typeMasque1,
                        int32_t typeMasque2, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rougeTeinte,
                        int32_t vertTeinte, int32_t bleuTeinte, int32_t rougePage, int32_t vertPage,
                        int32_t bleuPage, int32_t nombre);

// The user's own picture of a whole page cut along its menus, each piece written in `typeSortie`
// (0: the type of the output's extension). `cote` is the width of the side menus, `haut` the
// height of the top menu (0: none). A band is present when its path is given; it lies where its
// position says, so a side column lies on the right when a present band stands at 1, on the left
// when one stands at 2, and, with no present band at a side, where `droite` says (non-zero: on
// the right). The top band runs between
// the side columns, the side columns below the top band, the corner is the top band's height on
// the side column's width, and the site background is the rest. Band slices are stretched to
// `coteTranche` wide or `hautTranche` high when those are given and differ from the cut.
// `largeur` and `hauteur`, the picture's size as the caller read it, and the four reserved
// arguments are not needed: the picture tells its own size.
void OvxAllInWonderModele(const QString& image, int32_t typeImage, int32_t typeSortie, int32_t cote, int32_t haut,
                          int32_t largeur, int32_t hauteur, int32_t positionCategories, int32_t positionPages,
                          int32_t coteTranche, int32_t hautTranche, const QString& fondSite, const QString& angle,
                          const QString& bandeCategories, const QString& bandePages, int32_t reserve1,
                          int32_t reserve2, int32_t reserve3, int32_t reserve4, int32_t droite);

} // namespace OrvaneImageLib
