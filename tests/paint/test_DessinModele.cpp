#include "paint/DessinModele.h"
#include "paint/ListeLigne.h"
#include "paint/ListeObjet.h"
#include "paint/cModele.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// Each icon one solid colour, so that where a kind's icon landed is where its colour is.
QColor couleurIcone(int indice)
{
    static const QColor couleurs[] = {QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 0),
                                      QColor(0, 0, 255),   QColor(255, 255, 0), QColor(255, 0, 255),
                                      QColor(0, 255, 255), QColor(128, 0, 0),   QColor(0, 128, 0),
                                      QColor(0, 0, 128)};
    return couleurs[indice];
}

struct Case {
    QString type;
    int largeur;
    QString align;
};

// One line of slots and where each slot's icon lands; a null rectangle: past the canvas.
struct Exemple {
    const char* nom;
    std::vector<Case> cases;
    std::vector<QRect> icones; // in the order of the kinds
};

class DessinModeleTest : public ::testing::Test
{
protected:
    DessinModeleTest()
    {
        QImage cadre(DessinModele::Largeur, DessinModele::Hauteur, QImage::Format_RGB32);
        cadre.fill(Qt::white);
        QVector<QImage> icones;
        for (int i = 0; i < DessinModele::NombreIcones; ++i) {
            QImage icone(24, 24, QImage::Format_RGB32);
            icone.fill(couleurIcone(i));
            icones.append(icone);
        }
        police = QFont(QStringLiteral("DejaVu Sans"));
        police.setPointSize(9);
        police.setBold(true);
        dessin = std::make_unique<DessinModele>(cadre, icones, police);
        cible = QImage(300, 400, QImage::Format_RGB32);
        cible.fill(Qt::black);
    }

    void ligne(const std::vector<Case>& cases)
    {
        auto objets = std::make_shared<ListeObjet>();
        for (const Case& c : cases)
            objets->Add(c.type, c.largeur, c.align, QStringLiteral("MIDDLE"), QStringLiteral("CENTER"), -1);
        modele.ListeLigne()->Add(100, 100, objets);
    }

    // Draws the example's line as the model's only one and checks where its icons landed.
    void verifier(const Exemple& exemple)
    {
        SCOPED_TRACE(exemple.nom);
        modele = cModele();
        modele.NomModele = QStringLiteral("Modèle");
        ligne(exemple.cases);
        cible.fill(Qt::black);
        dessin->CreateGraphicModele(cible, modele, 0, 0, 1);
        for (std::size_t i = 0; i < exemple.cases.size(); ++i)
            EXPECT_EQ(zoneIcone(DessinModele::IndiceIcone(exemple.cases[i].type), 0, 52), exemple.icones[i])
                << exemple.cases[i].type.toStdString();
    }

    // Where the pixels of that colour lie in the thumbnail drawn at (0, 0) of the target.
    QRect zone(const QColor& couleur, int haut = 0, int bas = DessinModele::Hauteur) const
    {
        QRect r;
        for (int y = haut; y < bas; ++y)
            for (int x = 0; x < DessinModele::Largeur; ++x)
                if (cible.pixelColor(x, y) == couleur)
                    r = r.united(QRect(x, y, 1, 1));
        return r;
    }
    QRect zoneIcone(int indice, int haut = 0, int bas = DessinModele::Hauteur) const
    {
        return zone(couleurIcone(indice), haut, bas);
    }

    QFont police;
    std::unique_ptr<DessinModele> dessin;
    cModele modele;
    QImage cible;
};

} // namespace

