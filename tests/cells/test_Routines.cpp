/*
 * Checks helpers that are called without an instance: finding the data table of a line, shrinking
 * a picture file, computing the percentage of that shrinking, building folder paths and cutting a
 * text at its underscores. Each test sets up what the helper reads, such as rows, a picture or a
 * setting, then compares the returned value or the file left on disk. The percentage tests fix the
 * arithmetic whose effect the picture tests observe as pixel sizes.
 */
#include "cells/GestionCriteres.h"
#include "cells/Structure.h"
#include "platform/base/Erreur.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "platform/image/OrvaneImageLib.h"
#include "tests/support/BaseDeTest.h"
#include "tests/support/DossierDeTest.h"
#include "webutils/CImageInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// --- The data table of a line or of its page -------------------------------------------------

TEST(RechercheNumTable, LineFirstThenItsPage)
{
    BaseDeTest base({QStringLiteral("Ligne"), QStringLiteral("Produits")});
    Connexion& con = base.Con();
    // Lines 1, 2 and 5 on page 10, 3 on page 20, 4 on page 30; line 99 has no row.
    for (const auto& [ligne, page] : {std::pair{1, 10}, {2, 10}, {3, 20}, {4, 30}, {5, 10}})
        con.Execute(QStringLiteral("INSERT INTO Ligne (numligne, numpage) VALUES (%1, %2)").arg(ligne).arg(page));
    // Each row names either a line or a page, so it is clear by which way a table was found. The
    // two rows with a Null NumTable exist but name no table, which must count as not found.
    con.Execute(QStringLiteral("INSERT INTO Produits (NumTable, NomTable, NumLigne) VALUES (7, 'Par ligne', 1)"));
    con.Execute(QStringLiteral("INSERT INTO Produits (NumTable, NomTable, NumPage) VALUES (8, 'Page 10', 10)"));
    con.Execute(QStringLiteral("INSERT INTO Produits (NumTable, NomTable, NumPage) VALUES (Null, 'Vide', 30)"));
    con.Execute(QStringLiteral("INSERT INTO Produits (NumTable, NomTable, NumLigne) VALUES (Null, 'Vide', 5)"));
    con.Execute(QStringLiteral("INSERT INTO Produits (NumTable, NomTable, NumPage) VALUES (9, 'Page 0', 0)"));

    const struct {
        int32_t ligne;
        int32_t table;
    } cas[] = {
        {1, 7},  // its own row, though its page has another
        {2, 8},  // its page's row
        {3, -2}, // neither has one
        {4, -2}, // its page's row names no table
        {5, 8},  // its own row names no table: its page's
        {99, 9}, // no line row: the page numbered 0
    };
    for (const auto& c : cas)
        EXPECT_EQ(GestionCriteres::RechercheNumTable(con, c.ligne), c.table) << "ligne " << c.ligne;
}

TEST(RechercheNumTable, DatabaseFailureReachesTheCaller)
{
    // The Produits table is left out, so the lookup fails. The error must not be turned into -2,
    // which would read as a line without a table.
    BaseDeTest base({QStringLiteral("Ligne")});
    EXPECT_THROW(GestionCriteres::RechercheNumTable(base.Con(), 1), Erreur);
}

// --- Automatic shrinking of a picture file --------------------------------------------------

class ReduireImageAuto : public ::testing::Test
{
protected:
    // A real picture of that size, written in the type its extension names.
    QString Image(const QString& nom, int largeur, int hauteur)
    {
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        // The painter is a temporary, destroyed at the end of this statement, so the drawing is
        // finished before the image is saved.
        QPainter(&image).fillRect(0, 0, largeur / 2, hauteur / 2, QColor(220, 40, 40));
        const QString chemin = m_dossier.filePath(nom);
        // Qt reads GIF files but does not write them, so this type goes through the image library.
        if (nom.endsWith(QLatin1String(".gif")))
            OrvaneImageLib::OvxSaveImage(image, chemin, OrvaneImageLib::TypeGif, 0, 0, -1, -1, -1);
        else
            EXPECT_TRUE(image.save(chemin)) << qPrintable(nom);
        return chemin;
    }

