// The image editor window, offscreen: its layout, tool bar, effect commands as history steps,
// the fill tool, scanning, and its opening through the library's entry class.
#include "paint/EffetsImage.h"
#include "paint/mHLSRGB.h"
#include "paint/ui/DialogueCurseur.h"
#include "paint/ui/OrvanePcls.h"
#include "paint/ui/frmColoriser.h"
#include "paint/ui/frmPrinc.h"
#include "paint/ui/frmResize.h"
#include "platform/ui/ChoixNumeriseur.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/NumeriseurDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Compared character for character by the two tests of a failed acquisition, one from the editor's
// menu and one in scan mode, so a reworded warning has to be changed here as well.
const QString MessageEchec =
    QStringLiteral("Attention, la communication TWAIN a échoué. Vérifier le branchement de votre appareil et ces pilotes.");

// A picture with no symmetry and many colours, so that every effect changes it.
QImage imageVariee(int largeur, int hauteur)
{
    // Red mixes x and y, green depends on y alone and blue on the product, so neighbouring pixels
    // differ and the three components are rarely equal. Pixel (10, 20) is red 70 + 20 = 90, green
    // 100, blue 200, which lets a test notice swapped components.
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5) % 256, (x * y) % 256));
    return image;
}

// Installs a scanner for the life of the scope; none answers no device.
class ScannerDeTest
{
public:
    // The first function answers whether a source was chosen and the second delivers the picture.
    // With the default null image, a true source therefore stands for a device that was chosen but
    // whose acquisition failed. Both lambdas hold copies, so they do not depend on this object or
    // on the caller's image.
    explicit ScannerDeTest(bool source, QImage image = {})
    {
        // The installation is shared by the whole class frmPrinc, not tied to one window, so it
        // also reaches editors that OuvrirOrvanePaint creates by itself.
        frmPrinc::InstallerScanner({[source](QWidget*) { return source; }, [image](QWidget*) { return image; }});
    }
    // Installing an empty pair removes the substitute, whichever object installed it. Two of these
    // objects must therefore not overlap: the end of the first would also remove the scanner of
    // the second.
    ~ScannerDeTest() { frmPrinc::InstallerScanner({}); }
};

// Google Test builds a new fixture for each test, so each one gets its own folder and picture, and
// may overwrite or save the file without touching its neighbours.
class frmPrincTest : public ::testing::Test
{
protected:
    // A fatal failure here makes Google Test skip the test body, so no test runs on a picture that
    // could not be written. PNG is lossless, which allows exact pixel comparisons after loading.
    void SetUp() override
    {
        fichier = dossier.filePath(QStringLiteral("photo.png"));
        ASSERT_TRUE(imageVariee(120, 80).save(fichier));
    }

    // Gives null when no label has that object name. The callers dereference the result at once,
    // so renaming a label in the window stops the test program instead of failing one expectation.
    QLabel* panneau(frmPrinc& f, const char* nom) { return f.findChild<QLabel*>(QString::fromLatin1(nom)); }

    // The folder and what the tests saved in it are deleted with the fixture, after the windows
    // local to the test body are gone.
    QTemporaryDir dossier;
    QString fichier;
};

TEST_F(frmPrincTest, TheEditorShowsItsPictureInALayoutWithoutFaults)
{
    frmPrinc f;
    // Prepares the window directly, without the entry class and its modal loop, so the test keeps
    // control. The false turns cut mode off, and -1 is passed for the two sides where guide lines
    // would go.
    ASSERT_TRUE(f.Preparer(fichier, 1, nullptr, false, 0, 0, -1, -1));
    f.resize(1024, 700);
    f.show();
    // The audit below measures real positions, which are settled once the window has been laid out
    // and exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), "OrvanePaint 3.0");
    EXPECT_EQ(panneau(f, "chemin")->text(), " " + fichier + " ");
    EXPECT_EQ(panneau(f, "taille")->text(), " 120 × 80 ");
    EXPECT_EQ(panneau(f, "tolerance")->text(), "0");
    // A picture just opened has nothing to undo or redo, and scanning stays disabled until a
    // source has been selected.
    EXPECT_FALSE(f.Action("Annuler")->isEnabled());
    EXPECT_FALSE(f.Action("retablir")->isEnabled());
    EXPECT_FALSE(f.Action("Scanner")->isEnabled());
    EXPECT_TRUE(f.Modele().ImageInchangee);
    AuditDisposition audit(QStringLiteral("frmPrinc"));
    audit.Verifier(&f);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
}

TEST_F(frmPrincTest, ToolBarButtonsCarryTheirTooltips)
{
    // The order is that of the button indexes and the list needs one entry for each of the
    // NombreOutils buttons, since at() does not accept an index past the end. The tool bar test
    // relies on the same numbering: 3 is the negative, 8 the crop.
    const QStringList bulles{"Coloriser",        "Luminosité",       "Niveau de gris",  "Négatif",
                             "Rotation",         "Inverser",         "Renverser",       "Retourner",
                             "Découper",         "Redimensionner",   "Mosaïque",        "Ajouter un cadre",
                             "Ajouter du flou",  "Ajouter du bruit"};
    frmPrinc f;
    for (int n = 0; n < frmPrinc::NombreOutils; ++n) {
        EXPECT_EQ(f.BoutonOutil(n)->toolTip(), bulles.at(n)) << n;
        // Its pictures come from the program folder: normal, and highlighted under the mouse.
        const QIcon icone = f.BoutonOutil(n)->icon();
        ASSERT_FALSE(icone.isNull()) << n;
        const QImage normale = icone.pixmap(24, 24, QIcon::Normal).toImage();
        const QImage survolee = icone.pixmap(24, 24, QIcon::Active).toImage();
        // QIcon::pixmap may return a picture smaller than the size asked for, so the size is
        // checked as well as the presence of the icon.
        EXPECT_EQ(normale.size(), QSize(24, 24)) << n;
        EXPECT_NE(normale, survolee) << n;
    }
}

