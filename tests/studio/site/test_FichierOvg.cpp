// Reading graphic-model description files written as the models ship them.
#include "studio/site/FichierOvg.h"

#include "studio/site/WebSite.h"

#include "platform/files/ProgramFolder.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/VariableDeTest.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary directory, which QTemporaryDir deletes with the fixture, so a
// file left by one test cannot be read by another.
class FichierOvgTest : public ::testing::Test
{
protected:
    // Writes Bleu/a.ovg with the bytes given and reads it.
    FichierOvg Lire(const QByteArray& octets)
    {
        // QFile creates a missing file but not a missing folder, so Bleu has to exist before the
        // open.
        QDir(m_dossier.path()).mkpath(QStringLiteral("Bleu"));
        QFile fichier(Chemin());
        // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which does not
        // compile in a function that returns a FichierOvg.
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
        // Closing flushes the buffered bytes; Ouvrir opens the same path just after and could
        // otherwise read a short file.
        fichier.close();
        FichierOvg ovg;
        EXPECT_TRUE(ovg.Ouvrir(Chemin()));
        return ovg;
    }
    QString Chemin() const { return m_dossier.filePath(QStringLiteral("Bleu/a.ovg")); }
    // The final slash is part of the result: names are appended straight to it, and a startsWith
    // check against it cannot accept a sibling folder such as Bleu2.
    QString Dossier() const { return m_dossier.filePath(QStringLiteral("Bleu")) + QLatin1Char('/'); }

    QTemporaryDir m_dossier;
};

} // namespace

TEST_F(FichierOvgTest, ReadsEachKeyAsWritten)
{
    const FichierOvg ovg = Lire("NAME:Bleu: nuit \r\nMODELENAME:pics/big.jpg\r\nMODELEMINNAME:mini.png\r\n"
                                "bgcolorHOR:#336699\r\nbgcolorVERT:ff0000\r\nbgcolorSITE:\r\n");
    // The value runs from the first colon to the line end: the second colon and the trailing space
    // stay, only the line break goes.
    EXPECT_EQ(ovg.ovg, QStringLiteral("Bleu: nuit "));
    EXPECT_EQ(ovg.modelename, Dossier() + QStringLiteral("pics/big.jpg"));
    EXPECT_EQ(ovg.modeleminname, Dossier() + QStringLiteral("mini.png"));
    EXPECT_EQ(ovg.bgcolorhor, QStringLiteral("#336699"));
    // Colours are kept as text exactly as written, so a missing # is not added here.
    EXPECT_EQ(ovg.bgcolorvert, QStringLiteral("ff0000"));
    EXPECT_EQ(ovg.bgcolorsite, QString());
}

TEST_F(FichierOvgTest, IgnoresLinesThatAreNotExactKeys)
{
    // A key counts only in its exact case, at the very start of the line and followed by a colon.
    // `nom` is UTF-8: the single byte E9 in the file must come back as the two bytes C3 A9.
    struct Cas {
        const char* octets;
        const char* nom;
    } const cas[] = {
        {"NAME\r\n", ""},
        {"Name:x\r\n", ""},
        {" NAME:x\r\n", ""},
        {"NAME:un\nNAME:deux\n", "deux"}, // LF alone, the later line wins
        {"NAME:\xe9t\xe9\r\n", "\xc3\xa9t\xc3\xa9"}, // Windows-1252
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.octets);
        EXPECT_EQ(Lire(c.octets).ovg, QString::fromUtf8(c.nom));
    }
}

TEST_F(FichierOvgTest, EachFileIsReadIntoAnEmptyRecord)
{
    // The same object reads three times. The site colour set here is absent from the second file,
    // so it would survive if Ouvrir did not clear the record first.
    FichierOvg ovg = Lire("NAME:premier\r\nbgcolorSITE:#FF0000\r\n");
    ASSERT_EQ(ovg.bgcolorsite, QStringLiteral("#FF0000"));
    QFile fichier(Chemin());
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fichier.write("NAME:second\r\n");
    fichier.close();
    ASSERT_TRUE(ovg.Ouvrir(Chemin()));
    EXPECT_EQ(ovg.ovg, QStringLiteral("second"));
    EXPECT_EQ(ovg.bgcolorsite, QString());

    // A failed open returns false and still clears the record, so "second" must not remain.
    EXPECT_FALSE(ovg.Ouvrir(m_dossier.filePath(QStringLiteral("absent.ovg"))));
    EXPECT_EQ(ovg.ovg, QString());
}

