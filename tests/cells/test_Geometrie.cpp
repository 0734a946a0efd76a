/*
 * Checks the layout arithmetic of a line of cells, whose widths are percentages of a canvas 5320
 * units wide, so that one percent is 53.2 units. Most tests fill a line in memory through Remplir,
 * which adds the cells to ListeObj and sets nbObj, and then call one calculation on it. The list
 * and nbObj are separate state: the calculations go by nbObj, so the two must be kept in step.
 * Opening a line from the database sets nbObj but leaves the list alone. Expected values are whole
 * numbers, and exact halves go to the even neighbour.
 */
#include "tests/support/BaseDeTest.h"
#include "platform/base/Erreur.h"
#include "cells/ListeObj.h"
#include "cells/StructLigneGraphique.h"
#include "cells/WebLigne.h"
#include "tests/support/NumeroErreur.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One object of a line, reduced to what the calculations depend on. A position or indexGlobal left
// at 0 means "use the rank", so a test can't ask for a real 0 in either.
struct Cellule
{
    int32_t largeur;
    const char* align = "CENTER";
    int32_t position = 0;
    int32_t indexGlobal = 0;
};

// A line whose objects are the cells given, in order, as the line editor fills it.
void Remplir(StructLigneGraphique& ligne, const std::vector<Cellule>& cellules)
{
    // Ranks start at 1, like the positions in the list, and the rank as text is also the key.
    // Filling the same line twice would repeat key "1", which the list refuses, so the line has to
    // start empty.
    int rang = 0;
    for (const Cellule& c : cellules) {
        ++rang;
        ligne.ListeObj.Add(rang, c.indexGlobal ? c.indexGlobal : rang, QStringLiteral("Texte"), 100 + rang, -1,
                           c.largeur, QString::fromLatin1(c.align), QStringLiteral("CENTER"),
                           QStringLiteral("MIDDLE"), c.position ? c.position : rang, QString::number(rang));
    }
    // Adding to the list doesn't set the count that the calculations loop on, so it is set here.
    ligne.nbObj = int32_t(cellules.size());
}

// The count comes from the Case rows of the line's number, while numligne and SpacePrec are taken
// from the WebLigne.
TEST(GeometrieLigne, OuvrirCountsTheCellsAndTakesTheLine)
{
    BaseDeTest base({QStringLiteral("Ligne"), QStringLiteral("Case")});
    for (int position = 1; position <= 3; ++position)
        base.Con().Execute(QStringLiteral("INSERT INTO [Case] (numligne, PositionCase) VALUES (5, %1)").arg(position));
    base.Con().Execute(QStringLiteral("INSERT INTO [Case] (numligne, PositionCase) VALUES (6, 1)"));

    WebLigne ligne;
    ligne.numligne = 5;
    ligne.SpacePrec = 12;
    StructLigneGraphique geometrie;
    Remplir(geometrie, {{40}}); // the editor's list is left to the editor
    EXPECT_EQ(geometrie.Ouvrir(base.Con(), ligne), 0);
    // nbObj is now 3 with one object in the list, so the list has to be filled before a width
    // calculation, which would otherwise run past its end.
    EXPECT_EQ(geometrie.nbObj, 3);
    EXPECT_EQ(geometrie.numligne, 5);
    EXPECT_EQ(geometrie.SpacePrec, 12);
    EXPECT_EQ(geometrie.Hauteur, 1450);
    EXPECT_EQ(geometrie.Position, 1);
    EXPECT_EQ(geometrie.IndexLigne, 1);
    EXPECT_EQ(geometrie.ListeObj.Count(), 1);

    // Opening the same object again replaces the earlier values: a line without cells brings nbObj
    // back to 0 instead of keeping 3.
    ligne.numligne = 7;
    ligne.SpacePrec = 0;
    EXPECT_EQ(geometrie.Ouvrir(base.Con(), ligne), 0);
    EXPECT_EQ(geometrie.nbObj, 0);
    EXPECT_EQ(geometrie.numligne, 7);
    EXPECT_EQ(geometrie.SpacePrec, 0);

    // Without a Case table the count can't be read, and the error reaches the caller rather than
    // passing for an empty line.
    BaseDeTest sansCases({QStringLiteral("Ligne")});
    EXPECT_THROW(geometrie.Ouvrir(sansCases.Con(), ligne), Erreur);
}