TEST_F(DessinModeleTest, PlacesSlotsByWidthAndAlignment)
{
    const QString texte = QStringLiteral("Texte"), image = QStringLiteral("Image");
    const std::vector<Exemple> exemples = {
        // 90 percent, two centred slots: gap 2.5 percent = 3 pixels each side.
        {"deux centres", {{texte, 45, "CENTER"}, {image, 45, "CENTER"}}, {{9, 18, 24, 24}, {69, 18, 24, 24}}},
        {"gauche", {{texte, 50, "LEFT"}}, {{6, 18, 24, 24}}},
        {"centre", {{texte, 50, "CENTER"}}, {{36, 18, 24, 24}}},
        {"droite", {{texte, 50, "RIGHT"}}, {{66, 18, 24, 24}}},
        // Not justified: packed from the left, 4 pixels between boxes (boxes of 32 pixels).
        {"sans justification", {{texte, 30, "NOJUSTIFY"}, {image, 30, "NOJUSTIFY"}}, {{6, 18, 24, 24}, {42, 18, 24, 24}}},
        // 100 percent or more: no shift, the second box starts past the first one.
        {"pleine", {{texte, 60, "LEFT"}, {image, 60, "RIGHT"}}, {{6, 18, 24, 24}, {78, 18, 24, 24}}},
        // A box narrower than the icon shows it shrunk to a square, centred in the band.
        {"reduite", {{texte, 20, "NOJUSTIFY"}}, {{6, 20, 20, 20}}},
        {"naturelle", {{texte, 25, "NOJUSTIFY"}}, {{6, 18, 24, 24}}},
        // A slot of 3 percent or less stays a one-pixel slot and the line goes on.
        {"minuscule", {{texte, 3, "NOJUSTIFY"}, {image, 50, "NOJUSTIFY"}}, {{6, 30, 1, 1}, {11, 18, 24, 24}}},
    };
    for (const Exemple& exemple : exemples)
        verifier(exemple);
}

TEST_F(DessinModeleTest, KindsTakeTheirIconAndUnlistedKindsTheImageIcon)
{
    struct Genre {
        const char* type;
        int indice;
    };
    const std::vector<Genre> genres = {
        {"Image", 0},    {"Compteur", 1}, {"Recherche", 3}, {"Tableau", 4},   {"Libre", 4},
        {"ObjetLibre", 4}, {"Texte", 5},  {"News", 6},      {"Flash", 7},     {"Email", 8},
        {"Tableau avancé", 9}, {"PlanSite", 0}, {"Diaporama", 0}, {"ConfigObjet", 0}, {"texte", 0},
    };
    for (const Genre& genre : genres) {
        SCOPED_TRACE(genre.type);
        modele = cModele();
        // The slot before is a text: an unlisted kind never repeats its icon.
        ligne({{QStringLiteral("Texte"), 30, "NOJUSTIFY"}, {QString::fromUtf8(genre.type), 30, "NOJUSTIFY"}});
        cible.fill(Qt::black);
        dessin->CreateGraphicModele(cible, modele, 0, 0, 1);
        EXPECT_EQ(cible.pixelColor(42 + 12, 18 + 12), couleurIcone(genre.indice));
    }
}

TEST_F(DessinModeleTest, ShowsThreeLinesFromTheFirstAsked)
{
    const QString types[] = {QStringLiteral("Image"), QStringLiteral("Compteur"), QStringLiteral("Recherche"),
                             QStringLiteral("Texte"), QStringLiteral("News")};
    for (const QString& type : types)
        ligne({{type, 50, "LEFT"}});

    dessin->CreateGraphicModele(cible, modele, 0, 0, 1);
    EXPECT_EQ(zoneIcone(0), QRect(6, 18, 24, 24));
    EXPECT_EQ(zoneIcone(1), QRect(6, 58, 24, 24));
    EXPECT_EQ(zoneIcone(3), QRect(6, 98, 24, 24));
    EXPECT_TRUE(zoneIcone(5).isNull());

    cible.fill(Qt::black);
    dessin->CreateGraphicModele(cible, modele, 0, 0, 4);
    EXPECT_EQ(zoneIcone(5), QRect(6, 18, 24, 24));
    EXPECT_EQ(zoneIcone(6), QRect(6, 58, 24, 24));
    EXPECT_TRUE(zoneIcone(0).isNull());
    // The third band stays the frame's.
    EXPECT_EQ(zone(Qt::white, 92, 128), QRect(0, 92, 130, 36));

    cible.fill(Qt::black);
    dessin->CreateGraphicModele(cible, modele, 0, 0, 6);
    EXPECT_EQ(zone(Qt::white, 0, 128), QRect(0, 0, 130, 128));
}

