// The editor's value dialogs: what each shows, returns and keeps from one opening to the next.
#include "paint/ui/frmAddNoise.h"
#include "paint/ui/frmAntiYeuxRouges.h"
#include "paint/ui/frmBlur.h"
#include "paint/ui/frmBrightness.h"
#include "paint/ui/frmCadre.h"
#include "paint/ui/frmFade.h"
#include "paint/ui/frmMosaique.h"
#include "paint/ui/frmRotation.h"
#include "paint/ui/frmTolerance.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/ImpressionQt.h"
#include "tests/usage/AuditDisposition.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Opens the dialog through `ouvrir`, sets the slider to `valeur` (unless none), presses its
// button, and answers what Ouvrir returned with the box's text as the dialog showed it at opening.
struct Ouverture {
    // What Ouvrir returned, converted to int so that dialogs with different return types compare
    // alike.
    int resultat;
    QString boiteALOuverture;
};

// The action is registered first because Ouvrir does not return until the modal dialog is closed;
// a click prepared after it would never come.
template <typename Ouvrir>
Ouverture ouvrirPuis(DialogueCurseur& dialogue, std::optional<int> valeur, bool valider, Ouvrir ouvrir)
{
    Ouverture ouverture{};
    QuandFenetreModale([&](QWidget* fenetre) {
        EXPECT_EQ(fenetre, &dialogue);
        // Read before the slider moves, since moving it rewrites the box.
        ouverture.boiteALOuverture = dialogue.Boite->text();
        // Tests whether a value was given, not whether it differs from 0: a slider set to 0 is a
        // real case.
        if (valeur)
            dialogue.Curseur->setValue(*valeur);
        QTest::mouseClick(valider ? dialogue.BoutonValider : dialogue.BoutonAnnuler, Qt::LeftButton);
    });
    ouverture.resultat = ouvrir();
    return ouverture;
}

// The settings expected of one dialog, in the order the table below lists them.
struct CasBoite {
    const char* nom;
    // A maker instead of a dialog: widgets cannot be copied into a test parameter, and each test
    // gets a new one.
    std::function<std::unique_ptr<DialogueBoite>()> creer;
    QString legende, libelle;
    const char *boite, *curseur;
    int minimum, maximum, depart, graduation, petitPas, grandPas;
    bool modifiable;
    // What a cancel returns and leaves in the box. It is not always outside the slider's range:
    // for rotation, blur and brightness 0 is also a value that can be validated.
    int marque;
    int remise; // what the box reads when reopened after a validated 7
};

class DialoguesBoite : public testing::TestWithParam<CasBoite>
{
};

// One dialog goes through three openings, and each depends on the one before: a validated 7, then
// a cancelled 9, then Escape.
TEST_P(DialoguesBoite, ShowTheirSettingsReturnTheirValueAndTheirCancelMark)
{
    const CasBoite& cas = GetParam();
    auto dialogue = cas.creer();
    EXPECT_EQ(dialogue->windowTitle(), cas.legende);
    EXPECT_EQ(dialogue->Libelle->text(), cas.libelle);
    EXPECT_EQ(dialogue->Boite->objectName(), cas.boite);
    EXPECT_EQ(dialogue->Curseur->objectName(), cas.curseur);
    EXPECT_EQ(dialogue->Curseur->minimum(), cas.minimum);
    EXPECT_EQ(dialogue->Curseur->maximum(), cas.maximum);
    EXPECT_EQ(dialogue->Curseur->value(), cas.depart);
    EXPECT_EQ(dialogue->Curseur->tickInterval(), cas.graduation);
    EXPECT_EQ(dialogue->Curseur->singleStep(), cas.petitPas);
    EXPECT_EQ(dialogue->Curseur->pageStep(), cas.grandPas);
    EXPECT_EQ(dialogue->Boite->isReadOnly(), !cas.modifiable);
    EXPECT_EQ(dialogue->Boite->text(), QString::number(cas.depart));
    // Without a close button in the title bar, the dialog is left by its own buttons or by Escape.
    EXPECT_FALSE(dialogue->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialogue->windowFlags() & Qt::WindowMinMaxButtonsHint);

    const auto ouvrir = [&] { return int(dialogue->Ouvrir()); };
    EXPECT_EQ(ouvrirPuis(*dialogue, 7, true, ouvrir).resultat, 7);
    // Hidden, not destroyed: the next opening finds the box reset or as it was left.
    const Ouverture annulee = ouvrirPuis(*dialogue, 9, false, ouvrir);
    EXPECT_EQ(annulee.boiteALOuverture, QString::number(cas.remise));
    EXPECT_EQ(annulee.resultat, cas.marque);
    // The cancel writes its mark into the box, so neither the 9 from the slider nor the text shown
    // at opening remains.
    EXPECT_EQ(dialogue->Boite->text(), QString::number(cas.marque));
    // Escape is a cancel too.
    QuandFenetreModale([&](QWidget*) { QTest::keyClick(dialogue.get(), Qt::Key_Escape); });
    EXPECT_EQ(dialogue->Ouvrir(), cas.marque);
}

