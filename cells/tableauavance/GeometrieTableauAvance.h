#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class WebAdvancedTab;

// The arithmetic of the advanced-table editor's canvas, free of any window: where the boundaries
// of a table of the tree lie, which cell a point hits, how a selection closes over merged blocks,
// where a kind icon goes, where the selection shape goes, and what a handle drag does to the
// sizes. Positions are canvas pixels; every rounding takes halves to the even neighbour.
namespace GeometrieTableauAvance {

enum Axe : int { Colonnes = 0, Lignes = 1 };

// The handles are 7 pixels across their boundary (12 along it).
inline constexpr double DemiPoignee = 3.5;

// A real number to the nearest whole number, halves to even.
int32_t Arrondi(double valeur);
// To the nearest hundredth, halves to even.
double ArrondiCentieme(double valeur);

// The boundary after column (row) k of `t`, a table of `principal`'s tree (or `principal`
// itself). A sub-table keeps a margin of the parent's cellspacing / 2 + cellpadding + 4 in its
// cell.
int32_t Corresp(WebAdvancedTab& principal, const WebAdvancedTab& t, int32_t k, Axe axe);

// Where the handles 0 to n of the axis stand (n the column or row count): the inner ones centred
// on their boundary, the last one at the table's far edge. The hit test and the drag limits read
// these places.
QList<double> PlacesPoignees(WebAdvancedTab& principal, const WebAdvancedTab& t, Axe axe);
// The column (row) hit at `position`: one more than the last handle before it, 1 before them all.
int32_t Rang(const QList<double>& poignees, double position);

struct Rectangle {
    int32_t l1 = 0, c1 = 0, l2 = 0, c2 = 0;
    bool operator==(const Rectangle&) const = default;
};
// Grows the rectangle until no merged block of `t` crosses its edge, flagging every cell of it in
// t's selection matrix (cleared first). Cells outside the grid are not read.
Rectangle FermerSelection(WebAdvancedTab& t, Rectangle r);

struct Icone {
    int taille = 16; // 16, 24 or 48 pixels
    int32_t x = 0;
    int32_t y = 0;
};
// The kind icon of a cell whose box is (x0, y0)-(x1, y1), by its alignments ("left", "center",
// "right"; "top", "middle", "bottom") and its table's cellpadding and cellspacing.
Icone PlacementIcone(double x0, double y0, double x1, double y1, const QString& align, const QString& valign,
                     int32_t cellpadding, int32_t cellspacing);

struct Forme {
    int32_t gauche = 0;
    int32_t haut = 0;
    int32_t largeur = -1; // -1: the shape keeps its width
    int32_t hauteur = -1; // -1: the shape keeps its height
};
// The selection shape of `t`'s selection rectangle.
Forme FormeSelection(WebAdvancedTab& principal, const WebAdvancedTab& t);

// A handle drag of column (row) handle i's boundary, moved by `ecart` pixels: the change in
// percent, already written into the sizes of columns (rows) i and i + 1 of `t`. Columns take a
// whole change and leave column i + 1 whole; rows take hundredths.
double RedimensionnerColonne(WebAdvancedTab& t, int32_t i, double ecart);
double RedimensionnerLigne(WebAdvancedTab& t, int32_t i, double ecart);
// Whether a drag may put the handle at `position`: 5 % of the table's length clear of both
// neighbouring handles.
bool DeplacementPermis(double precedente, double suivante, double position, double longueur);

} // namespace GeometrieTableauAvance
