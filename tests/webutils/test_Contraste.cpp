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
