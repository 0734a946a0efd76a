// The two-state picture button: faces, clicks, lock, host notifications and the property bag.
#include "style/ui/Toggle.h"
#include "tests/support/ImpressionQt.h"

#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives Toggle through its setters and through simulated mouse clicks, then reads the outcome
// from three sides: the picture of whichever child label is showing, the getters, and the signals
// caught by QSignalSpy. The helpers fetch those labels by object name and turn recorded
// notifications into a list of property names. Later tests pass a property bag out of one control
// and into another, once by way of an INI file. Each test builds its own controls, so no state
// passes from one test to the next.
QLabel* bouton(Toggle& toggle, const char* nom)
{
    return toggle.findChild<QLabel*>(QString::fromLatin1(nom));
}

// The picture the control shows now, and which face it is.
QImage faceMontree(Toggle& toggle)
{
    QLabel* haut = bouton(toggle, "Bouton1");
    QLabel* bas = bouton(toggle, "Bouton2");
    // isHidden() reads the label's own flag, so it works although these controls are never put on
    // screen, where isVisible() would be false for both. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    EXPECT_NE(haut->isHidden(), bas->isHidden()) << "exactly one face shows";
    // The enabled flag must follow the visible one, so the face that is out of sight is disabled
    // too.
    EXPECT_EQ(haut->isEnabled(), !haut->isHidden());
    EXPECT_EQ(bas->isEnabled(), !bas->isHidden());
    return (haut->isHidden() ? bas : haut)->pixmap().toImage();
}

// Takes the first argument of each emission in the order raised, so one comparison checks names,
// order and count.
QStringList noms(const QSignalSpy& spy)
{
    QStringList result;
    for (const QList<QVariant>& args : spy)
        result << args.at(0).toString();
    return result;
}

} // namespace

TEST(Toggle, TwelvePicturesOfTwentyThreeByTwentyTwoAllDifferent)
{
    QList<QImage> images;
    for (int numero = 1; numero <= Toggle::NombreImages; ++numero) {
        const QImage image = Toggle::Image(numero).toImage();
        EXPECT_EQ(image.size(), QSize(23, 22)) << numero;
        EXPECT_GE(image.depth(), 24) << numero;
        // Compares with the pictures already collected: number 3 is checked against 1 and 2.
        // Numbers start at 1 and list indexes at 0, hence autre + 1 in the message.
        for (int autre = 0; autre < images.size(); ++autre)
            EXPECT_NE(image, images.at(autre)) << "pictures " << numero << " and " << autre + 1;
        images << image;
    }
}

TEST(Toggle, EachKindShowsItsUpFaceThenItsDownFace)
{
    // Kind t owns two consecutive pictures, 2t + 1 when up and 2t + 2 when down: kind 0 has 1 and
    // 2, kind 5 has 11 and 12.
    for (int16_t type = 0; type <= 5; ++type) {
        Toggle toggle;
        toggle.SetTypeBouton(type);
        EXPECT_EQ(faceMontree(toggle), Toggle::Image(2 * type + 1).toImage()) << "kind " << type;
        toggle.SetValue(true);
        EXPECT_EQ(faceMontree(toggle), Toggle::Image(2 * type + 2).toImage()) << "kind " << type;
    }
    // Kind 4 again with the numbers written out, so the numbering is also checked without the
    // formula: 2 * 4 + 1 = 9 and 2 * 4 + 2 = 10.
    Toggle italique;
    italique.SetTypeBouton(4);
    EXPECT_EQ(faceMontree(italique), Toggle::Image(9).toImage());
    italique.SetValue(true);
    EXPECT_EQ(faceMontree(italique), Toggle::Image(10).toImage());
}

TEST(Toggle, KindWithoutFacesShowsAPlainButton)
{
    Toggle toggle;
    // By the formula kind 9 would need picture 19, which lies beyond the kinds 0 to 5 that have
    // faces.
    toggle.SetTypeBouton(9);
    const QImage plain = faceMontree(toggle);
    EXPECT_EQ(plain.size(), QSize(23, 22));
    // Steps through the odd numbers, the up faces, because this control is up.
    for (int numero = 1; numero <= Toggle::NombreImages; numero += 2)
        EXPECT_NE(plain, Toggle::Image(numero).toImage()) << numero;
    EXPECT_EQ(plain, Toggle::Face(-1, false).toImage());
}