TEST_F(frmPrincTest, MenuCommandsCarryTheirCaptionsAndShortcuts)
{
    // The ampersands are part of the expected text, as they mark the keyboard mnemonic. An empty
    // key sequence states that the command has no shortcut, so adding one to the menu makes its
    // row fail.
    const struct {
        const char* objet;
        const char* texte;
        QKeySequence raccourci;
    } cas[] = {
        {"selectsource", "Sélectionner la source", {}},
        {"Scanner", "Scanner", {}},
        {"savefichier", "Enregi&strer", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"quitterfichier", "&Retour à OrvaneStudio", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"Annuler", "&Annuler", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"retablir", "Ré&tablir", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"Renverser", "Re&nverser", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Retourner", "R&etourner", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"inverser", "&Inverser", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"rotation", "Ro&tation", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"redimensionner", "Re&dimensionner", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"decouper", "&Découper", QKeySequence(Qt::Key_Delete)},
        {"coloriser", "C&oloriser", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"niveau_gris", "Nivea&u de gris", QKeySequence(Qt::CTRL | Qt::Key_U)},
        {"negatif", "Né&gatif", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"anti_yeux_rouges", "Anti yeux rouges", {}},
        {"ombre_more", "Assombrir d'avantage", {}},
        {"contrast_more", "Contraster d'avantage", {}},
        {"cadre", "Cadre simple", {}},
        {"lisser_more", "Lisser d'avantage", {}},
        {"Bruit", "personnalisé", {}},
        {"flou", "Flou léger", {}},
        {"flou_more", "D'avantage de flou", {}},
        {"cmdemboss", "Emboss", {}},
    };
    frmPrinc f;
    for (const auto& c : cas) {
        QAction* action = f.Action(QString::fromLatin1(c.objet));
        // Fatal, because the next two lines dereference the action. The streamed name tells which
        // row was being checked.
        ASSERT_NE(action, nullptr) << c.objet;
        EXPECT_EQ(action->text(), QString::fromUtf8(c.texte)) << c.objet;
        EXPECT_EQ(action->shortcut(), c.raccourci) << c.objet;
    }
    // Ctrl+Z reaches the undo command from the keyboard.
    ASSERT_TRUE(f.Preparer(fichier, 1, nullptr, false, 0, 0, -1, -1));
    // Shortcuts are delivered through a window on screen, so the key press needs the editor shown
    // and exposed first.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Creates the step that the key press must take back: the history number goes to 1 here, then
    // Ctrl+Z has to return it to 0.
    f.negatif_Click();
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Modele().NumHistorique, 0);
}

TEST_F(frmPrincTest, EachEffectWithoutAValueIsOneHistoryStep)
{
    const char* commandes[] = {"niveau_gris", "negatif",  "ombre",      "ombre_more", "Brightness", "Brightness_more",
                               "contrast",    "contrast_more", "lisser", "lisser_more", "flou",     "flou_more",
                               "contour",     "cmdemboss", "Renverser", "Retourner",  "inverser"};
    frmPrinc f;
    ASSERT_TRUE(f.Preparer(fichier, 1, nullptr, false, 0, 0, -1, -1));
    // QImage shares its pixels until one side writes, so this copy keeps the opening picture while
    // the editor changes its own.
    const QImage origine = f.Modele().ImageReelle;
    // One window serves all the commands, each undone before the next. The number must therefore
    // go 0, 1, 0 every time: a step made after an undo takes number 1 again, and an undo that left
    // traces would disturb the following command.
    for (const char* commande : commandes) {
        QAction* action = f.Action(QString::fromLatin1(commande));
        ASSERT_NE(action, nullptr) << commande;
        action->trigger();
        EXPECT_EQ(f.Modele().NumHistorique, 1) << commande;
        EXPECT_NE(f.Modele().ImageReelle, origine) << commande;
        EXPECT_TRUE(f.Action("Annuler")->isEnabled()) << commande;
        f.Annuler_Click();
        EXPECT_EQ(f.Modele().NumHistorique, 0) << commande;
        EXPECT_EQ(f.Modele().ImageReelle, origine) << commande;
    }
}

