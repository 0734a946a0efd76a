// Contrast ratios as WCAG computes them, on the studio's 0x00BBGGRR colours.
#include "webutils/Contraste.h"

#include <gtest/gtest.h>

TEST(Contraste, RapportsConnus)
{
    const struct {
        const char* nom;
        int32_t un;
        int32_t autre;
        double rapport;
    } cas[] = {
        {"noir sur blanc", 0x000000, 0xFFFFFF, 21.0},
        {"une couleur sur elle-même", 0x3366CC, 0x3366CC, 1.0},
        {"l'ordre est indifférent", 0xFFFFFF, 0x000000, 21.0},
        {"gris #777777 sur blanc, juste sous 4,5", 0x777777, 0xFFFFFF, 4.478},
        // Red in the low byte: #FF0000 is 0x0000FF, #0000FF is 0xFF0000.
        {"rouge #FF0000 sur blanc", 0x0000FF, 0xFFFFFF, 3.998},
        {"bleu #0000FF sur blanc", 0xFF0000, 0xFFFFFF, 8.592},
        {"jaune pâle #FFFFBD sur gris clair #D9D9BB", 0xBDFFFF, 0xBBD9D9, 1.39},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_NEAR(Contraste::Rapport(c.un, c.autre), c.rapport, 0.005);
    }
}

TEST(Contraste, LeFondLisibleEstBlancSousUnTexteSombreEtNoirSousUnTexteClair)
{
    EXPECT_EQ(Contraste::FondLisible(0x000000), Contraste::Blanc);
    EXPECT_EQ(Contraste::FondLisible(0x993300), Contraste::Blanc); // #003399, dark blue
    EXPECT_EQ(Contraste::FondLisible(0xFFFFFF), Contraste::Noir);
    EXPECT_EQ(Contraste::FondLisible(0xBDFFFF), Contraste::Noir); // #FFFFBD, pale yellow
    // Whichever it picks reads as body text, for any colour.
    for (int32_t couleur : {0x000000, 0x777777, 0x808080, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF})
        EXPECT_GE(Contraste::Rapport(couleur, Contraste::FondLisible(couleur)), Contraste::SeuilTexte) << couleur;
}

// A label on a picture: the colour kept when it reads on every colour of the picture, else moved
// along its own hue (toward black or white) just far enough, else black or white.
TEST(Contraste, LeTexteLisibleGardeSaTeinteEtNeBougeQueDuNecessaire)
{
    const struct {
        const char* nom;
        int32_t texte;
        std::vector<int32_t> fonds;
    } cas[] = {
        {"gris #787878 sur un bouton choisi #989898", 0x787878, {0x989898, 0x9A9A9A, 0x959595}},
        {"gris #8C8C8C sur un bouton gris foncé", 0x8C8C8C, {0x4C4C4C, 0x505050}},
        {"sable #7A7A5B sur un bouton sable clair", 0x5B7A7A, {0xBBD9D9, 0xC4E0E0}},
        {"gris moyen entre noir et gris clair", 0x787878, {0x000000, 0xB0B0B0}},
        {"déjà lisible: gardé", 0x000000, {0xFFFFFF, 0xEEEEEE}},
        {"aucun fond: gardé", 0x787878, {}},
    };
    // Each component's share of the way from the text toward black or white.
    const auto parts = [](int32_t avant, int32_t apres) {
        std::vector<double> p;
        for (int d : {0, 8, 16}) {
            const int a = (avant >> d) & 0xFF, b = (apres >> d) & 0xFF;
            p.push_back(b <= a ? (a == 0 ? 0.0 : 1.0 - double(b) / a) : double(b - a) / (255 - a));
        }
        return p;
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const int32_t lisible = Contraste::TexteLisible(c.texte, c.fonds);
        EXPECT_GE(Contraste::RapportMinimal(lisible, c.fonds), Contraste::SeuilTitres);
        if (c.fonds.empty() || Contraste::RapportMinimal(c.texte, c.fonds) >= Contraste::SeuilTitres) {
            EXPECT_EQ(lisible, c.texte);
            continue;
        }
        // The same hue: every component moved by the same share.
        const std::vector<double> p = parts(c.texte, lisible);
        EXPECT_GT(p[0], 0.0);
        EXPECT_NEAR(p[1], p[0], 0.02);
        EXPECT_NEAR(p[2], p[0], 0.02);
        // Just enough: a colour asked to read a little less does not reach the threshold.
        const int32_t moins = Contraste::TexteLisible(c.texte, c.fonds, Contraste::SeuilTitres - 0.1);
        EXPECT_LT(Contraste::RapportMinimal(moins, c.fonds), Contraste::SeuilTitres);
    }
    // Dark, mid and light under the same text: nothing reads on all three; black or white,
    // whichever reads better.
    EXPECT_EQ(Contraste::TexteLisible(0x787878, {0x101010, 0x777777, 0xFFFFFF}), Contraste::Noir);
    EXPECT_EQ(Contraste::TexteLisible(0x787878, {0x000000, 0x777777, 0xF0F0F0}), Contraste::Blanc);
    EXPECT_DOUBLE_EQ(Contraste::RapportMinimal(0x000000, {0xFFFFFF, 0x777777}), Contraste::Rapport(0x000000, 0x777777));
    // One dark pixel in twenty under a dark text: what the other nineteen give.
    std::vector<int32_t> fond(19, 0xFFFFFF);
    fond.push_back(0x000000);
    EXPECT_DOUBLE_EQ(Contraste::RapportAtteint(0x000000, fond, 0.95), 21.0);
    fond.push_back(0x000000);
    EXPECT_DOUBLE_EQ(Contraste::RapportAtteint(0x000000, fond, 0.95), 1.0);
}
