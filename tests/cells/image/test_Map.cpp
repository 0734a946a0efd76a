// The geometry of one image-map area: hit tests, drawing, the editor's outline and rubber
// bands, polygon point editing and moves.
#include "cells/image/Map.h"
#include "platform/base/Erreur.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// Builds image-map areas in memory and compares what their methods return, draw or write back,
// with no database or window involved. Small builders fill the public fields of a Map, and a test
// then calls it directly. Drawing goes to a recording surface that turns each stroke into one line
// of text, so order, coordinates and colour are checked together. Polygon edits are read back as
// one string of points, which shows their order and the closing point too. Tests share no state,
// but the steps inside one often build on the area or strokes left by the step before.
Map rectangle(int ox, int oy, int largeur, int hauteur)
{
    Map zone;
    zone.TypeMap = QStringLiteral("rectangle");
    // PointMap takes the vertical coordinate first, hence the swap of oy and ox.
    zone.Origine = PointMap{int16_t(oy), int16_t(ox)};
    zone.Largeur = largeur;
    zone.Hauteur = hauteur;
    // The recording surface prints colours in decimal, so this value appears as #65280 in the
    // expected strokes.
    zone.Couleur = 0x00FF00;
    return zone;
}

Map cercle(int ox, int oy, int rayon)
{
    Map zone;
    zone.TypeMap = QStringLiteral("cercle");
    // For a circle the origin is the centre, not a corner: cercle(50, 40, 10) has the box 40,30 to
    // 60,50.
    zone.Origine = PointMap{int16_t(oy), int16_t(ox)};
    zone.Rayon = rayon;
    zone.Couleur = 16711680;
    return zone;
}

Map polygone(std::initializer_list<std::pair<int, int>> points, int selection = 0)
{
    Map zone;
    zone.TypeMap = QStringLiteral("polygone");
    zone.Couleur = 65280;
    // The point list is optional and stays absent for the other kinds, so it has to be created
    // before Add can be called through it.
    zone.Polygone.emplace();
    for (const auto& [x, y] : points)
        zone.Polygone->Add(int16_t(x), int16_t(y));
    // Points are numbered from 1, and 0 means that none is selected.
    zone.Polygone->IdPointSelected = selection;
    return zone;
}

QString points(const Map& zone)
{
    return zone.Points().ListePoints();
}

// Every stroke, as the surface receives it.
class SurfaceEnregistree : public SurfaceMap
{
public:
    QStringList traits;
    void Ligne(int x1, int y1, int x2, int y2, int32_t c) override { ajouter("ligne", x1, y1, x2, y2, c); }
    void Boite(int x1, int y1, int x2, int y2, int32_t c) override { ajouter("boite", x1, y1, x2, y2, c); }
    void BoitePleine(int x1, int y1, int x2, int y2, int32_t c) override { ajouter("pleine", x1, y1, x2, y2, c); }
    void Cercle(int x, int y, int r, int32_t c) override
    {
        traits << QStringLiteral("cercle %1,%2 r%3 #%4").arg(x).arg(y).arg(r).arg(c);
    }

private:
    void ajouter(const char* quoi, int x1, int y1, int x2, int y2, int32_t c)
    {
        // The word fills %1 and the numbers follow in order: Boite(10, 10, 30, 40, 65280) becomes
        // "boite 10,10-30,40 #65280".
        traits << QStringLiteral("%1 %2,%3-%4,%5 #%6").arg(QLatin1String(quoi)).arg(x1).arg(y1).arg(x2).arg(y2).arg(c);
    }
};

struct Touche {
    int x, y, code;
};

