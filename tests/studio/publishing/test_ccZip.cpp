// The zip archive class: what it writes as another reader sees it, its listing, and extraction.
#include "studio/publishing/ccZip.h"
#include "tests/studio/publishing/LectureZip.h"
#include "tests/support/ImpressionQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Every file below a folder, relative paths with their bytes.
QMap<QString, QByteArray> contenuExtrait(const QString& dossier)
{
    // Only files get a key, built from folder names joined on the way back up the recursion. An
    // empty folder leaves no trace in the map, so a test that cares about one has to look for it
    // separately. A missing folder gives an empty map.
    QMap<QString, QByteArray> fichiers;
    QDir racine(dossier);
    // Hidden is needed to see names that begin with a dot, such as the "..b" one test extracts.
    // NoDotAndDotDot keeps the recursion from re-entering the same folder or climbing to its
    // parent.
    for (const QString& nom : racine.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString chemin = racine.filePath(nom);
        // isDir() follows links, so the isSymLink() test keeps a link to a folder from being
        // walked as if its files lay here.
        if (QFileInfo(chemin).isDir() && !QFileInfo(chemin).isSymLink()) {
            const auto dedans = contenuExtrait(chemin);
            // Keys from below are relative to the subfolder: "b.txt" found in "a" becomes
            // "a/b.txt" here.
            for (auto it = dedans.begin(); it != dedans.end(); ++it)
                fichiers.insert(nom + QLatin1Char('/') + it.key(), it.value());
        } else {
            fichiers.insert(nom, OctetsDe(chemin));
        }
    }
    return fichiers;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own temporary folder,
// a fresh source tree and no archive yet.
class ccZipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LectureZip::EcrireFichier(source("projet/base/site.mdb"), QByteArray(5000, 'b'));
        // The CR LF pair and the accented name show up any text conversion of the bytes or loss of
        // encoding in the names.
        LectureZip::EcrireFichier(source("projet/donnees/été.txt"), "accents\r\n");
        LectureZip::EcrireFichier(source("projet/donnees/sous/profond.txt"), "profond");
        LectureZip::EcrireFichier(source("projet/site.ovx"), "projet");
        // A link among the regular files: named directly it is refused, and met while adding a
        // whole folder it is passed over.
        ASSERT_TRUE(QFile::link(QStringLiteral("/etc/hostname"), source("projet/donnees/lien")));
        archive = dossier.filePath(QStringLiteral("sortie/a.zip"));
        // Only the parent folder is made, so Init first meets a path with no file and the first
        // add has to create the archive.
        QDir().mkpath(QFileInfo(archive).absolutePath());
    }

    // source("") gives the source folder with a trailing slash, the form the tests pass as
    // DossierBase.
    QString source(const char* relatif) const { return dossier.filePath(QStringLiteral("source/") + QString::fromUtf8(relatif)); }

    QTemporaryDir dossier;
    QString archive;
};

} // namespace

// Each call as the backup makes it, then other forms: the names the entries get, as Python
// reads them, deflated at the level asked (0 stores).
TEST_F(ccZipTest, AddsFilesUnderTheirNamesFromTheBaseFolder)
{
    ccZip zip;
    zip.Init(archive);
    zip.DossierBase = source("");
    zip.Comm = QStringLiteral("Sauvegarde");
    EXPECT_EQ(zip.AddFile(source("projet/base/site.mdb"), false, false), ccZip::Succes);
    // With the last argument true the entry keeps only its file name, "été.txt"; with false, as
    // above, it keeps its path below DossierBase.
    EXPECT_EQ(zip.AddFile(source("projet/donnees/été.txt"), false, true), ccZip::Succes);
    // Adding a folder recursively gives entries for the files in it, under their full relative
    // names, and none for the folder itself.
    EXPECT_EQ(zip.AddFile(source("projet/donnees/sous"), true, false), ccZip::Succes);
    // A link or a missing file reports an error but leaves the archive usable: the adds that
    // follow succeed and neither name appears in the listing.
    EXPECT_EQ(zip.AddFile(source("projet/donnees/lien"), false, false), ccZip::ErreurEntree);
    EXPECT_EQ(zip.AddFile(source("projet/absent.txt"), false, false), ccZip::ErreurEntree);
    // Level can change between adds and affects only the entries written afterwards; the three
    // before stay deflated.
    zip.Level = 0;
    EXPECT_EQ(zip.AjouterSous(source("projet/site.ovx"), QStringLiteral("projet/copie.ovx")), ccZip::Succes);
    zip.DossierBase.clear();
    zip.Level = 9;
    EXPECT_EQ(zip.AddFile(source("projet/site.ovx"), true, false), ccZip::Succes);

    const LectureZip lu = LectureZip::Lire(archive);
    ASSERT_TRUE(lu.lue) << lu.erreur.toStdString();
    // With no base folder the entry name is the absolute path without its leading slash, hence
    // mid(1).
    const QString absolu = source("projet/site.ovx").mid(1);
    EXPECT_EQ(lu.noms(), (QStringList{"projet/base/site.mdb", "été.txt", "projet/donnees/sous/profond.txt",
                                      "projet/copie.ovx", absolu}));
    EXPECT_EQ(lu.commentaire, "Sauvegarde");
    const QList<int> methodes = {8, 8, 8, 0, 8};
    for (int i = 0; i < lu.entrees.size(); ++i)
        EXPECT_EQ(lu.entrees[i].methode, methodes[i]) << lu.entrees[i].nom.toStdString();
    EXPECT_EQ(lu.entrees[0].octets, QByteArray(5000, 'b'));
    EXPECT_EQ(lu.entrees[1].octets, "accents\r\n");
    // Only the owner may read or write the archive.
    EXPECT_EQ(ModeDe(archive), 0600u);
    // The count follows the adds on the same object, without another Init.
    EXPECT_EQ(zip.count(), 5);
}

