// The colour picker: the layout 0x00BBGGRR both ways, the scripted answers of tests and the
// studio's real Qt colour dialog.
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/PaletteCouleur.h"

#include "tests/support/MessageRecorder.h"
#include "tests/support/FenetreModale.h"

#include <QColorDialog>
#include <gtest/gtest.h>

// Checks the conversion between an integer colour and a QColor in both directions, then
// ChoixCouleur, which returns the chosen colour in that integer form or -1. The choice comes from
// whichever message service is in place: a recorder that hands out queued answers and notes the
// requests, or the service that opens Qt's dialog. Each picker test therefore sets up its service
// before it calls ChoixCouleur.
TEST(PaletteCouleur, ColoursAreRedInTheLowByte)
{
    struct Cas {
        int32_t couleur;
        QColor qt;
    };
    // 0x0A0B0C has three different bytes, so a swap of channels shows: 0x0C is red, 0x0B green and
    // 0x0A blue.
    const Cas cas[] = {
        {0x000000, QColor(0, 0, 0)},
        {0x0000FF, QColor(255, 0, 0)},
        {0x00FF00, QColor(0, 255, 0)},
        {0xFF0000, QColor(0, 0, 255)},
        {0x0A0B0C, QColor(0x0C, 0x0B, 0x0A)},
        {0xFFFFFF, QColor(255, 255, 255)},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(PaletteCouleur::VersQColor(c.couleur), c.qt) << std::hex << c.couleur;
        EXPECT_EQ(PaletteCouleur::DepuisQColor(c.qt), c.couleur) << std::hex << c.couleur;
    }
    EXPECT_FALSE(PaletteCouleur::VersQColor(-1).isValid());
    EXPECT_EQ(PaletteCouleur::DepuisQColor(QColor()), -1);
}

TEST(PaletteCouleur, AsksTheMessageServiceWithTheCurrentColour)
{
    ScopedMessageRecorder messages;
    messages.Couleurs << 0x563412;
    EXPECT_EQ(PaletteCouleur::ChoixCouleur(0x0A0B0C), 0x563412);
    EXPECT_EQ(PaletteCouleur::ChoixCouleur(0xFFFFFF), -1) << "nothing chosen";
    ASSERT_EQ(messages.Demandes.size(), 2);
    EXPECT_EQ(messages.Demandes.at(0).choix, MessageRecorder::Choix::Couleur);
    EXPECT_EQ(messages.Demandes.at(0).couleur, 0x0A0B0C);
    EXPECT_EQ(messages.Demandes.at(1).couleur, 0xFFFFFF);
}

TEST(PaletteCouleur, AnyAnswerOtherThanAColourReadsAsNone)
{
    ScopedMessageRecorder messages;
    // -2 is negative and reads as none; 0x7F123456 is positive, so its top byte is dropped and
    // 0x123456 remains.
    messages.Couleurs << -2 << 0x7F123456;
    EXPECT_EQ(PaletteCouleur::ChoixCouleur(0), -1);
    EXPECT_EQ(PaletteCouleur::ChoixCouleur(0), 0x123456) << "only the three colour bytes";
}

TEST(PaletteCouleur, StudioDialogStartsOnTheColourAndGivesTheChoiceBack)
{
    MessageBoxService dialogues;
    MessageService::Portee portee(dialogues);
    QColor initiale;
    // Registered before ChoixCouleur, which returns only once the dialog has closed.
    QuandFenetreModale<QColorDialog>([&](QColorDialog* dialogue) {
        initiale = dialogue->currentColor();
        dialogue->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialogue->accept();
    });
    EXPECT_EQ(PaletteCouleur::ChoixCouleur(0x0A0B0C), 0x563412);
    EXPECT_EQ(initiale, QColor(0x0C, 0x0B, 0x0A));
}

TEST(PaletteCouleur, StudioDialogGivenUpGivesMinusOne)
{
    MessageBoxService dialogues;
    MessageService::Portee portee(dialogues);
    QuandFenetreModale<QColorDialog>([](QColorDialog* dialogue) {
        // A colour is set before the refusal, so -1 can come only from reject.
        dialogue->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialogue->reject();
    });
    EXPECT_EQ(PaletteCouleur::ChoixCouleur(0x0A0B0C), -1);
}
