#pragma once

#include <QImage>
#include <cstdint>

// The pixel operations of the image editor, on QImages changed in place. Where two pictures pass,
// the destination comes first. Whatever a picture's format, it comes back in that format; alpha
// is kept as it was, except where a routine says otherwise. The routines that mix neighbouring
// pixels (smoothing, blur, mosaic, smooth rotation) weigh each colour by its opacity, so that
// the colour hidden under a transparent pixel never shows in its neighbours.
//
// The three turns, named as the editor names them:
//   OvxRenverser  upside down: row y becomes row (height - 1 - y);
//   OvxRetourner  left-right mirror: column x becomes column (width - 1 - x);
//   OvxInverser   a half turn: pixel (x, y) becomes pixel (width - 1 - x, height - 1 - y).
//
// A null picture is left as it is by every routine.
namespace OrvaneImageLib {

// The filter codes of OvxFiltre.
enum CodeFiltre : int32_t {
    FiltreLisser = 1,
    FiltreContours = 5,
    FiltreEmboss = 8,
    FiltreEclaircir = 10,
    FiltreAssombrir = 11,
    FiltreContrasterDavantage = 12,
    FiltreContraster = 13,
    FiltreEclaircirDavantage = 14,
    FiltreAssombrirDavantage = 15,
    FiltreLisserDavantage = 16,
};

// The destination, already at the size wanted, receives the source region whose top left corner
// is (x, y); parts of the region outside the source come out transparent (black in a picture
// without alpha).
void OvxCrop(QImage& destination, const QImage& source, int32_t x, int32_t y);

// One of the filters above; any other code raises Erreur 5. Lighten and darken move every
// component by a fixed share towards white or black; contrast pushes components away from the
// middle grey; smoothing is a 3 × 3 mean (5 × 5 for "more"), cut by the edges; contours is the
// 3 × 3 Laplacian (flat areas black) and emboss a 3 × 3 relief lit from the top left (flat areas
// grey 128), the edge pixels repeated beyond the picture.
void OvxFiltre(QImage& image, int32_t code);

// A Gaussian blur of deviation `sigma`, alpha included; `rayon` 0 takes 3 sigma each side. The
// edge pixels are repeated beyond the picture, so a flat picture stays flat.
void OvxBlur(QImage& image, double rayon = 0, double sigma = 1);

// Noise on `pourcentage` % of the pixels (0 to 100), chosen at random: each chosen pixel takes
// the colour number `couleur`, or a random colour when `couleur` is -1. The random draw starts
// from the same seed every time, so one picture always gets the same noise.
void OvxBruit(QImage& image, int32_t pourcentage, int32_t couleur = -1);

// A raised frame `largeur` pixels wide inside the picture's edges (its size is kept): the top and
// left bands are lightened half-way to white, the bottom and right bands darkened half-way to
// black, the bands meeting on the diagonals of the corners. A width of 0 or less does nothing.
void OvxCadre(QImage& image, int32_t largeur);

// Every pixel takes the hue `teinte` (in sixths of the colour circle, -1 to 5) and the saturation
// `saturation` (0 to 1), keeping its own lightness moved by (`luminosite` - 0.5).
void OvxColoriser(QImage& image, float teinte, float luminosite, float saturation);

// Square tiles of `taille` pixels from the top left corner, each filled with the rounded mean of
// its pixels (a tile cut by the right or bottom edge averages what it holds). 1 or less does
// nothing.
void OvxMosaique(QImage& image, int32_t taille);

// In every pixel whose red exceeds both green and blue, only the share `coefficient` (0 to 1) of
// the red above the larger of the two is kept: 1 changes nothing, 0 takes the excess red away.
void OvxAntiYeuxRouges(QImage& image, float coefficient);

void OvxInverser(QImage& image);
// 255 - each colour component; alpha is kept.
void OvxNegatif(QImage& image);
// Each pixel becomes the grey (299 red + 587 green + 114 blue) / 1000, rounded.
void OvxNiveauGris(QImage& image);
void OvxRenverser(QImage& image);
void OvxRetourner(QImage& image);

// Draws the source turned by `angle` degrees (positive clockwise on the screen) about its centre,
// with that centre at (centreX, centreY) of the destination, counted in pixel edges: (width / 2.0,
// height / 2.0) is the destination's middle, so odd sizes turn without losing a row. Destination
// pixels that the turned source does not cover keep their colour: the caller fills the background
// first. `mode` 2 interpolates smoothly (each colour weighed by its opacity), any other value
// takes the nearest source pixel; quarter turns land exactly on pixels in both modes. `couleur`
// is accepted for callers that pass one and not used.
void OvxRotate(QImage& destination, double centreX, double centreY, const QImage& source, int32_t couleur,
               double angle, int32_t mode);

// Flood fill from (x, y): the 4-connected region of pixels whose red, green, blue and alpha each
// differ by at most `tolerance` from the reference colour takes the fill colour, opaque. A
// starting point outside the picture, or whose own colour lies outside the tolerance, fills
// nothing.
void OvxRemplirZoneFinal(QImage& image, int32_t x, int32_t y, int32_t rougeReference, int32_t vertReference,
                         int32_t bleuReference, int32_t rouge, int32_t vert, int32_t bleu, int32_t tolerance,
                         int32_t alphaReference = 255);

} // namespace OrvaneImageLib