    static QByteArray Octets(const QString& chemin)
    {
        QFile fichier(chemin);
        // A file that cannot be opened gives an empty array.
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }

    QTemporaryDir m_dossier;
};

TEST_F(ReduireImageAuto, PicturesLargerThanTheTargetAreScaledInTheirOwnType)
{
    // Mode 0 aims at 640 × 480, 1 at 800 × 600, 2 at 1024 × 768, and 3 at the size passed by the
    // caller. The larger of the two ratios sets one whole percentage for both sides, which keeps
    // the proportions. For d.png, 644 / 640 gives 99.4, rounded to 99 %: 644 becomes 637.56, hence
    // 638, and 480 becomes 475.2, hence 475.
    const struct {
        const char* nom;
        int largeur, hauteur;
        int16_t mode;
        int32_t cibleLargeur, cibleHauteur;
        int attenduLargeur, attenduHauteur;
        CImageInfo::Type type;
    } cas[] = {
        {"a.png", 1280, 960, 0, 0, 0, 640, 480, CImageInfo::Png},    // 50 %
        {"b.jpg", 1000, 1000, 0, 0, 0, 480, 480, CImageInfo::Jpeg},  // 48 %
        {"c.gif", 800, 600, 0, 0, 0, 640, 480, CImageInfo::Gif},     // 80 %
        {"d.png", 644, 480, 0, 0, 0, 638, 475, CImageInfo::Png},     // 99 %
        {"e.JPG", 1600, 1200, 1, 0, 0, 800, 600, CImageInfo::Jpeg},
        {"f.png", 2048, 1536, 2, 0, 0, 1024, 768, CImageInfo::Png},
        {"g.png", 400, 100, 3, 200, 100, 200, 50, CImageInfo::Png},
        {"h.png", 400, 50, 3, 200, 100, 200, 25, CImageInfo::Png},   // too wide only: fits anyway
        {"i.bmp", 1280, 960, 0, 0, 0, 640, 480, CImageInfo::Bmp},    // other types keep theirs
    };
    for (const auto& c : cas) {
        const QString chemin = Image(QString::fromLatin1(c.nom), c.largeur, c.hauteur);
        GestionCriteres::ReduireImageAuto(chemin, c.mode, c.cibleLargeur, c.cibleHauteur);
        CImageInfo info;
        // The picture is read again from the same path, since the reduction replaces the file in
        // place.
        info.ReadImageInfo(chemin);
        EXPECT_EQ(info.Width(), c.attenduLargeur) << c.nom;
        EXPECT_EQ(info.Height(), c.attenduHauteur) << c.nom;
        EXPECT_EQ(info.ImageType(), c.type) << c.nom;
        // Loading the whole picture proves that the pixels decode, beyond the size and type
        // already checked.
        EXPECT_FALSE(QImage(chemin).isNull()) << c.nom;
    }
}

TEST_F(ReduireImageAuto, TheFileIsFoundWhateverTheCaseOfItsNameAndTheSeparators)
{
    const QString chemin = Image(QStringLiteral("Ciel.png"), 1280, 960);
    // toNativeSeparators changes nothing where "/" is the native separator, so the backslashes are
    // put in explicitly.
    GestionCriteres::ReduireImageAuto(QDir::toNativeSeparators(m_dossier.path()).replace('/', '\\')
                                          + QStringLiteral("\\CIEL.PNG"),
                                      0);
    CImageInfo info;
    info.ReadImageInfo(chemin);
    EXPECT_EQ(info.Width(), 640);
    EXPECT_EQ(info.ImageType(), CImageInfo::Png);
    // The result must go into Ciel.png and not into a second file spelled as in the call. This
    // check needs a file system that tells the two names apart.
    EXPECT_FALSE(QFileInfo::exists(m_dossier.filePath(QStringLiteral("CIEL.PNG"))));
}