// The result is (100 - sum of the widths) × 53.2, rounded. Widths 30 and 45 leave 25, hence 1330;
// 60 and 50 exceed the line by 10 and give -532, so callers must expect a negative value.
TEST(GeometrieLigne, FreeWidthInCanvasUnits)
{
    const struct {
        std::vector<Cellule> cellules;
        int32_t libre;
    } cas[] = {
        {{{30}, {45}}, 1330},
        {{{60}, {50}}, -532},
        {{}, 5320},
        {{{100}}, 0},
        {{{33}, {33}, {33}}, 53},     // 53.2
        {{{99}}, 53},                 // 53.2
        {{{25}, {25}, {25}, {24}}, 53},
        {{{95}}, 266},
        {{{97}, {2}}, 53},
        {{{37}, {37}}, 1383},         // 1383.2
    };
    for (const auto& c : cas) {
        StructLigneGraphique ligne;
        Remplir(ligne, c.cellules);
        EXPECT_EQ(ligne.SommeTailleDispo(), c.libre) << c.cellules.size() << " objets";
    }
}

TEST(GeometrieLigne, FreeWidthReadsOnlyTheObjectsOfTheLine)
{
    StructLigneGraphique ligne;
    Remplir(ligne, {{30}, {45}});
    // The second cell is still in the list but no longer counts: (100 - 30) × 53.2 = 3724.
    ligne.nbObj = 1;
    EXPECT_EQ(ligne.SommeTailleDispo(), 3724);
    ligne.nbObj = 3; // more than the list holds
    EXPECT_EQ(NumeroErreur([&] { ligne.SommeTailleDispo(); }), Erreur::IndiceHorsLimites);
}

// LEFT gives 0, CENTER half the spare width and RIGHT all of it. An object wider than its cell is
// held at 0 rather than moved to a negative offset, and an alignment that isn't recognised acts
// like LEFT.
TEST(GeometrieLigne, ObjectOffsetInsideItsCell)
{
    const struct {
        const char* align;
        int32_t cellule, objet;
        int16_t decalage;
    } cas[] = {
        {"LEFT", 1000, 300, 0},
        {"CENTER", 1000, 301, 350}, // 349.5: halves to the even neighbour
        {"CENTER", 1000, 303, 348}, // 348.5
        {"CENTER", 1000, 300, 350},
        {"CENTER", 1001, 300, 350}, // 350.5
        {"CENTER", 300, 1000, 0},   // wider than its cell
        {"RIGHT", 1000, 300, 700},
        {"RIGHT", 300, 1000, 0},
        {"center", 1000, 300, 0},   // the case counts
        {"", 1000, 300, 0},
        {"NOJUSTIFY", 1000, 300, 0},
    };
    StructLigneGraphique ligne;
    for (const auto& c : cas)
        EXPECT_EQ(ligne.PositionObjetCase(QString::fromLatin1(c.align), c.cellule, c.objet), c.decalage)
            << c.align << " " << c.cellule << " " << c.objet;
    // 32767 is the largest 16-bit result; beyond it the call raises an error instead of wrapping
    // round.
    EXPECT_EQ(ligne.PositionObjetCase(QStringLiteral("RIGHT"), 32767, 0), 32767);
    EXPECT_EQ(NumeroErreur([&] { ligne.PositionObjetCase(QStringLiteral("RIGHT"), 40000, 0); }), Erreur::Depassement);
}

// RechercheObjetCase answers 0 inside and -1 outside, borders included. RechercheBord answers 2
// near the right edge, 3 near the left and -1 otherwise; near means less than 60 units on either
// side, so a point can be outside and still hit an edge.
TEST(GeometrieLigne, HitTests)
{
    // The rectangle: left 1000, width 500, top 100, height 300.
    const struct {
        int16_t x, y;
        int16_t dedans, bord;
    } cas[] = {
        {1200, 200, 0, -1},
        {1500, 200, 0, 2},   // on the right edge
        {1501, 200, -1, 2},  // one unit further: outside, still near the edge
        {1441, 200, 0, 2},   // 59 left of the right edge
        {1440, 200, 0, -1},  // 60: too far
        {1559, 200, -1, 2},
        {1560, 200, -1, -1},
        {1000, 100, 0, 3},   // the top left corner
        {941, 200, -1, 3},
        {940, 200, -1, -1},
        {1059, 400, 0, 3},   // bottom edge belongs to it
        {1059, 401, -1, -1}, // below it
        {1200, 99, -1, -1},
        {1500, 0, -1, -1},   // y = 0 is never an edge
    };
    StructLigneGraphique ligne;
    for (const auto& c : cas) {
        EXPECT_EQ(ligne.RechercheObjetCase(1000, 500, 100, 300, c.x, c.y), c.dedans) << c.x << "," << c.y;
        EXPECT_EQ(ligne.RechercheBord(1000, 500, 100, 300, c.x, c.y), c.bord) << c.x << "," << c.y;
    }
    // A narrow rectangle: both edges near, the right one answers; x = 0 is never an edge.
    EXPECT_EQ(ligne.RechercheBord(100, 80, 0, 50, 140, 10), 2);
    // The point lies on the left edge and 30 from the right one, yet x = 0 rules out both. The
    // inside test below has no such exception and accepts 0, 0.
    EXPECT_EQ(ligne.RechercheBord(0, 30, 0, 50, 0, 10), -1);
    EXPECT_EQ(ligne.RechercheObjetCase(0, 30, 0, 50, 0, 0), 0);
}