// An existing archive is listed by Init; its entries come back out byte for byte, and adding
// an entry of an existing name replaces it.
TEST_F(ccZipTest, ListsAndExtractsWhatItWrote)
{
    {
        // The inner block destroys the writing object first, so everything checked below was read
        // back from disk by a second one.
        ccZip zip;
        zip.Init(archive);
        zip.DossierBase = source("");
        zip.Comm = QStringLiteral("Note");
        // The link in the tree is skipped without turning the result into an error, unlike a link
        // named directly.
        ASSERT_EQ(zip.AddFile(source("projet"), true, false), ccZip::Succes);
        // Puts the bytes of site.ovx under the name of site.mdb. The count must stay at 4 and the
        // extracted site.mdb must hold "projet" instead of 5000 letters.
        ASSERT_EQ(zip.AjouterSous(source("projet/site.ovx"), QStringLiteral("projet/base/site.mdb")), ccZip::Succes);
    }
    ccZip zip;
    zip.Init(archive);
    EXPECT_EQ(zip.Level, 5);
    EXPECT_EQ(zip.Comm, "Note");
    ASSERT_EQ(zip.count(), 4);
    QStringList noms;
    // Positions run from 1 to count(); 0 and 5, just outside the range, give an empty name.
    for (int i = 1; i <= zip.count(); ++i)
        noms << zip.GetFile(i);
    // Sorting keeps the test independent of the order in the archive. Comparison is by code point,
    // so "sous" comes before "été".
    noms.sort();
    EXPECT_EQ(noms, (QStringList{"projet/base/site.mdb", "projet/donnees/sous/profond.txt", "projet/donnees/été.txt",
                                 "projet/site.ovx"}));
    EXPECT_EQ(zip.GetFile(0), "");
    EXPECT_EQ(zip.GetFile(5), "");
    EXPECT_EQ(zip.GetZipInfo(), "Note" + zip.GetFile(1) + zip.GetFile(2) + zip.GetFile(3) + zip.GetFile(4));

    const QString cible = dossier.filePath(QStringLiteral("extrait"));
    // An older file already sits at the place of an entry; extraction must replace it.
    LectureZip::EcrireFichier(cible + QStringLiteral("/projet/site.ovx"), "ancien");
    EXPECT_EQ(zip.Decompress(QString()), ccZip::SansCible);
    EXPECT_EQ(zip.Decompress(cible), ccZip::Succes);
    EXPECT_EQ(contenuExtrait(cible), (QMap<QString, QByteArray>{{"projet/base/site.mdb", "projet"},
                                                         {"projet/donnees/sous/profond.txt", "profond"},
                                                         {"projet/donnees/été.txt", "accents\r\n"},
                                                         {"projet/site.ovx", "projet"}}));
}

// A missing archive and an unreadable one both list as empty, but only the missing one may be
// created by an add. Adding to a file that is not a zip must fail and leave its bytes untouched.
TEST_F(ccZipTest, MissingOrDamagedArchivesAreNotRead)
{
    ccZip zip;
    zip.Init(archive);
    EXPECT_EQ(zip.count(), 0);
    EXPECT_EQ(zip.Decompress(dossier.filePath(QStringLiteral("x"))), ccZip::ArchiveIllisible);
    LectureZip::EcrireFichier(archive, "pas une archive");
    zip.Init(archive);
    EXPECT_EQ(zip.count(), 0);
    EXPECT_EQ(zip.GetZipInfo(), "");
    EXPECT_EQ(zip.AddFile(source("projet/site.ovx"), false, false), ccZip::ArchiveIllisible);
    EXPECT_EQ(OctetsDe(archive), "pas une archive");
}

