// The mouse on the image-map editor's picture, without a window: gestures (press, move, release)
// and the geometry of the areas they leave, the grid, the auto-scroll near the edges, the pointer
// shapes and the blinking outline.
#include "cells/image/CollectionMap.h"
#include "cells/image/EditionSourisMap.h"
#include "cells/image/Map.h"
#include "cells/image/VueEditionMap.h"

#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The window as the mouse sees it: what it was asked to do, and two scroll bars.
class VueSouris : public VueEditionMap
{
public:
    // The calls in the order they arrive, as text. Tests compare the whole list, so the order of
    // the drawing calls counts as well as their presence; they clear it to look at one gesture
    // alone.
    QStringList appels;
    Barre horizontale;
    Barre verticale;

    void Redessiner() override { appels << QStringLiteral("Redessiner"); }
    // The area's label goes into the log, so tests that need to tell areas apart must give them
    // different labels. The suffix " sel" shows that the area was drawn as the selected one.
    void Dessiner(const Map& zone, bool selection) override
    {
        appels << QStringLiteral("Dessiner %1%2").arg(zone.Libelle, selection ? QStringLiteral(" sel") : QString());
    }
    void AfficherSelection() override { appels << QStringLiteral("AfficherSelection"); }
    void RemplirListeMap() override { appels << QStringLiteral("RemplirListeMap"); }
    void MasquerSelection() override { appels << QStringLiteral("MasquerSelection"); }
    // Hands out the current state by value. Because DefinirDefilement writes into the same two
    // members, the next move sees the bar where the previous scroll left it.
    Barre BarreDefilement(bool h) const override { return h ? horizontale : verticale; }
    // Keeps the value and logs it as H=40 or V=60. The scrolling test picks its entries out of the
    // log by this form.
    void DefinirDefilement(bool h, int valeur) override
    {
        (h ? horizontale : verticale).Valeur = valeur;
        appels << QStringLiteral("%1=%2").arg(h ? QStringLiteral("H") : QStringLiteral("V")).arg(valeur);
    }
};

// Writes just the fields that define each shape: centre and radius, point list, or corner and
// size. The last form also prints TypeMap, so an unexpected kind would show up in the comparison.
QString decrire(const Map& zone)
{
    if (zone.TypeMap == QLatin1String("cercle"))
        return QStringLiteral("cercle %1,%2 r%3").arg(zone.Origine.x).arg(zone.Origine.y).arg(zone.Rayon);
    if (zone.TypeMap == QLatin1String("polygone"))
        return QStringLiteral("polygone ") + zone.Points().ListePoints();
    return QStringLiteral("%1 %2,%3 %4x%5")
        .arg(zone.TypeMap)
        .arg(zone.Origine.x)
        .arg(zone.Origine.y)
        .arg(zone.Largeur)
        .arg(zone.Hauteur);
}

// The members are public because the preparation functions of the cases are lambdas that receive
// the fixture by reference. Protected members could not be reached that way from the class a
// TEST_F derives.
class EditionSourisMapTest : public ::testing::Test
{
public:
    // Opens an empty map on a picture 300 wide and 200 high. These are the borders against which
    // the expected moves and sizes are cut, for example 260,170 for a 40x30 rectangle pushed too
    // far.
    EditionSourisMapTest() : souris(vue) { souris.Ouvrir(carte, 300, 200); }

    // Adds straight to the collection, bypassing the mouse, and selects nothing. The label can be
    // chosen because it is what the view's log shows.
    Map& ajouter(const char* forme, int x, int y, int largeur, int hauteur, const char* libelle = "zone")
    {
        return carte.Add(-1, x, y, largeur, hauteur, QString::fromUtf8(libelle), QStringLiteral("http://a.fr"), 255,
                         QString::fromLatin1(forme), false, false, QString(), -1, -1, 7, false);
    }
    // The new polygon's own starting points are thrown away by emplace and replaced by those
    // given. Nothing closes the shape here: a caller wanting a closed polygon repeats the first
    // point at the end, as the triangles do.
    Map& polygone(std::initializer_list<std::pair<int, int>> points)
    {
        Map& zone = ajouter("polygone", 0, 0, 0, 0, "poly");
        zone.Polygone.emplace();
        for (const auto& [x, y] : points)
            zone.Polygone->Add(int16_t(x), int16_t(y));
        // Comes once the last point is in, because the points were put into the polygon directly.
        zone.SetVirtualDim();
        return zone;
    }
    // Selects as the list of the window would, by position from 1. Position and pointer are set
    // together since the mouse code and the tests look at both.
    void choisir(int position)
    {
        carte.IdMapSelected = position;
        carte.MapSelected = &carte.Item(position);
    }

