/*
 * Turns mouse presses, moves and releases over a picture into changes to the areas of a
 * CollectionMap. Ouvrir must come first, since the mouse methods do nothing without a collection.
 * Appuyer creates or picks an area and records the starting position and size; Deplacer and
 * Relacher then recompute the area from those records through modifier. ModeSouris holds the kind
 * of gesture (0 while creating) and EditionSouris tells whether one is under way. Tic, called by a
 * timer, paces the scrolling and the blinking outline.
 */
#include "cells/image/EditionSourisMap.h"

#include "cells/image/CollectionMap.h"
#include "cells/image/Map.h"
#include "cells/image/VueEditionMap.h"
#include "platform/base/Basic.h"

#include <algorithm>
#include <cmath>

using Basic::CInt;

namespace {

// Smallest side of a rectangle and smallest radius of a circle while the mouse sizes them.
constexpr int CoteMinimum = 10;
constexpr int RayonMinimum = 5;
// Pixels scrolled per timer tick while dragging near an edge.
constexpr int PasDefilement = 10;

// These are the TypeMap values that BaliseZone compares when it writes the HTML; a spelling
// changed here alone would export areas without a shape.
const QString Rect = QStringLiteral("rectangle");
const QString Cerc = QStringLiteral("cercle");
const QString Poly = QStringLiteral("polygone");

} // namespace

// Rounds down to a multiple of the step, also below zero: with a step of 20, 47 gives 40 and -5
// gives -20. The step must not be zero.
int16_t EditionSourisMap::AlignerGrille(int v, int pas)
{
    return CInt(std::floor(double(v) / pas) * pas);
}

// Resets the gesture, grid and outlines for a new picture. The collection is kept by address, so
// it must outlive its use here, and its current selection is left as it is.
void EditionSourisMap::Ouvrir(CollectionMap& carte, int largeur, int hauteur)
{
    m_carte = &carte;
    ModeSouris = Repos;
    EditionSouris = false;
    GrilleActive = false;
    PasGrille = 20;
    LargeurPic = largeur;
    HauteurPic = hauteur;
    PointeurSouris = Fleche;
    ShapeSelVisible = false;
    LineSelVisible = false;
    LineMoveVisible = false;
}

// IdMapSelected decides, not the pointer: Appuyer clears only the number when a press misses the
// area, so MapSelected may still be set while nothing is selected.
Map* EditionSourisMap::selection() const
{
    if (!m_carte || m_carte->IdMapSelected == -1)
        return nullptr;
    return m_carte->MapSelected;
}

int EditionSourisMap::aligner(double v) const
{
    // Rounding comes before snapping, so 39.6 becomes 40 and stays at 40 on a grid of 20.
    const int entier = CInt(v); // halves to even
    return GrilleActive ? AlignerGrille(entier, PasGrille) : entier;
}

// Only arms the creation; the area is made by the next press. The selection is cleared because
// Appuyer creates an area only when it finds none selected.
void EditionSourisMap::Creer(int16_t type)
{
    ModeSouris = 0;
    PointeurSouris = Croix;
    if (m_carte) {
        m_carte->IdMapSelected = -1;
        m_carte->MapSelected = nullptr;
    }
    TypeCreation = type;
}

void EditionSourisMap::TerminerAction()
{
    if (!EditionSouris)
        return;
    // A polygon still being drawn is closed before the mode returns to Repos, as the mode is what
    // tells it from a finished one.
    Map* zone = selection();
    if (zone && zone->TypeMap == Poly && ModeSouris == 0)
        zone->ClosePolygone();
    ShapeSelVisible = false;
    LineSelVisible = false;
    LineMoveVisible = false;
    EditionSouris = false;
    ModeSouris = Repos;
}

void EditionSourisMap::Tic()
{
    // Gives defiler the right to one more scroll step.
    DefilementPermis = true;
    if (ShapeSelVisible)
        ShapeSelBordure = ShapeSelBordure == TraitPlein ? TraitPointille : TraitPlein;
}

// --- Press -----------------------------------------------------------------------------------------

