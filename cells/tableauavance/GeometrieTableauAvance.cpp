/*
 * Turns the percent sizes of a table into canvas positions, and positions and drags back into
 * cells and sizes. Corresp is the base: handle places and the selection shape are computed from
 * its boundaries, and Rang searches the handle places it led to. A sub-table's boundaries depend
 * on its parent's spacing, so the functions that use them also take the root table for finding
 * that parent. The drag functions write the new sizes straight into the table, while
 * FermerSelection rewrites its selection flags.
 */
#include "cells/tableauavance/GeometrieTableauAvance.h"

#include "cells/tableauavance/WebAdvancedTab.h"

#include <algorithm>
#include <cmath>

namespace GeometrieTableauAvance {

int32_t Arrondi(double valeur)
{
    // The default rounding mode sends halves to the even neighbour.
    return int32_t(std::nearbyint(valeur));
}

double ArrondiCentieme(double valeur)
{
    // 33.337 becomes 3333.7, then 3334, then 33.34.
    return std::nearbyint(valeur * 100.0) / 100.0;
}

int32_t Corresp(WebAdvancedTab& principal, const WebAdvancedTab& t, int32_t k, Axe axe)
{
    // k = 0 sums nothing and gives the near edge. In the root table, two columns of 25 % with
    // Largeur 600 and xdeb 10 put boundary 2 at 50 * 600 / 100 + 10 = 310.
    double somme = 0;
    for (int32_t i = 1; i <= k; ++i)
        somme += axe == Colonnes ? t.GetTailleColonnes(i) : t.GetTailleLignes(i);
    const double longueur = axe == Colonnes ? t.Largeur : t.Hauteur;
    const double debut = axe == Colonnes ? t.xdeb : t.ydeb;
    const WebAdvancedTab* pere = &t == &principal ? nullptr : principal.TabPere(t);
    if (!pere)
        return Arrondi(somme * longueur / 100.0 + debut);
    // The margin counts both sides: cellspacing 2 and cellpadding 3 give 2 + 6 + 8 = 16, so a
    // sub-table 216 wide shares out 200 pixels and its first boundary starts 1 + 3 + 4 = 8 pixels
    // in.
    const double marge = pere->cellspacing + 2.0 * pere->cellpadding + 8.0;
    return Arrondi(somme * (longueur - marge) / 100.0 + pere->cellspacing / 2.0 + debut + pere->cellpadding + 4.0);
}

QList<double> PlacesPoignees(WebAdvancedTab& principal, const WebAdvancedTab& t, Axe axe)
{
    const int32_t nombre = axe == Colonnes ? t.nbcol : t.nbli;
    QList<double> places;
    for (int32_t i = 0; i < nombre; ++i)
        places << Corresp(principal, t, i, axe) - DemiPoignee;
    places << (axe == Colonnes ? t.xdeb + t.Largeur : t.ydeb + t.Hauteur);
    return places;
}

int32_t Rang(const QList<double>& poignees, double position)
{
    // Searched from the far end, so the first handle strictly before the position is the nearest.
    // With handles at -3.5, 96.5 and 200, position 150 gives column 2; a position past the last
    // handle gives one more than the number of columns.
    for (qsizetype k = poignees.size() - 1; k >= 0; --k)
        if (poignees.at(k) < position)
            return int32_t(k) + 1;
    return 1;
}

namespace {

// The merged block that cell (l, c) belongs to, as rows and columns.
Rectangle bloc(const WebAdvancedTab& t, int32_t l, int32_t c)
{
    // An anchor at (1, 1) spanning 2 rows and 3 columns gives (1, 1)-(2, 3), also when asked from
    // a cell it covers. The anchor's position is checked before it is read, as Entree raises an
    // error outside 0 to 10; a position outside the grid leaves the cell as its own block.
    const EntreeCellule e = t.Entree(l, c);
    if (e.EstCouverte()) {
        const int32_t la = e.ligneAncre;
        const int32_t ca = e.colonneAncre;
        if (la < 1 || la > t.nbli || ca < 1 || ca > t.nbcol)
            return {l, c, l, c};
        const EntreeCellule ancre = t.Entree(la, ca);
        if (!ancre.EstAncre())
            return {la, ca, la, ca};
        return {la, ca, la + ancre.lignes - 1, ca + ancre.colonnes - 1};
    }
    if (e.EstAncre())
        return {l, c, l + e.lignes - 1, c + e.colonnes - 1};
    return {l, c, l, c};
}

} // namespace

Rectangle FermerSelection(WebAdvancedTab& t, Rectangle r)
{
    t.InitMatriceSel();
    const auto dansGrille = [&t](Rectangle x) {
        return Rectangle{std::max(x.l1, 1), std::max(x.c1, 1), std::min(x.l2, t.nbli), std::min(x.c2, t.nbcol)};
    };
    r = dansGrille(r);
    // Each growth restarts the scan, because the new rows or columns may cross further blocks;
    // flagged cells are skipped, so the loop ends. Starting from (1, 2)-(1, 3) with a 2 x 2 block
    // anchored at (1, 1), cell (1, 2) widens the rectangle to (1, 1)-(2, 3).
    bool agrandi = true;
    while (agrandi) {
        agrandi = false;
        for (int32_t c = r.c1; c <= r.c2 && !agrandi; ++c) {
            for (int32_t l = r.l1; l <= r.l2 && !agrandi; ++l) {
                if (t.GetMatricesSel(l, c))
                    continue;
                const Rectangle b = dansGrille(bloc(t, l, c));
                const Rectangle avant = r;
                r = {std::min(r.l1, b.l1), std::min(r.c1, b.c1), std::max(r.l2, b.l2), std::max(r.c2, b.c2)};
                t.SetMatricesSel(l, c, true);
                agrandi = !(r == avant);
            }
        }
    }
    return r;
}

Icone PlacementIcone(double x0, double y0, double x1, double y1, const QString& align, const QString& valign,
                     int32_t cellpadding, int32_t cellspacing)
{
    const double W = x1 - x0;
    const double H = y1 - y0;
    Icone icone;
    // The smaller side decides: a box of 60 x 30 gets the 24-pixel icon.
    icone.taille = (W < 26 || H < 26) ? 16 : (W < 50 || H < 50) ? 24 : 48;
    const double w = icone.taille;
    const double p = cellpadding;
    const double s = cellspacing / 2.0;

    // When the padding leaves too little room in its half of the cell, a left or right icon is set
    // against the middle instead. A box from 0 to 100 with a 48-pixel icon and padding 10 puts a
    // left icon at 0 + 1 + 50 - 48 = 3. An unknown alignment leaves 0.
    double x = 0;
    if (align == QLatin1String("center"))
        x = x1 - W / 2 - w / 2;
    else if (align == QLatin1String("left"))
        x = p < W / 2 - w ? x0 + 1 + p + s : x0 + 1 + W / 2 - w;
    else if (align == QLatin1String("right"))
        x = p < W / 2 - w ? x1 - w - 1 - p - s : x1 - 1 - W / 2;

    double y = 0;
    if (valign == QLatin1String("middle"))
        y = y1 - H / 2 - w / 2;
    else if (valign == QLatin1String("top"))
        y = p > H / 2 - w / 2 ? y0 + H / 2 - w / 2 : y0 + 1 + p + s;
    else if (valign == QLatin1String("bottom"))
        y = p > H / 2 - w / 2 ? y1 - H / 2 - w / 2 : y1 - w - 1 - p - s;

    icone.x = Arrondi(x);
    icone.y = Arrondi(y);
    return icone;
}

Forme FormeSelection(WebAdvancedTab& principal, const WebAdvancedTab& t)
{
    // The near edge is the boundary before the first selected column, hence cseldeb - 1.
    // Boundaries 10 and 110 with cellspacing 2 give x1 = 11 and x2 = 106, so gauche is 13 and
    // largeur 94.
    const double s = t.cellspacing / 2.0;
    const double x1 = s + Corresp(principal, t, t.cseldeb - 1, Colonnes);
    const double x2 = Corresp(principal, t, t.cselfin, Colonnes) - 3 - s;
    const double y1 = s + Corresp(principal, t, t.lseldeb - 1, Lignes);
    const double y2 = Corresp(principal, t, t.lselfin, Lignes) - 3 - s;
    Forme forme;
    forme.gauche = Arrondi(x1 + 2);
    forme.haut = Arrondi(y1 + 2);
    if (x2 - x1 > 0)
        forme.largeur = Arrondi(x2 - x1 - 1);
    if (y2 - y1 > 0)
        forme.hauteur = Arrondi(y2 - y1 - 1);
    return forme;
}

double RedimensionnerColonne(WebAdvancedTab& t, int32_t i, double ecart)
{
    // Largeur must not be zero. A drag of 10 pixels on a width of 600 is 1.67 %, rounded to 2:
    // columns of 30 and 40 become 32 and 38.
    const double b = Arrondi(ArrondiCentieme(Arrondi(ecart) * 100.0 / t.Largeur));
    t.SetTailleColonnes(i, ArrondiCentieme(b + t.GetTailleColonnes(i)));
    t.SetTailleColonnes(i + 1, std::floor(t.GetTailleColonnes(i + 1) - b));
    return b;
}

double RedimensionnerLigne(WebAdvancedTab& t, int32_t i, double ecart)
{
    // 10 pixels on a height of 300 are 3.33 %: two rows of 50 become 53.33 and 46.67, and their
    // sum is kept.
    const double b = ArrondiCentieme(ecart * 100.0 / t.Hauteur);
    t.SetTailleLignes(i, ArrondiCentieme(t.GetTailleLignes(i) + b));
    t.SetTailleLignes(i + 1, t.GetTailleLignes(i + 1) - b);
    return b;
}

bool DeplacementPermis(double precedente, double suivante, double position, double longueur)
{
    // Both limits are strict: between handles at 100 and 300 on a length of 400, the position must
    // lie above 120 and below 280.
    return precedente + 0.05 * longueur < position && position < suivante - 0.05 * longueur;
}

} // namespace GeometrieTableauAvance