// Answers the next value dialog: a value typed and validated, or the dialog cancelled.
void RepondreDialogue(std::optional<QString> valeur, std::optional<QSize> taille = {})
{
    // Call this before the command that opens the dialog: the command blocks in the dialog's own
    // event loop, where the answer is then given. The values are captured by copy because this
    // function has returned by that time.
    QuandFenetreModale<QDialog>([valeur, taille](QDialog* dialogue) {
        if (auto* teinte = dynamic_cast<frmColoriser*>(dialogue)) {
            if (!valeur) {
                teinte->AnnulerDialogue();
                return;
            }
            // The value names the palette point picked: "x,y".
            const QStringList point = valeur->split(QLatin1Char(','));
            // A missing or unreadable coordinate becomes 0, since value() gives an empty string
            // past the end and toInt() gives 0 for it.
            teinte->Choisir(point.value(0).toInt(), point.value(1).toInt());
            teinte->Valider();
        } else if (auto* redim = dynamic_cast<frmResize*>(dialogue)) {
            // The resize dialog looks at taille alone, so a missing size means cancel here even
            // when valeur is given.
            if (!taille) {
                redim->Annuler();
                return;
            }
            // Unticked before the sizes are typed, so that width and height are taken as two
            // independent values and neither is derived from the other.
            redim->chkKeepProportion->setChecked(false);
            redim->txtWidth->setText(QString::number(taille->width()));
            redim->txtHeight->setText(QString::number(taille->height()));
            redim->Valider();
        } else if (auto* curseur = dynamic_cast<DialogueCurseur*>(dialogue)) {
            if (!valeur) {
                curseur->Annuler();
                return;
            }
            // The value goes in as text, through the box a user would type in, and not through the
            // slider.
            curseur->Boite->setText(*valeur);
            curseur->Valider();
        } else {
            // Rejecting the unknown dialog ends its modal loop, so the test reports a failure
            // instead of waiting for ever.
            ADD_FAILURE() << "unexpected dialog " << dialogue->objectName().toStdString();
            dialogue->reject();
        }
    });
}

TEST_F(frmPrincTest, EffectsWithAValueStopOnACancelOrAValueThatChangesNothing)
{
    // A row with etape false expects no history step and an untouched picture. That covers the
    // cancelled dialogs and two validated values without effect: a rotation by 0 and a resize of
    // the 120 × 80 picture to 120 × 80. A rotation by 90 swaps the sides, giving 80 × 120.
    const struct {
        const char* commande;
        std::optional<QString> valeur;
        std::optional<QSize> taille;
        bool etape;
        QSize resultat;
    } cas[] = {
        {"coloriser", QStringLiteral("5,5"), {}, true, {120, 80}},
        {"coloriser", std::nullopt, {}, false, {120, 80}},
        {"Mosaique", QStringLiteral("4"), {}, true, {120, 80}},
        {"Mosaique", std::nullopt, {}, false, {120, 80}},
        {"cadre", QStringLiteral("3"), {}, true, {120, 80}},
        {"cadre", std::nullopt, {}, false, {120, 80}},
        {"Bruit", QStringLiteral("30"), {}, true, {120, 80}},
        {"Bruit", std::nullopt, {}, false, {120, 80}},
        {"anti_yeux_rouges", QStringLiteral("50"), {}, true, {120, 80}},
        {"anti_yeux_rouges", std::nullopt, {}, false, {120, 80}},
        {"rotation", QStringLiteral("90"), {}, true, {80, 120}},
        {"rotation", QStringLiteral("0"), {}, false, {120, 80}},
        {"rotation", std::nullopt, {}, false, {120, 80}},
        {"redimensionner", {}, QSize(60, 40), true, {60, 40}},
        {"redimensionner", {}, QSize(120, 80), false, {120, 80}},
        {"redimensionner", {}, std::nullopt, false, {120, 80}},
    };
    for (const auto& c : cas) {
        // A new editor for each row starts the history at 0 and leaves out any value remembered
        // from an earlier dialog.
        frmPrinc f;
        ASSERT_TRUE(f.Preparer(fichier, 1, nullptr, false, 0, 0, -1, -1));
        const QImage origine = f.Modele().ImageReelle;
        RepondreDialogue(c.valeur, c.taille);
        f.Action(QString::fromLatin1(c.commande))->trigger();
        const std::string nom = std::string(c.commande) + " " + (c.valeur ? c.valeur->toStdString() : "-");
        EXPECT_EQ(f.Modele().NumHistorique, c.etape ? 1 : 0) << nom;
        EXPECT_EQ(f.Modele().ImageReelle.size(), c.resultat) << nom;
        if (!c.etape)
            EXPECT_EQ(f.Modele().ImageReelle, origine) << nom;
        // The picture is shown at its real size here, so the widget has to measure exactly as many
        // pixels as the result, including after a rotation or a resize.
        EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("sPic"))->size(), c.resultat) << nom << ": the view follows";
    }
}