void EditionSourisMap::Appuyer(int16_t bouton, double xp, double yp)
{
    if (!m_carte)
        return;
    // Hit tests read the pointer itself; every change to an area uses the snapped position.
    const int xa = CInt(xp);
    const int ya = CInt(yp);
    const int x = aligner(xp);
    const int y = aligner(yp);

    // In creation mode the first press makes the area. For a polygon each further press adds a
    // vertex and the right button ends the drawing.
    if (ModeSouris == 0) {
        Map* zone = selection();
        if (!zone) {
            creerZone(x, y);
        } else if (zone->TypeMap == Poly) {
            if (bouton == Droit) {
                zone->ClosePolygone();
                LineSelVisible = false;
                EditionSouris = false;
                ModeSouris = Repos;
                ShapeSelVisible = false;
                m_vue.Redessiner();
                m_vue.Dessiner(*zone, true);
            } else {
                // The vertex is fixed at the press before AddPoint, because later moves call
                // SetLastPoint again and must not shift it.
                zone->SetLastPoint(CInt(double(x)), CInt(double(y)));
                zone->AddPoint();
                zone->SetLineSel(LineSel);
            }
        }
        // A rectangle or a circle chosen in the list while creation is armed takes no press.
        return;
    }

    if (Map* zone = selection()) {
        // The hit code becomes the mode unchanged, so the codes of DetectMousePosition and the
        // modes of this class share one numbering.
        ModeSouris = zone->DetectMousePosition(CInt(double(xa)), CInt(double(ya)));
        if (ModeSouris == Map::Rien)
            m_carte->IdMapSelected = -1;
        else
            appuyerSurSelection(*zone, x, y);
    }
    // Tests the number again rather than the earlier pointer: a press outside the selected area
    // has just cleared it, and the same press may then pick another area.
    if (m_carte->IdMapSelected == -1)
        choisirZone(xa, ya, x, y);
    m_vue.AfficherSelection();
}

// The new area joins the collection at once, with a size of one pixel or one grid step, and the
// drag that follows enlarges it.
void EditionSourisMap::creerZone(int x, int y)
{
    ShapeSelVisible = false;
    m_vue.Redessiner();
    QString type = Rect;
    // Red sits in the low byte and blue in the high one: 65280 is 255 × 256, 16711680 is 255 ×
    // 65536.
    int32_t couleur = 255; // red
    if (TypeCreation == Cercle) {
        type = Cerc;
        couleur = 16711680; // blue
    } else if (TypeCreation == Polygone) {
        type = Poly;
        couleur = 65280; // green
    }
    const int32_t cote = GrilleActive ? PasGrille : 1;
    Map& zone = m_carte->Add(-1, x, y, cote, cote, QStringLiteral("Défaut"), QStringLiteral("http://"), couleur, type,
                             false, false, QString(), -1, -1, m_carte->numimage, false);
    // Add appends, so the new area's position is the count. Its address stays valid when more
    // areas are added, as the collection holds each through a unique_ptr.
    m_carte->IdMapSelected = m_carte->Count();
    m_carte->MapSelected = &zone;
    if (type == Poly) {
        LineSelVisible = true;
        zone.SetLineSel(LineSel);
    } else {
        // For a circle this starting width serves as the starting radius in modifierCercle.
        LargeurDepart = zone.Largeur;
        HauteurDepart = zone.Hauteur;
        XDepart = x;
        YDepart = y;
        ShapeSelVisible = true;
        zone.SetSel(ShapeSel);
    }
    EditionSouris = true;
    m_vue.RemplirListeMap();
}

