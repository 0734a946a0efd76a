// The resize dialog: its percentage and proportion rules, and what Valider accepts.
#include "paint/ui/frmResize.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/ImpressionQt.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/support/MessageRecorder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Holds the texts of the two boxes, not numbers, so that entries such as "abc" or an empty box can
// be compared too.
struct Taille {
    QString largeur, hauteur;
    bool operator==(const Taille&) const = default;
};

// GoogleTest finds this overload by the argument's type and uses it to print both sizes when a
// comparison fails.
void PrintTo(const Taille& t, std::ostream* os)
{
    *os << t.largeur.toStdString() << " x " << t.hauteur.toStdString();
}

Taille boites(const frmResize& dialogue)
{
    return {dialogue.txtWidth->text(), dialogue.txtHeight->text()};
}

TEST(Redimensionner, OpensOnTheSizeInFreeModeWithThePercentageOff)
{
    frmResize dialogue;
    dialogue.SetSize(640, 480);
    EXPECT_EQ(dialogue.windowTitle(), "Redimensionner");
    EXPECT_EQ(dialogue.optStyle[0]->text(), "&Libre");
    EXPECT_EQ(dialogue.optStyle[1]->text(), "&Pourcentage");
    EXPECT_TRUE(dialogue.optStyle[0]->isChecked());
    EXPECT_EQ(dialogue.lblOrigWidth->text(), "640");
    EXPECT_EQ(dialogue.lblOrigHeight->text(), "480");
    EXPECT_EQ(boites(dialogue), (Taille{"640", "480"}));
    EXPECT_EQ(dialogue.chkKeepProportion->text(), "Conserver les proportions");
    EXPECT_FALSE(dialogue.chkKeepProportion->isChecked());
    EXPECT_TRUE(dialogue.chkKeepProportion->isEnabled());
    EXPECT_EQ(dialogue.txtPercent->text(), "100");
    EXPECT_FALSE(dialogue.txtPercent->isEnabled());
    EXPECT_TRUE(dialogue.txtPercent->isReadOnly());
    EXPECT_FALSE(dialogue.SliderPourcent->isEnabled());
    EXPECT_EQ(dialogue.SliderPourcent->maximum(), 200);
    EXPECT_EQ(dialogue.SliderPourcent->value(), 100);
    // True before anything is done, so a dialog closed without a valid size counts as cancelled.
    EXPECT_TRUE(dialogue.Cancelled);
}

TEST(Redimensionner, PercentagesRoundHalfToEvenAndStopAtTwoHundred)
{
    // 33 % of 640 x 480 is 211.2 x 158.4, shown as 211 x 158. 1000 is brought back to 200, in the
    // box as well, giving 1280 x 960. A text that is not a number leaves both the sizes and the
    // text alone.
    const struct {
        QString saisie; // typed into the percentage box; empty: the slider is moved to `curseur`
        int curseur;
        Taille attendue;
        QString pourcentage;
    } cas[] = {
        {"", 50, {"320", "240"}, "50"},
        {"33", 0, {"211", "158"}, "33"},
        {"1000", 0, {"1280", "960"}, "200"},
        {"", 0, {"0", "0"}, "0"},
        {"abc", 0, {"640", "480"}, "abc"},
    };
    for (const auto& c : cas) {
        // A new dialog for each row keeps the slider at its starting 100. QSlider signals only a
        // real change of value, so a row moving it to 100 would test nothing.
        frmResize dialogue;
        dialogue.SetSize(640, 480);
        QTest::mouseClick(dialogue.optStyle[1], Qt::LeftButton);
        EXPECT_TRUE(dialogue.txtPercent->isEnabled());
        EXPECT_FALSE(dialogue.txtPercent->isReadOnly());
        EXPECT_TRUE(dialogue.txtWidth->isReadOnly());
        EXPECT_FALSE(dialogue.chkKeepProportion->isEnabled());
        if (c.saisie.isEmpty())
            dialogue.SliderPourcent->setValue(c.curseur);
        else
            dialogue.txtPercent->setText(c.saisie);
        EXPECT_EQ(boites(dialogue), c.attendue) << c.saisie.toStdString() << c.curseur;
        EXPECT_EQ(dialogue.txtPercent->text(), c.pourcentage);
    }
}