TEST_F(ReduireImageAuto, FilesItMustNotChangeKeepTheirBytes)
{
    // For a.png, 642 / 640 gives 99.7, which rounds to 100 %, so there is nothing to reduce. In
    // mode 3 a target side of 0 or 1 pixel is refused, and modes outside 0 to 3 do nothing.
    const struct {
        const char* nom;
        int largeur, hauteur;
        int16_t mode;
        int32_t cibleLargeur, cibleHauteur;
    } cas[] = {
        {"a.png", 642, 480, 0, 0, 0},     // rounds to 100 %
        {"b.png", 600, 400, 0, 0, 0},     // already fits
        {"c.png", 640, 480, 0, 0, 0},
        {"d.png", 1280, 960, 3, 1, 100},  // target of 1 pixel
        {"e.png", 1280, 960, 3, 200, 0},
        {"f.png", 1280, 960, 4, 0, 0},    // no such mode
        {"g.png", 1280, 960, -1, 0, 0},
    };
    for (const auto& c : cas) {
        const QString chemin = Image(QString::fromLatin1(c.nom), c.largeur, c.hauteur);
        // Comparing bytes also catches a file that was rewritten at the same size with different
        // content.
        const QByteArray avant = Octets(chemin);
        GestionCriteres::ReduireImageAuto(chemin, c.mode, c.cibleLargeur, c.cibleHauteur);
        EXPECT_EQ(Octets(chemin), avant) << c.nom;
    }
}

TEST_F(ReduireImageAuto, MissingOrBrokenFilesAreLeftAlone)
{
    const QString absent = m_dossier.filePath(QStringLiteral("absent.png"));
    GestionCriteres::ReduireImageAuto(absent, 0);
    EXPECT_FALSE(QFileInfo::exists(absent));
    // An empty path must simply return; there is no file to compare.
    GestionCriteres::ReduireImageAuto(QString(), 0);

    // A text, and a picture whose header tells 1280 × 960 but whose body is cut off: the image
    // layer cannot decode it and the file stays as it was.
    const QString texte = m_dossier.filePath(QStringLiteral("texte.png"));
    {
        QFile f(texte);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pas une image");
    }
    const QString coupee = Image(QStringLiteral("coupee.png"), 1280, 960);
    {
        QFile f(coupee);
        // ReadWrite keeps the content on opening, whereas WriteOnly alone would empty the file
        // before the resize.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The PNG signature and header block take 33 bytes, so 40 keep the dimensions readable and
        // lose the picture data. The percentage can therefore be computed, and the failure comes
        // only at decoding.
        f.resize(40);
    }
    for (const QString& chemin : {texte, coupee}) {
        const QByteArray avant = Octets(chemin);
        GestionCriteres::ReduireImageAuto(chemin, 0);
        EXPECT_EQ(Octets(chemin), avant) << qPrintable(chemin);
    }
}

TEST(PourcentageReduction, RoundsHalvesToEven)
{
    // The percentage is 100 divided by the larger of width ratio and height ratio, rounded to a
    // whole number and never above 100: 600 × 400 or 1 × 1 is not enlarged.
    const struct {
        int32_t largeur, hauteur;
        int16_t mode;
        int32_t pourcentage;
    } cas[] = {
        {1280, 960, 0, 50}, {1000, 1000, 0, 48}, {800, 600, 0, 80}, {644, 480, 0, 99},
        {642, 480, 0, 100}, {600, 400, 0, 100}, {1, 1, 0, 100},
        {1280, 1024, 1, 59}, // 1024 / 600: 58.59
        {1600, 1600, 2, 48},  // 1600 / 768: 48.0
        {200, 200, 2, 100},
    };
    for (const auto& c : cas)
        EXPECT_EQ(GestionCriteres::PourcentageReduction(c.largeur, c.hauteur, c.mode), c.pourcentage)
            << c.largeur << "x" << c.hauteur << " mode " << c.mode;
    // 100 / 8 = 12.5 and 100 / 40 = 2.5 exactly: to the even neighbour.
    EXPECT_EQ(GestionCriteres::PourcentageReduction(1600, 10, 3, 200, 100), 12);
    // Rounding halves upwards would give 3 here, and 13 in the case above.
    EXPECT_EQ(GestionCriteres::PourcentageReduction(8000, 10, 3, 200, 100), 2);
    // 100 / 1.4 = 71.43, the larger ratio decides (2.5 against 1.25).
    EXPECT_EQ(GestionCriteres::PourcentageReduction(280, 10, 3, 200, 100), 71);
    // Following the width alone would give 80 %, and the height would then be 200 for a target of
    // 100.
    EXPECT_EQ(GestionCriteres::PourcentageReduction(250, 250, 3, 200, 100), 40);
}