// A press on the selected area: a handle resizes it, a polygon point is dragged, the body moves
// it. A fixed area only records where the press was.
void EditionSourisMap::appuyerSurSelection(Map& zone, int x, int y)
{
    if (zone.TypeMap == Poly) {
        if (zone.Fige)
            return;
        CollectionPoint& points = zone.Points();
        if (ModeSouris == Deplacement) {
            XDepart = x;
            YDepart = y;
            // A polygon is moved by its first vertex, so that vertex is recorded as the origin.
            OrigineXDepart = points.Item(1).x;
            OrigineYDepart = points.Item(1).y;
            EditionSouris = true;
            zone.SetSel(ShapeSel);
            ShapeSelVisible = true;
            points.IdPointSelected = -1;
        } else {
            // On a polygon the hit code is the number of the vertex, and it must be saved before
            // the mode is overwritten.
            points.IdPointSelected = ModeSouris;
            ModeSouris = DeplacementPoint;
            EditionSouris = true;
            LineMoveVisible = true;
            zone.SetLineMove(LineMove1, LineMove2);
        }
        return;
    }
    // On a fixed area EditionSouris is not set here, so the mode alone starts no change.
    if (!zone.Fige) {
        zone.SetSel(ShapeSel);
        ShapeSelVisible = true;
        EditionSouris = true;
    }
    OrigineXDepart = zone.Origine.x;
    OrigineYDepart = zone.Origine.y;
    const bool cercle = zone.TypeMap == Cerc;
    // Both starting sizes hold the radius, so horizontal and vertical handles of a circle work
    // from the same value.
    LargeurDepart = cercle ? zone.Rayon : zone.Largeur;
    HauteurDepart = cercle ? zone.Rayon : zone.Hauteur;
    XDepart = x;
    YDepart = y;
}

// A press with nothing selected: the first area under the pointer, in list order, is selected
// and, unless fixed, moved by the same press.
void EditionSourisMap::choisirZone(int xa, int ya, int x, int y)
{
    m_carte->MapSelected = nullptr;
    ShapeSelVisible = false;
    m_vue.Redessiner();
    EditionSouris = false;
    bool touche = false;
    for (int i = 1; i <= m_carte->Count() && !touche; ++i) {
        Map& zone = m_carte->Item(i);
        ModeSouris = zone.DetectMousePosition(CInt(double(xa)), CInt(double(ya)));
        // The areas passed over before the hit are redrawn as not selected.
        if (ModeSouris == Map::Rien) {
            m_vue.Dessiner(zone, false);
            continue;
        }
        touche = true;
        m_carte->IdMapSelected = i;
        m_carte->MapSelected = &zone;
        if (!zone.Fige) {
            EditionSouris = true;
            LargeurDepart = zone.Largeur;
            HauteurDepart = zone.Hauteur;
            XDepart = x;
            YDepart = y;
            if (zone.TypeMap == Poly) {
                OrigineXDepart = zone.Points().Item(1).x;
                OrigineYDepart = zone.Points().Item(1).y;
                zone.Points().IdPointSelected = -1;
            } else {
                OrigineXDepart = zone.Origine.x;
                OrigineYDepart = zone.Origine.y;
            }
            zone.SetSel(ShapeSel);
            ShapeSelVisible = true;
        }
        m_vue.Dessiner(zone, true);
        // The first press on an area is a move even when it lands on a handle; resizing takes a
        // second press, once the area is selected.
        ModeSouris = Deplacement;
        PointeurSouris = TailleTout;
    }
    if (touche)
        m_vue.RemplirListeMap();
}

// --- Move and release ------------------------------------------------------------------------------

void EditionSourisMap::Deplacer(double xp, double yp)
{
    if (!m_carte)
        return;
    const int xa = CInt(xp);
    const int ya = CInt(yp);
    int x = aligner(xp);
    int y = aligner(yp);
    Map* zone = selection();
    // With no gesture under way, a move changes only the shape of the pointer.
    if (!EditionSouris) {
        if (zone)
            pointeurAuDessus(*zone, xa, ya);
        return;
    }
    defiler(x, y);
    if (zone)
        modifier(*zone, x, y, false);
}

// Applies the final position with the release flag, which makes modifier end the gesture. A
// polygon being drawn is the exception: it stays in creation mode until it is closed.
void EditionSourisMap::Relacher(double xp, double yp)
{
    if (!m_carte)
        return;
    if (!EditionSouris) {
        m_vue.MasquerSelection();
        m_vue.AfficherSelection();
        m_vue.RemplirListeMap();
        return;
    }
    Map* zone = selection();
    // A gesture may have lost its area when the selection was cleared meanwhile; TerminerAction
    // then resets the state.
    if (zone)
        modifier(*zone, aligner(xp), aligner(yp), true);
    else
        TerminerAction();
    ShapeSelVisible = false;
    m_vue.Redessiner();
    if (zone)
        m_vue.Dessiner(*zone, true);
    m_vue.AfficherSelection();
    m_vue.RemplirListeMap();
}

