// The picture operations of the buttons: painting a model over the menu colour, the chooser's
// grid of models, the palette and the plain copy, checked pixel by pixel on small pictures.
#include "platform/base/Erreur.h"
#include "platform/image/OperationsBoutons.h"
#include "tests/paint/ModelesBoutonsDeTest.h"

#include <QDateTime>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace OrvaneImageLib;

// Channel values all differ, here and in the menu colour, so a swapped channel or a mix-up of the
// two colours shows in the result. Half of each is a whole number, which keeps the quarter-grey
// case exact.
const CouleurRvb CelluleEssai{200, 100, 50};
const CouleurRvb MenuEssai{10, 20, 30};

// One row of the table: the inputs of PeindreModele and the single pixel it has to give.
struct CasPeinture
{
    // Ends up in the test's name, so it may hold only letters, digits and underscores and must be
    // unique in the table.
    const char* nom;
    QRgb modele; // one pixel, alpha included
    int masque; // grey level of the mask, -1 for no mask
    // False keeps the model's own colours: (30, 60, 90) comes out unchanged.
    bool peint;
    QRgb attendu;
};

class PeintureDuModele : public testing::TestWithParam<CasPeinture>
{
};

// Pictures of one pixel leave no room for scaling or neighbouring pixels, so the colour rule is
// checked alone and exactly.
TEST_P(PeintureDuModele, GivesTheExpectedPixel)
{
    const CasPeinture& cas = GetParam();
    // Not premultiplied on purpose: the last case needs (30, 60, 90) to survive behind an alpha of
    // 0, and a premultiplied format would turn it into black.
    QImage modele(1, 1, QImage::Format_ARGB32);
    modele.setPixel(0, 0, cas.modele);
    QImage masque;
    // For -1 the mask stays a null picture. That is a different input from a mask of level 0,
    // which hides the model completely.
    if (cas.masque >= 0) {
        masque = QImage(1, 1, QImage::Format_RGB32);
        masque.setPixel(0, 0, qRgb(cas.masque, cas.masque, cas.masque));
    }
    const QImage resultat = PeindreModele(modele, masque, cas.peint, CelluleEssai, MenuEssai);
    ASSERT_EQ(resultat.size(), QSize(1, 1));
    // qRgb gives an alpha of 255, so the comparison also requires an opaque result.
    EXPECT_EQ(resultat.pixel(0, 0), cas.attendu);
}

// Grey 128 gives the cell colour itself and darker greys scale it down: 64 / 128 of (200, 100, 50)
// is (100, 50, 25). The mask level is the model's share over the menu: with 128, red is 10 + (200
// - 10) * 128 / 255 = 105.4, so 105, and green and blue come to 60 and 40 in the same way.
INSTANTIATE_TEST_SUITE_P(
    OperationsBoutons, PeintureDuModele,
    testing::Values(
        CasPeinture{"middle_grey_is_the_cell_colour", qRgb(128, 128, 128), 255, true, qRgb(200, 100, 50)},
        CasPeinture{"black_stays_black", qRgb(0, 0, 0), 255, true, qRgb(0, 0, 0)},
        CasPeinture{"white_stays_white", qRgb(255, 255, 255), 255, true, qRgb(255, 255, 255)},
        CasPeinture{"quarter_grey_halves_the_cell_colour", qRgb(64, 64, 64), 255, true, qRgb(100, 50, 25)},
        CasPeinture{"black_mask_shows_the_menu", qRgb(128, 128, 128), 0, true, qRgb(10, 20, 30)},
        CasPeinture{"grey_mask_blends_with_the_menu", qRgb(128, 128, 128), 128, true, qRgb(105, 60, 40)},
        CasPeinture{"unpainted_keeps_its_colour", qRgb(30, 60, 90), 255, false, qRgb(30, 60, 90)},
        CasPeinture{"without_mask_transparency_shows_the_menu", qRgba(128, 128, 128, 0), -1, true, qRgb(10, 20, 30)},
        CasPeinture{"without_mask_opaque_is_painted", qRgb(128, 128, 128), -1, true, qRgb(200, 100, 50)},
        CasPeinture{"the_mask_wins_over_the_transparency", qRgba(30, 60, 90, 0), 255, false, qRgb(30, 60, 90)}),
    [](const testing::TestParamInfo<CasPeinture>& info) { return std::string(info.param.nom); });