// Wraps the creation of one dialog class so that all of them fit the same table column; the class
// must derive from DialogueBoite.
template <typename Dialogue>
std::function<std::unique_ptr<DialogueBoite>()> fabrique()
{
    return [] { return std::make_unique<Dialogue>(); };
}

// The numbers are minimum, maximum, start, tick interval, small step and large step; after the
// editable flag come the cancel mark and the text on reopening. Mosaique, for example, runs from 1
// to 40 and starts at 1, so its mark 0 can never be a chosen value.
INSTANTIATE_TEST_SUITE_P(
    ValeurEditeur, DialoguesBoite,
    testing::Values(
        CasBoite{"frmMosaique", fabrique<frmMosaique>(), "Mosaique", "", "valmosaique", "SlideMosaique", 1, 40, 1, 5,
                 1, 5, false, 0, 1},
        CasBoite{"frmRotation", fabrique<frmRotation>(), "Rotation de l'image", "Angle en °", "valrotation",
                 "SlideRotation", -180, 180, 0, 45, 1, 45, false, 0, 0},
        CasBoite{"frmTolerance", fabrique<frmTolerance>(), "Tolérance", "Tolérance", "valtol", "SlideTol", 0, 255, 0,
                 10, 1, 10, false, -1, 0},
        CasBoite{"frmBlur", fabrique<frmBlur>(), "Flou", "Flou", "valblur", "SlideBlur", -255, 255, 0, 15, 1, 15,
                 false, 0, 0},
        CasBoite{"frmBrightness", fabrique<frmBrightness>(), "Luminosité", "Luminosité", "valbrightness",
                 "SlideBrightness", -255, 255, 0, 20, 1, 10, false, 0, 0},
        // The fade dialog resets nothing: it reopens on the validated 7.
        CasBoite{"frmFade", fabrique<frmFade>(), "Dégradé", "Nuancer les couleurs", "Fade", "SlideFade", 0, 255, 0, 20,
                 5, 5, true, -1, 7}),
    [](const testing::TestParamInfo<CasBoite>& info) { return std::string(info.param.nom); });

TEST(ValeurEditeur, RotationAlwaysAnswersZeroAfterAnnulerWhateverTheSliderShowed)
{
    frmRotation dialogue;
    const auto ouvrir = [&] { return int(dialogue.Ouvrir()); };
    EXPECT_EQ(ouvrirPuis(dialogue, -135, false, ouvrir).resultat, 0);
    // The cancelled opening before leaves no trace: the same angle, validated, comes back with its
    // sign.
    EXPECT_EQ(ouvrirPuis(dialogue, -135, true, ouvrir).resultat, -135);
}