    // Runs gestures written "C1 A27,33 D40,50 R40,50": C<kind> arms the creation, A a left press,
    // B a right press, D a move, R a release, G<step> turns the grid on, T a timer tick.
    void jouer(const QString& gestes)
    {
        // Both numbers are optional, for T has none and C and G have one. A missing number is
        // captured as an empty text, which toInt turns into 0.
        static const QRegularExpression geste(QStringLiteral("^([CABDRGT])(-?\\d+)?(?:,(-?\\d+))?$"));
        for (const QString& mot : gestes.split(u' ', Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = geste.match(mot);
            // A misspelt gesture ends this function at once, so the gestures after it are not
            // played. Google Test allows ASSERT here because the function returns void.
            ASSERT_TRUE(m.hasMatch()) << mot.toStdString();
            const QChar quoi = m.captured(1).at(0);
            const int a = m.captured(2).toInt();
            const int b = m.captured(3).toInt();
            if (quoi == u'C')
                souris.Creer(int16_t(a));
            else if (quoi == u'A')
                souris.Appuyer(EditionSourisMap::Gauche, a, b);
            else if (quoi == u'B')
                souris.Appuyer(EditionSourisMap::Droit, a, b);
            else if (quoi == u'D')
                souris.Deplacer(a, b);
            else if (quoi == u'R')
                souris.Relacher(a, b);
            else if (quoi == u'T')
                souris.Tic();
            else {
                // The remaining letter is G. It writes the two grid settings directly, so it can
                // be placed before or after C in a gesture string.
                souris.GrilleActive = true;
                souris.PasGrille = a;
            }
        }
    }

    // Every area, then the selection and the mouse state.
    QString etat() const
    {
        QStringList zones;
        for (const auto& zone : carte)
            zones << decrire(*zone);
        // The mode tells apart what coordinates cannot: -1 after a finished gesture, 0 while a
        // creation is armed or under way, and " edition" while moves would still change something.
        // "sel" gives the position from 1, or -1 for none.
        return zones.join(QStringLiteral(" / "))
            + QStringLiteral(" | sel %1 | mode %2%3")
                  .arg(carte.IdMapSelected)
                  .arg(souris.ModeSouris)
                  .arg(souris.EditionSouris ? QStringLiteral(" edition") : QString());
    }

    // The order of these three matters. The mouse object is built on the view and opened on the
    // collection, so it comes last: it is constructed after them and destroyed before them.
    CollectionMap carte;
    VueSouris vue;
    EditionSourisMap souris;
};

// One row of the gesture table: its name for the failure message, the areas to put in place first,
// the gestures in the notation of jouer, and the text etat must give afterwards.
struct CasGeste {
    const char* nom;
    std::function<void(EditionSourisMapTest&)> preparer;
    const char* gestes;
    const char* attendu;
};

} // namespace

