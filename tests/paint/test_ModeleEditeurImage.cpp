// The image editor without its window: zoom, history of snapshot files, saving by type,
// closing questions, the cut mode's guide lines and measured menu sizes, selection and crop.
#include "paint/EffetsImage.h"
#include "paint/ModeleEditeurImage.h"
#include "platform/files/ProgramFolder.h"
#include "platform/image/OperationsImage.h"
#include "tests/support/MessageRecorder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The tests compare these texts whole with what the recorder captured, so the accents, the spaces
// and the question mark must match the model's wording exactly.
const QString QuestionMenus = QStringLiteral("Souhaitez-vous enregistrer les modifications apportées aux menus ?");
const QString QuestionImage = QStringLiteral("Souhaitez-vous enregistrer les modifications apportées à cette image ?");
const QString QuestionQuitter = QStringLiteral("Souhaitez-vous quitter Orvane Paint ?");

// Every pixel tells its own place: red = x, green = y.
QImage imageReperee(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    // The modulo keeps each component within a byte, so a place is unique only inside 256x256
    // pixels: in an 800-pixel picture columns 0, 256, 512 and 768 share red 0. Tests that read a
    // colour back stay below that size.
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 0x80));
    return image;
}

// Three bands of 13 columns: transparent, half-transparent (128), opaque; every pixel has a
// colour of its own, the transparent ones too.
constexpr int LargeurBandes = 39;

// Columns 0 to 12 give 0, 13 to 25 give 128, and everything from 26 on gives 255.
int alphaDeBande(int x)
{
    return x < 13 ? 0 : x < 26 ? 128 : 255;
}

QImage imageTransparente()
{
    // The format must not be premultiplied: a premultiplied one would lose the colour of the
    // pixels whose alpha is 0, and the exact comparisons with the reloaded picture would no longer
    // mean anything.
    QImage image(LargeurBandes, 8, QImage::Format_ARGB32);
    // No component wraps at this size: red ends at 38 * 6 = 228, green at 40 + 7 * 25 = 215, and
    // blue goes down to 200 - 114 = 86.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba((x * 6) % 256, 40 + y * 25, 200 - x * 3, alphaDeBande(x)));
    return image;
}

// Gives bare file names without their folder, sorted as text. A tenth snapshot would therefore
// come before the second, which matters to any test that compares the whole list.
QStringList instantanes()
{
    return QDir(ProgramFolder::TempPath()).entryList({QStringLiteral("imgpaint_*")}, QDir::Files, QDir::Name);
}

// Reads the file on disk and not the model's memory, so it proves what was really written for that
// step.
QRgb pixelInstantane(int numero, int x = 0, int y = 0)
{
    return QImage(ModeleEditeurImage::CheminInstantane(numero)).pixel(x, y);
}

// Gives each test a fresh editor and a temporary folder holding a 40x30 picture. The snapshots
// live elsewhere, in the program's own temporary folder, and so outlast a test unless they are
// removed.
class ModeleEditeurImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Snapshots left by an earlier test would show up in instantanes() and upset the checks on
        // the file list.
        ModeleEditeurImage::SupprimerInstantanes();
        fichier = dossier.filePath(QStringLiteral("photo.png"));
        ASSERT_TRUE(imageReperee(40, 30).save(fichier));
    }

    // Opens the file as the window does, shown and unchanged.
    void ouvrir(bool decoupage = false, int32_t t_categ = 0, int32_t t_pages = 0, int32_t p_categ = -1,
                int32_t p_pages = -1)
    {
        // The order matters: the session's settings come first, then the picture, then snapshot 0,
        // and the guide lines only once the picture's size is known.
        editeur.Commencer(fichier, decoupage, t_categ, t_pages, p_categ, p_pages);
        editeur.OuvrirImage(fichier);
        // Snapshot 0 is the opened picture, the state that the last possible undo returns to;
        // change n then writes snapshot n.
        ModeleEditeurImage::SauverImage(editeur.ImageReelle, ModeleEditeurImage::CheminInstantane(0));
        // Lines measured from the right or the bottom need the picture's size: a 120-pixel menu on
        // the right of an 800-pixel picture puts the cut at 680.
        editeur.PlacerLignesDepart();
        editeur.Afficher();
    }

    // The true tells Modifier that the picture changed and that a history step is due; an effect
    // returning false leaves none.
    static bool peindre(QImage& image, QRgb couleur)
    {
        image.fill(couleur);
        return true;
    }

    // Declared before the editor, so it is destroyed after it, and the folder with its files is
    // still there while the editor goes away.
    QTemporaryDir dossier;
    QString fichier;
    ModeleEditeurImage editeur;
};

