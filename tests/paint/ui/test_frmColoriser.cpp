// The hue dialog: the colour picked on its palette, turned into hue, saturation and lightness.
#include "paint/mHLSRGB.h"
#include "paint/ui/frmColoriser.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/ImpressionQt.h"
#include "tests/usage/AuditDisposition.h"

#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Starts at -9 in its three fields, so that a result of 0 proves Ouvrir wrote it and a remaining
// -9 proves it did not.
struct Teinte {
    float teinte = -9, saturation = -9, luminosite = -9;
};

// Opens the dialog, runs `dans` on it while it shows, and answers what Ouvrir returned.
template <typename Action>
int32_t ouvrir(frmColoriser& dialogue, Teinte& t, Action dans)
{
    // The action is armed before Ouvrir because Ouvrir answers once the dialog has closed; the
    // values in t are therefore to be read after this helper returns, not inside the action.
    QuandFenetreModale([&](QWidget*) { dans(); });
    return dialogue.Ouvrir(t.teinte, t.saturation, t.luminosite);
}

TEST(Coloriser, ValidatingBeforeAnyPickGivesBlack)
{
    frmColoriser dialogue;
    EXPECT_EQ(dialogue.windowTitle(), "Choix de la teinte ");
    EXPECT_EQ(dialogue.CmdValider->objectName(), "CmdValider");
    EXPECT_EQ(dialogue.CmdAnnuler->objectName(), "CmdAnnuler");
    EXPECT_EQ(dialogue.Slider1->value(), 50);
    EXPECT_EQ(dialogue.Slider1->maximum(), 100);
    EXPECT_EQ(dialogue.Slider1->pageStep(), 5);
    // Annuler is true from construction and goes false on validation, so a dialog nobody has
    // validated already reads as cancelled.
    EXPECT_TRUE(dialogue.Annuler);
    Teinte t;
    EXPECT_EQ(ouvrir(dialogue, t, [&] { QTest::mouseClick(dialogue.CmdValider, Qt::LeftButton); }), 1);
    EXPECT_FALSE(dialogue.Annuler);
    EXPECT_EQ(t.teinte, 0.0f);
    EXPECT_EQ(t.saturation, 0.0f);
    EXPECT_EQ(t.luminosite, 0.0f);
}

TEST(Coloriser, APickGivesThePalettePixelAsHueSaturationLightness)
{
    frmColoriser dialogue;
    Teinte t;
    const QPoint point(60, 40);
    QRgb pixel = 0;
    EXPECT_EQ(ouvrir(dialogue, t,
                     [&] {
                         // Read inside the action, from the palette on show at the moment of the
                         // press, since opening resets the slider and with it the image.
                         pixel = dialogue.Palette().pixel(point);
                         QTest::mousePress(dialogue.picTeinte, Qt::LeftButton, {}, point);
                         QTest::mouseClick(dialogue.CmdValider, Qt::LeftButton);
                     }),
              1);
    EXPECT_EQ(dialogue.r, qRed(pixel));
    EXPECT_EQ(dialogue.g, qGreen(pixel));
    EXPECT_EQ(dialogue.b, qBlue(pixel));
    EXPECT_EQ(dialogue.CouleurChoisie(), mHLSRGB::CouleurRGB(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    EXPECT_EQ(dialogue.picSelected->palette().color(QPalette::Window).rgb(), pixel);
    // The expected values come from the same conversion function, called directly on the pixel, so
    // the test checks the dialog's wiring and not the arithmetic of the conversion.
    Teinte attendue;
    mHLSRGB::RgbVersHls(qRed(pixel), qGreen(pixel), qBlue(pixel), attendue.teinte, attendue.saturation,
                        attendue.luminosite);
    EXPECT_EQ(t.teinte, attendue.teinte);
    EXPECT_EQ(t.saturation, attendue.saturation);
    EXPECT_EQ(t.luminosite, attendue.luminosite);
    EXPECT_NE(t.saturation, 0.0f); // a coloured pixel, not a grey

    // The next opening, validated without a pick, gives the same colour again.
    Teinte encore;
    // encore starts at -9, so matching values must come from the colour the dialog object keeps
    // between two openings.
    EXPECT_EQ(ouvrir(dialogue, encore, [&] { QTest::mouseClick(dialogue.CmdValider, Qt::LeftButton); }), 1);
    EXPECT_EQ(encore.teinte, attendue.teinte);
    EXPECT_EQ(encore.luminosite, attendue.luminosite);
}

TEST(Coloriser, CancelLeavesTheArgumentsAndEdgesPickNothing)
{
    frmColoriser dialogue;
    Teinte t;
    EXPECT_EQ(ouvrir(dialogue, t,
                     [&] {
                         // The two presses each have one coordinate at 0 and the other well
                         // inside, which tests the left column and the top row separately.
                         QTest::mousePress(dialogue.picTeinte, Qt::LeftButton, {}, QPoint(0, 40));
                         QTest::mousePress(dialogue.picTeinte, Qt::LeftButton, {}, QPoint(60, 0));
                         QTest::mouseClick(dialogue.CmdAnnuler, Qt::LeftButton);
                     }),
              0);
    EXPECT_TRUE(dialogue.Annuler);
    EXPECT_EQ(t.teinte, -9.0f);
    EXPECT_EQ(t.saturation, -9.0f);
    EXPECT_EQ(t.luminosite, -9.0f);
    EXPECT_EQ(dialogue.r + dialogue.g + dialogue.b, 0);
    // Escape is a cancel too.
    EXPECT_EQ(ouvrir(dialogue, t, [&] { QTest::keyClick(&dialogue, Qt::Key_Escape); }), 0);
}

TEST(Coloriser, TheSliderSetsThePaletteMiddleLightness)
{
    frmColoriser dialogue;
    // A copy held by value: it keeps the pixels of position 50 when the slider later changes the
    // palette.
    const QImage moitie = dialogue.Palette();
    const QPoint milieu(100, dialogue.Palette().height() / 2);
    dialogue.Slider1->setValue(90);
    EXPECT_NE(dialogue.Palette(), moitie);
    EXPECT_GT(qGray(dialogue.Palette().pixel(milieu)), qGray(moitie.pixel(milieu)));
    // Each opening starts again from 50.
    Teinte t;
    // The slider still stands at 90 here, so finding 50 and the first image again shows that
    // Ouvrir resets both.
    ouvrir(dialogue, t, [&] {
        EXPECT_EQ(dialogue.Slider1->value(), 50);
        EXPECT_EQ(dialogue.Palette(), moitie);
        dialogue.AnnulerDialogue();
    });
}

TEST(Coloriser, IsLaidOutCleanly)
{
    frmColoriser dialogue;
    AuditDisposition audit(QStringLiteral("frmColoriser"));
    Teinte t;
    // The audit runs while the dialog shows, and its findings are read after closing because audit
    // lives outside the action.
    ouvrir(dialogue, t, [&] {
        audit.Verifier(&dialogue);
        dialogue.AnnulerDialogue();
    });
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
}

} // namespace
