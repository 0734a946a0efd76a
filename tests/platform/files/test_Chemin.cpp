/*
 * Checks the functions that join, split, normalise and resolve file paths written with either
 * slash, and the one that turns a path into a file address for a browser. The text functions are
 * run over tables of cases without touching the disk. Resoudre and FichierExiste work on a real
 * temporary tree, where names stored in the wrong case must lead to the files as they are spelled
 * on disk. The same table of names is resolved with and without a MemoireListes, so that
 * remembering folder listings is held to the same answers.
 */
#include "platform/files/AdresseLocale.h"
#include "platform/files/Chemin.h"
#include "platform/files/MemoireListes.h"
#include "tests/support/AppelsSystemeDeTest.h"
#include "tests/support/ImpressionQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(CheminTest, JoindreWritesOneSlashBetweenNames)
{
    // A slash is added only where it is needed: "/" and "home" give "/home", and an empty part
    // brings none, so "" with "b\c" gives "b/c" and "a" with "" gives "a".
    const struct {
        QString dossier, nom, attendu;
    } cas[] = {
        {"a", "b", "a/b"},
        {"a/", "/b", "a/b"},
        {"C:\\Sites\\", "\\donnees\\ciel.jpg", "C:/Sites/donnees/ciel.jpg"},
        {"/", "home", "/home"},
        {"", "b\\c", "b/c"},
        {"a", "", "a"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Chemin::Joindre(c.dossier, c.nom), c.attendu) << qPrintable(c.dossier + " + " + c.nom);
    EXPECT_EQ(Chemin::Joindre("/p", "donnees", "temp"), "/p/donnees/temp");
}

// A local file's browser address: every character that a URL reads otherwise is encoded, so that
// a project folder named "Site #2 ?" is a path and neither an anchor nor a query.
TEST(CheminTest, AdresseLocaleEncodesWhatAnAddressWouldReadOtherwise)
{
    // Accented letters are encoded as their UTF-8 bytes, so é becomes %C3%A9, and % itself becomes
    // %25 so that it is not taken for the start of a code. The address has three slashes whether
    // the path starts with a drive, one slash or two.
    const struct {
        QString chemin, attendu;
    } cas[] = {
        {"/tmp/Site #2 ?/donnees/ciel.jpg", "file:///tmp/Site%20%232%20%3F/donnees/ciel.jpg"},
        {"/p/100%/a\"b.png", "file:///p/100%25/a%22b.png"},
        {"/p/Crème brûlée.gif", "file:///p/Cr%C3%A8me%20br%C3%BBl%C3%A9e.gif"},
        {"/p/O'v&x.gif", "file:///p/O'v&x.gif"},
        {"C:\\Sites\\ciel.jpg", "file:///C:/Sites/ciel.jpg"},
        {"//p/a.gif", "file:///p/a.gif"},
        {"", "file:///"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(AdresseLocale(c.chemin), c.attendu) << qPrintable(c.chemin);
        // What the browser makes of it is the file itself.
        if (c.chemin.startsWith(QLatin1Char('/')) && !c.chemin.startsWith(QStringLiteral("//"))) {
            // The condition above leaves out the drive, double-slash and empty paths, whose text
            // is changed on the way and would not come back the same.
            EXPECT_EQ(QUrl(c.attendu).toLocalFile(), c.chemin) << qPrintable(c.chemin);
        }
    }
}

TEST(CheminTest, PartsOfAPathWhateverItsSeparators)
{
    // Each row holds the path, then the name, extension, extension with its dot, name without
    // extension and folder. The last dot counts, so "archive.tar.gz" gives "gz" and "archive.tar".
    // A final dot gives an empty extension but "." with the dot, and a path ending in a separator
    // has a folder and no name.
    const struct {
        QString chemin, nom, extension, avecPoint, sansExtension, dossier;
    } cas[] = {
        {"C:\\a\\ciel.JPG", "ciel.JPG", "JPG", ".JPG", "ciel", "C:/a"},
        {"/home/u/Mon Site.ovx", "Mon Site.ovx", "ovx", ".ovx", "Mon Site", "/home/u"},
        {"\\modeles\\Rectangles\\rect01.png", "rect01.png", "png", ".png", "rect01", "/modeles/Rectangles"},
        {"donnees/archive.tar.gz", "archive.tar.gz", "gz", ".gz", "archive.tar", "donnees"},
        {"ciel", "ciel", "", "", "ciel", ""},
        {"C:\\a.b\\ciel", "ciel", "", "", "ciel", "C:/a.b"}, // a dot of a folder is no extension
        {"ciel.", "ciel.", "", ".", "ciel", ""},
        {"/ciel.gif", "ciel.gif", "gif", ".gif", "ciel", "/"},
        {"donnees\\", "", "", "", "", "donnees"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Chemin::NomFichier(c.chemin), c.nom) << qPrintable(c.chemin);
        EXPECT_EQ(Chemin::Extension(c.chemin), c.extension) << qPrintable(c.chemin);
        EXPECT_EQ(Chemin::ExtensionAvecPoint(c.chemin), c.avecPoint) << qPrintable(c.chemin);
        EXPECT_EQ(Chemin::NomSansExtension(c.chemin), c.sansExtension) << qPrintable(c.chemin);
        EXPECT_EQ(Chemin::Dossier(c.chemin), c.dossier) << qPrintable(c.chemin);
    }
}

TEST(CheminTest, ASeparatorIsEitherSlash)
{
    EXPECT_TRUE(Chemin::ContientSeparateur("a\\b"));
    EXPECT_TRUE(Chemin::ContientSeparateur("a/b"));
    EXPECT_FALSE(Chemin::ContientSeparateur("ciel.jpg"));
    // Only the separators change: the leading one is kept and the names are not looked up on disk.
    EXPECT_EQ(Chemin::Normaliser("\\cfg\\fonts.sps"), "/cfg/fonts.sps");
}

// Builds a small tree of empty files whose names differ in case from the way the tests ask for
// them. Modeles and modeles must be two folders, so the tests need a file system that tells case
// apart.
class ResoudreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.isValid());
        for (const char* folder : {"Donnees/Temp", "Modeles", "modeles", "cfg"})
            ASSERT_TRUE(QDir(base.path()).mkpath(QString::fromLatin1(folder)));
        // Opening for writing creates the file, and the temporary QFile closes it at the end of
        // the statement.
        for (const char* file : {"Donnees/Temp/Ciel.JPG", "Modeles/a.txt", "modeles/a.txt", "cfg/FONTS.SPS", "Été.txt"})
            ASSERT_TRUE(QFile(base.path() + QLatin1Char('/') + QString::fromUtf8(file)).open(QIODevice::WriteOnly));
    }

    QTemporaryDir base;
};