TEST(ZoomEditeurImage, EntriesGiveTheirFactors)
{
    // The position in this list is the value passed to ChoisirZoom. Entries up to 9 reduce by 10
    // minus the entry, so 6 gives 1/4; from 10 on they enlarge by the entry minus 8, so 11 gives
    // 3.
    EXPECT_EQ(ModeleEditeurImage::EntreesZoom(),
              QStringList({"1:10", "1:9", "1:8", "1:7", "1:6", "1:5", "1:4", "1:3", "1:2", "1:1", "2:1", "3:1", "4:1",
                           "5:1", "6:1", "7:1", "8:1", "9:1", "10:1"}));
    const struct {
        int entree;
        double facteur;
    } cas[] = {{0, 0.1}, {6, 0.25}, {8, 0.5}, {9, 1.0}, {10, 2.0}, {11, 3.0}, {18, 10.0}};
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(ModeleEditeurImage::FacteurDeLEntree(c.entree), c.facteur) << c.entree;
    EXPECT_EQ(ModeleEditeurImage::EntreeZoomInitiale, 9);
}

TEST_F(ModeleEditeurImageTest, ZoomSizesTheViewWithoutAHistoryStep)
{
    ouvrir();
    editeur.ChoisirZoom(6); // 1:4
    EXPECT_EQ(editeur.TailleVue(), QSize(10, 8)); // 7.5 rounds away from zero
    editeur.ChoisirZoom(11); // 3:1
    EXPECT_EQ(editeur.TailleVue(), QSize(120, 90));
    // Zooming changes the view's size alone; the picture stays 40x30, and closing would still
    // count it as unchanged.
    EXPECT_EQ(editeur.NumHistorique, 0);
    EXPECT_EQ(editeur.ImageReelle.size(), QSize(40, 30));
    EXPECT_TRUE(editeur.ImageInchangee);
}

TEST_F(ModeleEditeurImageTest, ThreeChangesUndoneReturnToTheOpenedPicture)
{
    ouvrir();
    const QRgb origine = editeur.ImageReelle.pixel(5, 7);
    for (QRgb couleur : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)})
        ASSERT_TRUE(editeur.Modifier([&](QImage& image) { return peindre(image, couleur); }));
    EXPECT_EQ(editeur.NumHistorique, 3);
    // Snapshot 2 holds the picture as the second change left it, hence green, although the current
    // step is already 3.
    EXPECT_EQ(pixelInstantane(2), qRgb(0, 255, 0));
    EXPECT_TRUE(editeur.PeutAnnuler());
    EXPECT_FALSE(editeur.PeutRetablir());
    EXPECT_FALSE(editeur.ImageInchangee);

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(editeur.Annuler());
    EXPECT_FALSE(editeur.Annuler()); // nothing left
    EXPECT_EQ(editeur.ImageReelle.pixel(5, 7), origine);
    EXPECT_FALSE(editeur.PeutAnnuler());
    EXPECT_TRUE(editeur.PeutRetablir());
    // Being back at step 0 counts as unchanged again, which is why the close below asks about
    // quitting and not about saving.
    EXPECT_TRUE(editeur.ImageInchangee);

    ScopedMessageRecorder messages;
    // The answer is queued before PeutFermer asks. A No keeps the window open and the snapshots in
    // place, so the redo steps below still have their pictures.
    messages.Reponses << vbNo;
    EXPECT_FALSE(editeur.PeutFermer());
    EXPECT_EQ(messages.Textes(), QStringList{QuestionQuitter});

    EXPECT_TRUE(editeur.Retablir());
    EXPECT_TRUE(editeur.Retablir());
    EXPECT_EQ(editeur.ImageReelle.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_TRUE(editeur.PeutRetablir());
    EXPECT_TRUE(editeur.Retablir());
    EXPECT_FALSE(editeur.PeutRetablir());
    EXPECT_FALSE(editeur.Retablir());
    EXPECT_EQ(editeur.ImageReelle.pixel(0, 0), qRgb(0, 0, 255));
}

TEST_F(ModeleEditeurImageTest, AChangeAfterAnUndoDropsTheRedoAndOverwritesTheSnapshot)
{
    ouvrir();
    // The current step and the highest step go 2 and 2 after two changes, 1 and 2 after the undo,
    // then 2 and 2 again: the new change takes number 2 over and the green picture is gone.
    editeur.Modifier([](QImage& image) { return peindre(image, qRgb(255, 0, 0)); });
    editeur.Modifier([](QImage& image) { return peindre(image, qRgb(0, 255, 0)); });
    editeur.Annuler();
    EXPECT_TRUE(editeur.PeutRetablir());
    editeur.Modifier([](QImage& image) { return peindre(image, qRgb(9, 9, 9)); });
    EXPECT_EQ(editeur.NumHistorique, 2);
    EXPECT_EQ(editeur.NumHistoriqueMax, 2);
    EXPECT_FALSE(editeur.PeutRetablir());
    EXPECT_EQ(pixelInstantane(2), qRgb(9, 9, 9));
    EXPECT_EQ(instantanes(), QStringList({"imgpaint_0.bmp", "imgpaint_1.bmp", "imgpaint_2.bmp"}));
    // They stay private to the running program, never in the shared program folder.
    EXPECT_TRUE(QDir(ProgramFolder::Path()).entryList({QStringLiteral("imgpaint_*")}, QDir::Files).isEmpty());
    EXPECT_EQ(QFileInfo(ModeleEditeurImage::CheminInstantane(2)).absolutePath(), QDir(ProgramFolder::TempPath()).absolutePath());
}