// Within one editor, the frame dialog reopens on the width last chosen and the hue dialog on the
// colour last picked, which validating without a new choice applies again.
TEST_F(frmPrincTest, TheFrameAndHueDialogsReopenOnTheirLastValues)
{
    frmPrinc f;
    ASSERT_TRUE(f.Preparer(fichier, 1, nullptr, false, 0, 0, -1, -1));
    // Arms the answer, then opens the dialog. The trigger returns once the dialog is closed, so an
    // answer may capture the test's local variables by reference and they can be read on the next
    // line.
    const auto ouvrir = [&f](const char* commande, std::function<void(QDialog*)> reponse) {
        QuandFenetreModale<QDialog>(std::move(reponse));
        f.Action(QString::fromLatin1(commande))->trigger();
    };

    ouvrir("cadre", [](QDialog* d) {
        auto* cadre = dynamic_cast<DialogueCurseur*>(d);
        // Set on the slider this time, while the second opening reads both slider and box, which
        // checks that the two show the same remembered width.
        cadre->Curseur->setValue(6);
        QTest::mouseClick(cadre->BoutonValider, Qt::LeftButton);
    });
    ASSERT_EQ(f.Modele().NumHistorique, 1);
    // Taken after the first frame, because the second is drawn over the picture already framed.
    // Applying the same effect to this copy at width 6 must then give the editor's picture
    // exactly.
    QImage attendue = f.Modele().ImageReelle;
    QString boite;
    // Starts from a value that cannot pass the check, so an answer that was not run shows as a
    // failure.
    int curseur = -1;
    ouvrir("cadre", [&](QDialog* d) {
        auto* cadre = dynamic_cast<DialogueCurseur*>(d);
        boite = cadre->Boite->text();
        curseur = cadre->Curseur->value();
        QTest::mouseClick(cadre->BoutonValider, Qt::LeftButton);
    });
    EXPECT_EQ(boite, "6");
    EXPECT_EQ(curseur, 6);
    ASSERT_EQ(f.Modele().NumHistorique, 2);
    EffetsImage::Cadre(attendue, 6);
    EXPECT_EQ(f.Modele().ImageReelle, attendue);

    QRgb choisie = 0;
    ouvrir("coloriser", [&](QDialog* d) {
        auto* teinte = dynamic_cast<frmColoriser*>(d);
        teinte->Choisir(200, 30);
        // Read from the palette picture itself, so the test holds no colour of its own and follows
        // the palette if its drawing changes.
        choisie = teinte->Palette().pixel(200, 30);
        QTest::mouseClick(teinte->CmdValider, Qt::LeftButton);
    });
    ASSERT_EQ(f.Modele().NumHistorique, 3);
    attendue = f.Modele().ImageReelle;
    QRgb relue = 0;
    QColor bande;
    ouvrir("coloriser", [&](QDialog* d) {
        auto* teinte = dynamic_cast<frmColoriser*>(d);
        // Read before anything is picked in this second dialog, so these are the values it opened
        // with.
        relue = qRgb(teinte->r, teinte->g, teinte->b);
        bande = teinte->picSelected->palette().color(QPalette::Window);
        QTest::mouseClick(teinte->CmdValider, Qt::LeftButton);
    });
    EXPECT_EQ(relue, choisie);
    EXPECT_EQ(bande.rgb(), choisie) << "the strip shows the colour that validating gives";
    ASSERT_EQ(f.Modele().NumHistorique, 4);
    float h = 0, sat = 0, l = 0;
    // Repeats the work of the second validation on the copy: the remembered colour is converted to
    // hue, saturation and lightness, then applied to the picture already coloured once.
    mHLSRGB::RgbVersHls(qRed(choisie), qGreen(choisie), qBlue(choisie), h, sat, l);
    EffetsImage::Coloriser(attendue, 1, h, sat, l);
    EXPECT_EQ(f.Modele().ImageReelle, attendue);
}

TEST_F(frmPrincTest, TheToleranceDialogSetsTheToleranceAndItsCancelKeepsIt)
{
    frmPrinc f;
    ASSERT_TRUE(f.Preparer(fichier, 1, nullptr, false, 0, 0, -1, -1));
    RepondreDialogue(QStringLiteral("10"));
    f.cmdtolerance_Click();
    EXPECT_EQ(f.Tolerance(), 10);
    // The tolerance is 10 by now, not the 0 of a new editor, so a cancel that reset it would be
    // noticed.
    RepondreDialogue(std::nullopt);
    f.cmdtolerance_Click();
    EXPECT_EQ(f.Tolerance(), 10);
}

TEST_F(frmPrincTest, TheToolBarRunsTheCommandOfItsButton)
{
    frmPrinc f;
    ASSERT_TRUE(f.Preparer(fichier, 1, nullptr, false, 0, 0, -1, -1));
    const QImage origine = f.Modele().ImageReelle;
    f.BoutonOutil(3)->click(); // negative
    // The expected picture comes from Qt's own inversion, so the button is checked against
    // something independent of the editor's effect code.
    QImage attendue = origine;
    attendue.invertPixels();
    EXPECT_EQ(f.Modele().ImageReelle, attendue);
    EXPECT_EQ(f.Modele().NumHistorique, 1);
    f.BoutonOutil(8)->click(); // crop, with no selection
    EXPECT_EQ(f.Modele().NumHistorique, 1);
}

TEST_F(frmPrincTest, ZoomSizesTheViewOnly)
{
    frmPrinc f;
    ASSERT_TRUE(f.Preparer(fichier, 1, nullptr, false, 0, 0, -1, -1));
    QWidget* vue = f.findChild<QWidget*>(QStringLiteral("sPic"));
    EXPECT_EQ(vue->size(), QSize(120, 80));
    // The argument is the position of the scale in the zoom list, not a factor. At 1:4 the view is
    // 120 / 4 by 80 / 4, or 30 × 20, and at 3:1 it is 360 × 240, while picture and history stay as
    // they were.
    f.Zoom_Click(6); // 1:4
    EXPECT_EQ(vue->size(), QSize(30, 20));
    f.Zoom_Click(11); // 3:1
    EXPECT_EQ(vue->size(), QSize(360, 240));
    EXPECT_EQ(f.Modele().NumHistorique, 0);
    EXPECT_EQ(f.Modele().ImageReelle.size(), QSize(120, 80));
}