// The destination decides the size: a null picture takes the model's 8 × 4, one that already has a
// size keeps it and the model is scaled to it. The last argument is the paint switch, -1 to paint
// and 0 to keep the model's own grey.
TEST(OperationsBoutons, AModelFileIsPaintedAtItsSizeOrAtThePictureSize)
{
    QTemporaryDir dossier;
    const QString modele = dossier.filePath(QStringLiteral("Rectangles/r.png"));
    ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(modele, 128));

    QImage naturelle;
    OvxFilePeintMaskCopyTo(naturelle, modele, CheminMasque(modele), 3, 3, 200, 100, 50, 10, 20, 30, -1);
    ASSERT_EQ(naturelle.size(), QSize(8, 4));
    EXPECT_EQ(naturelle.pixel(3, 1), qRgb(200, 100, 50));
    EXPECT_EQ(naturelle.pixel(0, 3), qRgb(10, 20, 30)) << "the mask's black corner";

    // Twice the model's size in both directions, so (8, 3) falls well inside the model, away from
    // the mask's corner.
    QImage bouton(16, 8, QImage::Format_RGB32);
    OvxFilePeintMaskCopyTo(bouton, modele, CheminMasque(modele), 3, 3, 200, 100, 50, 10, 20, 30, 0);
    ASSERT_EQ(bouton.size(), QSize(16, 8));
    EXPECT_EQ(bouton.pixel(8, 3), qRgb(128, 128, 128)) << "unpainted";
}

// A missing model stops the call with an error, while a missing mask file is accepted and the
// model's own transparency decides.
TEST(OperationsBoutons, AMissingModelIsError53AndAMissingMaskLeavesTheModelsShape)
{
    QTemporaryDir dossier;
    QImage image;
    try {
        OvxFilePeintMaskCopyTo(image, dossier.filePath(QStringLiteral("absent.png")), QString(), 3, 3, 0, 0, 0, 0, 0,
                               0, -1);
        // Reached only if the call returns normally. An exception of another type is not caught
        // below and fails the test by itself.
        FAIL() << "no error raised";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Number(), Erreur::FichierIntrouvable);
    }

    const QString modele = dossier.filePath(QStringLiteral("seul.png"));
    // The last argument leaves the mask file out, yet CheminMasque below still gives the path
    // where it would be. Pixel (0, 3) is the one the mask's black corner hides in the test above.
    ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(modele, 128, false));
    OvxFilePeintMaskCopyTo(image, modele, CheminMasque(modele), 3, 3, 200, 100, 50, 10, 20, 30, -1);
    EXPECT_EQ(image.pixel(0, 3), qRgb(200, 100, 50)) << "opaque model, no mask: painted everywhere";
}

// The path is worked out from the text alone: folder "mask" beside the file, "_mask" before the
// extension. Nothing has to exist on disk.
TEST(OperationsBoutons, TheMaskIsBesideTheModelInItsMaskFolder)
{
    EXPECT_EQ(CheminMasque(QStringLiteral("/p/modeles/Rectangles/rect05.png")),
              QStringLiteral("/p/modeles/Rectangles/mask/rect05_mask.png"));
}