TEST_F(ModeleEditeurImageTest, AChangeThatDidNothingLeavesNoStep)
{
    ouvrir();
    EXPECT_FALSE(editeur.Modifier([](QImage&) { return false; }));
    EXPECT_EQ(editeur.NumHistorique, 0);
    EXPECT_FALSE(editeur.PeutAnnuler());
    EXPECT_TRUE(editeur.ImageInchangee);
    EXPECT_EQ(instantanes(), QStringList{"imgpaint_0.bmp"});
}

TEST_F(ModeleEditeurImageTest, AnUnreadableFileLeavesAnEmptyPictureAndTheWindowOpen)
{
    const QString texte = dossier.filePath(QStringLiteral("faux.jpg"));
    QFile f(texte);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The name promises a JPEG but the content is plain text, so only reading the content can
    // reveal that it is no picture. The file is closed before the editor opens it, so that the
    // text is on disk.
    f.write("pas une image");
    f.close();
    // The steps are called directly and not through ouvrir(), which would also try to write a
    // snapshot of the empty picture.
    editeur.Commencer(texte);
    editeur.OuvrirImage(texte);
    EXPECT_TRUE(editeur.ImageReelle.isNull());
    EXPECT_EQ(editeur.TailleVue(), QSize(0, 0));
}

TEST_F(ModeleEditeurImageTest, ASavedPictureTakesTheTypeOfItsName)
{
    // The code and the written format are separate matters: ".jpg" gives 2 but ".JPEG" and ".bmp"
    // give 0, and yet all of them must be saved in the format their extension names.
    const struct {
        const char* nom;
        int32_t code;
        const char* format;
    } cas[] = {{"a.gif", 1, "GIF"}, {"b.jpg", 2, "JPEG"}, {"c.JPEG", 0, "JPEG"}, {"d.png", 3, "PNG"}, {"e.bmp", 0, "BMP"}};
    for (const auto& c : cas) {
        const QString chemin = dossier.filePath(QString::fromLatin1(c.nom));
        EXPECT_EQ(ModeleEditeurImage::TypeImageDuNom(chemin), c.code) << c.nom;
        ouvrir();
        // Only the target name changes after opening, so photo.png stays as it was and every turn
        // starts from the same 40x30 picture.
        editeur.nom = chemin;
        editeur.Modifier([](QImage& image) { return peindre(image, qRgb(200, 30, 30)); });
        ASSERT_TRUE(editeur.Enregistrer()) << c.nom;
        EXPECT_TRUE(editeur.ImageEnregistree);
        EXPECT_TRUE(editeur.ImageInchangee);
        EXPECT_EQ(editeur.NumHistorique, 1) << "saving writes no snapshot";
        // An outside program, GraphicsMagick, reads the type from the file's content, so a PNG
        // merely named .gif would be caught. The test needs gm on the path; if it cannot start,
        // the wait returns false and the test stops there.
        QProcess gm;
        gm.start(QStringLiteral("gm"), {QStringLiteral("identify"), QStringLiteral("-format"), QStringLiteral("%m %wx%h"), chemin});
        ASSERT_TRUE(gm.waitForFinished(20000));
        EXPECT_EQ(QString::fromLatin1(gm.readAllStandardOutput()).trimmed(), QString::fromLatin1(c.format) + " 40x30")
            << c.nom;
    }
}

TEST_F(ModeleEditeurImageTest, ASaveThatFailsIsShownAndKeepsThePictureUnsaved)
{
    ouvrir();
    // The folder "absent" does not exist, so the file cannot be created and the save has to fail.
    editeur.nom = dossier.filePath(QStringLiteral("absent/photo.png"));
    editeur.Modifier([](QImage& image) { return peindre(image, qRgb(1, 2, 3)); });
    ScopedMessageRecorder messages;
    messages.Reponses << vbYes;
    EXPECT_FALSE(editeur.PeutFermer()) << "a Yes that could not save keeps the window";
    ASSERT_EQ(messages.Messages.size(), 2);
    // The first message is the question answered by the Yes, the second is the error report that
    // the failed save brings up.
    EXPECT_EQ(messages.Messages[0].texte, QuestionImage);
    EXPECT_EQ(messages.Messages[1].icone, vbCritical);
    EXPECT_FALSE(editeur.ImageEnregistree);
    EXPECT_FALSE(editeur.ImageInchangee);
}

