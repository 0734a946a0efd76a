// The line editor's drawing rules: cell, thumbnail and space places in twips, the widths read
// back from the drawing, and the thumbnails' texts.
#include "studio/pages/DispositionLigne.h"

#include "cells/StructLigneGraphique.h"

#include <gtest/gtest.h>

namespace {

struct Cellule
{
    int32_t largeur;
    const char* alignCase;
    const char* alignObj;
    const char* alignVert = "MIDDLE";
};

// A geometry as the editor fills it: positions in order, the longest run of equal object
// alignments in max, then the free space computed from the widths.
StructLigneGraphique geometrie(const QList<Cellule>& cellules)
{
    StructLigneGraphique g;
    int32_t total = 0;
    int32_t suite = 0;
    QString precedent;
    for (const Cellule& c : cellules) {
        const int n = ++g.nbObj;
        g.ListeObj.Add(n, n, QStringLiteral("Texte"), n, -1, c.largeur, QString::fromLatin1(c.alignCase),
                       QString::fromLatin1(c.alignObj), QString::fromLatin1(c.alignVert), n, QString::number(n));
        total += c.largeur;
        if (precedent != QLatin1String(c.alignObj)) {
            g.max = qMax(g.max, suite);
            suite = 1;
            precedent = QString::fromLatin1(c.alignObj);
        } else {
            ++suite;
        }
    }
    g.max = qMax(g.max, suite);
    g.CalculEcart(total);
    return g;
}

// "cell left-right thumbnail left+width@top space left-right" for each place.
QStringList places(const QList<Cellule>& cellules)
{
    QStringList texte;
    for (const DispositionLigne::Place& p : DispositionLigne::Disposer(geometrie(cellules)))
        texte << QStringLiteral("%1-%2 %3+%4@%5 %6-%7")
                     .arg(p.cellule.left())
                     .arg(p.cellule.right())
                     .arg(p.vignette.left())
                     .arg(p.vignette.width())
                     .arg(p.vignette.top())
                     .arg(p.espace.left())
                     .arg(p.espace.right());
    return texte;
}

} // namespace

TEST(DispositionLigne, WidthsComeToMultiplesOfFive)
{
    const QList<std::pair<int, int>> cas{{42, 40}, {43, 40}, {44, 45}, {45, 45}, {100, 100}, {3, 0}, {4, 5}};
    for (const auto& [stockee, dessinee] : cas)
        EXPECT_EQ(DispositionLigne::ArrondiCinq(stockee), dessinee) << stockee;
    EXPECT_EQ(DispositionLigne::LargeurTwips(43), 2288);
    EXPECT_EQ(DispositionLigne::LargeurTwips(40), 2128);
}

TEST(DispositionLigne, PercentsReadBackFromCellShapes)
{
    // Shape width in twips, percent saved by the line save, percent shown in the panel.
    const QList<std::tuple<double, int, int>> cas{
        {2660, 50, 50}, {2500, 45, 45}, {2550, 45, 45}, {2580, 50, 50}, {133, 0, 0},   {2128, 40, 40},
        {1900, 35, 35}, {2100, 40, 40}, {2670, 50, 50}, {5400, 100, 100}, {5600, 105, 100},
    };
    for (const auto& [largeur, enregistre, affiche] : cas) {
        EXPECT_EQ(DispositionLigne::PourcentDeLargeur(largeur), enregistre) << largeur;
        EXPECT_EQ(DispositionLigne::PourcentDeLargeur(largeur, true), affiche) << largeur;
    }
}

TEST(DispositionLigne, CellsThumbnailsAndSpacesByTheRules)
{
    // A narrow cell takes a thumbnail as narrow; 20 % centres a full thumbnail at 172; a LEFT
    // space alignment puts the whole free space after the cell.
    EXPECT_EQ(places({{10, "LEFT", "LEFT", "TOP"}}), QStringList{"40-572 40+532@60 40-5360"});
    EXPECT_EQ(places({{20, "LEFT", "CENTER", "BOTTOM"}}), QStringList{"40-1104 212+720@770 40-5360"});
    // A centred 40 % cell: d = 1596 on each side.
    EXPECT_EQ(places({{40, "CENTER", "CENTER"}}), QStringList{"1636-3764 2340+720@360 40-5360"});
    EXPECT_EQ(places({{40, "RIGHT", "RIGHT"}}), QStringList{"3232-5360 4640+720@360 40-5360"});
    // Two halves fill the line: no free space.
    EXPECT_EQ(places({{50, "CENTER", "CENTER"}, {50, "CENTER", "LEFT"}}),
              (QStringList{"40-2700 1010+720@360 40-2700", "2700-5360 2700+720@360 2700-5360"}));
    // Three cells of one object alignment: the free space goes before the first.
    EXPECT_EQ(places({{20, "CENTER", "CENTER"}, {20, "CENTER", "CENTER"}, {20, "CENTER", "CENTER"}}),
              (QStringList{"2168-3232 2340+720@360 40-3232", "3232-4296 3404+720@360 3232-4296",
                           "4296-5360 4468+720@360 4296-5360"}));
    // An unknown vertical alignment keeps the top of the cell before it.
    EXPECT_EQ(places({{50, "NOJUSTIFY", "LEFT", "TOP"}, {50, "NOJUSTIFY", "RIGHT", ""}}),
              (QStringList{"40-2700 40+720@60 40-2700", "2700-5360 4640+720@60 2700-5360"}));
}

TEST(DispositionLigne, ThumbnailTexts)
{
    EXPECT_EQ(DispositionLigne::Bulle(QStringLiteral("Image"), QStringLiteral("Logo"), QStringLiteral("50")),
              QStringLiteral("(Image) Logo (50%)"));
    EXPECT_EQ(DispositionLigne::NomDeBulle(QStringLiteral("(Image) Logo (50%)")), QStringLiteral("(Image) Logo "));
    EXPECT_EQ(DispositionLigne::NomDeBulle(QStringLiteral("Logo")), QString());
    EXPECT_EQ(DispositionLigne::BulleAvecLargeur(QStringLiteral("(Image) Logo (43%)"), 45),
              QStringLiteral("(Image) Logo (45%)"));
    EXPECT_EQ(DispositionLigne::BulleAvecLargeur(QStringLiteral("Logo"), 45), QStringLiteral("Logo"));
    EXPECT_EQ(DispositionLigne::IndexVignette(QStringLiteral("Image")), 1);
    EXPECT_EQ(DispositionLigne::IndexVignette(QStringLiteral("Tableau avancé")), 6);
    EXPECT_EQ(DispositionLigne::IndexVignette(QStringLiteral("Diaporama")), 14);
    EXPECT_EQ(DispositionLigne::IndexVignette(QString()), 0);
    EXPECT_EQ(DispositionLigne::IndexVignette(QStringLiteral("Inconnu")), 0);
    EXPECT_FALSE(DispositionLigne::TypeAvecNom(QStringLiteral("TexteAvance")));
    EXPECT_TRUE(DispositionLigne::TypeAvecNom(QStringLiteral("Email")));
}