TEST(Redimensionner, ThePercentageBoxDoesNothingInFreeMode)
{
    frmResize dialogue;
    dialogue.SetSize(640, 480);
    // setText still changes a disabled, read-only box and signals it, so it is the dialog's mode
    // that has to keep the sizes from moving.
    dialogue.txtPercent->setText("50");
    EXPECT_EQ(boites(dialogue), (Taille{"640", "480"}));
}

TEST(Redimensionner, KeptProportionsTruncateTheOtherSide)
{
    frmResize dialogue;
    dialogue.SetSize(640, 480);
    QTest::mouseClick(dialogue.chkKeepProportion, Qt::LeftButton);
    EXPECT_EQ(boites(dialogue), (Taille{"640", "480"}));
    // 333 * 480 / 640 = 249.75. Writing 249 into the height must not trigger the rule in return:
    // 249 * 640 / 480 = 332 would overwrite the width just typed.
    dialogue.txtWidth->setText("333");
    EXPECT_EQ(boites(dialogue), (Taille{"333", "249"})); // 249.75 truncated
    // The rule works both ways: here the height leads, and 100 * 640 / 480 gives the width.
    dialogue.txtHeight->setText("100");
    EXPECT_EQ(boites(dialogue), (Taille{"133", "100"})); // 133.33
    // Without the box ticked each side is free.
    QTest::mouseClick(dialogue.chkKeepProportion, Qt::LeftButton);
    dialogue.txtWidth->setText("50");
    EXPECT_EQ(boites(dialogue), (Taille{"50", "100"}));
}

TEST(Redimensionner, TickingTheBoxFitsTheChangedSide)
{
    // Both boxes are filled while the proportions are still free. Ticking then compares them with
    // the original 640 x 480 to find the side that leads: 320 gives 320 * 480 / 640 = 240, and a
    // height of 120 gives 120 * 640 / 480 = 160.
    const struct {
        Taille tapee;
        Taille attendue;
    } cas[] = {
        {{"320", "480"}, {"320", "240"}}, // the width changed: the height follows
        {{"640", "120"}, {"160", "120"}}, // only the height changed: the width follows
        {{"640", "480"}, {"640", "480"}}, // nothing changed
        {{"x", "120"}, {"160", "120"}},   // the width is not a number: the height decides
    };
    for (const auto& c : cas) {
        frmResize dialogue;
        dialogue.SetSize(640, 480);
        dialogue.txtWidth->setText(c.tapee.largeur);
        dialogue.txtHeight->setText(c.tapee.hauteur);
        QTest::mouseClick(dialogue.chkKeepProportion, Qt::LeftButton);
        EXPECT_EQ(boites(dialogue), c.attendue)
            << c.tapee.largeur.toStdString() << " " << c.tapee.hauteur.toStdString();
    }
}

TEST(Redimensionner, PercentageWithKeptProportionsPassesThroughTheProportionRule)
{
    frmResize dialogue;
    dialogue.SetSize(640, 480);
    QTest::mouseClick(dialogue.chkKeepProportion, Qt::LeftButton);
    QTest::mouseClick(dialogue.optStyle[1], Qt::LeftButton);
    // QLineEdit does not signal a text equal to the one it holds, so the second 158 stops there.
    // If it did run the rule, 158 * 640 / 480 = 210.67 would pull the width down to 210.
    dialogue.txtPercent->setText("33");
    // 211 gives 158 by the rule; the percentage's own 158 then changes nothing.
    EXPECT_EQ(boites(dialogue), (Taille{"211", "158"}));
}