TEST_F(ModeleEditeurImageTest, ClosingQuestionsFollowTheAnswers)
{
    // Outside cut mode the snapshots remain only when the window stays open; in cut mode they
    // remain whatever the answers. The menus question comes before the picture's: a Cancel there
    // ends the closing at once, while a Yes there still holds after a Cancel to the second
    // question.
    const struct {
        const char* nom;
        bool decoupage;
        bool scannee;
        bool modifiee;
        QList<int> reponses;
        QStringList questions;
        bool ferme;
        bool enregistree;
        bool instantanesGardes;
        bool taillesAcceptees;
    } cas[] = {
        {"unchanged, yes", false, false, false, {vbYes}, {QuestionQuitter}, true, false, false, false},
        {"unchanged, no", false, false, false, {vbNo}, {QuestionQuitter}, false, false, true, false},
        {"changed, yes", false, false, true, {vbYes}, {QuestionImage}, true, true, false, false},
        {"changed, no", false, false, true, {vbNo}, {QuestionImage}, true, false, false, false},
        {"changed, cancel", false, false, true, {vbCancel}, {QuestionImage}, false, false, true, false},
        {"scanned, unchanged", false, true, false, {vbNo}, {QuestionImage}, true, false, false, false},
        {"cut, menus cancel", true, false, true, {vbCancel}, {QuestionMenus}, false, false, true, false},
        {"cut, menus yes, unchanged", true, false, false, {vbYes}, {QuestionMenus}, true, false, true, true},
        {"cut, menus no, image yes", true, false, true, {vbNo, vbYes}, {QuestionMenus, QuestionImage}, true, true, true,
         false},
        {"cut, menus yes, image cancel", true, false, true, {vbYes, vbCancel}, {QuestionMenus, QuestionImage}, false,
         false, true, true},
    };
    for (const auto& c : cas) {
        ModeleEditeurImage::SupprimerInstantanes();
        // Rows that save turn photo.png white, so the file is written anew for each row, or the
        // check of its first pixel would see the previous row's result.
        ASSERT_TRUE(imageReperee(40, 30).save(fichier));
        ouvrir(c.decoupage, 10, 12, 0, 2);
        if (c.scannee) {
            // A picture taken this way counts as unsaved though no change followed it, so the
            // closing question is the one about saving.
            editeur.PrendreImage(imageReperee(8, 8), false);
            editeur.Afficher();
        }
        if (c.modifiee)
            editeur.Modifier([](QImage& image) { return peindre(image, qRgb(255, 255, 255)); });
        ScopedMessageRecorder messages;
        for (int r : c.reponses)
            messages.Reponses << r;
        EXPECT_EQ(editeur.PeutFermer(), c.ferme) << c.nom;
        EXPECT_EQ(messages.Textes(), c.questions) << c.nom;
        for (const auto& m : messages.Messages)
            EXPECT_EQ(m.icone, vbQuestion) << c.nom;
        EXPECT_EQ(editeur.ImageEnregistree, c.enregistree) << c.nom;
        // The fresh file has (0, 0, 128) in its corner, so white there proves that the change
        // reached the disk, and its absence that nothing was saved.
        EXPECT_EQ(QImage(fichier).pixel(0, 0) == qRgb(255, 255, 255), c.enregistree) << c.nom;
        EXPECT_EQ(!instantanes().isEmpty(), c.instantanesGardes) << c.nom;
        EXPECT_EQ(editeur.TailleMenusAcceptee, c.taillesAcceptees) << c.nom;
    }
}

TEST_F(ModeleEditeurImageTest, OkAndCancelPictureCloseWithoutQuestionsAndKeepTheSnapshots)
{
    ouvrir(true, 10, 12, 0, 2);
    editeur.Modifier([](QImage& image) { return peindre(image, qRgb(255, 255, 255)); });
    ScopedMessageRecorder messages;
    // Valider does the saving and accepts the menu sizes by itself; PeutFermer afterwards lets the
    // window go without asking anything.
    editeur.Valider();
    EXPECT_TRUE(editeur.PeutFermer());
    EXPECT_TRUE(editeur.ImageEnregistree);
    EXPECT_TRUE(editeur.TailleMenusAcceptee);
    EXPECT_TRUE(messages.Textes().isEmpty());
    EXPECT_EQ(instantanes().size(), 2);

    // The same editor is opened again, so the two flags set by the first half must fall back to
    // false before the cancel is judged.
    ouvrir(true, 10, 12, 0, 2);
    editeur.AnnulerFenetre();
    EXPECT_TRUE(editeur.PeutFermer());
    EXPECT_FALSE(editeur.ImageEnregistree);
    EXPECT_FALSE(editeur.TailleMenusAcceptee);
    EXPECT_TRUE(messages.Textes().isEmpty());
    EXPECT_FALSE(instantanes().isEmpty());
}

