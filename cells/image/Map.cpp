/*
 * Draws, outlines, hit-tests and edits a single area, choosing the branch by the TypeMap text.
 * Rectangles and circles are read from Origine, Largeur, Hauteur and Rayon, polygons from their
 * point list, which is numbered from 1. A polygon grows through AddPoint and SetLastPoint until
 * ClosePolygone makes its last point repeat the first. For a polygon, Origine, Largeur and Hauteur
 * are a copy of its bounding box: DeplaceOf refreshes them, but the edits of single points do not,
 * so SetVirtualDim has to follow those.
 */
#include "cells/image/Map.h"

#include "platform/base/Erreur.h"

#include <cmath>
#include <limits>

namespace {

constexpr int Tolerance = 2;

// Coordinates are 16-bit values: a result outside that range is an overflow.
int16_t i16(long long valeur)
{
    // The wide parameter lets a sum arrive whole: 32767 + 2 comes in as 32769 and raises, where a
    // direct narrowing would wrap to a negative coordinate.
    if (valeur < std::numeric_limits<int16_t>::min() || valeur > std::numeric_limits<int16_t>::max())
        throw Erreur::Standard(Erreur::Depassement);
    return int16_t(valeur);
}

Erreur objetAbsent()
{
    return Erreur(91, QStringLiteral("Variable objet ou variable de bloc With non définie"));
}

} // namespace

// The test is on the list itself, not on TypeMap, so an area named "polygone" whose list was not
// created yet still raises here.
CollectionPoint& Map::Points()
{
    if (!Polygone)
        throw objetAbsent();
    return *Polygone;
}

const CollectionPoint& Map::Points() const
{
    if (!Polygone)
        throw objetAbsent();
    return *Polygone;
}

bool Map::IsNear(int v, int ref)
{
    // With ref 100 this accepts 98 to 102. The bounds go through i16 too, so a reference within 2
    // of the 16-bit limits can raise instead of answering.
    return v >= i16(ref - Tolerance) && v <= i16(ref + Tolerance);
}

bool Map::IsAtLeast(int v, int ref)
{
    return v >= i16(ref - Tolerance);
}

bool Map::IsAtMost(int v, int ref)
{
    return v <= i16(ref + Tolerance);
}

Map::Boite Map::BoitePoints() const
{
    const CollectionPoint& points = Points();
    // The box starts from point 1 rather than from zero, which would wrongly pull the origin into
    // it; the list must therefore hold at least one point.
    const PointMap& premier = points.Item(1);
    Boite boite{premier.x, premier.y, premier.x, premier.y};
    for (const PointMap& p : points) {
        boite.x0 = std::min<int>(boite.x0, p.x);
        boite.y0 = std::min<int>(boite.y0, p.y);
        boite.x1 = std::max<int>(boite.x1, p.x);
        boite.y1 = std::max<int>(boite.y1, p.y);
    }
    return boite;
}

void Map::Poignee(SurfaceMap& pic, int x, int y, int32_t couleur)
{
    pic.BoitePleine(x - 2, y - 2, x + 2, y + 2, couleur);
}

void Map::Crochets(SurfaceMap& pic, const Boite& b, int32_t couleur)
{
    // Two arms of 4 pixels per corner, running inwards along the sides of the box.
    pic.BoitePleine(b.x0, b.y0, b.x0, b.y0 + 4, couleur);
    pic.BoitePleine(b.x0, b.y0, b.x0 + 4, b.y0, couleur);
    pic.BoitePleine(b.x0, b.y1 - 4, b.x0, b.y1, couleur);
    pic.BoitePleine(b.x0, b.y1, b.x0 + 4, b.y1, couleur);
    pic.BoitePleine(b.x1, b.y0, b.x1, b.y0 + 4, couleur);
    pic.BoitePleine(b.x1, b.y0, b.x1 - 4, b.y0, couleur);
    pic.BoitePleine(b.x1, b.y1, b.x1, b.y1 - 4, couleur);
    pic.BoitePleine(b.x1, b.y1, b.x1 - 4, b.y1, couleur);
}