// The steps share one dialog and build on each other: what a step leaves in the box or on the
// slider is the starting point of the next, so their order matters.
TEST(ValeurEditeur, FrameTakesTheLimitAndKeepsItsStateAcrossOpenings)
{
    frmCadre dialogue;
    EXPECT_EQ(dialogue.windowTitle(), "Cadre");
    EXPECT_EQ(dialogue.Libelle->text(), "Épaisseur");
    EXPECT_EQ(dialogue.Boite->objectName(), "Cadre");
    EXPECT_EQ(dialogue.Curseur->objectName(), "SlideCadre");
    EXPECT_FALSE(dialogue.Boite->isReadOnly());
    EXPECT_EQ(dialogue.Boite->text(), "0");
    EXPECT_EQ(dialogue.Curseur->tickInterval(), 20);
    EXPECT_EQ(dialogue.Curseur->singleStep(), 5);
    EXPECT_EQ(dialogue.Curseur->pageStep(), 5);

    int16_t limite = 25;
    // Captures the limit by reference, so the later changes to it apply to the openings that
    // follow.
    const auto ouvrir = [&] { return int(dialogue.Ouvrir(limite)); };
    // The slider stops at the limit.
    EXPECT_EQ(ouvrirPuis(dialogue, 40, true, ouvrir).resultat, 25);
    EXPECT_EQ(dialogue.Curseur->maximum(), 25);
    // Nothing is reset: the box reopens on 25, and a cancel leaves -1 in it.
    const Ouverture annulee = ouvrirPuis(dialogue, std::nullopt, false, ouvrir);
    EXPECT_EQ(annulee.boiteALOuverture, "25");
    EXPECT_EQ(annulee.resultat, -1);
    const Ouverture apresAnnulation = ouvrirPuis(dialogue, std::nullopt, true, ouvrir);
    EXPECT_EQ(apresAnnulation.boiteALOuverture, "-1");
    // The slider still stands at 25, yet -1 comes back: the result is read from the box, not from
    // the slider.
    EXPECT_EQ(apresAnnulation.resultat, -1);
    // A smaller limit pulls the slider, and with it the box, down to it.
    limite = 10;
    // Moving the slider replaces the -1 in the box with 20. The opening then lowers the maximum to
    // 10, Qt pulls the slider down to it and the box follows.
    dialogue.Curseur->setValue(20);
    EXPECT_EQ(ouvrirPuis(dialogue, std::nullopt, true, ouvrir).resultat, 10);
    // The box is editable: a typed width is returned even beyond the slider's range; a text
    // that is no 16-bit whole number gives the cancel mark.
    const struct {
        QString texte;
        int attendu;
    } saisies[] = {{"12", 12}, {"300", 300}, {"abc", -1}, {"40000", -1}, {"", -1}};
    // The limit is still 10 here, so 12 and 300 both lie beyond the slider. 40000 is a number but
    // exceeds 32767, the largest 16-bit value, and counts as no number at all.
    for (const auto& saisie : saisies) {
        QuandFenetreModale([&](QWidget*) {
            dialogue.Boite->setText(saisie.texte);
            QTest::mouseClick(dialogue.BoutonValider, Qt::LeftButton);
        });
        EXPECT_EQ(dialogue.Ouvrir(limite), saisie.attendu) << saisie.texte.toStdString();
    }
    // A picture of 1 pixel: the slider can give nothing but 0.
    limite = 0;
    // Asking for 5 has no effect, as the slider's range is 0 to 0.
    EXPECT_EQ(ouvrirPuis(dialogue, 5, true, ouvrir).resultat, 0);
    // A limit beyond 16 bits stops the slider at the largest width the box gives back.
    const auto ouvrirGrand = [&] { return int(dialogue.Ouvrir(40000)); };
    // The slider ends at 32767 although the limit is 40000, so 39000 is cut to a width that the
    // box can still return.
    EXPECT_EQ(ouvrirPuis(dialogue, 39000, true, ouvrirGrand).resultat, 32767);
}

// The same idea as CasBoite for the dialogs that start at 50, whose ranges and steps are alike and
// so are checked in the test itself.
struct CasPourcentage {
    const char* nom;
    std::function<std::unique_ptr<DialoguePourcentage>()> creer;
    QString legende, libelle;
    int marque;
};

class DialoguesPourcentage : public testing::TestWithParam<CasPourcentage>
{
};