// --- Folders ----------------------------------------------------------------------------------

TEST(RepertoireTemp, TheProgramsTemporaryFolderWithItsSeparator)
{
    const QString dossier = GestionCriteres::RepertoireTemp();
    // The final "/" is part of the result, so callers add a file name directly.
    EXPECT_EQ(dossier, ProgramFolder::TempPath() + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(dossier).isDir());
    // A file named after it lands inside it.
    QFile fichier(dossier + QStringLiteral("apercu.html"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder::TempPath() + QStringLiteral("/apercu.html")));
    // The folder belongs to the program and outlasts the test, so the file is removed by hand.
    fichier.remove();
}

TEST(CheminPages, GenerationFolderThenPagesWithTheSeparatorAskedFor)
{
    // The first two calls need the "stockage" key to be absent, so they come before any
    // SaveSetting; the next two see it stored but empty.
    DossierDeTest config(DossierDeTest::Config);

    // No generation folder, or an empty one: no folder at all, neither "C:" nor the root.
    EXPECT_EQ(GestionCriteres::CheminPages(true), QString());
    EXPECT_EQ(GestionCriteres::CheminPages(false), QString());
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), QString());
    EXPECT_EQ(GestionCriteres::CheminPages(true), QString());
    EXPECT_EQ(GestionCriteres::CheminPages(false), QString());
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), QStringLiteral("D:\\Site"));
    // The argument chooses only the separators that are added: true gives "/", false gives "\".
    // Those already in the stored folder stay, so "D:\Site" can end up with both kinds.
    EXPECT_EQ(GestionCriteres::CheminPages(true), "D:\\Site/pages/");
    EXPECT_EQ(GestionCriteres::CheminPages(false), "D:\\Site\\pages\\");
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), QStringLiteral("/srv/site"));
    EXPECT_EQ(GestionCriteres::CheminPages(true), "/srv/site/pages/");
}

// --- Parts of a text separated by "_" -------------------------------------------------------

TEST(ExtraitPartie, TheNthPartBetweenUnderscores)
{
    // Parts are numbered from 1, and 0 or a negative number gives an empty text. A text without
    // any underscore has no parts at all, so "abc" gives "" even for part 1. Two underscores in a
    // row enclose an empty part that still counts, which makes "c" the third part of "a__c". Only
    // the first four parts can be read: "a_b_c_d_e" gives "d" for 4 and "" for 5. An empty result
    // therefore does not tell an empty part from a missing one.
    const struct {
        const char* texte;
        int16_t n;
        const char* partie;
    } cas[] = {
        {"Image_12", 1, "Image"}, {"Image_12", 2, "12"}, {"Image_12", 3, ""}, {"Image_12", 4, ""},
        {"a_b_c", 1, "a"}, {"a_b_c", 2, "b"}, {"a_b_c", 3, "c"}, {"a_b_c", 4, ""},
        {"a__c", 2, ""}, {"a__c", 3, "c"},
        {"a_b_c_d_e", 3, "c"}, {"a_b_c_d_e", 4, "d"}, {"a_b_c_d_e", 5, ""},
        {"_x", 1, ""}, {"_x", 2, "x"}, {"x_", 2, ""},
        {"abc", 1, ""}, {"abc", 2, ""}, {"", 1, ""},
        {"Tableau avancé_3", 1, "Tableau avancé"},
        {"Image_12", 0, ""}, {"Image_12", -1, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Structure::ExtraitPartie(QString::fromUtf8(c.texte), c.n), QString::fromUtf8(c.partie))
            << c.texte << " " << c.n;
}

} // namespace