void Map::Draw(SurfaceMap& pic, bool selection) const
{
    const int ox = Origine.x;
    const int oy = Origine.y;
    if (TypeMap == QLatin1String("rectangle")) {
        if (!selection) {
            pic.Boite(ox, oy, ox + Largeur, oy + Hauteur, Couleur);
            return;
        }
        Poignee(pic, ox, oy, Couleur);
        Poignee(pic, ox + Largeur, oy, Couleur);
        Poignee(pic, ox + Largeur, oy + Hauteur, Couleur);
        Poignee(pic, ox, oy + Hauteur, Couleur);
    } else if (TypeMap == QLatin1String("cercle")) {
        if (!selection) {
            pic.Cercle(ox, oy, Rayon, Couleur);
            return;
        }
        Poignee(pic, ox, oy + Rayon, Couleur);
        Poignee(pic, ox, oy - Rayon, Couleur);
        Poignee(pic, ox + Rayon, oy, Couleur);
        Poignee(pic, ox - Rayon, oy, Couleur);
        Crochets(pic, Boite{ox - Rayon, oy - Rayon, ox + Rayon, oy + Rayon}, Couleur);
    } else if (EstPolygone()) {
        const CollectionPoint& points = Points();
        if (!selection) {
            // A list of n points gives n - 1 segments. The closing side is drawn because the last
            // point repeats the first, so a polygon still being built shows open.
            for (int i = 2; i <= points.Count(); ++i) {
                const PointMap& a = points.Item(i - 1);
                const PointMap& b = points.Item(i);
                pic.Ligne(a.x, a.y, b.x, b.y, Couleur);
            }
            return;
        }
        // The frame of the selected point lies 3 pixels out and a handle reaches 2, so when point
        // 1 is selected the handle drawn again for point n leaves its frame visible.
        for (int i = 1; i <= points.Count(); ++i) {
            const PointMap& p = points.Item(i);
            Poignee(pic, p.x, p.y, Couleur);
            if (i == points.IdPointSelected)
                pic.Boite(p.x - 3, p.y - 3, p.x + 3, p.y + 3, 255);
        }
        Crochets(pic, BoitePoints(), Couleur);
    }
}

void Map::SetSel(FormeSelection& shp) const
{
    if (TypeMap == QLatin1String("rectangle")) {
        shp.Shape = FormeSelection::Rectangle;
        shp.Left = Origine.x;
        shp.Top = Origine.y;
        // Draw places the far side at ox + Largeur, so the outline needs one pixel more: Left 5
        // with Largeur 10 gives Width 11, columns 5 to 15.
        shp.Width = Largeur + 1;
        shp.Height = Hauteur + 1;
    } else if (TypeMap == QLatin1String("cercle")) {
        shp.Shape = FormeSelection::Ovale;
        shp.Left = Origine.x - Rayon;
        shp.Top = Origine.y - Rayon;
        shp.Width = 2 * Rayon;
        shp.Height = 2 * Rayon;
    } else if (EstPolygone()) {
        const Boite b = BoitePoints();
        shp.Shape = FormeSelection::Rectangle;
        shp.Left = b.x0;
        shp.Top = b.y0;
        // Both extreme columns count: points from x 10 to x 30 give Width 21, whereas
        // SetVirtualDim stores Largeur 20 for the same points.
        shp.Width = b.x1 - b.x0 + 1;
        shp.Height = b.y1 - b.y0 + 1;
    }
}

// Rebuilds the list with a new point just before the selected one, halfway to its predecessor. For
// x values 10 and 15 the middle 12.5 becomes 12; for 10 and 21, 15.5 becomes 16. Coordinates alone
// are copied, so IdPointSelected is not carried over from the old list.
void Map::InsertPoint()
{
    if (!EstPolygone())
        return;
    const CollectionPoint& anciens = Points();
    const int n = anciens.Count();
    const int p = anciens.IdPointSelected;
    CollectionPoint nouveaux;
    for (int i = 1; i <= n; ++i) {
        if (i == p) {
            const PointMap& q = anciens.Item(p == 1 ? n - 1 : p - 1);
            const PointMap& sel = anciens.Item(p);
            // Halves go to the even number, as Basic rounds.
            nouveaux.Add(i16(std::llrint((q.x + sel.x) / 2.0)), i16(std::llrint((q.y + sel.y) / 2.0)));
        }
        const PointMap& point = anciens.Item(i);
        nouveaux.Add(point.x, point.y);
    }
    Polygone = std::move(nouveaux);
}

void Map::AddPoint()
{
    if (!EstPolygone())
        return;
    CollectionPoint& points = Points();
    // Taken by value so that the coordinates stay valid whatever Add does to the list's storage.
    // The duplicate is the loose end that SetLastPoint then moves.
    const PointMap dernier = points.Item(points.Count());
    points.Add(dernier.x, dernier.y);
}

void Map::ClosePolygone()
{
    if (!EstPolygone())
        return;
    CollectionPoint& points = Points();
    const PointMap premier = points.Item(1);
    // Overwrites the last point instead of adding one: (0,0) (10,0) (10,10) (4,7) ends with (0,0)
    // in place of (4,7). The last point must therefore be the loose end, not a vertex to keep.
    points.Item(points.Count()) = premier;
}

void Map::SetLineSel(LigneMap& l) const
{
    if (!EstPolygone())
        return;
    const CollectionPoint& points = Points();
    // The segment joins the last two points, so the polygon needs at least two.
    const PointMap& a = points.Item(points.Count() - 1);
    const PointMap& b = points.Item(points.Count());
    l.X1 = a.x;
    l.Y1 = a.y;
    l.X2 = b.x;
    l.Y2 = b.y;
}