TEST(MapTest, HitTestsOfTheThreeShapes)
{
    const Map r = rectangle(10, 10, 20, 30);
    // The sides are x 10 and 30, y 10 and 40. Codes 1 to 4 are the corners, top left, top right,
    // bottom left, bottom right; 11 to 14 are the left, right, top and bottom sides; -99 is the
    // inside and -1 a miss. The reach is not the same all round: 8 still hits the left side, two
    // pixels out, while 42 already misses the bottom.
    for (const Touche& t : {Touche{10, 10, 1}, Touche{12, 12, 1}, Touche{13, 10, 13}, Touche{31, 41, 4},
                            Touche{8, 25, 11}, Touche{7, 25, -1}, Touche{20, 25, -99}, Touche{20, 42, -1},
                            Touche{29, 10, 2}, Touche{10, 39, 3}, Touche{29, 20, 12}, Touche{20, 39, 14}})
        EXPECT_EQ(r.DetectMousePosition(int16_t(t.x), int16_t(t.y)), t.code) << "rectangle " << t.x << "," << t.y;

    // A narrow rectangle: the left side and the top win.
    const Map etroit = rectangle(10, 10, 4, 4);
    EXPECT_EQ(etroit.DetectMousePosition(12, 10), 1);
    EXPECT_EQ(etroit.DetectMousePosition(12, 12), 1);
    // At y 13 the top is three pixels away and out of reach, so the bottom at 14 answers, still
    // with the left side.
    EXPECT_EQ(etroit.DetectMousePosition(12, 13), 3);

    const Map c = cercle(50, 50, 10);
    // The inside is judged on the box, not the disc: 42,42 is about 11.3 from the centre, beyond
    // the radius of 10, yet gives -99.
    for (const Touche& t : {Touche{50, 60, 14}, Touche{50, 39, 13}, Touche{50, 40, 13}, Touche{59, 50, 12},
                            Touche{60, 50, 12}, Touche{39, 50, 11}, Touche{50, 50, -99}, Touche{42, 42, -99},
                            Touche{35, 50, -1}})
        EXPECT_EQ(c.DetectMousePosition(int16_t(t.x), int16_t(t.y)), t.code) << "cercle " << t.x << "," << t.y;

    const Map p = polygone({{0, 0}, {40, 0}, {40, 30}, {0, 0}});
    // A polygon answers with the number of the point hit. 1,1 is near both the first and the
    // closing point, and the first wins. 20,15 lies exactly on the edge from 40,30 to 0,0 and
    // still counts as inside, since edges have no code.
    for (const Touche& t : {Touche{1, 1, 1}, Touche{38, 2, 2}, Touche{20, 15, -99}, Touche{20, 40, -1}})
        EXPECT_EQ(p.DetectMousePosition(int16_t(t.x), int16_t(t.y)), t.code) << "polygone " << t.x << "," << t.y;

    // Case counts in the kind: a capital makes the area inert.
    Map inerte = rectangle(10, 10, 20, 30);
    inerte.TypeMap = QStringLiteral("Rectangle");
    EXPECT_EQ(inerte.DetectMousePosition(20, 25), -1);
    SurfaceEnregistree surface;
    inerte.Draw(surface, false);
    inerte.Draw(surface, true);
    EXPECT_TRUE(surface.traits.isEmpty());
    // Filled with arbitrary values beforehand, so that any write by SetSel would show.
    FormeSelection forme{FormeSelection::Ovale, 1, 2, 3, 4};
    inerte.SetSel(forme);
    EXPECT_EQ(forme, (FormeSelection{FormeSelection::Ovale, 1, 2, 3, 4}));
}