TEST_F(DessinModeleTest, WritesTheNameOnOneOrTwoCentredLines)
{
    const QColor gris(108, 108, 108);
    const QFontMetrics mesures(police, &dessin->Canevas());
    const int h = mesures.height();
    struct Nom {
        QString nom;
        QString premiere; // empty: one line
        QString derniere;
    };
    const QString vingt = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const std::vector<Nom> noms = {
        {QStringLiteral("Accueil"), QString(), QStringLiteral("Accueil")},
        {vingt, QString(), vingt},
        {vingt + QStringLiteral("U"), vingt, QStringLiteral("U")},
        {vingt + vingt, vingt, vingt},
        {vingt + vingt + QStringLiteral("Z"), vingt, vingt + QStringLiteral("..")},
    };
    for (const Nom& nom : noms) {
        SCOPED_TRACE(nom.nom.toStdString());
        modele = cModele();
        modele.NomModele = nom.nom;
        dessin->CreateGraphicModele(cible, modele, 0, 0, 1);
        // The last line lies in the band from 160 - 2h + 4, centred.
        const QRect derniere = zone(gris, 160 - 2 * h + 4, 160 - h + 4);
        ASSERT_FALSE(derniere.isNull());
        const int largeur = mesures.horizontalAdvance(nom.derniere);
        EXPECT_NEAR(derniere.center().x(), (130 - largeur) / 2.0 + largeur / 2.0, 3);
        const QRect premiere = zone(gris, 160 - 3 * h + 4, 160 - 2 * h + 4);
        EXPECT_EQ(premiere.isNull(), nom.premiere.isEmpty());
        EXPECT_TRUE(zone(gris, 0, 160 - 3 * h + 4).isNull());
    }

    // A short name wider than the canvas starts 2 pixels from its left edge.
    modele.NomModele = QStringLiteral("MMMMMMMMMMMMMMMMMMMM");
    ASSERT_GT(mesures.horizontalAdvance(modele.NomModele), 130);
    dessin->CreateGraphicModele(cible, modele, 0, 0, 1);
    EXPECT_LE(zone(gris).left(), 4);
}

TEST_F(DessinModeleTest, CopiesTheThumbnailAtTheSpotGiven)
{
    ligne({{QStringLiteral("Texte"), 50, "LEFT"}});
    dessin->CreateGraphicModele(cible, modele, 137, 171, 1);
    EXPECT_EQ(cible.pixelColor(136, 171), QColor(Qt::black));
    EXPECT_EQ(cible.pixelColor(137, 171), QColor(Qt::white));
    EXPECT_EQ(cible.pixelColor(137 + 6, 171 + 18), couleurIcone(5));
    EXPECT_EQ(cible.pixelColor(137 + 129, 171 + 159), QColor(Qt::white));
    EXPECT_EQ(cible.pixelColor(137 + 130, 171 + 159), QColor(Qt::black));
    EXPECT_EQ(cible.copy(137, 171, 130, 160), dessin->Canevas().convertToFormat(cible.format()));
}

TEST_F(DessinModeleTest, ExtremeWidthsFromAModelFileDrawWithinTheCanvas)
{
    constexpr int plusLarge = std::numeric_limits<int32_t>::max();
    constexpr int plusEtroite = std::numeric_limits<int32_t>::min();
    const QString texte = QStringLiteral("Texte"), image = QStringLiteral("Image");
    const std::vector<Exemple> exemples = {
        // A box wider than the line is drawn at its start; what follows lies past the canvas.
        {"deux plus larges", {{texte, plusLarge, "LEFT"}, {image, plusLarge, "RIGHT"}}, {{6, 18, 24, 24}, {}}},
        {"la plus large", {{texte, plusLarge, "LEFT"}}, {{6, 18, 24, 24}}},
        // A negative width is a one-pixel slot.
        {"la plus etroite", {{texte, plusEtroite, "LEFT"}}, {{6, 30, 1, 1}}},
        {"deux plus etroites", {{texte, plusEtroite, "NOJUSTIFY"}, {image, plusEtroite, "NOJUSTIFY"}},
         {{6, 30, 1, 1}, {11, 30, 1, 1}}},
        // The gap left by a negative total pushes a centred slot past the canvas.
        {"la plus etroite centree", {{texte, plusEtroite, "CENTER"}}, {{}}},
        {"une droite apres une etroite", {{texte, plusEtroite, "LEFT"}, {image, 40, "RIGHT"}}, {{6, 30, 1, 1}, {}}},
        {"les deux extremes", {{texte, plusLarge, "LEFT"}, {image, plusEtroite, "LEFT"}}, {{6, 18, 24, 24}, {}}},
    };
    for (const Exemple& exemple : exemples) {
        verifier(exemple);
        // The rest of the thumbnail is drawn: the name is there.
        EXPECT_FALSE(zone(QColor(108, 108, 108), 100, 160).isNull()) << exemple.nom;
    }
    EXPECT_EQ(DessinModele::LargeurBoite(plusEtroite), 1);
    EXPECT_GE(DessinModele::LargeurBoite(plusLarge), DessinModele::Largeur);
}