void Map::SetLineMove(LigneMap& l1, LigneMap& l2) const
{
    if (!EstPolygone())
        return;
    const CollectionPoint& points = Points();
    const int n = points.Count();
    const int p = points.IdPointSelected;
    // Point 1 and point n are one vertex of the closed ring.
    const bool extremite = p == 1 || p == n;
    const PointMap& sel = points.Item(p);
    // With n = 5, selecting point 1 or 5 gives neighbours 2 and 4. Using p - 1 or p + 1 there
    // would run off the list. IdPointSelected must lie between 1 and n.
    const PointMap& a = points.Item(extremite ? 2 : p - 1);
    const PointMap& b = points.Item(extremite ? n - 1 : p + 1);
    l1 = LigneMap{a.x, a.y, sel.x, sel.y};
    l2 = LigneMap{b.x, b.y, sel.x, sel.y};
}

void Map::SetLastPoint(int16_t x, int16_t y)
{
    if (!EstPolygone())
        return;
    CollectionPoint& points = Points();
    PointMap& dernier = points.Item(points.Count());
    dernier.x = x;
    dernier.y = y;
}

void Map::SetVirtualDim()
{
    // There is no shape check here: an area without a point list raises Erreur 91.
    const Boite b = BoitePoints();
    Origine.x = i16(b.x0);
    Origine.y = i16(b.y0);
    Largeur = b.x1 - b.x0;
    Hauteur = b.y1 - b.y0;
}

// It is point 1 that lands on the given position, not the corner of the bounding box. The offset
// must itself fit 16 bits: going from -20000 to 20000 raises, though both ends are valid.
void Map::Deplace(int16_t newox, int16_t newoy)
{
    CollectionPoint& points = Points();
    const PointMap premier = points.Item(1);
    DeplaceOf(i16(newox - premier.x), i16(newoy - premier.y));
}

void Map::DeplaceOf(int16_t dx, int16_t dy)
{
    for (PointMap& p : Points()) {
        p.x = i16(p.x + dx);
        p.y = i16(p.y + dy);
    }
    // The box is measured once all the points have moved, so Origine follows them.
    SetVirtualDim();
}

int16_t Map::DetectMousePosition(int16_t xabs, int16_t yabs) const
{
    int16_t code = Rien;
    const int ox = Origine.x;
    const int oy = Origine.y;
    if (EstPolygone()) {
        const Boite b = BoitePoints();
        if (Entre(xabs, b.x0, b.x1) && Entre(yabs, b.y0, b.y1))
            code = Corps;
        const CollectionPoint& points = Points();
        // The box gives Corps first, then the first point within tolerance replaces it and ends
        // the loop. On the closing vertex the answer is therefore 1, not n.
        for (int i = 1; i <= points.Count() && (code == Corps || code == Rien); ++i) {
            const PointMap& p = points.Item(i);
            if (IsNear(xabs, p.x) && IsNear(yabs, p.y))
                code = int16_t(i);
        }
    } else if (TypeMap == QLatin1String("cercle")) {
        const int r = Rayon;
        // The body is the circle's bounding square, not the disc. With ox 100 and r 20, columns 78
        // to 121 count; a handle matched below replaces Corps.
        if (Entre(yabs, oy - r, oy + r - 1) && Entre(xabs, ox - r, ox + r - 1))
            code = Corps;
        if (IsNear(xabs, ox)) {
            if (IsNear(yabs, oy + r))
                code = 14;
            else if (IsNear(yabs, oy - r - 1))
                code = 13;
        } else if (IsNear(xabs, ox + r - 1)) {
            if (IsNear(yabs, oy))
                code = 12;
        } else if (IsNear(xabs, ox - r - 1)) {
            if (IsNear(yabs, oy))
                code = 11;
        }
    } else if (TypeMap == QLatin1String("rectangle")) {
        // Last column and row of the area: ox 10 with Largeur 50 gives r = 59, so the right edge
        // answers from 57 to 61.
        const int r = ox + Largeur - 1;
        const int b = oy + Hauteur - 1;
        // Order matters: corners are tested before the edge, whose range also contains them, and
        // the left side before the right, so on a very narrow area the left handles win where both
        // match.
        if (IsNear(xabs, ox)) {
            if (IsNear(yabs, oy))
                code = 1;
            else if (IsNear(yabs, b))
                code = 3;
            else if (Entre(yabs, oy, b))
                code = 11;
        } else if (IsNear(xabs, r)) {
            if (IsNear(yabs, oy))
                code = 2;
            else if (IsNear(yabs, b))
                code = 4;
            else if (Entre(yabs, oy, b))
                code = 12;
        } else if (Entre(xabs, ox, r)) {
            if (IsNear(yabs, oy))
                code = 13;
            else if (IsNear(yabs, b))
                code = 14;
            else if (Entre(yabs, oy, b))
                code = Corps;
        }
    }
    return code;
}