// Corners 1 and 4 lie on one diagonal, 2 and 3 on the other; 11 and 12 are the left and right
// sides, 13 and 14 the top and bottom. Polygons are tested before these codes because theirs are
// vertex numbers, and vertex 1 would otherwise show a corner's pointer.
void EditionSourisMap::pointeurAuDessus(const Map& zone, int xa, int ya)
{
    const int16_t code = zone.DetectMousePosition(CInt(double(xa)), CInt(double(ya)));
    Pointeur forme = Fleche;
    if (code == Map::Rien)
        forme = Fleche;
    else if (code == Map::Corps)
        forme = TailleTout;
    else if (zone.TypeMap == Poly)
        forme = FlecheHaut;
    else if (code == 1 || code == 4)
        forme = DiagonaleNOSE;
    else if (code == 2 || code == 3)
        forme = DiagonaleNESO;
    else if (code == 11 || code == 12)
        forme = HorizontalOE;
    else if (code == 13 || code == 14)
        forme = VerticalNS;
    if (zone.Fige && forme != Fleche)
        forme = Interdit;
    PointeurSouris = forme;
}

// One scroll step per tick, by bar, when the pointer nears an edge of the visible part.
void EditionSourisMap::defiler(int x, int y)
{
    // The margin grows with a grid wider than 20, since the snapped position advances by whole
    // steps.
    const int marge = GrilleActive && PasGrille > 20 ? PasGrille : 20;
    for (const bool horizontale : {true, false}) {
        const VueEditionMap::Barre barre = m_vue.BarreDefilement(horizontale);
        const int v = horizontale ? x : y;
        if (!DefilementPermis || !barre.Visible)
            continue;
        // With the bar at 100, a length of 400 and a margin of 20, a position below 120 scrolls
        // back and one above 460 scrolls on.
        if (v < barre.Valeur + marge && barre.Valeur > 0)
            m_vue.DefinirDefilement(horizontale, std::max(0, barre.Valeur - PasDefilement));
        else if (v > barre.Valeur + barre.Longueur - 20 - marge && barre.Valeur < barre.Maximum)
            m_vue.DefinirDefilement(horizontale, std::min(barre.Maximum, barre.Valeur + PasDefilement));
    }
    // Cleared after both bars have been handled, so one tick allows a step in each direction.
    DefilementPermis = false;
}

void EditionSourisMap::modifier(Map& zone, int x, int y, bool relache)
{
    // The pointer is held inside the picture. The inner max keeps the upper bound from falling
    // below 0, which std::clamp requires.
    x = std::clamp(x, 0, std::max(0, LargeurPic));
    y = std::clamp(y, 0, std::max(0, HauteurPic));
    // Offsets are taken from the press, not from the previous move, so repeated calls do not add
    // up.
    const int dx = x - XDepart;
    const int dy = y - YDepart;
    if (zone.TypeMap == Poly) {
        if (relache && ModeSouris == 0)
            return; // a polygon being built takes its points from presses only
        modifierPolygone(zone, x, y, dx, dy);
        if (relache) {
            LineMoveVisible = false;
            ShapeSelVisible = false;
            EditionSouris = false;
            ModeSouris = Repos;
        }
        return;
    }
    if (zone.TypeMap == Cerc)
        modifierCercle(zone, dx, dy, relache);
    else if (zone.TypeMap == Rect)
        modifierRectangle(zone, dx, dy, relache);
    if (relache) {
        ShapeSelVisible = false;
        EditionSouris = false;
        ModeSouris = Repos;
    } else {
        zone.SetSel(ShapeSel);
    }
}

