// The button-model chooser: its grid of previews, the cell under the pointer, the preselected
// model, the colour code and the colour picker, used with the mouse as the user does.
#include "paint/ui/OrvanePcls.h"
#include "paint/ui/frmPrincBouton.h"
#include "tests/paint/ModelesBoutonsDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/VariableDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Cell colour red 200, green 100, blue 50; menu colour 10, 20, 30.
constexpr int32_t CouleurDepart = 200 + 100 * 256 + 50 * 65536;

// Each test gets fresh program and user data folders filled with small generated models, so the
// cells and their pixels are known in advance. The chooser is modal: a test hands its steps to
// choisir(), which runs them while ChoixBouton is still waiting, then checks the returned path and
// `couleur`.
class ChoixDuBouton : public testing::Test
{
protected:
    void SetUp() override
    {
        // Seven models fill two rows of three and leave a single cell in the third row, which the
        // tests on empty cells rely on. In name order rect01 is cell 0, so rect05 is cell 4.
        for (int i = 1; i <= 7; ++i)
            ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(
                programme.filePath(QStringLiteral("modeles/Rectangles/rect0%1.png").arg(i)), 128, true, 92, 46));
        ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(programme.filePath(QStringLiteral("modeles/Rectangles/RECT.PNG")), 128));
        ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(programme.filePath(QStringLiteral("modeles/Ovales/ov03.png")), 128, true, 92, 46));
        ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(programme.filePath(QStringLiteral("modeles/Themes/th02.png")), 128, true, 92, 46));
        // The user's own model lies under the data folder, not the program folder; its grey of 60
        // tells it apart from the 128 of the others.
        ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(
            donnees.filePath(QStringLiteral("Orvane Studio/modeles/Personnalises/moi.png")), 60, false, 92, 46));
    }

    QString modele(const QString& relatif) const { return programme.filePath(QStringLiteral("modeles/") + relatif); }

    // Opens the chooser through the entry class, runs `action` on it, closes it with the cancel
    // button if the action left it open, and returns the chooser's result.
    QString choisir(const QString& boutonsel, const std::function<void(frmPrincBouton&)>& action)
    {
        // This has to be set up before ChoixBouton, which returns only once the window is closed.
        // The closing click on CmdAnnuler also covers an ASSERT that leaves `action` early:
        // without it the modal window would stay open and the test would hang.
        QuandFenetreModale<frmPrincBouton>([action](frmPrincBouton& fenetre) {
            action(fenetre);
            if (fenetre.isVisible())
                QTest::mouseClick(fenetre.CmdAnnuler, Qt::LeftButton);
        });
        // `couleur` starts as the same red, green and blue as the cell colour passed after it, and
        // receives the new colour when the chooser is validated.
        return OrvanePcls().ChoixBouton(couleur, 200, 100, 50, 10, 20, 30, programme.path(), nullptr, boutonsel);
    }

    // `point` is in the coordinates of PictureBouton, where cells repeat every 100 pixels across
    // and every 55 down, three to a row.
    static void cliquer(frmPrincBouton& f, QPoint point, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mouseClick(f.PictureBouton, bouton, Qt::NoModifier, point);
    }

    // `nom` is the label shown in the tree, accents included, not the folder's name on disk. A
    // failed ASSERT leaves only this helper, so the caller goes on with the previous folder still
    // displayed.
    static void montrerDossier(frmPrincBouton& f, const QString& nom)
    {
        // The folders are children of the "Modèles" node, so the search has to be recursive.
        const auto noeuds = f.TreeViewBouton->findItems(nom, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(noeuds.size(), 1) << nom.toStdString();
        // visualItemRect answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the tree itself.
        const QRect rect = f.TreeViewBouton->visualItemRect(noeuds[0]);
        QTest::mouseClick(f.TreeViewBouton->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    QTemporaryDir programme;
    // Must stay declared before variableDonnees, whose initialiser reads this path.
    QTemporaryDir donnees;
    VariableDeTest variableDonnees{"XDG_DATA_HOME", donnees.path()};
    // Stands in for the colour picker: answers are queued in Couleurs and the requests made are
    // kept in Demandes.
    ScopedMessageRecorder messages;
    int32_t couleur = CouleurDepart;
};

TEST_F(ChoixDuBouton, ThePreselectedModelIsFramedAndValidatedWithoutAClick)
{
    const QString resultat = choisir(QStringLiteral("\\modeles\\Rectangles\\rect05.png"), [&](frmPrincBouton& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Choix du type de bouton"));
        EXPECT_EQ(f.DossierCourant(), modele(QStringLiteral("Rectangles")));
        EXPECT_EQ(f.TreeViewBouton->currentItem()->text(0), QStringLiteral("Rectangles"));
        EXPECT_EQ(f.Modeles().size(), 7) << "RECT.PNG is not listed";
        // Three columns of 100 plus 5 make 305; seven models need three rows, and 3 * 55 + 5 =
        // 170.
        EXPECT_EQ(f.PictureBouton->size(), QSize(305, 170));
        EXPECT_EQ(f.CelluleChoisie(), 4);
        EXPECT_TRUE(f.Shape1->isVisible());
        // Cell 4 is column 1, row 1, so the frame starts at 2 + 100 and 2 + 55.
        EXPECT_EQ(f.Shape1->geometry(), QRect(102, 57, 97, 50));
        EXPECT_EQ(f.txCol->text(), QStringLiteral("#C86432"));
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
    });
    EXPECT_EQ(resultat, modele(QStringLiteral("Rectangles/rect05.png")));
    EXPECT_EQ(couleur, CouleurDepart) << "validated without a colour change";
}

TEST_F(ChoixDuBouton, TheCellUnderThePointerFollowsTheGrid)
{
    choisir(QStringLiteral("\\modeles\\Rectangles\\rect05.png"), [&](frmPrincBouton& f) {
        // The right click drops the preselected model; from here the frame follows the pointer
        // again.
        cliquer(f, {10, 10}, Qt::RightButton);
        EXPECT_EQ(f.CelluleChoisie(), -1);
        EXPECT_FALSE(f.Shape1->isVisible());

        QTest::mouseMove(f.PictureBouton, {10, 115});
        EXPECT_TRUE(f.Shape1->isVisible());
        EXPECT_EQ(f.Shape1->pos(), QPoint(2, 112)) << "the seventh model: column 0, row 2";

        // Column 2 of row 1 gives cell 1 * 3 + 2 = 5, which is rect06.
        cliquer(f, {205, 60});
        EXPECT_EQ(f.CelluleChoisie(), 5);
        EXPECT_EQ(f.Shape1->pos(), QPoint(202, 57));
        EXPECT_EQ(f.Resultat(), modele(QStringLiteral("Rectangles/rect06.png")));

        cliquer(f, {10, 10}, Qt::RightButton);
        // x = 302 is still inside the 305 pixel wide picture. Without a check on the column, row 1
        // and column 3 would give 1 * 3 + 3 = 6, a model that exists, and the wrong one would be
        // chosen.
        cliquer(f, {302, 60});
        EXPECT_EQ(f.CelluleChoisie(), -1) << "column 3 is outside the grid";
        EXPECT_FALSE(f.Shape1->isVisible());
        // Column 1 of row 2 gives index 7, one past the last model.
        cliquer(f, {150, 120});
        EXPECT_EQ(f.CelluleChoisie(), -1) << "no eighth model";
    });
}

TEST_F(ChoixDuBouton, WithoutAStoredModelTheFirstFolderShowsAndValidatingWaitsForAClick)
{
    const QString resultat = choisir(QString(), [&](frmPrincBouton& f) {
        EXPECT_EQ(f.TreeViewBouton->topLevelItem(0)->text(0), QStringLiteral("Modèles"));
        QStringList dossiers;
        for (int i = 0; i < f.TreeViewBouton->topLevelItem(0)->childCount(); ++i)
            dossiers << f.TreeViewBouton->topLevelItem(0)->child(i)->text(0);
        // Folders in words, in the order of their names on disk.
        EXPECT_EQ(dossiers, (QStringList{"Ovales", "Personnalisés", "Rectangles", "Thèmes"}));
        // With nothing stored, the first folder in the list is opened but none of its models is
        // chosen.
        EXPECT_EQ(f.DossierCourant(), modele(QStringLiteral("Ovales")));
        EXPECT_EQ(f.CelluleChoisie(), -1);
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible()) << "nothing chosen yet";
        // A double click both chooses the model and validates, so the window is already closed
        // when choisir() looks at it.
        QTest::mouseDClick(f.PictureBouton, Qt::LeftButton, Qt::NoModifier, {50, 27});
    });
    EXPECT_EQ(resultat, modele(QStringLiteral("Ovales/ov03.png")));
}

TEST_F(ChoixDuBouton, ChangingFolderClearsTheChoiceAndARightClickLetsTheSameModelBeChosenAgain)
{
    const QString resultat = choisir(QString(), [&](frmPrincBouton& f) {
        cliquer(f, {50, 27});
        EXPECT_EQ(f.CelluleChoisie(), 0);
        montrerDossier(f, QStringLiteral("Rectangles"));
        EXPECT_EQ(f.DossierCourant(), modele(QStringLiteral("Rectangles")));
        EXPECT_EQ(f.CelluleChoisie(), -1);
        // The choice made in Ovales must not survive the change of folder: validating now has
        // nothing to return and the window stays open.
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
        ASSERT_TRUE(f.isVisible());

        cliquer(f, {150, 27});
        // The right click must clear the choice completely, or the next left click on the same
        // cell could not be told from one that did nothing.
        cliquer(f, {150, 27}, Qt::RightButton);
        EXPECT_EQ(f.CelluleChoisie(), -1);
        cliquer(f, {150, 27});
        EXPECT_EQ(f.CelluleChoisie(), 1);
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
    });
    EXPECT_EQ(resultat, modele(QStringLiteral("Rectangles/rect02.png")));
}

TEST_F(ChoixDuBouton, TheColourCodeIsNormalisedAndBecomesTheChosenColour)
{
    // `saisi` is the text put in the box, `montre` what the box then shows, and `couleur` the
    // value with red in the low byte.
    struct Cas
    {
        const char* saisi;
        const char* montre;
        int32_t couleur;
    };
    // The code is cut to six digits, a character that is not hexadecimal counts as 0, and missing
    // digits are filled with zeros on the right. "12g" becomes 120 and then 120000; "#zz11223344"
    // keeps zz1122 and becomes 001122, so green is 0x11, blue 0x22 and the value 0x221100.
    const Cas cas[] = {
        {"12g", "#120000", 0x12},
        {"#a0b0c0", "#A0B0C0", 0xC0B0A0},
        {"", "#000000", 0},
        {"#zz11223344", "#001122", 0x221100},
    };
    const QString resultat = choisir(QString(), [&](frmPrincBouton& f) {
        for (const Cas& c : cas) {
            f.txCol->setText(QString::fromUtf8(c.saisi));
            EXPECT_EQ(f.txCol->text(), QString::fromUtf8(c.montre)) << c.saisi;
            EXPECT_EQ(f.CouleurChoisie(), c.couleur) << c.saisi;
        }
        cliquer(f, {50, 27});
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
    });
    EXPECT_EQ(resultat, modele(QStringLiteral("Ovales/ov03.png")));
    // The last row of the table is the colour left in the box, so it is the one handed back.
    EXPECT_EQ(couleur, 0x221100);
}

TEST_F(ChoixDuBouton, CancellingAfterAColourChangeKeepsTheColour)
{
    const QString resultat = choisir(QString(), [&](frmPrincBouton& f) {
        f.txCol->setText(QStringLiteral("#102030"));
        cliquer(f, {50, 27});
        // A model and a colour are both ready at this point, so the empty result and unchanged
        // colour below come from cancelling alone.
        EXPECT_FALSE(f.Resultat().isEmpty());
        QTest::mouseClick(f.CmdAnnuler, Qt::LeftButton);
    });
    EXPECT_EQ(resultat, QString());
    EXPECT_EQ(couleur, CouleurDepart);
}

TEST_F(ChoixDuBouton, PreviewsArePaintedExceptTheUsersOwnModels)
{
    choisir(QString(), [&](frmPrincBouton& f) {
        // (50, 27) is the centre of cell 0: the frame starts at 2, 2 and measures 97 by 50. Ovales
        // has one model, so (150, 27) falls on bare background.
        EXPECT_EQ(f.Apercu().pixel(50, 27), qRgb(200, 100, 50));
        EXPECT_EQ(f.Apercu().pixel(150, 27), qRgb(10, 20, 30)) << "the menu colour around";
        montrerDossier(f, QStringLiteral("Personnalisés"));
        EXPECT_EQ(f.DossierCourant(), donnees.filePath(QStringLiteral("Orvane Studio/modeles/Personnalises")));
        // The grey of 60 written by SetUp comes through untouched by the cell colour.
        EXPECT_EQ(f.Apercu().pixel(50, 27), qRgb(60, 60, 60));
    });
}

TEST_F(ChoixDuBouton, ThePickersColourRepaintsThePreviews)
{
    // The answer must be queued before the double click asks for a colour.
    messages.Couleurs << (1 + 2 * 256 + 3 * 65536);
    const QString resultat = choisir(QString(), [&](frmPrincBouton& f) {
        QTest::mouseDClick(f.ColorSelDef, Qt::LeftButton);
        EXPECT_EQ(f.txCol->text(), QStringLiteral("#010203"));
        EXPECT_EQ(f.Apercu().pixel(50, 27), qRgb(1, 2, 3));
        cliquer(f, {50, 27});
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
    });
    ASSERT_EQ(messages.Demandes.size(), 1);
    // The picker is opened on the current colour, not on a default one.
    EXPECT_EQ(messages.Demandes[0].couleur, CouleurDepart);
    EXPECT_FALSE(resultat.isEmpty());
    EXPECT_EQ(couleur, 1 + 2 * 256 + 3 * 65536);
}

TEST_F(ChoixDuBouton, APaletteColourIsTakenAndPaintedOnRelease)
{
    choisir(QString(), [&](frmPrincBouton& f) {
        // The palette's middle row holds the full hues; its first pixels are red.
        const QPoint rouge(2, f.picPalette->height() / 2 - 1);
        // Press and release are sent separately because the code box follows the press while the
        // previews wait for the release.
        QTest::mousePress(f.picPalette, Qt::LeftButton, Qt::NoModifier, rouge);
        EXPECT_EQ(f.txCol->text().left(3), QStringLiteral("#FF"));
        EXPECT_EQ(f.Apercu().pixel(50, 27), qRgb(200, 100, 50)) << "not before the release";
        QTest::mouseRelease(f.picPalette, Qt::LeftButton, Qt::NoModifier, rouge);
        EXPECT_EQ(qRed(f.Apercu().pixel(50, 27)), 255);
    });
}

TEST_F(ChoixDuBouton, TheUsersOwnStoredModelIsFoundInTheUsersFolder)
{
    const QString resultat = choisir(QStringLiteral("\\modeles\\Personnalises\\moi.png"), [&](frmPrincBouton& f) {
        EXPECT_EQ(f.DossierCourant(), donnees.filePath(QStringLiteral("Orvane Studio/modeles/Personnalises")));
        EXPECT_EQ(f.TreeViewBouton->currentItem()->text(0), QStringLiteral("Personnalisés"));
        EXPECT_EQ(f.CelluleChoisie(), 0);
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
    });
    // The callers keep the path from "\modeles" on: the same stored model comes back.
    QString stocke = resultat;
    // The result uses forward slashes and a full path, while the stored form uses backslashes;
    // converting first lets "\modeles" be found.
    stocke.replace(QLatin1Char('/'), QLatin1Char('\\'));
    EXPECT_EQ(stocke.mid(stocke.indexOf(QStringLiteral("\\modeles"))), QStringLiteral("\\modeles\\Personnalises\\moi.png"));
}

TEST_F(ChoixDuBouton, AGridHigherThanItsAreaScrolls)
{
    // Sixteen models need six rows of three, the last one holding a single cell. They are written
    // before the window opens.
    for (int i = 10; i < 26; ++i)
        ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(modele(QStringLiteral("Textures/t%1.png").arg(i)), 128, true, 92, 46));
    choisir(QString(), [&](frmPrincBouton& f) {
        EXPECT_FALSE(f.vscScroll->isVisible()) << "one model of Ovales";
        montrerDossier(f, QStringLiteral("Textures"));
        ASSERT_EQ(f.PictureBouton->height(), 6 * 55 + 5);
        ASSERT_TRUE(f.vscScroll->isVisible());
        // The range is exactly the hidden part of the grid, so the last value brings its bottom
        // edge to the bottom of the area.
        EXPECT_EQ(f.vscScroll->maximum(), 6 * 55 + 5 - f.picScrollBox->height());
        EXPECT_EQ(f.vscScroll->singleStep(), 100);
        EXPECT_EQ(f.vscScroll->pageStep(), 200);
        EXPECT_EQ(f.vscScroll->geometry().right(), f.picScrollBox->width() - 1);
        EXPECT_EQ(f.vscScroll->height(), f.picScrollBox->height());
        f.vscScroll->setValue(20);
        EXPECT_EQ(f.PictureBouton->y(), -20);
        // The seven models of Rectangles fit again, so the offset of -20 must be undone along with
        // hiding the bar; otherwise the top of the grid would be out of reach.
        montrerDossier(f, QStringLiteral("Rectangles"));
        EXPECT_FALSE(f.vscScroll->isVisible());
        EXPECT_EQ(f.PictureBouton->y(), 0);
    });
}