TEST(MapTest, DrawStrokesOutlinesAndSelectionMarks)
{
    SurfaceEnregistree surface;
    const Map r = rectangle(10, 10, 20, 30);
    r.Draw(surface, false);
    EXPECT_EQ(surface.traits, QStringList{"boite 10,10-30,40 #65280"});
    surface.traits.clear();
    r.Draw(surface, true);
    // Selected, the area draws its marks without the outline: squares reaching two pixels each way
    // from a corner, clockwise from the top left.
    EXPECT_EQ(surface.traits, (QStringList{"pleine 8,8-12,12 #65280", "pleine 28,8-32,12 #65280",
                                           "pleine 28,38-32,42 #65280", "pleine 8,38-12,42 #65280"}));

    surface.traits.clear();
    const Map c = cercle(50, 40, 10);
    c.Draw(surface, false);
    c.Draw(surface, true);
    // The list is not cleared between the two calls, so the single outline comes first and the
    // selection marks follow it.
    EXPECT_EQ(surface.traits,
              (QStringList{"cercle 50,40 r10 #16711680", "pleine 48,48-52,52 #16711680", "pleine 48,28-52,32 #16711680",
                           "pleine 58,38-62,42 #16711680", "pleine 38,38-42,42 #16711680",
                           // the corner brackets of the box 40,30 - 60,50
                           "pleine 40,30-40,34 #16711680", "pleine 40,30-44,30 #16711680", "pleine 40,46-40,50 #16711680",
                           "pleine 40,50-44,50 #16711680", "pleine 60,30-60,34 #16711680", "pleine 60,30-56,30 #16711680",
                           "pleine 60,50-60,46 #16711680", "pleine 60,50-56,50 #16711680"}));

    surface.traits.clear();
    const Map p = polygone({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, 2);
    p.Draw(surface, false);
    EXPECT_EQ(surface.traits, (QStringList{"ligne 0,0-10,0 #65280", "ligne 10,0-10,10 #65280", "ligne 10,10-0,0 #65280"}));
    surface.traits.clear();
    p.Draw(surface, true);
    // The closing point gets its own square, so the one at 0,0 appears twice. Selected point 2
    // also gets a frame one pixel larger, in colour 255.
    EXPECT_EQ(surface.traits.mid(0, 6),
              (QStringList{"pleine -2,-2-2,2 #65280", "pleine 8,-2-12,2 #65280", "boite 7,-3-13,3 #255",
                           "pleine 8,8-12,12 #65280", "pleine -2,-2-2,2 #65280", "pleine 0,0-0,4 #65280"}));
    // Four point squares, one frame and eight bracket strokes.
    EXPECT_EQ(surface.traits.size(), 13);

    // One point or none draws no outline.
    surface.traits.clear();
    polygone({{5, 5}}).Draw(surface, false);
    EXPECT_TRUE(surface.traits.isEmpty());
}

TEST(MapTest, SelectionOutlineAndRubberBands)
{
    FormeSelection forme;
    cercle(50, 40, 10).SetSel(forme);
    EXPECT_EQ(forme, (FormeSelection{FormeSelection::Ovale, 40, 30, 20, 20}));
    rectangle(10, 10, 20, 30).SetSel(forme);
    // The outline is one larger than the stored size, 21 for 20, whereas the circle's is exactly
    // twice its radius.
    EXPECT_EQ(forme, (FormeSelection{FormeSelection::Rectangle, 10, 10, 21, 31}));
    // A polygon's box comes from its points, not from Origine.
    Map p = polygone({{5, 8}, {25, 2}, {15, 30}, {5, 8}});
    p.Origine = PointMap{100, 100};
    p.SetSel(forme);
    // Lowest x 5 and y 2; width 25 - 5 + 1 = 21, height 30 - 2 + 1 = 29.
    EXPECT_EQ(forme, (FormeSelection{FormeSelection::Rectangle, 5, 2, 21, 29}));

    LigneMap l;
    p.SetLineSel(l);
    EXPECT_EQ(l, (LigneMap{15, 30, 5, 8}));

    const Map anneau = polygone({{0, 0}, {10, 0}, {20, 5}, {10, 10}, {0, 0}}, 5);
    LigneMap l1, l2;
    anneau.SetLineMove(l1, l2);
    // Selection 5 is the closing point. Its neighbours are point 4 and, across the closure, point
    // 2, which is why selecting point 1 below gives the same two lines.
    EXPECT_EQ(l1, (LigneMap{10, 0, 0, 0}));
    EXPECT_EQ(l2, (LigneMap{10, 10, 0, 0}));
    Map premier = anneau;
    premier.Points().IdPointSelected = 1;
    premier.SetLineMove(l1, l2);
    EXPECT_EQ(l1, (LigneMap{10, 0, 0, 0}));
    EXPECT_EQ(l2, (LigneMap{10, 10, 0, 0}));
    Map milieu = anneau;
    milieu.Points().IdPointSelected = 3;
    milieu.SetLineMove(l1, l2);
    EXPECT_EQ(l1, (LigneMap{10, 0, 20, 5}));
    EXPECT_EQ(l2, (LigneMap{10, 10, 20, 5}));

    // The polygon operations leave other shapes alone.
    LigneMap intacte{1, 2, 3, 4};
    rectangle(0, 0, 5, 5).SetLineSel(intacte);
    EXPECT_EQ(intacte, (LigneMap{1, 2, 3, 4}));
}

TEST(MapTest, PolygonPointEditing)
{
    struct Cas {
        std::initializer_list<std::pair<int, int>> avant;
        int selection;
        const char* apres;
    };
    for (const Cas& cas : {Cas{{{0, 0}, {10, 0}, {10, 10}, {0, 0}}, 3, "0,0;10,0;10,5;10,10;0,0;"},
                           Cas{{{0, 0}, {5, 0}, {5, 5}, {0, 0}}, 2, "0,0;2,0;5,0;5,5;0,0;"},
                           // halves go to the even number: (3 + 4) / 2 = 3.5 gives 4, (5 + 0) / 2 = 2.5 gives 2
                           Cas{{{4, 0}, {3, 5}, {9, 9}, {4, 0}}, 2, "4,0;4,2;3,5;9,9;4,0;"},
                           // point 1: the middle of the closing edge becomes the new first point
                           Cas{{{0, 0}, {10, 0}, {10, 10}, {0, 0}}, 1, "5,5;0,0;10,0;10,10;0,0;"},
                           Cas{{{0, 0}, {10, 0}, {0, 0}}, 9, "0,0;10,0;0,0;"}}) {
        Map p = polygone(cas.avant, cas.selection);
        // The new point is the middle of the edge ending at the selected point and goes in before
        // it: selection 3 puts 10,5 between 10,0 and 10,10. Selection 9 is past the end and adds
        // nothing, but is still reset to 0.
        p.InsertPoint();
        EXPECT_EQ(points(p), QString::fromLatin1(cas.apres)) << cas.selection;
        EXPECT_EQ(p.Points().IdPointSelected, 0);
    }

    // Drawing a polygon: the floating end follows, a press fixes it, a right press closes.
    Map p = polygone({{3, 4}, {3, 4}});
    p.SetLastPoint(20, 4);
    p.AddPoint();
    p.SetLastPoint(20, 30);
    p.AddPoint();
    // This position is not kept: closing replaces the floating end with the first point, 3,4.
    p.SetLastPoint(7, 7);
    p.ClosePolygone();
    EXPECT_EQ(points(p), QStringLiteral("3,4;20,4;20,30;3,4;"));

    Map r = rectangle(0, 0, 5, 5);
    r.AddPoint();
    r.InsertPoint();
    EXPECT_FALSE(r.Polygone.has_value());
}

TEST(MapTest, MovesKeepTheBoundingBox)
{
    Map p = polygone({{10, 10}, {30, 10}, {20, 30}, {10, 10}});
    // Deplace takes the target of the box's top left corner, so 10 is subtracted from every
    // coordinate; DeplaceOf below takes an offset. Largeur is the plain difference, 30 - 10 = 20,
    // without the extra one of SetSel.
    p.Deplace(0, 0);
    EXPECT_EQ(points(p), QStringLiteral("0,0;20,0;10,20;0,0;"));
    EXPECT_EQ(p.Origine, (PointMap{0, 0}));
    EXPECT_EQ(p.Largeur, 20);
    EXPECT_EQ(p.Hauteur, 20);
    p.DeplaceOf(5, -3);
    EXPECT_EQ(points(p), QStringLiteral("5,-3;25,-3;15,17;5,-3;"));
    EXPECT_EQ(p.Origine, (PointMap{-3, 5}));

    // A move past the 16-bit range is an overflow; a shape without points has no list.
    Map loin = polygone({{32760, 0}, {32767, 0}});
    try {
        // 32760 + 10 = 32770 is already over the limit of 32767.
        loin.DeplaceOf(10, 0);
        ADD_FAILURE() << "no overflow";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Number(), 6);
    }
    Map r = rectangle(0, 0, 5, 5);
    try {
        r.SetVirtualDim();
        ADD_FAILURE() << "no error";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Number(), 91);
    }
}

} // namespace