// A tot above 100 first scales each width by 100 / tot: with 110, 70 becomes 64 and 40 becomes 36.
// ValTot then shares out what is left of the line. In the justified rows with max below 3, the
// free width is divided by twice the number of cells; NOJUSTIFY cells there give 0.
TEST(GeometrieLigne, CalculEcart)
{
    const struct {
        std::vector<Cellule> cellules;
        int32_t max;
        // Passed in by the caller and not summed again: cells of 40 and 40 with tot 100 count as a
        // full line.
        int32_t tot;
        std::vector<int32_t> largeurs;
        int32_t largeurTotale;
        // Rounded twice, first in hundredths of a unit and then to a unit, as in 35466.67 → 35467
        // → 355.
        int32_t valTot;
    } cas[] = {
        {{{70}, {40}}, 2, 110, {64, 36}, 100, 5320},
        {{{50}, {50}, {50}}, 3, 150, {33, 33, 33}, 100, 5320},
        {{{30}, {30}, {50}}, 2, 110, {27, 27, 45}, 100, 5320}, // 27.27 and 45.45
        {{{40}, {40}}, 2, 100, {40, 40}, 100, 5320},
        {{{40}, {40}}, 2, 80, {40, 40}, 80, 266},                // 20 × 5320 / 4 = 26600, / 100
        {{{50}}, 1, 50, {50}, 50, 1330},                          // 50 × 2660 / 100
        {{{40, "NOJUSTIFY"}, {40, "NOJUSTIFY"}}, 2, 80, {40, 40}, 80, 0},
        {{{20}, {20}, {20}, {20}}, 3, 80, {20, 20, 20, 20}, 80, 1064}, // n ≠ max
        {{{20}, {20}, {40}}, 3, 80, {20, 20, 40}, 80, 1064},             // n = max
        {{{20}, {20}, {20, "NOJUSTIFY"}}, 3, 60, {20, 20, 20}, 60, -2128}, // fewer justified than max
        {{{10}, {20}, {30}}, 2, 60, {10, 20, 30}, 60, 355},  // 40 × 5320 / 6 = 35466.67 → 35467 → 354.67
        {{{45}}, 0, 45, {45}, 45, 1463},                     // 55 × 26.6 = 1463
        {{{30}, {25}}, 2, 55, {30, 25}, 55, 598},            // 45 × 5320 / 4 = 59850 → 598.5 → even
    };
    for (const auto& c : cas) {
        // Each row needs a new line, since both the list and the widths are changed by the run.
        StructLigneGraphique ligne;
        Remplir(ligne, c.cellules);
        ligne.max = c.max;
        ligne.CalculEcart(c.tot);
        // Widths are read back from the list because CalculEcart rewrites them in place. Their sum
        // can fall short of LargeurTotale: three times 33 is 99, while the total is set to 100.
        std::vector<int32_t> largeurs;
        for (const StructObjet& objet : ligne.ListeObj)
            largeurs.push_back(objet.Largeur);
        EXPECT_EQ(largeurs, c.largeurs) << "tot " << c.tot;
        EXPECT_EQ(ligne.LargeurTotale, c.largeurTotale) << "tot " << c.tot;
        EXPECT_EQ(ligne.ValTot, c.valTot) << "tot " << c.tot;
    }
}

// The object searches return a rank in the list starting at 1, and -1 when nothing matches, as on
// an empty line.
TEST(GeometrieLigne, LookupsByPositionAndGlobalIndex)
{
    StructLigneGraphique ligne;
    EXPECT_EQ(ligne.RechercheObjetParPosition(1), -1);
    EXPECT_EQ(ligne.RechercheObjetParIndexGlobale(1), -1);
    EXPECT_EQ(ligne.RechercheLigneParObjet(1), -1);

    // Ranks, positions and global indexes differ on purpose, so that a search on the wrong field
    // shows: position 1 is at rank 2, and global index 12 is also at rank 2.
    Remplir(ligne, {{30, "LEFT", 2, 11}, {30, "LEFT", 1, 12}, {30, "LEFT", 2, 13}});
    const struct {
        int32_t id;
        int16_t parPosition, parIndex, ligneTrouvee;
    } cas[] = {
        {1, 2, -1, -1},
        {2, 1, -1, -1}, // the first of two with that position
        {3, -1, -1, -1},
        {12, -1, 2, 1},
        {13, -1, 3, 1},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(ligne.RechercheObjetParPosition(c.id), c.parPosition) << c.id;
        EXPECT_EQ(ligne.RechercheObjetParIndexGlobale(c.id), c.parIndex) << c.id;
        EXPECT_EQ(ligne.RechercheLigneParObjet(c.id), c.ligneTrouvee) << c.id;
    }
    ligne.nbObj = 2; // objects beyond nbObj are not part of the line
    EXPECT_EQ(ligne.RechercheObjetParIndexGlobale(13), -1);
}