TEST_F(EditionSourisMapTest, EachGestureLeavesItsGeometry)
{
    const auto rien = [](EditionSourisMapTest&) {};
    // The sums of the rectangle cases start from here. The far edges are at 100+40-1 = 139 and
    // 100+30-1 = 129. The right edge dragged to 120 leaves 120-100+1 = 21 across. Dragged to
    // 400,400, the corner stops at the picture's border, giving 300-100 = 200 by 200-100 = 100.
    const auto rectangleChoisi = [](EditionSourisMapTest& t) {
        auto& u = t;
        u.ajouter("rectangle", 100, 100, 40, 30);
        u.choisir(1);
    };
    // The radius grows by the distance the handle travels: from 119 to 129 is 10 more, 30, and
    // from 79 up to 70 is 9 more, 29. Dragged to 299 it stops at 100, because the picture is 200
    // high and the centre lies at 100.
    const auto cercleChoisi = [](EditionSourisMapTest& t) {
        auto& u = t;
        u.ajouter("cercle", 100, 100, 20, 0);
        u.choisir(1);
    };
    // Four points, the last repeating the first: a closed polygon keeps its closing copy in the
    // list. Dragged from 30,30 to 0,0 it would go 30 back but starts at 10, so it moves by 10 and
    // ends at 0,0;40,0;40,40;0,0.
    const auto triangleChoisi = [](EditionSourisMapTest& t) {
        auto& u = t;
        u.polygone({{10, 10}, {50, 10}, {50, 50}, {10, 10}});
        u.choisir(1);
    };
    // A resize that would go below the minimum leaves the side as it was. With handle 4 dragged to
    // 159,109 the width becomes 60, but the height would be 10, not above the limit, and stays 30.
    // On a grid of 20 the moved rectangle lands on 120,120 and its height drops from 30 to 20.
    const std::vector<CasGeste> cas = {
        // New areas grow right and down from the press, 1 + the move, down to their minimum.
        {"new rectangle", rien, "C1 A100,100 D130,125 R130,125", "rectangle 100,100 31x26 | sel 1 | mode -1"},
        {"new rectangle released short", rien, "C1 A100,100 D105,103 R105,103", "rectangle 100,100 10x10 | sel 1 | mode -1"},
        {"new rectangle released left of its press", rien, "C1 A100,100 R90,90", "rectangle 100,100 10x10 | sel 1 | mode -1"},
        {"new circle by horizontal move only", rien, "C2 A100,100 D120,150 R120,150", "cercle 100,100 r21 | sel 1 | mode -1"},
        {"new circle released short", rien, "C2 A100,100 R102,100", "cercle 100,100 r5 | sel 1 | mode -1"},
        {"creation stays armed after a creation press", rien, "C1 A100,100", "rectangle 100,100 1x1 | sel 1 | mode 0 edition"},
        // The grid: positions snap to the line at or before them, a new area starts one step square.
        {"grid snaps the press", rien, "G20 C1 A27,33 R27,33", "rectangle 20,20 20x20 | sel 1 | mode -1"},
        {"a side snapped to nothing keeps one step", rien, "G25 C1 A50,50 R30,30", "rectangle 50,50 25x25 | sel 1 | mode -1"},
        {"a radius snapped to nothing keeps one step", rien, "G20 C2 A40,40 R20,40", "cercle 40,40 r20 | sel 1 | mode -1"},
        // The eight handles of the selected rectangle (100,100 40x30: right edge 139, bottom 129).
        {"handle 1", rectangleChoisi, "A100,100 D90,95 R90,95", "rectangle 90,95 50x35 | sel 1 | mode -1"},
        {"handle 2", rectangleChoisi, "A139,100 D149,110 R149,110", "rectangle 100,110 50x20 | sel 1 | mode -1"},
        {"handle 3", rectangleChoisi, "A100,129 D110,139 R110,139", "rectangle 110,100 30x40 | sel 1 | mode -1"},
        {"handle 4 keeps the last height above 10", rectangleChoisi, "A139,129 D159,109 R159,109",
         "rectangle 100,100 60x30 | sel 1 | mode -1"},
        {"left edge", rectangleChoisi, "A100,115 D80,190 R80,190", "rectangle 80,100 60x30 | sel 1 | mode -1"},
        {"right edge", rectangleChoisi, "A139,115 D120,0 R120,0", "rectangle 100,100 21x30 | sel 1 | mode -1"},
        {"top edge", rectangleChoisi, "A120,100 D0,90 R0,90", "rectangle 100,90 40x40 | sel 1 | mode -1"},
        {"bottom edge", rectangleChoisi, "A120,129 D299,139 R299,139", "rectangle 100,100 40x40 | sel 1 | mode -1"},
        {"a resize is cut at the border", rectangleChoisi, "A139,129 D400,400 R400,400",
         "rectangle 100,100 200x100 | sel 1 | mode -1"},
        {"a move stops at the border", rectangleChoisi, "A120,115 D400,400 R400,400",
         "rectangle 260,170 40x30 | sel 1 | mode -1"},
        {"a move snaps to the grid", rectangleChoisi, "G20 A120,115 D147,133 R147,133",
         "rectangle 120,120 40x20 | sel 1 | mode -1"},
        // The four handles of the selected circle (centre 100,100, radius 20).
        {"circle right handle", cercleChoisi, "A119,100 D129,100 R129,100", "cercle 100,100 r30 | sel 1 | mode -1"},
        {"circle left handle", cercleChoisi, "A79,100 D69,100 R69,100", "cercle 100,100 r30 | sel 1 | mode -1"},
        {"circle top handle", cercleChoisi, "A100,79 D100,70 R100,70", "cercle 100,100 r29 | sel 1 | mode -1"},
        {"circle bottom handle", cercleChoisi, "A100,120 D100,130 R100,130", "cercle 100,100 r30 | sel 1 | mode -1"},
        {"circle radius kept above 5", cercleChoisi, "A119,100 D100,100 R100,100", "cercle 100,100 r20 | sel 1 | mode -1"},
        {"circle moved stops at the border", cercleChoisi, "A100,100 D5,5 R5,5", "cercle 20,20 r20 | sel 1 | mode -1"},
        {"circle resized is cut at the border", cercleChoisi, "A119,100 D299,100 R299,100",
         "cercle 100,100 r100 | sel 1 | mode -1"},
        // Polygons: built by presses, closed by a right press; points and the whole dragged.
        {"polygon closed by a right press", rien, "C3 A10,10 D50,10 A50,10 R50,10 D50,50 A50,50 D30,60 B30,60",
         "polygone 10,10;50,10;50,50;10,10; | sel 1 | mode -1"},
        {"polygon closed at once keeps two points", rien, "C3 A10,10 B10,10", "polygone 10,10;10,10; | sel 1 | mode -1"},
        {"releases go on building", rien, "C3 A10,10 R10,10 D40,40 R40,40",
         "polygone 10,10;40,40; | sel 1 | mode 0 edition"},
        {"point 1 drags its closing copy", triangleChoisi, "A10,10 D20,5 R20,5",
         "polygone 20,5;50,10;50,50;20,5; | sel 1 | mode -1"},
        {"a middle point alone", triangleChoisi, "A50,50 D60,70 R60,70",
         "polygone 10,10;50,10;60,70;10,10; | sel 1 | mode -1"},
        {"polygon moved stops at the border", triangleChoisi, "A30,30 D0,0 R0,0",
         "polygone 0,0;40,0;40,40;0,0; | sel 1 | mode -1"},
        {"polygon moved", triangleChoisi, "A30,30 D130,60 R130,60", "polygone 110,40;150,40;150,80;110,40; | sel 1 | mode -1"},
        // Selecting: a press on an area not selected selects and moves it, whatever part it hits.
        {"corner of an unselected area moves it",
         [](EditionSourisMapTest& t) { t.ajouter("rectangle", 100, 100, 40, 30); },
         "A100,100 D110,110 R110,110", "rectangle 110,110 40x30 | sel 1 | mode -1"},
        {"overlapping areas: the earliest in the list",
         [](EditionSourisMapTest& t) {
             // The press at 120,120 lies inside both rectangles. The first one added is taken and
             // shifted by 10, and the second stays at 110,110.
             auto& u = t;
             u.ajouter("rectangle", 100, 100, 40, 30);
             u.ajouter("rectangle", 110, 110, 40, 30);
         },
         "A120,120 D130,120 R130,120", "rectangle 110,100 40x30 / rectangle 110,110 40x30 | sel 1 | mode -1"},
        {"a press outside drops the selection", rectangleChoisi, "A10,10 D50,50 R50,50",
         "rectangle 100,100 40x30 | sel -1 | mode -1"},
        {"a fixed area is selected but stays",
         [](EditionSourisMapTest& t) { t.ajouter("rectangle", 100, 100, 40, 30).Fige = true; },
         "A120,115 D200,150 R200,150", "rectangle 100,100 40x30 | sel 1 | mode -99"},
        {"a fixed selected area takes no handle",
         [](EditionSourisMapTest& t) {
             // The area is fixed and already selected, so the press on its lower right corner
             // still reports mode 4, the handle. No edit begins, however, and the drag changes
             // nothing.
             auto& u = t;
             u.ajouter("rectangle", 100, 100, 40, 30).Fige = true;
             u.choisir(1);
         },
         "A139,129 D200,150 R200,150", "rectangle 100,100 40x30 | sel 1 | mode 4"},
        // Creation armed with an area chosen in the list meanwhile.
        {"creation armed with a rectangle chosen: presses do nothing",
         [](EditionSourisMapTest& t) {
             auto& u = t;
             u.ajouter("rectangle", 100, 100, 40, 30);
             // Creer drops the selection, so it must run before choisir. The other way round, the
             // case would arm an ordinary creation with nothing selected.
             u.souris.Creer(EditionSourisMap::Rectangle);
             u.choisir(1);
         },
         "A10,10 D50,50 R50,50", "rectangle 100,100 40x30 | sel 1 | mode 0"},
        {"creation armed with a polygon chosen: presses add points",
         [](EditionSourisMapTest& t) {
             auto& u = t;
             u.polygone({{10, 10}, {50, 10}, {50, 50}, {10, 10}});
             // With a polygon chosen, the press at 80,80 overwrites the closing copy of 10,10 and
             // adds a new last point in the same place, hence 80,80 twice. The armed kind, a
             // rectangle, plays no part.
             u.souris.Creer(EditionSourisMap::Rectangle);
             u.choisir(1);
         },
         "A80,80", "polygone 10,10;50,10;50,50;80,80;80,80; | sel 1 | mode 0"},
    };
    for (const CasGeste& c : cas) {
        // Each case starts afresh on the same three objects. Replacing the collection and the view
        // empties them, and Ouvrir then resets the mouse object: the grid that some cases switch
        // on must be off again for the next, whose positions are not multiples of a step.
        carte = CollectionMap();
        vue = VueSouris();
        souris.Ouvrir(carte, 300, 200);
        c.preparer(*this);
        jouer(QString::fromLatin1(c.gestes));
        // The name is printed on a mismatch; without it, a failure in the loop would not say which
        // row it belongs to.
        EXPECT_EQ(etat(), QString::fromLatin1(c.attendu)) << c.nom;
    }
}