TEST(Toggle, NewControlIsUpUnlockedOfKindZeroAndOneFaceLarge)
{
    // The host is declared before its child so that the child is destroyed first and leaves the
    // host's child list. In the other order the host would try to delete an object that lives on
    // the stack.
    QWidget hote;
    Toggle toggle(&hote);
    EXPECT_FALSE(toggle.Value());
    EXPECT_FALSE(toggle.Locked());
    EXPECT_EQ(toggle.TypeBouton(), 0);
    EXPECT_EQ(faceMontree(toggle), Toggle::Image(1).toImage());
    EXPECT_EQ(toggle.size(), QSize(23, 22));
    toggle.resize(60, 40); // the host cannot stretch it
    EXPECT_EQ(toggle.size(), QSize(23, 22));
}

TEST(Toggle, ClickFlipsTheStateThenRaisesClick)
{
    Toggle toggle;
    toggle.SetTypeBouton(3);
    QList<bool> valeurAuClic;
    // Reads the value while the signal is being raised, which shows whether the flip came before
    // or after it.
    QObject::connect(&toggle, &Toggle::Click, [&] { valeurAuClic << toggle.Value(); });
    QSignalSpy notes(&toggle, &Toggle::ProprieteModifiee);

    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle.Value());
    EXPECT_EQ(faceMontree(toggle), Toggle::Image(8).toImage());
    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_FALSE(toggle.Value());
    EXPECT_EQ(faceMontree(toggle), Toggle::Image(7).toImage());

    EXPECT_EQ(valeurAuClic, (QList<bool>{true, false})) << "the state changes before Click";
    EXPECT_EQ(noms(notes), (QStringList{"Value", "Value"}));
}

TEST(Toggle, RightButtonDoesNotClick)
{
    Toggle toggle;
    QSignalSpy clics(&toggle, &Toggle::Click);
    QTest::mouseClick(&toggle, Qt::RightButton);
    EXPECT_FALSE(toggle.Value());
    EXPECT_EQ(clics.count(), 0);
}

TEST(Toggle, LockedToggleKeepsItsStateButStillRaisesClick)
{
    for (const bool etat : {false, true}) {
        Toggle toggle;
        toggle.SetValue(etat);
        toggle.SetLocked(true);
        // The spies are created after the setup, so the notifications of SetValue and SetLocked
        // above are not counted.
        QSignalSpy clics(&toggle, &Toggle::Click);
        QSignalSpy notes(&toggle, &Toggle::ProprieteModifiee);

        QTest::mouseClick(&toggle, Qt::LeftButton);
        // Asks for the opposite state. Had the click flipped the value, this call would leave it
        // flipped, so the two attempts cannot cancel out and hide a failure.
        toggle.SetValue(!etat);

        EXPECT_EQ(toggle.Value(), etat);
        EXPECT_EQ(faceMontree(toggle), Toggle::Image(etat ? 2 : 1).toImage());
        EXPECT_EQ(clics.count(), 1);
        EXPECT_TRUE(notes.isEmpty()) << "a locked Value setter does nothing at all";

        toggle.SetLocked(false);
        QTest::mouseClick(&toggle, Qt::LeftButton);
        EXPECT_EQ(toggle.Value(), !etat);
    }
}

TEST(Toggle, SettingTheSameValueStillTellsTheHost)
{
    Toggle toggle;
    toggle.SetValue(true);
    QSignalSpy notes(&toggle, &Toggle::ProprieteModifiee);
    toggle.SetValue(true);
    EXPECT_EQ(noms(notes), QStringList{"Value"});
    EXPECT_EQ(faceMontree(toggle), Toggle::Image(2).toImage());
}

TEST(Toggle, EverySetterTellsTheHostUnderThePropertyName)
{
    Toggle toggle;
    QSignalSpy notes(&toggle, &Toggle::ProprieteModifiee);
    toggle.SetTypeBouton(2);
    // Must stay false here: a locked control ignores SetValue, and the final "Value" entry would
    // be missing from the list.
    toggle.SetLocked(false);
    toggle.SetForeColor(0x123456);
    toggle.SetBackColor(0xFFFFFF);
    toggle.SetEnabled(true);
    toggle.SetFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    toggle.SetBackStyle(1);
    toggle.SetBorderStyle(1);
    toggle.SetValue(true);
    EXPECT_EQ(noms(notes), (QStringList{"TypeBouton", "Locked", "ForeColor", "BackColor", "Enabled", "Font",
                                        "BackStyle", "BorderStyle", "Value"}));
}