// Ordinal order compares character codes: "A" is 65, "a" 97 and "b" 98. "C.PNG" is left out
// because the extension is matched with its case. The file system must tell case apart too, or
// A.png and a.png would be one file.
TEST(OperationsBoutons, TheChooserListsLowerCasePngFilesInOrdinalOrder)
{
    QTemporaryDir dossier;
    for (const char* nom : {"b.png", "A.png", "a.png", "C.PNG", "notes.txt"})
        ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(dossier.filePath(QLatin1String(nom)), 128));
    const QString d = dossier.path();
    EXPECT_EQ(ModelesDuDossier(d), (QStringList{d + "/A.png", d + "/a.png", d + "/b.png"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(ModelesDuDossier(d + QStringLiteral("/absent")).isEmpty());
}

TEST(OperationsBoutons, TheGridShowsEachModelInItsCellOverTheMenuColour)
{
    QTemporaryDir dossier;
    // Sorted: "1noir" (black), "2gris" (the cell colour), "3blanc" (white), "4gris".
    const std::pair<const char*, int> modeles[] = {{"1noir.png", 0}, {"2gris.png", 128}, {"3blanc.png", 255}, {"4gris.png", 128}};
    // At 92 × 46 each model has exactly the inner size of a cell, so nothing is scaled and the
    // edges can be checked to the pixel.
    for (const auto& [nom, gris] : modeles)
        ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(dossier.filePath(QLatin1String(nom)), gris, true, 92, 46));

    QImage grille;
    OvxCreateListBouton(grille, dossier.path(), 3, 3, 3, 200, 100, 50, 10, 20, 30, -1);
    // Three columns of 100 pixels and 5 more make 305. Four models need two rows of 55 and 5 more,
    // so 115.
    ASSERT_EQ(grille.size(), QSize(305, 2 * 55 + 5));
    EXPECT_EQ(grille.pixel(0, 0), qRgb(10, 20, 30));
    // Samples are taken near the middle of each cell: 100 further right for the next column, 55
    // further down for the next row.
    EXPECT_EQ(grille.pixel(50, 27), qRgb(0, 0, 0));
    EXPECT_EQ(grille.pixel(150, 27), qRgb(200, 100, 50));
    EXPECT_EQ(grille.pixel(250, 27), qRgb(255, 255, 255));
    EXPECT_EQ(grille.pixel(50, 55 + 27), qRgb(200, 100, 50)) << "the fourth model starts the second row";
    EXPECT_EQ(grille.pixel(150, 55 + 27), qRgb(10, 20, 30)) << "no fifth model";
    // A 92 × 46 model fills its cell's inner rectangle from (4, 4); its mask's black corner shows the menu.
    EXPECT_EQ(grille.pixel(104, 4), qRgb(200, 100, 50));
    // The second cell's model covers columns 104 to 195 and rows 4 to 49; the pixels just outside,
    // 103 and 196, must still be menu colour.
    EXPECT_EQ(grille.pixel(103, 4), qRgb(10, 20, 30));
    EXPECT_EQ(grille.pixel(104, 49), qRgb(10, 20, 30));
    EXPECT_EQ(grille.pixel(105, 49), qRgb(200, 100, 50));
    EXPECT_EQ(grille.pixel(195, 49), qRgb(200, 100, 50));
    EXPECT_EQ(grille.pixel(196, 49), qRgb(10, 20, 30));

    OvxCreateListBouton(grille, dossier.path(), 3, 3, 3, 200, 100, 50, 10, 20, 30, 0);
    EXPECT_EQ(grille.pixel(150, 27), qRgb(128, 128, 128)) << "the user's own models are not painted";
}

// Stretched to the cell, the model would cover columns 4 to 95, and pixels 26 and 73 would be
// painted.
TEST(OperationsBoutons, ASmallModelIsCentredInItsCellWithoutDistortion)
{
    QTemporaryDir dossier;
    // 46 × 46 is fitted to 46 × 46 and centred: columns 27 to 72 of the first cell.
    ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(dossier.filePath(QStringLiteral("carre.png")), 128, false, 46, 46));
    QImage grille;
    OvxCreateListBouton(grille, dossier.path(), 3, 3, 3, 200, 100, 50, 10, 20, 30, -1);
    // A single model still gets the full width of three columns, with one row: 55 + 5.
    ASSERT_EQ(grille.size(), QSize(305, 60));
    EXPECT_EQ(grille.pixel(26, 20), qRgb(10, 20, 30));
    EXPECT_EQ(grille.pixel(27, 20), qRgb(200, 100, 50));
    EXPECT_EQ(grille.pixel(72, 20), qRgb(200, 100, 50));
    EXPECT_EQ(grille.pixel(73, 20), qRgb(10, 20, 30));
}

// A camera-sized model is read at twice the size of what is drawn from it, and a file changed
// since is read again: its left half masked off, the rest of one grey.
TEST(OperationsBoutons, ALargeModelIsReadAtTheSizeItsResultNeeds)
{
    QTemporaryDir dossier;
    const QString modele = dossier.filePath(QStringLiteral("grand.png"));
    // Writes model and mask, then sets the model's modification time itself, so that two writes in
    // quick succession still differ in date. A failed ASSERT leaves only this lambda, not the
    // test.
    const auto ecrire = [&](int gris, const QDateTime& date) {
        QImage image(2000, 1000, QImage::Format_RGB32);
        image.fill(qRgb(gris, gris, gris));
        QImage masque(2000, 1000, QImage::Format_RGB32);
        masque.fill(Qt::white);
        // The temporary painter is destroyed at the end of this statement, so painting on the mask
        // is finished before it is saved.
        QPainter(&masque).fillRect(0, 0, 1000, 1000, Qt::black);
        // QImage::save creates no folder, so the mask's must exist first.
        QDir().mkpath(dossier.filePath(QStringLiteral("mask")));
        ASSERT_TRUE(image.save(modele, "PNG") && masque.save(CheminMasque(modele), "PNG"));
        QFile fichier(modele);
        // Opened for reading and writing because writing alone would empty the picture just saved;
        // the date can only be set on an open file.
        ASSERT_TRUE(fichier.open(QIODevice::ReadWrite) && fichier.setFileTime(date, QFileDevice::FileModificationTime));
    };
    const QDateTime date = QDateTime::currentDateTime();
    ecrire(128, date);

    const ModeleLu lu = LireModele(modele, CheminMasque(modele), QSize(40, 20));
    EXPECT_EQ(lu.modele.size(), QSize(80, 40));
    EXPECT_EQ(lu.masque.size(), QSize(80, 40));
    // Asked for after the reduced reading, so the 80 × 40 version must not be handed back here.
    EXPECT_EQ(LireModele(modele, CheminMasque(modele)).modele.size(), QSize(2000, 1000)) << "no size asked";

    QImage bouton(40, 20, QImage::Format_RGB32);
    OvxFilePeintMaskCopyTo(bouton, modele, CheminMasque(modele), 3, 3, 200, 100, 50, 10, 20, 30, -1);
    ASSERT_EQ(bouton.size(), QSize(40, 20));
    // The mask's black half covers columns 0 to 19 of the 40: column 5 shows the menu, column 35
    // the painted model.
    EXPECT_EQ(bouton.pixel(5, 10), qRgb(10, 20, 30));
    EXPECT_EQ(bouton.pixel(35, 10), qRgb(200, 100, 50));

    // 2000 × 1000 fits its cell as 92 × 46, drawn from (4, 4).
    QImage grille;
    OvxCreateListBouton(grille, dossier.path(), 3, 3, 3, 200, 100, 50, 10, 20, 30, -1);
    ASSERT_EQ(grille.size(), QSize(305, 60));
    // Of the 92 columns drawn from 4, the first 46, up to column 49, are masked off.
    EXPECT_EQ(grille.pixel(20, 27), qRgb(10, 20, 30));
    EXPECT_EQ(grille.pixel(80, 27), qRgb(200, 100, 50));

    // A quarter grey, written later: half the cell colour.
    ecrire(64, date.addSecs(10));
    OvxFilePeintMaskCopyTo(bouton, modele, CheminMasque(modele), 3, 3, 200, 100, 50, 10, 20, 30, -1);
    // A model kept from the first reading would still give (200, 100, 50) here.
    EXPECT_EQ(bouton.pixel(35, 10), qRgb(100, 50, 25));
    OvxCreateListBouton(grille, dossier.path(), 3, 3, 3, 200, 100, 50, 10, 20, 30, -1);
    EXPECT_EQ(grille.pixel(80, 27), qRgb(100, 50, 25));
}