// Each handle moves its own sides while the opposite ones stay put. Dragging the left side of a
// rectangle at x 100, width 80, by 30 gives x 130 and width 50, so the right edge remains at 180.
void EditionSourisMap::modifierRectangle(Map& zone, int dx, int dy, bool relache)
{
    PointMap& o = zone.Origine;
    const auto droite = [&] {
        // A size that is not above the minimum is ignored and the last accepted one stays: from a
        // width of 80, an offset of -70 gives 10 and changes nothing.
        if (LargeurDepart + dx > CoteMinimum)
            zone.Largeur = LargeurDepart + dx;
    };
    const auto gauche = [&] {
        if (LargeurDepart - dx > CoteMinimum) {
            o.x = CInt(double(OrigineXDepart + dx));
            zone.Largeur = LargeurDepart - dx;
        }
    };
    const auto bas = [&] {
        if (HauteurDepart + dy > CoteMinimum)
            zone.Hauteur = HauteurDepart + dy;
    };
    const auto haut = [&] {
        if (HauteurDepart - dy > CoteMinimum) {
            o.y = CInt(double(OrigineYDepart + dy));
            zone.Hauteur = HauteurDepart - dy;
        }
    };

    switch (ModeSouris) {
    case 0:
        if (relache) {
            // A new rectangle released short of the minimum takes the minimum.
            zone.Largeur = LargeurDepart + dx > CoteMinimum ? LargeurDepart + dx : CoteMinimum;
            zone.Hauteur = HauteurDepart + dy > CoteMinimum ? HauteurDepart + dy : CoteMinimum;
        } else {
            droite();
            bas();
        }
        break;
    case 1: gauche(); haut(); break;
    case 2: droite(); haut(); break;
    case 3: gauche(); bas(); break;
    case 4: droite(); bas(); break;
    case 11: gauche(); break;
    case 12: droite(); break;
    case 13: haut(); break;
    case 14: bas(); break;
    // A move keeps the size and corrects the position: in a picture 600 wide, a rectangle of width
    // 80 dropped at x 550 goes back to 520.
    case Deplacement:
        o.x = CInt(double(OrigineXDepart + dx));
        o.y = CInt(double(OrigineYDepart + dy));
        if (o.x < 0)
            o.x = 0;
        if (o.y < 0)
            o.y = 0;
        if (o.x + zone.Largeur > LargeurPic)
            o.x = CInt(double(LargeurPic - zone.Largeur));
        if (o.y + zone.Hauteur > HauteurPic)
            o.y = CInt(double(HauteurPic - zone.Hauteur));
        break;
    default:
        break;
    }

    if (ModeSouris != Deplacement) {
        // A resize is cut at the picture's border.
        if (o.x < 0)
            o.x = 0;
        if (o.y < 0)
            o.y = 0;
        if (o.x + zone.Largeur > LargeurPic)
            zone.Largeur = LargeurPic - o.x;
        if (o.y + zone.Hauteur > HauteurPic)
            zone.Hauteur = HauteurPic - o.y;
    }
    // Origin and size are each rounded down on their own: with a step of 20, a width of 47 becomes
    // 40, and one of 12 becomes 0, then 20.
    if (GrilleActive) {
        o.x = AlignerGrille(o.x, PasGrille);
        o.y = AlignerGrille(o.y, PasGrille);
        zone.Largeur = AlignerGrille(zone.Largeur, PasGrille);
        zone.Hauteur = AlignerGrille(zone.Hauteur, PasGrille);
        // A side below one step would vanish: it keeps one step.
        if (zone.Largeur == 0)
            zone.Largeur = PasGrille;
        if (zone.Hauteur == 0)
            zone.Hauteur = PasGrille;
    }
}