// An archive with one entry that would land outside the target extracts nothing at all.
TEST_F(ccZipTest, EntriesLeavingTheTargetAreRefused)
{
    // The second and fifth names go down one folder and then up two, so the net result is one
    // level above the target.
    const QStringList fuites = {"../fuite.txt", "a/../../fuite.txt", "/tmp/fuite.txt", "..\\fuite.txt",
                                "a\\..\\..\\fuite.txt", "C:/fuite.txt", ".."};
    QList<QPair<QString, QStringList>> archives;
    // The good entry comes first, so an extraction that checked names only as it wrote would leave
    // bon.txt behind.
    for (int i = 0; i < fuites.size(); ++i)
        archives.append({dossier.filePath(QStringLiteral("fuite%1.zip").arg(i)), {"bon.txt", fuites[i]}});
    ASSERT_TRUE(LectureZip::EcrireArchives(archives));
    for (int i = 0; i < fuites.size(); ++i) {
        SCOPED_TRACE(fuites[i].toStdString());
        // The target is one level below "cible", so "../fuite.txt" would land in "cible", which is
        // the folder scanned afterwards.
        const QString cible = dossier.filePath(QStringLiteral("cible/dedans"));
        ccZip zip;
        zip.Init(archives[i].first);
        EXPECT_EQ(zip.Decompress(cible), ccZip::EntreeRefusee);
        EXPECT_EQ(contenuExtrait(dossier.filePath(QStringLiteral("cible"))), (QMap<QString, QByteArray>{}));
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/fuite.txt")));
    }
    // Harmless names with dots stay inside.
    ASSERT_TRUE(LectureZip::EcrireArchives({{archive, {"./a/./b.txt", "a/..b", "dossier/"}}}));
    ccZip zip;
    zip.Init(archive);
    const QString cible = dossier.filePath(QStringLiteral("sur"));
    EXPECT_EQ(zip.Decompress(cible), ccZip::Succes);
    // The expected contents show that each test entry holds its own name as written in the
    // archive. The "dossier/" entry makes an empty folder, absent from this map and so checked on
    // the next line.
    EXPECT_EQ(contenuExtrait(cible), (QMap<QString, QByteArray>{{"a/b.txt", "./a/./b.txt"}, {"a/..b", "a/..b"}}));
    EXPECT_TRUE(QFileInfo(cible + QStringLiteral("/dossier")).isDir());
}

// A folder of the target that is a link elsewhere is not written through.
TEST_F(ccZipTest, ExtractionDoesNotFollowALinkedFolder)
{
    const QString ailleurs = dossier.filePath(QStringLiteral("ailleurs"));
    const QString cible = dossier.filePath(QStringLiteral("cible"));
    QDir().mkpath(ailleurs);
    QDir().mkpath(cible);
    ASSERT_TRUE(QFile::link(ailleurs, cible + QStringLiteral("/lien")));
    ASSERT_TRUE(LectureZip::EcrireArchives({{archive, {"lien/fuite.txt", "ok.txt"}}}));
    ccZip zip;
    zip.Init(archive);
    // The name itself is acceptable, so only this entry fails and ok.txt still comes out, whereas
    // a name leaving the target stops the whole extraction.
    EXPECT_EQ(zip.Decompress(cible), ccZip::ErreurEntree);
    EXPECT_EQ(contenuExtrait(ailleurs), (QMap<QString, QByteArray>{}));
    EXPECT_EQ(OctetsDe(cible + QStringLiteral("/ok.txt")), "ok.txt");
}