struct CasNomChemin {
    QString relatif, attendu;
};

// Shared by the tests with and without a memory, so both must give the same answers. The expected
// paths are relative to the base folder. Where a name is missing, the parts before it are still
// corrected: "DONNEES/nouveau/Image.png" becomes "Donnees/nouveau/Image.png".
const CasNomChemin CasNomsChemin[] = {
    {"donnees\\temp\\ciel.jpg", "Donnees/Temp/Ciel.JPG"}, // as a project stores it
    {"\\cfg\\fonts.sps", "cfg/FONTS.SPS"}, // as the templates name program files
    {"DONNEES/nouveau/Image.png", "Donnees/nouveau/Image.png"}, // a missing name keeps its spelling
    {"donnees/Temp/nouveau.jpg", "Donnees/Temp/nouveau.jpg"},
    {"modeles/a.txt", "modeles/a.txt"}, // an exact match wins
    {"Modeles/a.txt", "Modeles/a.txt"},
    {"MODELES/a.txt", "Modeles/a.txt"}, // else the first in name order
    {"./donnees//temp", "Donnees/Temp"},
    {"ÉTÉ.TXT", "Été.txt"},
};

TEST_F(ResoudreTest, EachNameIsMatchedWithoutRegardToCase)
{
    for (const auto& c : CasNomsChemin)
        EXPECT_EQ(Chemin::Resoudre(base.path(), c.relatif), base.path() + QLatin1Char('/') + c.attendu)
            << qPrintable(c.relatif);
    // With nothing to resolve, the base comes back as it is, with no slash added.
    EXPECT_EQ(Chemin::Resoudre(base.path(), QString()), base.path());
}

TEST_F(ResoudreTest, WithinAMemoryAFolderIsListedOnceUntilItChanges)
{
    AppelsSystemeDeTest appels;
    // Not passed to Resoudre: it has its effect simply by being alive during the calls.
    MemoireListes memoire;
    // The first names are looked for through the listing, the later ones through its index.
    for (int tour = 0; tour < 3; ++tour)
        for (const auto& c : CasNomsChemin)
            EXPECT_EQ(Chemin::Resoudre(base.path(), c.relatif), base.path() + QLatin1Char('/') + c.attendu)
                << qPrintable(c.relatif);
    // Three rounds of nine names make 27 resolutions that all start in the base folder, yet it is
    // listed once.
    EXPECT_EQ(appels.Listes().count(base.path()), 1) << qPrintable(appels.Listes().join(QLatin1Char('\n')));

    // A name added since, the folder's time moved on: the folder is listed again.
    const QString temp = base.path() + QStringLiteral("/Donnees/Temp");
    ASSERT_TRUE(QFile(temp + QStringLiteral("/Nuage.PNG")).open(QIODevice::WriteOnly));
    // The first entry leaves the access time alone, and the second sets the modification time ten
    // seconds ahead. Otherwise the new file could fall within the same clock step as the
    // remembered listing, and the change would not show in the folder's time.
    const timespec plusTard[2] = {{0, UTIME_OMIT}, {time(nullptr) + 10, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(temp).constData(), plusTard, 0), 0);
    EXPECT_EQ(Chemin::Resoudre(base.path(), QStringLiteral("donnees/temp/nuage.png")), temp + QStringLiteral("/Nuage.PNG"));
}

TEST_F(ResoudreTest, FichierExisteForFilesOnly)
{
    EXPECT_TRUE(Chemin::FichierExiste(base.path() + QStringLiteral("/cfg/FONTS.SPS")));
    // The same file with backslashes all along, the base folder included, must still be found.
    EXPECT_TRUE(Chemin::FichierExiste(QDir::toNativeSeparators(base.path()).replace('/', '\\') + QStringLiteral("\\cfg\\FONTS.SPS")));
    EXPECT_FALSE(Chemin::FichierExiste(base.path() + QStringLiteral("/cfg"))); // a folder
    EXPECT_FALSE(Chemin::FichierExiste(base.path() + QStringLiteral("/cfg/absent.sps")));
    EXPECT_FALSE(Chemin::FichierExiste(QString()));
}

TEST_F(ResoudreTest, AnAbsolutePathResolvesFromTheRoot)
{
    // The wrong case lies below the temporary folder, but resolving starts at "/", so each folder
    // on the way down is matched as well. The leading slash of the stored path does not get
    // doubled.
    const QString stored = base.path() + QStringLiteral("/DONNEES/temp/CIEL.jpg");
    EXPECT_EQ(Chemin::Resoudre(QStringLiteral("/"), stored), base.path() + QStringLiteral("/Donnees/Temp/Ciel.JPG"));
}

} // namespace