// Objects are reached by position, starting at 1, or by an optional text key. Removal shifts the
// positions but leaves the keys attached to their objects.
TEST(ListeObj, KeyedOrderedCollectionOfObjects)
{
    ListeObj liste;
    StructObjet& premier = liste.Add(1, 7, QStringLiteral("Image"), 42, 255, 60, QStringLiteral("LEFT"),
                                     QStringLiteral("RIGHT"), QStringLiteral("TOP"), 3, QStringLiteral("1"));
    liste.Add(2, 8, QStringLiteral("Texte"), 43, -1, 40, QStringLiteral("NOJUSTIFY"), QStringLiteral("CENTER"),
              QStringLiteral("MIDDLE"), 4);
    liste.Add(3, 9, QStringLiteral("News"), 44, -1, 10, QStringLiteral("RIGHT"), QStringLiteral("LEFT"),
              QStringLiteral("BOTTOM"), 5, QStringLiteral("3"));

    // The reference handed back stays the object in the list as others are added.
    EXPECT_EQ(&premier, &liste.Item(QStringLiteral("1")));
    // This reference names the object removed further down, so its fields are checked before that.
    const StructObjet& o = liste.Item(1);
    EXPECT_EQ((QStringList{QString::number(o.IndexObj), QString::number(o.IndexObjGlobale), o.TypeObj,
                           QString::number(o.numobj), QString::number(o.CouleurFond), QString::number(o.Largeur),
                           o.AlignCase, o.AlignObjCase, o.AlignObjVertical, QString::number(o.Position)}),
              (QStringList{"1", "7", "Image", "42", "255", "60", "LEFT", "RIGHT", "TOP", "3"}));
    EXPECT_FALSE(o.Transparent);
    EXPECT_EQ(liste.Count(), 3);

    liste.Remove(1); // renumbers those after it
    EXPECT_EQ(liste.Item(1).TypeObj, "Texte");
    EXPECT_EQ(liste.Item(2).TypeObj, "News");
    EXPECT_EQ(liste.Item(QStringLiteral("3")).TypeObj, "News");
    QStringList ordre;
    for (const StructObjet& objet : liste)
        ordre << objet.TypeObj;
    EXPECT_EQ(ordre, (QStringList{"Texte", "News"}));

    // The two kinds of access fail with different errors: a position past the end is out of range,
    // while an unknown key is a bad argument.
    EXPECT_EQ(NumeroErreur([&] { liste.Item(3); }), Erreur::IndiceHorsLimites);
    EXPECT_EQ(NumeroErreur([&] { liste.Item(QStringLiteral("1")); }), Erreur::ArgumentIncorrect);
    EXPECT_EQ(NumeroErreur([&] {
                  liste.Add(4, 10, QString(), 0, -1, 0, QString(), QString(), QString(), 6, QStringLiteral("3"));
              }),
              Erreur::CleDejaAssociee);
    // The refused duplicate key left nothing behind in the list.
    EXPECT_EQ(liste.Count(), 2);
}

TEST(GeometrieLigne, TheListCanBeReplaced)
{
    StructLigneGraphique ligne;
    EXPECT_EQ(ligne.ListeObj.Count(), 0);
    Remplir(ligne, {{50}, {50}});
    ListeObj autre;
    autre.Add(1, 1, QStringLiteral("Image"), 5, -1, 70, QStringLiteral("LEFT"), QStringLiteral("LEFT"),
              QStringLiteral("TOP"), 1);
    ligne.ListeObj = std::move(autre);
    // Replacing the list doesn't touch nbObj, still 2 from Remplir; with one object left, the
    // width calculation would run past the end. With 1 it gives 30 × 53.2 = 1596.
    ligne.nbObj = 1;
    EXPECT_EQ(ligne.ListeObj.Item(1).TypeObj, "Image");
    EXPECT_EQ(ligne.SommeTailleDispo(), 1596);
}

} // namespace