// Many files in one run: each told once, in the list's positions; a file missing from the start
// and one that goes away while the archive is written are left out, the others kept.
TEST_F(ccZipTest, AddsAListOfFilesInOneRun)
{
    const QString disparu = source("projet/donnees/disparu.txt");
    LectureZip::EcrireFichier(disparu, "disparu");
    ccZip zip;
    zip.Init(archive);
    zip.Comm = QStringLiteral("Lot");
    QList<size_t> annonces;
    // The first file told (the missing one, as the list is read) takes the other away before the
    // archive is written.
    const int resultat = zip.AjouterFichiers({{source("projet/base/site.mdb"), QStringLiteral("base/site.mdb")},
                                              {disparu, QStringLiteral("disparu.txt")},
                                              {source("projet/absent.txt"), QStringLiteral("absent.txt")},
                                              {source("projet/donnees/lien"), QStringLiteral("lien")},
                                              {source("projet/donnees/été.txt"), QStringLiteral("données/été.txt")}},
                                             [&](size_t position) {
                                                 annonces << position;
                                                 // Runs at each call; after the first there is
                                                 // nothing left to remove and the failure is ignored.
                                                 QFile::remove(disparu);
                                             });
    EXPECT_EQ(resultat, ccZip::ErreurEntree);
    // The order of the calls is not part of what is checked, only that each position comes once,
    // including those of the files left out.
    std::sort(annonces.begin(), annonces.end());
    EXPECT_EQ(annonces, (QList<size_t>{0, 1, 2, 3, 4}));

    const LectureZip lu = LectureZip::Lire(archive);
    ASSERT_TRUE(lu.lue) << lu.erreur.toStdString();
    // Positions 1, 2 and 3 drop out, and the two remaining files keep the order of the list.
    EXPECT_EQ(lu.noms(), (QStringList{"base/site.mdb", "données/été.txt"}));
    EXPECT_EQ(lu.commentaire, "Lot");
    EXPECT_EQ(lu.entrees[0].methode, 8);
    EXPECT_EQ(lu.entrees[0].octets, QByteArray(5000, 'b'));
    EXPECT_EQ(lu.entrees[1].octets, "accents\r\n");
    EXPECT_EQ(ModeDe(archive), 0600u);
    EXPECT_EQ(zip.count(), 2);
    EXPECT_EQ(zip.GetFile(2), "données/été.txt");
}

// Nothing is made or written out of the target through a link already in it: a folder, a file
// or a link that leads nowhere; the other entries still come out.
TEST_F(ccZipTest, ExtractionMakesNothingThroughALinkLeadingOut)
{
    const QString ailleurs = dossier.filePath(QStringLiteral("ailleurs"));
    const QString cible = dossier.filePath(QStringLiteral("cible"));
    LectureZip::EcrireFichier(ailleurs + QStringLiteral("/garde.txt"), "garde");
    QDir().mkpath(cible + QStringLiteral("/vrai"));
    ASSERT_TRUE(QFile::link(ailleurs, cible + QStringLiteral("/lien")));
    ASSERT_TRUE(QFile::link(ailleurs + QStringLiteral("/garde.txt"), cible + QStringLiteral("/garde.txt")));
    ASSERT_TRUE(QFile::link(ailleurs + QStringLiteral("/perdu"), cible + QStringLiteral("/perdu")));
    // Opening this link for writing would create nouveau.txt in the outside folder, although
    // nothing exists there beforehand.
    ASSERT_TRUE(QFile::link(ailleurs + QStringLiteral("/nouveau.txt"), cible + QStringLiteral("/nouveau.txt")));
    ASSERT_TRUE(QFile::link(cible + QStringLiteral("/vrai"), cible + QStringLiteral("/interne")));
    const QStringList fuites = {"lien/sous/fuite.txt", "lien/dossier/", "lien/a/b/c/", "garde.txt",
                                "perdu/fuite.txt", "perdu/", "nouveau.txt"};
    for (const QString& fuite : fuites) {
        SCOPED_TRACE(fuite.toStdString());
        // The escaping entry is first, so the other two prove that extraction goes on after a
        // failure.
        ASSERT_TRUE(LectureZip::EcrireArchives({{archive, {fuite, "ok.txt", "interne/dedans.txt"}}}));
        // Without this, the copy from the previous round would satisfy the check below.
        QFile::remove(cible + QStringLiteral("/ok.txt"));
        ccZip zip;
        zip.Init(archive);
        EXPECT_EQ(zip.Decompress(cible), ccZip::ErreurEntree);
        EXPECT_EQ(contenuExtrait(ailleurs), (QMap<QString, QByteArray>{{"garde.txt", "garde"}}));
        // The map above cannot show an empty folder, so this listing catches one made by entries
        // such as "lien/dossier/" or "perdu/".
        EXPECT_EQ(QDir(ailleurs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"garde.txt"});
        EXPECT_EQ(OctetsDe(cible + QStringLiteral("/ok.txt")), "ok.txt");
        // A link that stays inside the target is followed.
        EXPECT_EQ(OctetsDe(cible + QStringLiteral("/vrai/dedans.txt")), "interne/dedans.txt");
    }
}