// The handles change only the radius, each growing it when dragged outwards. The centre shifts in
// a move, or when the grid snaps it.
void EditionSourisMap::modifierCercle(Map& zone, int dx, int dy, bool relache)
{
    PointMap& c = zone.Origine;
    const auto rayon = [&](int r) {
        if (r > RayonMinimum)
            zone.Rayon = r;
    };
    switch (ModeSouris) {
    case 0:
        // On release a radius too small is raised to the minimum instead of being ignored: a start
        // of 1 and an offset of 2 give 3, hence 5.
        if (relache)
            zone.Rayon = LargeurDepart + dx > RayonMinimum ? LargeurDepart + dx : RayonMinimum;
        else
            rayon(LargeurDepart + dx);
        break;
    case 12: rayon(LargeurDepart + dx); break;
    case 11: rayon(LargeurDepart - dx); break;
    case 13: rayon(HauteurDepart - dy); break;
    case 14: rayon(HauteurDepart + dy); break;
    case Deplacement: {
        const int r = zone.Rayon;
        c.x = CInt(double(OrigineXDepart + dx));
        c.y = CInt(double(OrigineYDepart + dy));
        // The centre stays at least one radius from each border: with a radius of 40 in a picture
        // 600 wide, x ends between 40 and 560.
        if (c.x - r < 0)
            c.x = CInt(double(r));
        if (c.y - r < 0)
            c.y = CInt(double(r));
        if (c.x + r > LargeurPic)
            c.x = CInt(double(LargeurPic - r));
        if (c.y + r > HauteurPic)
            c.y = CInt(double(HauteurPic - r));
        break;
    }
    default:
        break;
    }

    // Outside a move the centre stays and the radius gives way: a centre at x 30 cuts a radius of
    // 50 to 30.
    if (ModeSouris != Deplacement) {
        if (c.x - zone.Rayon < 0)
            zone.Rayon = c.x;
        if (c.y - zone.Rayon < 0)
            zone.Rayon = c.y;
        if (c.x + zone.Rayon > LargeurPic)
            zone.Rayon = LargeurPic - c.x;
        if (c.y + zone.Rayon > HauteurPic)
            zone.Rayon = HauteurPic - c.y;
    }
    if (GrilleActive) {
        c.x = AlignerGrille(c.x, PasGrille);
        c.y = AlignerGrille(c.y, PasGrille);
        zone.Rayon = AlignerGrille(zone.Rayon, PasGrille);
        if (zone.Rayon == 0)
            zone.Rayon = PasGrille;
    }
}

// A vertex takes the pointer's position, while a move of the whole polygon uses the offset from
// the press.
void EditionSourisMap::modifierPolygone(Map& zone, int x, int y, int dx, int dy)
{
    CollectionPoint& points = zone.Points();
    const int16_t px = CInt(double(x));
    const int16_t py = CInt(double(y));
    if (ModeSouris == 0) {
        zone.SetLastPoint(px, py);
        zone.SetLineSel(LineSel);
    } else if (ModeSouris == DeplacementPoint) {
        const int n = points.Count();
        // Set by appuyerSurSelection from the hit code; it must be a valid position, counted from
        // 1.
        const int s = points.IdPointSelected;
        PointMap point;
        point.x = px;
        point.y = py;
        points.Item(s) = point;
        // The first and the last point are one vertex of the closed ring.
        if (s == 1)
            points.Item(n) = point;
        else if (s == n)
            points.Item(1) = point;
        zone.SetLineMove(LineMove1, LineMove2);
    } else if (ModeSouris == Deplacement) {
        // The target is the first vertex's recorded position plus the offset. The corrections that
        // follow are relative shifts: an origin at -15 is pushed by 15, and a width of 80 at x 550
        // in a picture 600 wide by -30.
        zone.Deplace(CInt(double(OrigineXDepart + dx)), CInt(double(OrigineYDepart + dy)));
        // Held by reference, so each test below reads the origin as the previous correction left
        // it.
        const PointMap& o = zone.Origine;
        if (o.x < 0)
            zone.DeplaceOf(CInt(double(-o.x)), 0);
        if (o.y < 0)
            zone.DeplaceOf(0, CInt(double(-o.y)));
        if (o.x + zone.Largeur > LargeurPic)
            zone.DeplaceOf(CInt(double(LargeurPic - o.x - zone.Largeur)), 0);
        if (o.y + zone.Hauteur > HauteurPic)
            zone.DeplaceOf(0, CInt(double(HauteurPic - o.y - zone.Hauteur)));
        zone.SetSel(ShapeSel);
    }
}