TEST_F(frmPrincTest, ASelectionDrawnAtTwoToOneIsCroppedByTheDeleteKeyCommand)
{
    frmPrinc f;
    ASSERT_TRUE(f.Preparer(fichier, 1, nullptr, false, 0, 0, -1, -1));
    const QImage origine = f.Modele().ImageReelle;
    f.Zoom_Click(10); // 2:1
    QWidget* vue = f.findChild<QWidget*>(QStringLiteral("sPic"));
    // At 2:1 two view pixels cover one picture pixel. The press at (40, 20) falls on picture pixel
    // (20, 10) and the release at (139, 79) on (69, 39). Both ends belong to the selection, so the
    // crop measures 69 - 20 + 1 = 50 by 39 - 10 + 1 = 30.
    QTest::mousePress(vue, Qt::LeftButton, {}, QPoint(40, 20));
    QTest::mouseMove(vue, QPoint(100, 60));
    // The readout counts in view pixels, not picture pixels: first the mouse position, then the
    // size with both ends included, 100 - 40 + 1 = 61 by 60 - 20 + 1 = 41.
    EXPECT_EQ(panneau(f, "position")->text(), " -> 100,60 = 61,41");
    QTest::mouseRelease(vue, Qt::LeftButton, {}, QPoint(139, 79));
    EXPECT_EQ(f.Action("decouper")->shortcut(), QKeySequence(Qt::Key_Delete));
    f.Action("decouper")->trigger();
    ASSERT_EQ(f.Modele().ImageReelle.size(), QSize(50, 30));
    EXPECT_EQ(f.Modele().ImageReelle, origine.copy(20, 10, 50, 30));
    // The zoom survives the crop: 50 × 30 at 2:1 makes a view of 100 × 60.
    EXPECT_EQ(vue->size(), QSize(100, 60));
    EXPECT_EQ(panneau(f, "taille")->text(), " 50 × 30 ");
    EXPECT_EQ(f.Modele().NumHistorique, 1);

    // The fill tool drops the selection: the crop then does nothing.
    QTest::mousePress(vue, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(vue, Qt::LeftButton, {}, QPoint(30, 30));
    f.cmdpot_Click();
    f.decouper_Click();
    EXPECT_EQ(f.Modele().NumHistorique, 1);
}

TEST_F(frmPrincTest, TheFillToolFillsTheRegionUnderThePressInTheChosenColour)
{
    QImage deuxMoities(20, 10, QImage::Format_RGB32);
    deuxMoities.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            deuxMoities.setPixel(x, y, qRgb(0, 0, 0));
    // Replaces the fixture's picture before the editor loads it. The left ten columns are white
    // and the right ten black, which gives the fill one sharp border.
    ASSERT_TRUE(deuxMoities.save(fichier));
    frmPrinc f;
    ASSERT_TRUE(f.Preparer(fichier, 1, nullptr, false, 0, 0, -1, -1));
    f.Zoom_Click(10); // 2:1
    ScopedMessageRecorder messages;
    // Queues a single answer for the colour choice. The last choice of this test finds the queue
    // empty, which counts as a cancel.
    messages.Couleurs << 0x0000FF; // red, laid out BBGGRR
    f.ColorSelDef_Click();
    EXPECT_EQ(f.CouleurRemplissage(), 0x0000FF);
    f.cmdpot_Click();
    QWidget* vue = f.findChild<QWidget*>(QStringLiteral("sPic"));
    // View point (6, 6) at 2:1 is picture pixel (3, 3), inside the white half. The fill must reach
    // the far corner (9, 9) of that half and stop before column 10.
    QTest::mousePress(vue, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseRelease(vue, Qt::LeftButton, {}, QPoint(6, 6));
    const QImage& image = f.Modele().ImageReelle;
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(9, 9), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(10, 0), qRgb(0, 0, 0));
    EXPECT_EQ(f.Modele().NumHistorique, 1);

    // The same press again changes nothing and adds no step.
    QTest::mousePress(vue, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseRelease(vue, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(f.Modele().NumHistorique, 1);

    // A cancelled colour choice keeps the fill colour.
    f.ColorSelDef_Click();
    EXPECT_EQ(f.CouleurRemplissage(), 0x0000FF);
}

TEST_F(frmPrincTest, AScanChosenFromTheMenuIsAStepAndAFailureKeepsThePicture)
{
    frmPrinc f;
    ASSERT_TRUE(f.Preparer(fichier, 1, nullptr, false, 0, 0, -1, -1));
    {
        // The inner scope removes this working scanner before the failing one is installed further
        // down.
        ScannerDeTest scanner(true, imageVariee(30, 20));
        f.selectsource_Click();
        EXPECT_TRUE(f.Action("Scanner")->isEnabled());
        f.Scanner_Click();
    }
    EXPECT_EQ(f.Modele().NumHistorique, 1);
    EXPECT_EQ(f.Modele().ImageReelle.size(), QSize(30, 20));
    f.Annuler_Click();
    EXPECT_EQ(f.Modele().ImageReelle.size(), QSize(120, 80));

    ScopedMessageRecorder messages;
    // A source but no picture: the acquisition fails. The window remembers the source selected
    // earlier, so scanning goes straight on without another selection.
    ScannerDeTest panne(true);
    f.Scanner_Click();
    EXPECT_EQ(messages.Textes(), QStringList{MessageEchec});
    // value(0) gives a default entry when no message came, so a missing message fails the test
    // without reading past the end of the list.
    EXPECT_EQ(messages.Messages.value(0).icone, vbCritical);
    EXPECT_EQ(f.Modele().ImageReelle.size(), QSize(120, 80));
}

TEST_F(frmPrincTest, ScanModeGivesUpWithoutAWindowWhenNoPictureComes)
{
    // Choosing no device is the user's decision and stays silent, while a failed acquisition gives
    // one warning. Both end with false and without an editor.
    const struct {
        const char* nom;
        bool source;
        QStringList messages;
    } cas[] = {
        {"no device chosen", false, {}},
        {"acquisition failed", true, {MessageEchec}},
    };
    for (const auto& c : cas) {
        ScannerDeTest scanner(c.source);
        ScopedMessageRecorder messages;
        bool fenetreMontree = false;
        // OuvrirOrvanePaint would block if it opened the editor by mistake. This timer keeps
        // firing inside such a modal loop, notes the window and cancels it, so the mistake ends as
        // a failed expectation and not as a hang.
        QTimer garde;
        garde.setInterval(10);
        QObject::connect(&garde, &QTimer::timeout, [&] {
            if (auto* f = qobject_cast<frmPrinc*>(QApplication::activeModalWidget())) {
                fenetreMontree = true;
                f->CmdAnnuler_Click();
            }
        });
        garde.start();
        int32_t categ = 40;
        int32_t pages = 50;
        EXPECT_FALSE(OrvanePcls().OuvrirOrvanePaint(dossier.filePath("scan.jpg"), 0, nullptr, true, &categ, &pages, 0, 2))
            << c.nom;
        EXPECT_FALSE(fenetreMontree) << c.nom;
        EXPECT_EQ(messages.Textes(), c.messages) << c.nom;
        // The two sizes are both input and output of the call, so giving up must leave the
        // caller's values alone.
        EXPECT_EQ(categ, 40);
        EXPECT_EQ(pages, 50);
    }
}

TEST_F(frmPrincTest, AScannedPictureOpensWithoutCutModeAndIsSavedUnderItsName)
{
    ScannerDeTest scanner(true, imageVariee(30, 20));
    const QString scan = dossier.filePath(QStringLiteral("img7.jpg"));
    // Starts as true, the opposite of what is expected, so the final check also proves that the
    // editor was reached and read.
    bool decoupage = true;
    QuandFenetreModale<frmPrinc>([&](frmPrinc& f) {
        decoupage = f.Modele().ModeDecoupage;
        f.Valider_Click();
    });
    int32_t categ = 40;
    int32_t pages = 50;
    // Cut mode is requested here, yet a scanned picture opens without it, and validating therefore
    // returns the two sizes unchanged.
    EXPECT_TRUE(OrvanePcls().OuvrirOrvanePaint(scan, 0, nullptr, true, &categ, &pages, 0, 2));
    EXPECT_FALSE(decoupage);
    // JPEG is lossy, so the size is compared and not the pixels.
    EXPECT_EQ(QImage(scan).size(), QSize(30, 20));
    EXPECT_EQ(categ, 40);
    EXPECT_EQ(pages, 50);
}

// Answers the modal windows as they come, each by its kind, until the scope ends.
class ReponsesModales
{
public:
    // Serves calls that open several modal windows in turn, the scanner choice and then the
    // editor. The timer fires inside each modal loop, which is what lets the answers run while the
    // tested call is still blocking.
    ReponsesModales(std::function<void(ChoixNumeriseur&)> choix, std::function<void(frmPrinc&)> editeur)
    {
        m_minuterie.setInterval(10);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this, choix, editeur] {
            QWidget* modale = QApplication::activeModalWidget();
            // A window that stays open, or whose answer starts a nested event loop, is met again
            // on a later tick. Remembering the last one, before its answer runs, prevents it from
            // being answered twice.
            if (!modale || !modale->isVisible() || modale == m_derniere)
                return;
            m_derniere = modale;
            if (auto* c = dynamic_cast<ChoixNumeriseur*>(modale)) {
                ++Choix;
                choix(*c);
            } else if (auto* f = dynamic_cast<frmPrinc*>(modale)) {
                ++Editeurs;
                editeur(*f);
            }
        });
        m_minuterie.start();
    }
    // Each counter rises before its answer runs, so a test can tell which windows appeared and how
    // often, including a window that should not have come.
    int Choix = 0;
    int Editeurs = 0;

private:
    QTimer m_minuterie;
    QWidget* m_derniere = nullptr;
};

TEST_F(frmPrincTest, AScanFromTheSaneTestDeviceIsEditedAndSavedUnderItsName)
{
    // No ScannerDeTest is installed here, so the scan takes the editor's own path: the device
    // choice opens first, then the editor with the acquired picture.
    ActiverNumeriseurDeTest("Solid black");
    const QString scan = dossier.filePath(QStringLiteral("img3.jpg"));
    QSize taille;
    ReponsesModales reponses([](ChoixNumeriseur& choix) { choix.Valider(); },
                             [&](frmPrinc& f) {
                                 taille = f.Modele().ImageReelle.size();
                                 // Inverting the black scan before validating shows that the
                                 // edited picture is saved, not the one the device delivered.
                                 f.negatif_Click();
                                 f.Valider_Click();
                             });
    EXPECT_TRUE(OrvanePcls().OuvrirOrvanePaint(scan, 0, nullptr));
    EXPECT_EQ(reponses.Choix, 1);
    EXPECT_EQ(reponses.Editeurs, 1);
    EXPECT_EQ(taille, QSize(157, 196));
    // Naming the format makes the file readable as JPEG content, so an extension alone would not
    // pass.
    const QImage ecrite(scan, "JPEG");
    ASSERT_EQ(ecrite.size(), QSize(157, 196));
    // Pure white would be 255; the margin down to 250 allows for JPEG loss.
    EXPECT_GT(qGray(ecrite.pixel(80, 100)), 250) << "the black scan saved as its negative";
}

TEST_F(frmPrincTest, NoSaneDeviceChosenGivesUpBeforeTheWindow)
{
    ActiverNumeriseurDeTest();
    ScopedMessageRecorder messages;
    // The editor's answer is not expected to run. It is there to close a window opened by mistake,
    // which Editeurs would then count.
    ReponsesModales reponses([](ChoixNumeriseur& choix) { choix.reject(); }, [](frmPrinc& f) { f.CmdAnnuler_Click(); });
    EXPECT_FALSE(OrvanePcls().OuvrirOrvanePaint(dossier.filePath(QStringLiteral("img4.jpg")), 0, nullptr));
    EXPECT_EQ(reponses.Choix, 1);
    EXPECT_EQ(reponses.Editeurs, 0);
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(frmPrincTest, AMissingFileIsRefusedBeforeTheWindowOpens)
{
    ScopedMessageRecorder messages;
    EXPECT_FALSE(OrvanePcls().OuvrirOrvanePaint(dossier.filePath("absent.png"), 1, nullptr));
    // Fatal, because the next line reads the first message by index and needs the list to hold
    // one.
    ASSERT_EQ(messages.Textes(), QStringList{"Ce fichier n'existe plus, veuillez en sélectionner un autre"});
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
}

TEST_F(frmPrincTest, CutModeReturnsTheSizesAcceptedWithOk)
{
    // Two separate results are checked. The return value tells whether a picture was saved or
    // validated, while the sizes change through OK alone: in the last row the save makes the call
    // return true, yet categ keeps 40 because the window was left by cancelling.
    const struct {
        const char* nom;
        bool enregistrer;
        bool ok;
        bool resultat;
        int32_t categ;
        int32_t pages;
    } cas[] = {
        {"OK", false, true, true, 30, 50},
        {"cancel picture", false, false, false, 40, 50},
        {"saved, then the cancel picture", true, false, true, 40, 50},
    };
    for (const auto& c : cas) {
        // The answer can capture the row by reference because OuvrirOrvanePaint runs it before
        // returning, within the same turn of the loop.
        QuandFenetreModale<frmPrinc>([&](frmPrinc& f) {
            EXPECT_TRUE(f.isMaximized());
            EXPECT_EQ(f.Modele().CoupeY, 40) << "the category line placed from its size";
            EXPECT_EQ(f.Modele().CoupeX, 50);
            // Moves the category line directly in the model, in place of a drag. It lies along the
            // top, so its position is the size itself and OK must return 30.
            f.Modele().CoupeY = 30;
            if (c.enregistrer)
                f.savefichier_Click();
            if (c.ok)
                f.Valider_Click();
            else
                f.CmdAnnuler_Click();
        });
        int32_t categ = 40;
        int32_t pages = 50;
        EXPECT_EQ(OrvanePcls().OuvrirOrvanePaint(fichier, 1, nullptr, true, &categ, &pages, 0, 2), c.resultat) << c.nom;
        EXPECT_EQ(categ, c.categ) << c.nom;
        EXPECT_EQ(pages, c.pages) << c.nom;
    }
}

TEST_F(frmPrincTest, DraggingAGuideLineWithTheMouseShowsTheMenuSize)
{
    // A wide picture leaves room to drag and still fits in the 1024-pixel window, so view and
    // picture coordinates agree at real size.
    ASSERT_TRUE(imageVariee(800, 300).save(fichier));
    frmPrinc f;
    ASSERT_TRUE(f.Preparer(fichier, 1, nullptr, true, 120, 0, 1, -1)); // categories on the right
    f.resize(1024, 700);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // On the right side the line is placed from the far edge: 800 - 120 = 680.
    EXPECT_EQ(f.Modele().CoupeX, 680);
    QWidget* vue = f.findChild<QWidget*>(QStringLiteral("sPic"));
    // Three pixels beside the line at 680 is still close enough to take hold of it, which the
    // resize cursor announces before the button is pressed.
    QTest::mouseMove(vue, QPoint(683, 150));
    EXPECT_EQ(vue->cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(vue, Qt::LeftButton, {}, QPoint(683, 150));
    QTest::mouseMove(vue, QPoint(700, 150));
    // The drag shows the size of the category area and not the line's position: 800 - 700 = 100.
    // The line takes the mouse's own x, 700, without keeping the three-pixel offset of the press.
    EXPECT_EQ(panneau(f, "position")->text(), " 100,0");
    QTest::mouseRelease(vue, Qt::LeftButton, {}, QPoint(700, 150));
    EXPECT_EQ(f.Modele().CoupeX, 700);
    EXPECT_EQ(f.Modele().NumHistorique, 0) << "moving the lines changes no picture";

    // Away from the lines the readout shows the colour under the mouse, each component on its own.
    QTest::mouseMove(vue, QPoint(10, 20));
    // This pixel is red 90, green 100, blue 200, three different values, so two labels exchanged
    // by mistake would be seen.
    const QRgb pixel = f.Modele().ImageReelle.pixel(10, 20);
    EXPECT_EQ(panneau(f, "CodeR")->text(), QString::number(qRed(pixel)));
    EXPECT_EQ(panneau(f, "CodeG")->text(), QString::number(qGreen(pixel)));
    EXPECT_EQ(panneau(f, "CodeB")->text(), QString::number(qBlue(pixel)));
    EXPECT_EQ(panneau(f, "position")->text(), " 700,0");

    // Over the box around the view the readout empties.
    f.Zoom_Click(6); // 1:4: the view no longer fills its box
    // The 800 × 300 picture is now a view of 200 × 75, so the mouse can be over the box without
    // being over the view. The viewport is the widget that receives such moves.
    QWidget* boite = f.findChild<QScrollArea*>(QStringLiteral("picScrollBox"))->viewport();
    QTest::mouseMove(boite, QPoint(2, 2));
    EXPECT_EQ(panneau(f, "CodeR")->text(), "X");
    EXPECT_EQ(panneau(f, "CodeB")->text(), "X");
    EXPECT_EQ(panneau(f, "position")->text(), "");
}

TEST_F(frmPrincTest, ThePaletteGivesItsColourOnlyStrictlyInside)
{
    frmPrinc f;
    auto* palette = f.findChild<QLabel*>(QStringLiteral("picPalette"));
    const QImage pixels = palette->pixmap().toImage();
    // The press has x = 0, on the border itself, and must leave the fill colour at the white of a
    // new editor.
    QTest::mousePress(palette, Qt::LeftButton, {}, QPoint(0, 10));
    EXPECT_EQ(f.CouleurRemplissage(), 0xFFFFFF) << "the edge gives nothing";
    QTest::mousePress(palette, Qt::LeftButton, {}, QPoint(30, 25));
    const QRgb choisi = pixels.pixel(30, 25);
    // The fill colour keeps red in the low byte, while QRgb keeps blue there, so the components
    // are packed one by one. Pure red is 0x0000FF in this layout.
    EXPECT_EQ(f.CouleurRemplissage(), qRed(choisi) | (qGreen(choisi) << 8) | (qBlue(choisi) << 16));
    // Makes sure the chosen point is not white, as otherwise a press that was ignored would pass
    // the line above.
    EXPECT_NE(f.CouleurRemplissage(), 0xFFFFFF);
}

TEST_F(frmPrincTest, ARotationFillsTheUncoveredCornersWithTheFillColour)
{
    frmPrinc f;
    ASSERT_TRUE(f.Preparer(fichier, 1, nullptr, false, 0, 0, -1, -1));
    ScopedMessageRecorder messages;
    messages.Couleurs << 0x00FF00; // green
    f.ColorSelDef_Click();
    RepondreDialogue(QStringLiteral("45"));
    f.rotation_Click();
    const QImage& image = f.Modele().ImageReelle;
    // The exact extent at 45 degrees is (120 + 80) × 0.7071, about 141.4 both ways. The width
    // comes to 141, but the height to 142.
    EXPECT_EQ(image.size(), QSize(141, 142)) << "the height from rounded corners";
    // The turned picture touches the middle part of each side, so the corners of the new image are
    // uncovered and must show the green chosen above, not the default white.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(0, 255, 0));
    EXPECT_EQ(f.Modele().NumHistorique, 1);
}

TEST_F(frmPrincTest, TheCloseBoxAsksTheQuestionsAndNoKeepsTheWindow)
{
    ScopedMessageRecorder messages;
    // The answers are used in order, one for each question: the first close is refused and the
    // second accepted.
    messages.Reponses << vbNo << vbYes;
    int tentatives = 0;
    QuandFenetreModale<frmPrinc>([&](frmPrinc& f) {
        f.close();
        // Counts the refused close. The 1 checked at the end proves both that this answer ran and
        // that the window was still open after the No.
        tentatives += f.isVisible() ? 1 : 0;
        f.close();
    });
    EXPECT_FALSE(OrvanePcls().OuvrirOrvanePaint(fichier, 1, nullptr));
    EXPECT_EQ(tentatives, 1);
    EXPECT_EQ(messages.Textes(), QStringList({"Souhaitez-vous quitter Orvane Paint ?", "Souhaitez-vous quitter Orvane Paint ?"}));
}

} // namespace