TEST(OperationsBoutons, CopyToDrawsTheSourceAtItsSizeAndLetsItsTransparencyThrough)
{
    QImage destination(4, 4, QImage::Format_RGB32);
    destination.fill(Qt::white);
    QImage source(2, 2, QImage::Format_ARGB32);
    source.fill(Qt::red);
    // With the source placed at (1, 1), this transparent pixel falls on (2, 2) of the destination,
    // which must stay white.
    source.setPixel(1, 1, qRgba(0, 0, 0, 0));
    OvxCopyTo(destination, source, 1, 1);
    EXPECT_EQ(destination.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(destination.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(destination.pixel(2, 1), qRgb(255, 0, 0));
    EXPECT_EQ(destination.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(destination.pixel(3, 3), qRgb(255, 255, 255));

    // Only the source's pixel (0, 0) lands inside the picture.
    OvxCopyTo(destination, source, 3, 3);
    EXPECT_EQ(destination.pixel(3, 3), qRgb(255, 0, 0)) << "the part outside is cut";
    EXPECT_EQ(destination.size(), QSize(4, 4));
}

TEST(OperationsBoutons, ThePaletteRunsFromWhiteThroughTheHuesToBlack)
{
    // Twelve columns step the hue by 30 degrees and five rows step the lightness by a quarter,
    // from 1 down to 0. Column 4 is therefore 120 degrees, green, and row 2 is lightness 0.5, the
    // pure hue.
    QImage palette(12, 5, QImage::Format_RGB32);
    OvxCreateSmallPalette(palette, 0, 0.5f, -1);
    for (int x : {0, 5, 11}) {
        EXPECT_EQ(palette.pixel(x, 0), qRgb(255, 255, 255)) << x;
        EXPECT_EQ(palette.pixel(x, 4), qRgb(0, 0, 0)) << x;
    }
    EXPECT_EQ(palette.pixel(0, 2), qRgb(255, 0, 0));
    EXPECT_EQ(palette.pixel(4, 2), qRgb(0, 255, 0));
    EXPECT_EQ(palette.pixel(8, 2), qRgb(0, 0, 255));
    EXPECT_EQ(palette.pixel(0, 1), qRgb(255, 127, 127)) << "lightness 0.75";

    // The last argument is the frame's colour number with red in the low byte, so 0x0000FF is red;
    // -1 above drew no frame. Column 4 now stands at 120 + 4 * 30 = 240 degrees, blue.
    OvxCreateSmallPalette(palette, 120, 0.5f, 0x0000FF);
    EXPECT_EQ(palette.pixel(0, 2), qRgb(255, 0, 0)) << "the frame";
    EXPECT_EQ(palette.pixel(11, 4), qRgb(255, 0, 0));
    EXPECT_EQ(palette.pixel(4, 2), qRgb(0, 0, 255)) << "hues start at 120 degrees";
}

} // namespace