TEST_F(EditionSourisMapTest, ANewAreaTakesTheDefaultsAndIsSelected)
{
    // Set on the collection before the press, to show that a new area inherits the image number
    // from it.
    carte.numimage = 7;
    // A press without a release, so that the area can be seen while its creation is still going
    // on.
    jouer(QStringLiteral("C2 A60,60"));
    ASSERT_EQ(carte.Count(), 1);
    const Map& zone = carte.Item(1);
    EXPECT_EQ(zone.Libelle, QStringLiteral("Défaut"));
    EXPECT_EQ(zone.LienHREF, QStringLiteral("http://"));
    EXPECT_EQ(zone.Couleur, 16711680);
    EXPECT_EQ(zone.typelien, QString());
    EXPECT_EQ(zone.numpage, -1);
    EXPECT_EQ(zone.numligne, -1);
    EXPECT_EQ(zone.numimage, 7);
    EXPECT_EQ(zone.NumMap, -1);
    EXPECT_EQ(carte.MapSelected, &zone);
    EXPECT_TRUE(souris.ShapeSelVisible);
    // The outline surrounds a circle of radius 1, the size before any move: it starts at 60-1 = 59
    // and is 2 wide and high.
    EXPECT_EQ(souris.ShapeSel, (FormeSelection{FormeSelection::Ovale, 59, 59, 2, 2}));
    // The press redraws the picture and refills the list but does not fill the panel yet;
    // AfficherSelection comes with the release.
    EXPECT_EQ(vue.appels, (QStringList{"Redessiner", "RemplirListeMap"}));

    // The release draws the whole picture once and shows the area in the panel and the list.
    vue.appels.clear();
    jouer(QStringLiteral("R60,60"));
    EXPECT_FALSE(souris.ShapeSelVisible);
    EXPECT_EQ(vue.appels, (QStringList{"Redessiner", "Dessiner Défaut sel", "AfficherSelection", "RemplirListeMap"}));

    // Colours by kind.
    jouer(QStringLiteral("C1 A10,10 R10,10 C3 A100,100"));
    EXPECT_EQ(carte.Item(2).Couleur, 255);
    EXPECT_EQ(carte.Item(3).Couleur, 65280);
    EXPECT_TRUE(souris.LineSelVisible);
    // The rubber band of a polygon starts with no length, both ends on the point just pressed.
    EXPECT_EQ(souris.LineSel, (LigneMap{100, 100, 100, 100}));
}