TEST_F(ModeleEditeurImageTest, MenuSizesAreMeasuredFromTheCutPointByPosition)
{
    ASSERT_TRUE(imageReperee(800, 300).save(fichier));
    // With the cut point at (150, 80), position 0 measures from the top and gives 80, position 2
    // from the left and gives 150, and position 1 from the right and gives 800 - 150 = 650. With
    // -1 or 3 the sizes 33 and 44 passed at opening come back unchanged.
    const struct {
        int32_t p_categ;
        int32_t p_pages;
        int32_t categ;
        int32_t pages;
    } cas[] = {
        {0, 2, 80, 150}, // categories on top, pages on the left
        {0, 1, 80, 650}, // pages on the right of an 800-pixel picture
        {2, 0, 150, 80},
        {3, 2, 33, 150}, // an unknown position keeps the caller's size
        {-1, 3, 33, 44},
    };
    for (const auto& c : cas) {
        ouvrir(true, 33, 44, c.p_categ, c.p_pages);
        // Set after ouvrir(), which places the lines from the sizes it receives and would
        // overwrite these values.
        editeur.CoupeX = 150;
        editeur.CoupeY = 80;
        editeur.Valider();
        EXPECT_EQ(editeur.TailleCategMesuree, c.categ) << c.p_categ << "/" << c.p_pages;
        EXPECT_EQ(editeur.TaillePagesMesuree, c.pages) << c.p_categ << "/" << c.p_pages;
    }
}

TEST_F(ModeleEditeurImageTest, GuideLinesStandWhereTheMenusEnd)
{
    ASSERT_TRUE(imageReperee(800, 300).save(fichier));
    ouvrir(true, 120, 90, 1, 0); // categories on the right, pages on top
    EXPECT_EQ(editeur.CoupeX, 680);
    EXPECT_EQ(editeur.CoupeY, 90);
    const QSize vue = editeur.TailleVue();
    // The line at CoupeY comes first, then the one at CoupeX, each running across the whole view.
    // The cross reaches 8 pixels to either side of the cut point: 680 - 8 = 672 and 680 + 8 = 688.
    EXPECT_EQ(editeur.LignesGuides(vue), QList<QLine>({QLine(0, 90, 800, 90), QLine(680, 0, 680, 300)}));
    EXPECT_EQ(editeur.TraitsCroix(), QList<QLine>({QLine(680, 82, 680, 98), QLine(672, 90, 688, 90)}));

    ouvrir(true, 0, 90, 2, 0); // no category size: its line is hidden
    // LigneHorVisible answers for the line at CoupeX and LigneVertVisible for the one at CoupeY:
    // here the first is false, and the line left is the one drawn across at y = 90.
    EXPECT_FALSE(editeur.LigneHorVisible());
    EXPECT_TRUE(editeur.LigneVertVisible());
    EXPECT_EQ(editeur.LignesGuides(vue), QList<QLine>({QLine(0, 90, 800, 90)}));

    ouvrir(false, 120, 90, 1, 0);
    EXPECT_EQ(editeur.CoupeX, 0);
    EXPECT_TRUE(editeur.LignesGuides(vue).isEmpty());
    EXPECT_TRUE(editeur.TraitsCroix().isEmpty());
}

TEST_F(ModeleEditeurImageTest, DraggingTheLinesMovesTheCutPointAndTheReadout)
{
    ASSERT_TRUE(imageReperee(800, 300).save(fichier));
    ouvrir(true, 120, 90, 1, 0);
    const QSize vue = editeur.TailleVue();
    // The press is 4 pixels from the line at 680 but 110 from the one at 90, so only the first is
    // grabbed and the pointer shows west-east.
    EXPECT_EQ(editeur.Appuyer(684, 200), ModeleEditeurImage::Appui::Lignes);
    EXPECT_EQ(editeur.Deplacer(700, 200, vue), ModeleEditeurImage::Pointeur::OuestEst);
    // The line goes to the pointer itself and does not keep the 4-pixel offset of the press, or it
    // would stand at 696.
    EXPECT_EQ(editeur.CoupeX, 700);
    EXPECT_EQ(editeur.CoupeY, 90) << "a west-east grab leaves the height";
    // The readout gives menu sizes and not the cut point: 800 - 700 = 100 for the categories on
    // the right, and 90 for the pages on top.
    EXPECT_EQ(editeur.TextePosition, " 100,90");
    editeur.Relacher(false, 700, 200);
    EXPECT_FALSE(editeur.LignesEnDeplacement);

    // At 2:1 the cut point moves in picture pixels, and stops at the view's edge.
    editeur.ChoisirZoom(10);
    // The view is now 1600x600 and has to be asked for again, because the drag is limited to the
    // size it is given.
    const QSize vue2 = editeur.TailleVue();
    // In view pixels the lines now stand at 1400 and 180, one pixel from the press, so both are
    // grabbed. The move to (1300, 240) is halved into (650, 120).
    EXPECT_EQ(editeur.Appuyer(1401, 181), ModeleEditeurImage::Appui::Lignes);
    EXPECT_EQ(editeur.Deplacer(1300, 240, vue2), ModeleEditeurImage::Pointeur::QuatreDirections);
    EXPECT_EQ(editeur.CoupeX, 650);
    EXPECT_EQ(editeur.CoupeY, 120);
    // The pointer is held to the view first, 1600 and 0, which gives 800 and 0 in the picture and
    // leaves both menus with size 0.
    editeur.Deplacer(5000, -4, vue2);
    EXPECT_EQ(editeur.CoupeX, 800);
    EXPECT_EQ(editeur.CoupeY, 0);
    EXPECT_EQ(editeur.TextePosition, " 0,0");
}

