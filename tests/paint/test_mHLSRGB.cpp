// The colour module: components of colour numbers and the hue, saturation and lightness the
// hue dialog, the button chooser and the page-model drawing work with.
#include "paint/mHLSRGB.h"
#include "platform/base/Erreur.h"

#include <gtest/gtest.h>

namespace {

// Red is the low byte: in 0x336699 it is 0x99, 153. Division truncates towards zero, so -1 leaves
// a remainder of -1 for red and 0 for the other two.
TEST(CouleursPaint, ComponentsAreSignedRemaindersAndRebuildTheNumber)
{
    EXPECT_EQ(mHLSRGB::RougeCouleur(0x336699), 153);
    EXPECT_EQ(mHLSRGB::VertCouleur(0x336699), 102);
    EXPECT_EQ(mHLSRGB::BleuCouleur(0x336699), 51);
    EXPECT_EQ(mHLSRGB::RougeCouleur(-1), -1);
    EXPECT_EQ(mHLSRGB::VertCouleur(-1), 0);
    EXPECT_EQ(mHLSRGB::BleuCouleur(-1), 0);
    EXPECT_EQ(mHLSRGB::CouleurRGB(153, 102, 51), 0x336699);
}

TEST(CouleursPaint, ANumberBeyondThirtyTwoBitsIsAnOverflow)
{
    try {
        // Blue counts 65536 times: 40000 * 65536 is 2621440000, above the 32-bit limit of
        // 2147483647.
        mHLSRGB::CouleurRGB(0, 0, 40000);
        FAIL() << "no overflow raised";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Number(), Erreur::Depassement);
    }
}

// For (255, 0, 255) red and blue tie as the largest. Red wins, so the hue is (0 - 255) / 255 = -1;
// counted from blue it would be 5. Hues can thus be negative.
TEST(CouleursPaint, RgbVersHlsGivesHueInSixthsWithRedThenGreenWinningTies)
{
    const struct {
        int32_t r, g, b;
        float teinte, saturation, luminosite;
    } cas[] = {
        {255, 0, 0, 0.0f, 1.0f, 0.5f},
        {0, 255, 0, 2.0f, 1.0f, 0.5f},
        {0, 0, 255, 4.0f, 1.0f, 0.5f},
        {255, 0, 255, -1.0f, 1.0f, 0.5f},
        {255, 255, 0, 1.0f, 1.0f, 0.5f},
        {255, 128, 0, 0.50196f, 1.0f, 0.5f},
        {255, 128, 128, 0.0f, 1.0f, 0.75098f},
        {128, 128, 128, 0.0f, 0.0f, 0.50196f},
        {255, 255, 255, 0.0f, 0.0f, 1.0f},
        {0, 0, 0, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cas) {
        // Started outside the expected results, so a value left unwritten, for instance the hue of
        // a grey, is noticed.
        float teinte = 9, saturation = 9, luminosite = 9;
        mHLSRGB::RgbVersHls(c.r, c.g, c.b, teinte, saturation, luminosite);
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        EXPECT_NEAR(teinte, c.teinte, 1e-4);
        EXPECT_NEAR(saturation, c.saturation, 1e-4);
        EXPECT_NEAR(luminosite, c.luminosite, 1e-4);
    }
}

} // namespace