TEST(Redimensionner, ValiderKeepsWholeSizesFromOneAndRefusesTheRest)
{
    // A size is accepted when it is a number that rounds to at least 1 and fits in 32 bits.
    // Rounding goes to the even neighbour, so 100.5 gives 100 but 101.5 gives 102. One bad side is
    // enough to refuse both.
    const struct {
        Taille tapee;
        bool accepte;
        int32_t largeur, hauteur;
    } cas[] = {
        {{"320", "240"}, true, 320, 240},
        {{"100.5", "101.5"}, true, 100, 102}, // half to even
        {{"abc", "240"}, false, 0, 0},
        {{"320", ""}, false, 0, 0},
        {{"0", "240"}, false, 0, 0},
        {{"320", "-5"}, false, 0, 0},
        {{"99999999999", "10"}, false, 0, 0},
    };
    for (const auto& c : cas) {
        // One recorder for each row, so that Textes() holds only the messages of that row.
        ScopedMessageRecorder messages;
        frmResize dialogue;
        dialogue.SetSize(640, 480);
        dialogue.txtWidth->setText(c.tapee.largeur);
        dialogue.txtHeight->setText(c.tapee.hauteur);
        bool ouvertApres = false;
        // Set up before exec(), which blocks until the dialog closes. A refused size leaves the
        // dialog open, so the steps must then cancel it for exec() to return.
        QuandFenetreModale([&](QWidget*) {
            QTest::mouseClick(dialogue.BoutonValider, Qt::LeftButton);
            ouvertApres = dialogue.isVisible();
            if (ouvertApres)
                QTest::mouseClick(dialogue.BoutonAnnuler, Qt::LeftButton);
        });
        dialogue.exec();
        const std::string nom = c.tapee.largeur.toStdString() + " x " + c.tapee.hauteur.toStdString();
        // After a refusal the dialog is closed with BoutonAnnuler, so Cancelled is still true.
        EXPECT_EQ(dialogue.Cancelled, !c.accepte) << nom;
        EXPECT_EQ(ouvertApres, !c.accepte) << nom;
        EXPECT_EQ(messages.Textes(), c.accepte ? QStringList{} : QStringList{"Type Incompatible"}) << nom;
        // ImageWidth and ImageHeight are compared only for accepted sizes; the zeros in the
        // refused rows are fillers.
        if (c.accepte) {
            EXPECT_EQ(dialogue.ImageWidth, c.largeur) << nom;
            EXPECT_EQ(dialogue.ImageHeight, c.hauteur) << nom;
        }
    }
}

TEST(Redimensionner, AnnulerAndEscapeLeaveItCancelled)
{
    for (const bool echappement : {false, true}) {
        frmResize dialogue;
        dialogue.SetSize(640, 480);
        QuandFenetreModale([&](QWidget*) {
            // A valid width is typed first, so that the check on ImageWidth shows it was not kept.
            dialogue.txtWidth->setText("10");
            if (echappement)
                QTest::keyClick(&dialogue, Qt::Key_Escape);
            else
                QTest::mouseClick(dialogue.BoutonAnnuler, Qt::LeftButton);
        });
        dialogue.exec();
        EXPECT_TRUE(dialogue.Cancelled);
        EXPECT_EQ(dialogue.ImageWidth, 0);
    }
}

} // namespace

namespace {

TEST(Redimensionner, IsLaidOutCleanlyInBothModes)
{
    for (const int mode : {0, 1}) {
        frmResize dialogue;
        dialogue.SetSize(640, 480);
        AuditDisposition audit(QStringLiteral("frmResize"));
        // The layout is audited while the dialog is on screen and in the chosen mode. Annuler()
        // then ends exec(), and the findings are read afterwards.
        QuandFenetreModale([&](QWidget* fenetre) {
            dialogue.ChoisirMode(mode);
            audit.Verifier(fenetre);
            dialogue.Annuler();
        });
        dialogue.exec();
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
    }
}

} // namespace