TEST_F(ModeleEditeurImageTest, APressGrabsTheLinesOnlyNearAShownLine)
{
    ASSERT_TRUE(imageReperee(800, 300).save(fichier));
    // A line is grabbed from less than 8 pixels away: 157 is 7 from the line at 150 and takes it,
    // 158 is 8 away and starts a selection.
    const struct {
        const char* nom;
        bool decoupage;
        double x;
        double y;
        ModeleEditeurImage::Appui appui;
    } cas[] = {
        {"8 pixels from both", true, 158, 88, ModeleEditeurImage::Appui::Selection},
        {"7 pixels from the vertical line", true, 157, 250, ModeleEditeurImage::Appui::Lignes},
        {"7 pixels from the horizontal line", true, 400, 87, ModeleEditeurImage::Appui::Lignes},
        {"outside cut mode, on the hidden lines", false, 3, 3, ModeleEditeurImage::Appui::Selection},
    };
    for (const auto& c : cas) {
        ouvrir(c.decoupage, 80, 150, 0, 2); // cut point (150, 80)
        EXPECT_EQ(editeur.Appuyer(c.x, c.y), c.appui) << c.nom;
    }
    ouvrir(true, 80, 150, 0, 2);
    // With tool 1 a press fills even right on the crossing of the two lines, so the tool is
    // decided before the lines are considered.
    editeur.OutilCourant = 1;
    EXPECT_EQ(editeur.Appuyer(150, 80), ModeleEditeurImage::Appui::Remplissage);
}

TEST_F(ModeleEditeurImageTest, TheSelectionIsDrawnFromItsCornersAndClippedToTheView)
{
    ASSERT_TRUE(imageReperee(200, 100).save(fichier));
    ouvrir();
    const QSize vue = editeur.TailleVue();
    editeur.Appuyer(120, 60);
    editeur.Deplacer(100, 50, vue);
    // The extent counts both ends and keeps its sign: 100 - 120 + 1 = -19 and 50 - 60 + 1 = -9.
    EXPECT_EQ(editeur.TextePosition, " -> 100,50 = -19,-9") << "no cut point text before any move";
    editeur.Relacher(false, 100, 50);
    // A backward drag leaves out both end points: from 120 back to 100 the rectangle covers
    // columns 101 to 119, which makes 19.
    EXPECT_EQ(editeur.RectangleSelection(vue), QRect(101, 51, 19, 9)) << "drawn from the release to the start";

    editeur.Appuyer(150, 80);
    editeur.Relacher(false, 260, 130);
    // The release at (260, 130) lies outside the 200x100 view, so the rectangle stops at its edge:
    // columns 150 to 199 and rows 80 to 99.
    EXPECT_EQ(editeur.RectangleSelection(vue), QRect(150, 80, 50, 20));

    EXPECT_FALSE(editeur.Relacher(false, 10, 10).has_value()) << "a shown rectangle picks no colour";
    // Passing true removes the rectangle; only then does a plain release return the colour under
    // the pointer.
    editeur.Relacher(true, 10, 10);
    EXPECT_TRUE(editeur.RectangleSelection(vue).isNull());
    // qRgb sets the alpha byte to 255 while the picked colour has none, hence the mask.
    EXPECT_EQ(editeur.Relacher(false, 10, 20), std::optional<QRgb>(qRgb(10, 20, 0x80) & 0xFFFFFF));
    EXPECT_FALSE(editeur.Decouper(vue)) << "no rectangle, no crop";
    EXPECT_EQ(editeur.NumHistorique, 0);
}