TEST_F(EditionSourisMapTest, PressesOutsideAndReleasesWithoutAnEdit)
{
    // Two labels that differ, because the log names areas by label alone.
    ajouter("rectangle", 100, 100, 40, 30, "porte");
    ajouter("rectangle", 200, 20, 40, 30, "toit");
    choisir(1);
    // Outside every area: the selection goes, each area is drawn plain, the panel follows.
    jouer(QStringLiteral("A10,10"));
    EXPECT_EQ(carte.MapSelected, nullptr);
    EXPECT_EQ(vue.appels, (QStringList{"Redessiner", "Dessiner porte", "Dessiner toit", "AfficherSelection"}));
    vue.appels.clear();
    jouer(QStringLiteral("R10,10"));
    // The press ended nothing but the selection, so the release has no geometry to settle and no
    // picture to redraw. It still hides the outline and brings the panel and the list up to date.
    EXPECT_EQ(vue.appels, (QStringList{"MasquerSelection", "AfficherSelection", "RemplirListeMap"}));

    // On the second area: the first is drawn plain, the second with its marks, the list follows.
    vue.appels.clear();
    jouer(QStringLiteral("A210,30"));
    EXPECT_EQ(carte.IdMapSelected, 2);
    EXPECT_EQ(souris.PointeurSouris, EditionSourisMap::TailleTout);
    // The whole picture comes first and the areas are drawn over it in list order, so a redraw
    // placed later would wipe out what Dessiner had put there.
    EXPECT_EQ(vue.appels,
              (QStringList{"Redessiner", "Dessiner porte", "Dessiner toit sel", "RemplirListeMap", "AfficherSelection"}));
}

