// Scanning through the real SANE library with its "test" backend, which makes up its pictures.
#include "platform/image/Numerisation.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/NumeriseurDeTest.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Needs SANE's test backend on the machine. The device is set up again before each test, because
// some tests switch it to another picture, pass count or depth.
class NumerisationSane : public testing::Test
{
protected:
    void SetUp() override { ActiverNumeriseurDeTest(); }
};

TEST_F(NumerisationSane, ListsTheDevicesOfTheEnabledBackend)
{
    const QList<Numerisation::Appareil> appareils = Numerisation::Appareils();
    // Fatal, since the lines below index both entries.
    ASSERT_EQ(appareils.size(), 2);
    EXPECT_EQ(appareils[0].nom, "test:0");
    EXPECT_EQ(appareils[1].nom, "test:1");
    EXPECT_EQ(appareils[0].description, "Noname frontend-tester (virtual device)");
}

// Solid pictures make the right answer known for every pixel, whichever way the device delivers
// its data. At 16 bits a component, the white must still come out as 255 in the 8-bit colours
// compared here.
TEST_F(NumerisationSane, AcquiresThePictureTheDeviceSendsInColour)
{
    // One frame of red, green and blue, or three frames of one component each; 8 or 16 bits.
    const struct {
        QByteArray image;
        bool troisPassages;
        int profondeur;
        QRgb couleur;
    } cas[] = {{"Solid white", false, 8, qRgb(255, 255, 255)},
               {"Solid white", true, 8, qRgb(255, 255, 255)},
               {"Solid white", false, 16, qRgb(255, 255, 255)},
               {"Solid black", false, 8, qRgb(0, 0, 0)}};
    for (const auto& c : cas) {
        ActiverNumeriseurDeTest(c.image, c.troisPassages, c.profondeur);
        const std::string nom = c.image.toStdString() + (c.troisPassages ? " three-pass " : " ")
            + std::to_string(c.profondeur);
        QString erreur;
        const QImage image = Numerisation::Acquerir(QStringLiteral("test:0"), &erreur);
        ASSERT_FALSE(image.isNull()) << nom << ": " << erreur.toStdString();
        // The size must be the same for each transfer mode. It would differ if the three frames
        // were stacked or a 16-bit row were taken for twice as many pixels.
        EXPECT_EQ(image.size(), QSize(157, 196)) << nom;
        // Wrong pixels are counted and checked once, so a bad scan reports one number instead of
        // up to 157 × 196 = 30772 failures.
        int autres = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                autres += image.pixel(x, y) != c.couleur;
        EXPECT_EQ(autres, 0) << nom;
    }
}

// A coloured pattern is needed here: on solid white or black, frames assigned to the wrong
// component would go unnoticed.
TEST_F(NumerisationSane, ThreeFramesMakeTheSamePictureAsOne)
{
    ActiverNumeriseurDeTest("Color pattern", false);
    const QImage uneTrame = Numerisation::Acquerir(QStringLiteral("test:0"));
    ActiverNumeriseurDeTest("Color pattern", true);
    const QImage troisTrames = Numerisation::Acquerir(QStringLiteral("test:0"));
    // Two null pictures compare equal, so without this check two failed scans would pass the
    // comparison below.
    ASSERT_FALSE(uneTrame.isNull());
    EXPECT_EQ(troisTrames, uneTrame);
    // Collects the distinct colours, so the checks below do not depend on where the bands lie.
    QSet<QRgb> couleurs;
    for (int y = 0; y < uneTrame.height(); ++y)
        for (int x = 0; x < uneTrame.width(); ++x)
            couleurs.insert(uneTrame.pixel(x, y));
    // The pattern's bands hold pure red, green and blue.
    EXPECT_TRUE(couleurs.contains(qRgb(255, 0, 0)));
    EXPECT_TRUE(couleurs.contains(qRgb(0, 255, 0)));
    EXPECT_TRUE(couleurs.contains(qRgb(0, 0, 255)));
}

// Goes through Scanner, which reports a failure to the user itself, whereas Acquerir hands the
// error text to its caller. The three causes must end in the same single message.
TEST_F(NumerisationSane, AScanThatFailsShowsTheMessageAndGivesNoPicture)
{
    const struct {
        const char* cas;
        QString appareil;
    } cas[] = {{"no device chosen", QString()}, {"no such device", QStringLiteral("test:9")},
               {"no such backend", QStringLiteral("inconnu:0")}};
    for (const auto& c : cas) {
        // Declared inside the loop so that each case counts only its own messages.
        ScopedMessageRecorder messages;
        EXPECT_TRUE(Numerisation::Scanner(c.appareil).isNull()) << c.cas;
        // Fatal, because the checks below read the first message.
        ASSERT_EQ(messages.Messages.size(), 1) << c.cas;
        EXPECT_EQ(messages.Messages[0].texte,
                  "Attention, la communication TWAIN a échoué. Vérifier le branchement de votre appareil et ces "
                  "pilotes.");
        EXPECT_EQ(messages.Messages[0].icone, vbCritical) << c.cas;
    }
}

// The counterpart of the failure test: it shows that the message depends on the outcome, and that
// the second listed device can be scanned too.
TEST_F(NumerisationSane, ASuccessfulScanShowsNothing)
{
    ScopedMessageRecorder messages;
    EXPECT_FALSE(Numerisation::Scanner(QStringLiteral("test:1")).isNull());
    EXPECT_TRUE(messages.Messages.isEmpty());
}

} // namespace