TEST_F(ModeleEditeurImageTest, CropAtTwoToOneTakesThePictureRegion)
{
    ASSERT_TRUE(imageReperee(200, 100).save(fichier));
    ouvrir();
    editeur.ChoisirZoom(10);
    const QSize vue = editeur.TailleVue();
    ASSERT_EQ(vue, QSize(400, 200));
    editeur.Appuyer(40, 20);
    editeur.Deplacer(90, 50, vue);
    // The release decides the final corner, not the last move to (90, 50): columns 40 to 139 and
    // rows 20 to 79 of the view.
    editeur.Relacher(false, 139, 79);
    ASSERT_EQ(editeur.RectangleSelection(vue), QRect(40, 20, 100, 60));
    ASSERT_TRUE(editeur.Decouper(vue));
    // The 100x60 rectangle of the view is halved into 50x30, starting at (20, 10) in the picture,
    // so its last pixel comes from (20 + 49, 10 + 29) = (69, 39).
    EXPECT_EQ(editeur.ImageReelle.size(), QSize(50, 30));
    EXPECT_EQ(editeur.ImageReelle.pixel(0, 0), qRgb(20, 10, 0x80));
    EXPECT_EQ(editeur.ImageReelle.pixel(49, 29), qRgb(69, 39, 0x80));
    EXPECT_EQ(editeur.NumHistorique, 1);
    EXPECT_EQ(QImage(ModeleEditeurImage::CheminInstantane(1)).size(), QSize(50, 30));
    EXPECT_FALSE(editeur.SelectionVisible);
    // The zoom survives the crop, so the 50x30 picture is shown at 100x60.
    EXPECT_EQ(editeur.TailleVue(), QSize(100, 60));
}

TEST_F(ModeleEditeurImageTest, AScanTakenFromTheMenuIsAStepOfItsOwn)
{
    ouvrir();
    // With true the new picture becomes step 1, and the undo brings back the opened one with its
    // own size.
    editeur.PrendreImage(imageReperee(8, 6), true);
    EXPECT_EQ(editeur.NumHistorique, 1);
    EXPECT_EQ(editeur.ImageReelle.size(), QSize(8, 6));
    editeur.Annuler();
    EXPECT_EQ(editeur.ImageReelle.size(), QSize(40, 30));
}

// A picture with transparency keeps it through every effect, in its snapshots and in its PNG
// file; in the middle of each band its alpha is the band's (the other way round after the
// effects that turn the picture left to right).
TEST_F(ModeleEditeurImageTest, ATransparentPngKeepsItsAlphaThroughEffectsSnapshotsAndSaving)
{
    const QImage origine = imageTransparente();
    ASSERT_TRUE(origine.save(fichier));
    using namespace EffetsImage;
    // The last field marks the effects that swap left and right, the half turns included. Turning
    // upside down is not among them, because the bands are vertical. The resize keeps the width
    // and doubles the height, so the sampled columns stay valid.
    const struct {
        const char* nom;
        std::function<bool(QImage&)> effet;
        bool retourne = false;
    } cas[] = {
        {"grey", NiveauGris},
        {"negative", Negatif},
        {"colourise", [](QImage& i) { return Coloriser(i, 1, 2.0f, 0.5f, 0.5f); }},
        {"red eye", [](QImage& i) { return AntiYeuxRouges(i, 50); }},
        {"darken", Assombrir},
        {"darken more", AssombrirDavantage},
        {"lighten", Eclaircir},
        {"lighten more", EclaircirDavantage},
        {"contrast", Contraster},
        {"contrast more", ContrasterDavantage},
        {"frame", [](QImage& i) { return Cadre(i, 1); }},
        {"smooth", Lisser},
        {"smooth more", LisserDavantage},
        {"noise", [](QImage& i) { return Bruit(i, 50); }},
        {"blur", Flou},
        {"blur more", FlouDavantage},
        {"mosaic", [](QImage& i) { return Mosaique(i, 13); }},
        {"contours", Contours},
        {"emboss", Emboss},
        {"upside down", Renverser},
        {"mirror", Retourner, true},
        {"half turn", Inverser, true},
        {"rotation", [](QImage& i) { return Rotation(i, 180, 0xFFFFFF); }, true},
        {"resize", [](QImage& i) { return Redimensionner(i, LargeurBandes, 16); }},
    };
    for (const auto& c : cas) {
        ouvrir();
        ASSERT_EQ(editeur.ImageReelle.format(), QImage::Format_ARGB32) << c.nom;
        ASSERT_EQ(editeur.ImageReelle, origine) << c.nom << ": opened as the file holds it";
        ASSERT_TRUE(editeur.Modifier(c.effet)) << c.nom;
        EXPECT_EQ(editeur.ImageReelle.format(), QImage::Format_ARGB32) << c.nom;
        // Columns 6, 19 and 32 are the middles of the bands, away from the borders where effects
        // such as the blur mix neighbours. For a swapped picture column 6 is expected to hold the
        // alpha of column 38 - 6 = 32, thus 255.
        for (int y = 0; y < editeur.HauteurReelle(); ++y)
            for (const int x : {6, 19, 32})
                EXPECT_EQ(qAlpha(editeur.ImageReelle.pixel(x, y)), alphaDeBande(c.retourne ? 38 - x : x))
                    << c.nom << " at " << x << "," << y;
        // The snapshot is compared with the editor's own picture, so effects whose result is not
        // known beforehand, such as the noise, can be checked too. The conversion leaves the
        // pixels as the only possible difference.
        EXPECT_EQ(QImage(ModeleEditeurImage::CheminInstantane(1)).convertToFormat(QImage::Format_ARGB32),
                  editeur.ImageReelle)
            << c.nom << ": the snapshot keeps the alpha";

        ASSERT_TRUE(editeur.Enregistrer()) << c.nom;
        EXPECT_EQ(QImage(fichier).convertToFormat(QImage::Format_ARGB32), editeur.ImageReelle) << c.nom;
        ASSERT_TRUE(editeur.Annuler());
        EXPECT_EQ(editeur.ImageReelle, origine) << c.nom << ": the undo comes back to the transparent picture";
        // The save replaced photo.png with the effect's result, so the original is put back for
        // the next turn.
        ASSERT_TRUE(origine.save(fichier));
    }
}