TEST_F(EditionSourisMapTest, PointerShapeOverTheSelectedArea)
{
    struct Cas {
        int x, y;
        EditionSourisMap::Pointeur attendu;
    };
    ajouter("rectangle", 100, 100, 40, 30);
    ajouter("cercle", 200, 100, 20, 0);
    polygone({{10, 10}, {50, 10}, {50, 50}, {10, 10}});
    // Hovers over several points with one area selected. No edit is running, so moves change the
    // pointer and leave the geometry alone.
    const auto survoler = [this](int position, std::initializer_list<Cas> cas) {
        choisir(position);
        for (const Cas& c : cas) {
            // The cross is not expected at any of the points tested here. Resetting to it before
            // each move makes a pointer that was left unchanged show up as a failure.
            souris.PointeurSouris = EditionSourisMap::Croix;
            souris.Deplacer(c.x, c.y);
            EXPECT_EQ(souris.PointeurSouris, c.attendu) << position << ": " << c.x << "," << c.y;
        }
    };
    survoler(1, {{100, 100, EditionSourisMap::DiagonaleNOSE},
                 {139, 129, EditionSourisMap::DiagonaleNOSE},
                 {139, 100, EditionSourisMap::DiagonaleNESO},
                 {100, 129, EditionSourisMap::DiagonaleNESO},
                 {100, 115, EditionSourisMap::HorizontalOE},
                 {120, 129, EditionSourisMap::VerticalNS},
                 {120, 115, EditionSourisMap::TailleTout},
                 {20, 180, EditionSourisMap::Fleche}});
    // The circle's handles are not symmetrical about its centre: the right one is at 200+20-1 =
    // 219, the top one at 100-20-1 = 79.
    survoler(2, {{219, 100, EditionSourisMap::HorizontalOE}, {200, 79, EditionSourisMap::VerticalNS}});
    survoler(3, {{50, 50, EditionSourisMap::FlecheHaut}, {40, 30, EditionSourisMap::TailleTout}});
    carte.Item(1).Fige = true;
    // A fixed area shows the forbidden pointer on a handle and inside alike. Outside it the plain
    // arrow returns, as for an ordinary area.
    survoler(1, {{100, 100, EditionSourisMap::Interdit}, {120, 115, EditionSourisMap::Interdit},
                 {20, 180, EditionSourisMap::Fleche}});

    // With nothing selected the pointer keeps its shape (the cross of an armed creation).
    souris.Creer(EditionSourisMap::Cercle);
    // The point lies inside the first rectangle, but Creer has dropped the selection, and an area
    // that is not selected does not change the pointer.
    souris.Deplacer(120, 115);
    EXPECT_EQ(souris.PointeurSouris, EditionSourisMap::Croix);
}