TEST_F(ChoixDuBouton, NoModelsFolderLeavesOnlyCancel)
{
    // The user's folder still holds moi.png here, yet the tree stays empty: the program's own
    // models folder decides whether there is a tree at all.
    QTemporaryDir vide;
    // choisir() always passes `programme`, so this test calls the chooser itself. It must end with
    // the cancel click, since nothing else closes the window.
    QuandFenetreModale<frmPrincBouton>([](frmPrincBouton& f) {
        EXPECT_EQ(f.TreeViewBouton->topLevelItemCount(), 0);
        QTest::mouseClick(f.PictureBouton, Qt::LeftButton, Qt::NoModifier, {10, 2});
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        QTest::mouseClick(f.CmdAnnuler, Qt::LeftButton);
    });
    EXPECT_EQ(OrvanePcls().ChoixBouton(couleur, 0, 0, 0, 0, 0, 0, vide.path(), nullptr, QString()), QString());
}

TEST_F(ChoixDuBouton, TheWindowsLayoutIsClean)
{
    choisir(QStringLiteral("\\modeles\\Rectangles\\rect05.png"), [](frmPrincBouton& f) {
        AuditDisposition audit(QStringLiteral("frmPrincBouton"));
        audit.Verifier(&f);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
    });
}

} // namespace