TEST(Toggle, KeptOnlyPropertiesChangeNeitherLookNorClicks)
{
    Toggle toggle;
    toggle.SetTypeBouton(5);
    toggle.SetEnabled(false); // the default already: clicks still work
    toggle.SetForeColor(0x0000FF);
    toggle.SetBackColor(0x00FF00);
    toggle.SetBackStyle(1);
    toggle.SetBorderStyle(1);
    EXPECT_EQ(faceMontree(toggle), Toggle::Image(11).toImage());
    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle.Value());
}

TEST(Toggle, DefaultControlWritesNothingAndReadsBackItsDefaults)
{
    QWidget hote;
    // An unusual font tells the host's font apart from the application's default when it is
    // compared below.
    hote.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 11));
    Toggle toggle(&hote);
    toggle.InitProprietes();
    QVariantMap sac;
    toggle.EcrireProprietes(sac);
    EXPECT_TRUE(sac.isEmpty()) << QStringList(sac.keys()).join(',').toStdString();

    Toggle relu(&hote);
    // The bag is empty, so whatever is read afterwards comes from the defaults.
    relu.LireProprietes(sac);
    EXPECT_FALSE(relu.Value());
    EXPECT_EQ(relu.TypeBouton(), 0);
    EXPECT_FALSE(relu.Locked());
    EXPECT_EQ(relu.ForeColor(), 0);
    EXPECT_EQ(relu.BackColor(), 0);
    EXPECT_FALSE(relu.Enabled());
    EXPECT_EQ(relu.Font(), hote.font()) << "the font defaults to the host's";
    EXPECT_EQ(relu.BackStyle(), 0);
    EXPECT_EQ(relu.BorderStyle(), 0);
}

TEST(Toggle, EveryPropertySurvivesSavingAndReloadingTheForm)
{
    QWidget hote;
    Toggle toggle(&hote);
    toggle.SetTypeBouton(4);
    toggle.SetValue(true);
    toggle.SetForeColor(0x0A0B0C);
    toggle.SetBackColor(0xFFFFFF);
    toggle.SetEnabled(true);
    QFont police(QStringLiteral("DejaVu Serif"), 13);
    police.setItalic(true);
    toggle.SetFont(police);
    toggle.SetBackStyle(1);
    toggle.SetBorderStyle(1);
    // Locking comes last because SetValue has no effect on a locked control.
    toggle.SetLocked(true);

    // The form goes through a settings file, which gives texts back.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString fichier = dossier.filePath(QStringLiteral("form.ini"));
    {
        QVariantMap sac;
        toggle.EcrireProprietes(sac);
        // The writer lives in its own scope: its destructor flushes the values to the file before
        // the second QSettings reads them.
        QSettings ini(fichier, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("ToggleBold"));
        for (auto it = sac.cbegin(); it != sac.cend(); ++it)
            ini.setValue(it.key(), it.value());
    }
    QVariantMap relu;
    {
        QSettings ini(fichier, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("ToggleBold"));
        for (const QString& cle : ini.childKeys())
            relu.insert(cle, ini.value(cle));
    }

    Toggle copie(&hote);
    copie.LireProprietes(relu);
    EXPECT_EQ(copie.TypeBouton(), 4);
    // The saved control is both down and locked, so loading must restore the value without the
    // lock blocking it.
    EXPECT_TRUE(copie.Value());
    EXPECT_EQ(faceMontree(copie), Toggle::Image(10).toImage());
    EXPECT_EQ(copie.ForeColor(), 0x0A0B0C);
    EXPECT_EQ(copie.BackColor(), 0xFFFFFF);
    EXPECT_TRUE(copie.Enabled());
    EXPECT_EQ(copie.Font(), police);
    EXPECT_EQ(copie.BackStyle(), 1);
    EXPECT_EQ(copie.BorderStyle(), 1);
    EXPECT_TRUE(copie.Locked());
}

TEST(Toggle, WritingDropsWhatWasSavedBeforeWhenBackToDefault)
{
    Toggle toggle;
    toggle.SetValue(true);
    toggle.SetBackColor(0x00FF00);
    QVariantMap sac;
    toggle.EcrireProprietes(sac);
    // Makes sure the entry was there first, otherwise its absence below would prove nothing.
    ASSERT_TRUE(sac.contains(QStringLiteral("Value")));
    toggle.SetValue(false);
    toggle.SetBackColor(0);
    // Writes into the same bag again. A default value has to remove its old entry, not just skip
    // it, or reloading would bring back the earlier true.
    toggle.EcrireProprietes(sac);
    EXPECT_FALSE(sac.contains(QStringLiteral("Value")));
    EXPECT_FALSE(sac.contains(QStringLiteral("BackColor")));
}