TEST_P(DialoguesPourcentage, StartAtFiftyAndKeepTheValueInTheDialog)
{
    const CasPourcentage& cas = GetParam();
    auto dialogue = cas.creer();
    EXPECT_EQ(dialogue->windowTitle(), cas.legende);
    EXPECT_EQ(dialogue->Libelle->text(), cas.libelle);
    EXPECT_EQ(dialogue->Boite->objectName(), "txtPercent");
    EXPECT_EQ(dialogue->Curseur->objectName(), "SliderPourcent");
    EXPECT_EQ(dialogue->BoutonValider->objectName(), "CmdValider");
    EXPECT_EQ(dialogue->BoutonAnnuler->objectName(), "CmdAnnuler");
    EXPECT_TRUE(dialogue->Boite->isReadOnly());
    // Disabled as well as read-only, so the value can only come from the slider.
    EXPECT_FALSE(dialogue->Boite->isEnabled());
    EXPECT_EQ(dialogue->Curseur->maximum(), 100);
    EXPECT_EQ(dialogue->Curseur->singleStep(), 5);
    EXPECT_EQ(dialogue->Curseur->pageStep(), 1);
    // A dialog not yet opened counts as cancelled; only a validation clears this.
    EXPECT_TRUE(dialogue->Cancelled());

    const auto ouvrir = [&] { return int(dialogue->Ouvrir()); };
    EXPECT_EQ(ouvrirPuis(*dialogue, 30, true, ouvrir).resultat, 30);
    EXPECT_FALSE(dialogue->Cancelled());
    // The value can still be asked for after the dialog has closed.
    EXPECT_EQ(dialogue->Valeur(), 30);
    // Each opening starts at 50 again; validated untouched it gives 50.
    const Ouverture intacte = ouvrirPuis(*dialogue, std::nullopt, true, ouvrir);
    EXPECT_EQ(intacte.boiteALOuverture, "50");
    // The earlier 30 must not come back: an opening validated without touching the slider gives
    // the default.
    EXPECT_EQ(intacte.resultat, 50);
    const Ouverture annulee = ouvrirPuis(*dialogue, 80, false, ouvrir);
    // For frmAddNoise this mark is 0, the same as a validated 0, so only Cancelled() tells the two
    // apart. frmAntiYeuxRouges returns -1, which its slider cannot give.
    EXPECT_EQ(annulee.resultat, cas.marque);
    EXPECT_TRUE(dialogue->Cancelled());
    EXPECT_EQ(ouvrirPuis(*dialogue, 0, true, ouvrir).resultat, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ValeurEditeur, DialoguesPourcentage,
    testing::Values(
        CasPourcentage{"frmAddNoise", [] { return std::make_unique<frmAddNoise>(); }, "Ajout de bruit sur l'image",
                       "Poucentage", 0},
        CasPourcentage{"frmAntiYeuxRouges", [] { return std::make_unique<frmAntiYeuxRouges>(); },
                       "Filtre anti yeux rouges", "Coefficient", -1}),
    [](const testing::TestParamInfo<CasPourcentage>& info) { return std::string(info.param.nom); });

TEST(ValeurEditeur, NoiseNamesItsValuePercentage)
{
    frmAddNoise dialogue;
    const auto ouvrir = [&] { return int(dialogue.Ouvrir()); };
    EXPECT_EQ(ouvrirPuis(dialogue, 12, true, ouvrir).resultat, 12);
    // The same figure Ouvrir returned, under the name this dialog gives it.
    EXPECT_EQ(dialogue.Percentage(), 12);
}

} // namespace

namespace {

// Every value dialog, as shown: nothing overlapping, cut or empty.
TEST(ValeurEditeur, EveryDialogIsLaidOutCleanly)
{
    // Held by their common base so one loop can treat them all. A new value dialog is covered only
    // once it is added here.
    std::vector<std::unique_ptr<DialogueCurseur>> dialogues;
    dialogues.push_back(std::make_unique<frmAddNoise>());
    dialogues.push_back(std::make_unique<frmAntiYeuxRouges>());
    dialogues.push_back(std::make_unique<frmCadre>());
    dialogues.push_back(std::make_unique<frmMosaique>());
    dialogues.push_back(std::make_unique<frmRotation>());
    dialogues.push_back(std::make_unique<frmTolerance>());
    dialogues.push_back(std::make_unique<frmBlur>());
    dialogues.push_back(std::make_unique<frmBrightness>());
    dialogues.push_back(std::make_unique<frmFade>());
    for (const auto& dialogue : dialogues) {
        AuditDisposition audit(dialogue->windowTitle());
        QuandFenetreModale([&](QWidget* fenetre) {
            // Done while the dialog is on screen, when its layout has been applied and sizes and
            // positions are final.
            audit.Verifier(fenetre);
            // Closes the dialog; without it exec() below would not return.
            dialogue->Annuler();
        });
        // Run directly and not through Ouvrir, whose parameters differ: frmCadre's needs a limit.
        dialogue->exec();
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
    }
}

} // namespace