TEST_F(EditionSourisMapTest, DraggingNearAnEdgeScrollsOneStepPerTick)
{
    // The bounds follow from the start of the visible part. From 50, the left margin ends at 50+20
    // = 70, so 69 scrolls and 70 does not. On the right the limit is 50+200-40 = 210, so 211
    // scrolls. A scroll moves the bar by 10, with or without a grid.
    struct Cas {
        const char* nom;
        int grille; // 0: off
        int debut; // where the visible part starts across
        int x, y;
        const char* attendu;
    };
    // The visible part is 200 wide from `debut` and 100 high from 50.
    const Cas cas[] = {
        {"left margin 20", 0, 50, 69, 90, "H=40"},
        {"inside the left margin", 0, 50, 70, 90, ""},
        {"right margin 20 and the bar", 0, 50, 211, 90, "H=60"},
        {"inside the right margin", 0, 50, 210, 90, ""},
        {"top margin", 0, 50, 100, 69, "V=40"},
        {"bottom margin", 0, 50, 100, 111, "V=60"},
        {"both ways at once", 0, 50, 60, 60, "H=40 V=40"},
        {"not below 0", 0, 4, 10, 90, "H=0"},
        {"a step of 15 keeps 20", 15, 45, 61, 90, "H=35"},
        {"a step of 25 widens the left margin", 25, 55, 75, 90, "H=45"},
        {"a step of 25 on the right: 45", 25, 40, 200, 90, "H=50"},
        {"a step of 25 on the right, just inside", 25, 45, 200, 90, ""},
    };
    for (const Cas& c : cas) {
        carte = CollectionMap();
        vue = VueSouris();
        // The bar is visible, stands at the start given by the case and shows 200 across; the
        // vertical one stands at 50 and shows 100.
        vue.horizontale = VueEditionMap::Barre{true, c.debut, 500, 200};
        vue.verticale = VueEditionMap::Barre{true, 50, 500, 100};
        // The picture is larger than the visible part in both directions. Ouvrir switches the grid
        // off, so the grid of the case is set after it.
        souris.Ouvrir(carte, 800, 800);
        souris.GrilleActive = c.grille != 0;
        if (c.grille)
            souris.PasGrille = c.grille;
        ajouter("rectangle", 100, 100, 40, 30);
        // Scrolling belongs to an edit under way, so the area has to be seized first. The point
        // lies inside the rectangle, away from its edges.
        jouer(QStringLiteral("A120,110"));
        ASSERT_TRUE(souris.EditionSouris) << c.nom;
        vue.appels.clear();
        // The tick gives the permission to scroll and the next move uses it up. DefilementPermis
        // is false afterwards even in the cases that expect no scrolling.
        souris.Tic();
        souris.Deplacer(c.x, c.y);
        // The move also redraws, so the scroll entries are picked out of the log before comparing.
        QStringList defilements = vue.appels.filter(QRegularExpression(QStringLiteral("^[HV]=")));
        EXPECT_EQ(defilements.join(u' '), QString::fromLatin1(c.attendu)) << c.nom;
        EXPECT_FALSE(souris.DefilementPermis) << c.nom;
    }

    // Without a tick in between, a second move does not scroll; a bar at its end stays.
    vue.appels.clear();
    // Goes on from the last case of the table: the rectangle is still held and the permission is
    // spent.
    souris.Deplacer(0, 90);
    EXPECT_TRUE(vue.appels.isEmpty()) << vue.appels.join(u' ').toStdString();
    // From 5, a full step of 10 would end at -5; the bar stops at 0. After that a further move
    // asks for nothing, instead of setting 0 again.
    vue.horizontale.Valeur = 5;
    souris.Tic();
    souris.Deplacer(0, 90);
    EXPECT_EQ(vue.horizontale.Valeur, 0);
    souris.Tic();
    vue.appels.clear();
    souris.Deplacer(0, 90);
    EXPECT_TRUE(vue.appels.isEmpty()) << vue.appels.join(u' ').toStdString();
    // A hidden bar never scrolls; nor does a press without an edit.
    vue.verticale.Visible = false;
    // The point is at the top margin and the tick has given its permission, so the hidden bar is
    // the one reason left for staying at 50.
    souris.Tic();
    souris.Deplacer(100, 0);
    EXPECT_EQ(vue.verticale.Valeur, 50);
}