// PNG keeps the alpha; BMP and JPEG get the picture over white.
TEST_F(ModeleEditeurImageTest, ATransparentPictureIsWrittenOverWhiteInATypeWithoutAlpha)
{
    const QImage origine = imageTransparente();
    ASSERT_TRUE(origine.save(fichier));
    // Blends each component over white, where 127 rounds the division. Red 78 at alpha 128 gives
    // (9984 + 32385 + 127) / 255 = 166; alpha 0 gives 255 and alpha 255 leaves the component as it
    // is.
    const auto surBlanc = [](QRgb p) {
        const auto composante = [&p](int c) { return (c * qAlpha(p) + 255 * (255 - qAlpha(p)) + 127) / 255; };
        return qRgb(composante(qRed(p)), composante(qGreen(p)), composante(qBlue(p)));
    };
    const struct {
        const char* nom;
        bool alpha;
        // PNG must match exactly, BMP may differ by one through rounding, and JPEG needs a wide
        // margin because its compression loses detail.
        int ecart; // how far a component may lie from the expected one
        std::function<QRgb(QRgb)> attendu;
    } cas[] = {
        {"a.png", true, 0, [](QRgb p) { return p; }},
        {"c.bmp", false, 1, surBlanc},
        {"d.jpg", false, 24, surBlanc},
    };
    for (const auto& c : cas) {
        ouvrir();
        editeur.nom = dossier.filePath(QString::fromLatin1(c.nom));
        ASSERT_TRUE(editeur.Enregistrer()) << c.nom;
        const QImage relue = QImage(editeur.nom).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(relue.size(), origine.size()) << c.nom;
        // Asked of the file as loaded, because the converted copy always has an alpha channel.
        EXPECT_EQ(QImage(editeur.nom).hasAlphaChannel(), c.alpha) << c.nom;
        for (int y = 0; y < origine.height(); ++y)
            for (int x = 0; x < origine.width(); ++x) {
                const QRgb lu = relue.pixel(x, y);
                const QRgb attendu = c.attendu(origine.pixel(x, y));
                // A fully transparent pixel shows no colour, so only its alpha is compared. This
                // concerns the PNG row alone, since surBlanc returns opaque colours.
                if (qAlpha(attendu) == 0) {
                    EXPECT_EQ(qAlpha(lu), 0) << c.nom << " at " << x << "," << y;
                    continue;
                }
                // The shifts pick red, green, blue and then alpha out of the packed pixel.
                for (const int decalage : {16, 8, 0, 24})
                    EXPECT_NEAR(int((lu >> decalage) & 0xFF), int((attendu >> decalage) & 0xFF), c.ecart)
                        << c.nom << " at " << x << "," << y << " bits " << decalage;
            }
    }
}

// A crop keeps the transparency of its region, through the window's crop routine as through the
// model's own copy.
TEST_F(ModeleEditeurImageTest, ACropKeepsTheTransparencyOfItsRegion)
{
    const QImage origine = imageTransparente();
    ASSERT_TRUE(origine.save(fichier));
    // The default Recadrage leaves the copying to the model, the other hands it to OvxCrop; both
    // must give the same pixels.
    for (const ModeleEditeurImage::Recadrage& recadrer :
         {ModeleEditeurImage::Recadrage(), ModeleEditeurImage::Recadrage(OrvaneImageLib::OvxCrop)}) {
        ouvrir();
        const QSize vue = editeur.TailleVue();
        // The region takes columns 10 to 29, so it cuts through all three bands: 3 transparent
        // columns, 13 half-transparent and 4 opaque.
        editeur.Appuyer(10, 0);
        editeur.Deplacer(20, 1, vue);
        editeur.Relacher(false, 29, 7);
        ASSERT_TRUE(editeur.Decouper(vue, recadrer));
        EXPECT_EQ(editeur.ImageReelle, origine.copy(10, 0, 20, 8));
    }
}

} // namespace