TEST_F(FichierOvgTest, RefusesPicturesOutsideTheModelFolder)
{
    // `pics/../../big.jpg` goes down one folder and up two, so it ends beside Bleu and is refused
    // although it starts inside. Backslashes are accepted as separators.
    struct Cas {
        const char* ligne;
        bool garde;
    } const cas[] = {
        {"MODELENAME:../autre/big.jpg", false},
        {"MODELENAME:pics/../../big.jpg", false},
        {"MODELENAME:/etc/big.jpg", false},
        {"MODELENAME:C:\\big.jpg", false},
        {"MODELENAME:pics\\big.jpg", true},
        {"MODELENAME:big.jpg", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        const FichierOvg ovg = Lire(QByteArray(c.ligne) + "\r\n");
        // A refused picture is reported by an empty name, while Ouvrir itself still returns true.
        EXPECT_EQ(!ovg.modelename.isEmpty(), c.garde);
        if (c.garde) {
            EXPECT_TRUE(ovg.modelename.startsWith(Dossier()));
        }
    }
}

TEST(FichierOvgNoms, KnowsModelFilesByExtension)
{
    EXPECT_TRUE(FichierOvg::EstModele(QStringLiteral("/p/Bleu/a.ovg")));
    EXPECT_TRUE(FichierOvg::EstModele(QStringLiteral("/p/Bleu/A.OVG")));
    EXPECT_FALSE(FichierOvg::EstModele(QStringLiteral("/p/Bleu/a.ovg.png")));
    EXPECT_FALSE(FichierOvg::EstModele(QStringLiteral("/p/Bleu/ovg")));
}

TEST(FichierOvgCouleurs, MenusTakeTheColourOfTheirSide)
{
    // Position 0 takes bgcolorhor, 1 and 2 take bgcolorvert. Red goes in the low byte: #336699
    // becomes 0x996633, and ff0000 becomes 0x0000FF, or 255, with or without the #.
    struct Cas {
        int32_t categories, pages;
        int32_t couleurCategories, couleurPages;
    } const cas[] = {
        {0, 2, 0x996633, 0x0000FF},
        {1, 0, 0x0000FF, 0x996633},
        {3, -1, 111, 222}, // no such position: unchanged
    };
    FichierOvg ovg;
    ovg.bgcolorhor = QStringLiteral("#336699");
    ovg.bgcolorvert = QStringLiteral("ff0000");
    ovg.bgcolorsite = QStringLiteral("#FF0000");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.categories);
        WebSite site;
        site.PositionMenuCategories = c.categories;
        site.PositionMenuPages = c.pages;
        // 111 and 222 match no colour of the record, so a menu left untouched can be told from one
        // that was set.
        site.CouleurMenuCategories = 111;
        site.CouleurMenuPages = 222;
        ovg.AppliquerCouleurs(site);
        EXPECT_EQ(site.CouleurMenuCategories, c.couleurCategories);
        EXPECT_EQ(site.CouleurMenuPages, c.couleurPages);
        EXPECT_EQ(site.CouleurBody, 255);
    }
    WebSite site;
    FichierOvg().AppliquerCouleurs(site);
    EXPECT_EQ(site.CouleurBody, 0);
}

TEST(FichierOvgLivres, ShippedModelsNameTheirPictures)
{
    VariableDeTest programme("ORVANE_PROGRAM_DIR");
    programme.Unset();
    const QString racine = ProgramFolder::Path() + QStringLiteral("/ModSiteGraphics");
    QStringList categories;
    int modeles = 0;
    QDirIterator fichiers(racine, {QStringLiteral("*.ovg")}, QDir::Files, QDirIterator::Subdirectories);
    while (fichiers.hasNext()) {
        const QString chemin = fichiers.next();
        SCOPED_TRACE(chemin.toStdString());
        FichierOvg ovg;
        ASSERT_TRUE(ovg.Ouvrir(chemin));
        ++modeles;
        categories << QFileInfo(chemin).dir().dirName();
        EXPECT_FALSE(ovg.ovg.isEmpty());
        // QImage is null both when the file is missing and when it cannot be decoded, so one check
        // covers the name and the content.
        EXPECT_FALSE(QImage(ovg.modelename).isNull());
        const QImage vignette(ovg.modeleminname);
        EXPECT_FALSE(vignette.isNull());
        EXPECT_LE(vignette.width(), 513);
        EXPECT_LE(vignette.height(), 513);
        for (const QString& couleur : {ovg.bgcolorhor, ovg.bgcolorvert, ovg.bgcolorsite})
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^#[0-9A-F]{6}$")).match(couleur).hasMatch()) << couleur.toStdString();
    }
    categories.removeDuplicates();
    // Without these minimums an empty or misplaced folder would pass, since the loop would run
    // zero times.
    EXPECT_GE(categories.size(), 2);
    EXPECT_GE(modeles, 4);
}