TEST_F(EditionSourisMapTest, AlignerGrilleTakesTheLineAtOrBefore)
{
    struct Cas {
        int v, pas, attendu;
    };
    // The negative case tells rounding down from cutting off: -3 on a step of 20 gives -20, where
    // a plain integer division would give 0.
    for (const Cas& c : {Cas{47, 20, 40}, Cas{60, 20, 60}, Cas{19, 20, 0}, Cas{-3, 20, -20}, Cas{27, 5, 25},
                         Cas{0, 50, 0}, Cas{99, 50, 50}})
        EXPECT_EQ(EditionSourisMap::AlignerGrille(c.v, c.pas), c.attendu) << c.v << " / " << c.pas;
    // Halves of the pointer round to even before snapping: 19.5 is 20, 18.5 is 18.
    souris.GrilleActive = true;
    souris.PasGrille = 20;
    souris.Creer(EditionSourisMap::Rectangle);
    // The first coordinate, 19.5, becomes 20 and lies on a line. The second, 18.5, becomes 18 and
    // goes back to 0. The new rectangle is therefore at 20,0 and one step, 20, on each side.
    souris.Appuyer(EditionSourisMap::Gauche, 19.5, 18.5);
    EXPECT_EQ(decrire(carte.Item(1)), QStringLiteral("rectangle 20,0 20x20"));
}

TEST_F(EditionSourisMapTest, TheOutlineBlinksAtEachTickOnlyWhenShown)
{
    // No outline is shown yet. The tick must still give the permission to scroll back, and must
    // leave the border style alone.
    souris.DefilementPermis = false;
    souris.Tic();
    EXPECT_TRUE(souris.DefilementPermis);
    EXPECT_EQ(souris.ShapeSelBordure, EditionSourisMap::TraitPointille);

    ajouter("rectangle", 100, 100, 40, 30);
    jouer(QStringLiteral("A120,110"));
    ASSERT_TRUE(souris.ShapeSelVisible);
    // The outline is one larger than the area each way, 41 by 31 around a rectangle of 40 by 30.
    EXPECT_EQ(souris.ShapeSel, (FormeSelection{FormeSelection::Rectangle, 100, 100, 41, 31}));
    QList<int> styles;
    for (int i = 0; i < 3; ++i) {
        souris.Tic();
        styles << souris.ShapeSelBordure;
    }
    // Two styles take turns, so three ticks bring back the first.
    EXPECT_EQ(styles, (QList<int>{1, 3, 1}));
}

TEST_F(EditionSourisMapTest, CommandsEndTheActionUnderWay)
{
    // A polygon being built is closed, its rubber band hidden.
    jouer(QStringLiteral("C3 A10,10 D50,10 A50,10 D50,50 A50,50 D80,80"));
    ASSERT_TRUE(souris.EditionSouris);
    // What a command does before its own work. The last point was following the pointer at 80,80
    // without having been pressed; closing puts the first point, 10,10, in its place, so 80,80
    // does not remain in the polygon.
    souris.TerminerAction();
    EXPECT_EQ(etat(), QStringLiteral("polygone 10,10;50,10;50,50;10,10; | sel 1 | mode -1"));
    EXPECT_FALSE(souris.LineSelVisible);
    // Moves and releases then edit nothing.
    jouer(QStringLiteral("D100,100 R100,100"));
    // The closed polygon is still selected, yet the move and the release leave its points alone,
    // because the edit has ended.
    EXPECT_EQ(decrire(carte.Item(1)), QStringLiteral("polygone 10,10;50,10;50,50;10,10;"));

    // "&Créer" drops the selection and shows the cross.
    souris.Creer(EditionSourisMap::Polygone);
    EXPECT_EQ(carte.IdMapSelected, -1);
    EXPECT_EQ(carte.MapSelected, nullptr);
    // Mode 0 means that a creation is armed, as opposed to the -1 left by TerminerAction. The kind
    // is kept in TypeCreation until a press uses it.
    EXPECT_EQ(souris.ModeSouris, 0);
    EXPECT_EQ(souris.PointeurSouris, EditionSourisMap::Croix);
    EXPECT_EQ(souris.TypeCreation, EditionSourisMap::Polygone);
}
