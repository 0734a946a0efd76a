// The recent-projects list over real settings files and real project files.
#include "studio/project/clsRecentlyUsedList.h"

#include "platform/files/Settings.h"
#include "studio/project/MenuProjetsRecents.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/ImpressionQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives the recent-projects list through its settings keys, its display names and its menu. A
// list must be initialised before use; ReadList then replaces its content from the numbered keys,
// Add puts a path at the head, WriteList stores the result and UpdateMenu sends the captions to
// the menu. Reading, writing and menu updates are separate calls, so memory, settings and menu can
// differ between them, and several tests check just that. Positions start at 1 throughout.
const QString kSection = QStringLiteral("RecentFiles");

// Keeps the captions of each call in order, so a test can tell an empty menu (one more empty list)
// from a menu that was not called at all.
struct MenuEnregistre : MenuProjetsRecents {
    QList<QStringList> appels;
    void AfficherProjetsRecents(const QStringList& libelles) override { appels << libelles; }
};

QStringList entrees(clsRecentlyUsedList& liste)
{
    QStringList resultat;
    for (const QString& chemin : liste.GetListe())
        resultat << chemin;
    return resultat;
}

// Writes a key directly, without going through the list, so that gaps, empty values and numbers
// above fifteen can be set up. Keys are numbered from 1.
void stocker(int n, const QString& chemin)
{
    Settings::SaveSetting(kSection, QStringLiteral("MRUFile%1").arg(n), chemin);
}

// The default text sets a missing key apart from one stored with an empty value.
QString stocke(int n)
{
    return Settings::GetSetting(kSection, QStringLiteral("MRUFile%1").arg(n), QStringLiteral("<absent>"));
}

// Settings in a temporary folder, and a working folder holding project files whose relative
// paths are short enough to be shown whole.
class RecentList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_travail.isValid());
        m_ancien = QDir::currentPath();
        // The list looks for files by the paths it is given, so relative ones resolve only while
        // this folder is the current one.
        QDir::setCurrent(m_travail.path());
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time QTemporaryDir deletes it; some platforms refuse to delete a current folder.
    void TearDown() override { QDir::setCurrent(m_ancien); }

    // Makes a file at the path (relative to the working folder) and returns the path.
    QString projet(const QString& chemin)
    {
        // Backslashes become slashes for the file on disk only; the caller gets back the path as
        // written, which is what the list must hold.
        const QString complet = QDir(m_travail.path()).filePath(QString(chemin).replace(QLatin1Char('\\'), QLatin1Char('/')));
        QDir().mkpath(QFileInfo(complet).path());
        QFile fichier(complet);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning QString cannot do.
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        return chemin;
    }

    // Gives an initialised but empty list: a test that wants the stored entries has to call
    // ReadList itself. Fifteen serves both as the width of a display name and as the number of
    // keys read.
    clsRecentlyUsedList liste(MenuProjetsRecents* menu = nullptr)
    {
        clsRecentlyUsedList resultat;
        if (menu)
            resultat.Init(menu, 15, 15, kSection, QStringLiteral("0"), true);
        else
            resultat.Init2(15, 15, kSection, QStringLiteral("0"), true);
        return resultat;
    }

    DossierDeTest m_config{DossierDeTest::Config};
    QTemporaryDir m_travail;
    QString m_ancien;
};

} // namespace

TEST(AbbreviationName, ShortensPathsAsTheTableShows)
{
    struct Cas {
        const char* chemin;
        int largeur;
        // Decides the case of a file name that is itself wider than the limit: Demo.ovx has 8
        // characters, so at width 5 it is returned whole when true and as an empty string when
        // false.
        bool garderNom;
        const char* attendu;
    };
    // The root and the end of the path are kept and the middle becomes "...". At width 15,
    // C:\...\a.ovx takes 12 characters and is used, while C:\...\Demo.ovx would take exactly 15
    // and the bare name is expected instead. At width 35 the server path shortens to exactly 35
    // characters and is accepted, so the limit is not applied alike to both forms. A path that
    // already fits, such as C:\a\b.ovx, is unchanged.
    const Cas cas[] = {
        {"C:\\Sites\\Demo\\Demo.ovx", 15, true, "Demo.ovx"},
        {"C:\\Sites\\Demo\\a.ovx", 15, true, "C:\\...\\a.ovx"},
        {"C:\\a\\b.ovx", 15, true, "C:\\a\\b.ovx"},
        {"C:\\Sites\\Demo\\UnTresLongNomDeProjet.ovx", 15, true, "UnTresLongNomDeProjet.ovx"},
        {"C:\\Sites\\Demo\\UnTresLongNomDeProjet.ovx", 15, false, ""},
        {"\\\\serveur\\partage\\Sites\\Demo\\Demo.ovx", 35, true, "\\\\serveur\\partage\\...\\Demo\\Demo.ovx"},
        {"C:\\Program Files\\Sites\\Demo\\Demo.ovx", 30, true, "C:\\...\\Sites\\Demo\\Demo.ovx"},
        // '/' separates parts as '\' does
        {"C:/Program Files/Sites/Demo/Demo.ovx", 30, true, "C:/.../Sites/Demo/Demo.ovx"},
        {"//serveur/partage/Sites/Demo/Demo.ovx", 35, true, "//serveur/partage/.../Demo/Demo.ovx"},
        {"/home/anne/Sites/Demo/Demo.ovx", 25, true, "/home/.../Demo/Demo.ovx"},
        {"/home/anne/Sites/Demo/Demo.ovx", 15, true, "Demo.ovx"},
        {"Demo.ovx", 5, true, "Demo.ovx"},
        {"Demo.ovx", 5, false, ""},
    };
    for (const Cas& c : cas) {
        const QString chemin = QString::fromUtf8(c.chemin);
        EXPECT_EQ(clsRecentlyUsedList::AbbreviationName(chemin, c.largeur, c.garderNom), QString::fromUtf8(c.attendu))
            << c.chemin << " " << c.largeur;
    }
}

TEST_F(RecentList, DisplayNamesAreEmptyForMissingFilesWholeWhenShortAndShortenedOtherwise)
{
    const QString court = projet(QStringLiteral("Demo/Demo.ovx")); // 13 characters
    const QString quinze = projet(QStringLiteral("Sites/Demo1.ovx")); // 15
    // 23 characters; even Sites/.../Boutique.ovx would take 22, so only the file name is left to
    // show.
    const QString longNom = projet(QStringLiteral("Sites/Demo/Boutique.ovx"));
    const QString petitNom = projet(QStringLiteral("Sites/De/a.ovx"));
    const QString absent = QStringLiteral("Sites/Absent.ovx");
    auto l = liste();
    // Add puts each path at the head, so the reverse order here makes court number 1 and absent
    // number 5.
    for (const QString& chemin : {absent, petitNom, longNom, quinze, court})
        l.Add(chemin);
    EXPECT_EQ(l.GetDisplayName(1), court);
    // Exactly 15 characters still counts as short enough to be shown whole.
    EXPECT_EQ(l.GetDisplayName(2), quinze);
    EXPECT_EQ(l.GetDisplayName(3), QStringLiteral("Boutique.ovx"));
    EXPECT_EQ(l.GetDisplayName(4), QStringLiteral("Sites/De/a.ovx"));
    // The entry exists but its file does not, so the caption is empty while GetName(5) below still
    // gives the path. Position 6 is past the end and gives an empty string for both.
    EXPECT_EQ(l.GetDisplayName(5), QString());
    EXPECT_EQ(l.GetDisplayName(6), QString());
    EXPECT_EQ(l.GetName(5), absent);
    EXPECT_EQ(l.GetName(0), QString());
    EXPECT_EQ(l.GetName(6), QString());

    // Without the file-list flag a long path is cut.
    clsRecentlyUsedList coupe;
    coupe.Init2(15, 15, kSection, QStringLiteral("0"), false);
    coupe.Add(longNom);
    // The first 15 of the 23 characters, with no regard for folder or name boundaries.
    EXPECT_EQ(coupe.GetDisplayName(1), QStringLiteral("Sites/Demo/Bout"));
}

TEST_F(RecentList, ReadListSkipsGapsAndDuplicatesAndStopsAtItsSize)
{
    struct Cas {
        QMap<int, QString> stockes;
        QStringList attendu;
    };
    // Missing keys and empty values do not end the reading, and a repeated path keeps its first
    // place. In the last row key 15 is read and key 16 is not: the limit bears on the key number,
    // since only two entries were found by then.
    const QList<Cas> cas = {
        {{}, {}},
        {{{1, "C:\\a.ovx"}, {2, ""}, {3, "C:\\c.ovx"}}, {"C:\\a.ovx", "C:\\c.ovx"}},
        {{{1, "C:\\a.ovx"}, {3, "C:\\c.ovx"}}, {"C:\\a.ovx", "C:\\c.ovx"}},
        {{{1, "C:\\a.ovx"}, {2, "C:\\b.ovx"}, {3, "C:\\a.ovx"}, {4, "C:\\b.ovx"}}, {"C:\\a.ovx", "C:\\b.ovx"}},
        // Paths that differ only by case name two files.
        {{{1, "/p/Site.ovx"}, {2, "/p/site.ovx"}}, {"/p/Site.ovx", "/p/site.ovx"}},
        {{{2, "C:\\b.ovx"}, {15, "C:\\o.ovx"}, {16, "C:\\p.ovx"}}, {"C:\\b.ovx", "C:\\o.ovx"}},
    };
    for (const Cas& c : cas) {
        // Keys left by the previous row would otherwise be read along with those of this one.
        Settings::DeleteSetting(kSection);
        for (auto it = c.stockes.begin(); it != c.stockes.end(); ++it)
            stocker(it.key(), it.value());
        auto l = liste();
        l.Add(QStringLiteral("C:\\avant.ovx")); // replaced by the reading
        l.ReadList();
        EXPECT_EQ(entrees(l), c.attendu) << c.stockes.size();
    }
}

TEST_F(RecentList, AddMovesAnEntryToTheHeadWithoutChangingTheCount)
{
    auto l = liste();
    // Added from f to a, so the list reads from a to f.
    for (const char* nom : {"f", "e", "d", "c", "b", "a"})
        l.Add(QStringLiteral("C:\\%1.ovx").arg(QLatin1String(nom)));
    ASSERT_EQ(entrees(l), (QStringList{"C:\\a.ovx", "C:\\b.ovx", "C:\\c.ovx", "C:\\d.ovx", "C:\\e.ovx", "C:\\f.ovx"}));
    // d goes from fourth place to first; a, b and c each move down one and e and f stay where they
    // are.
    l.Add(QStringLiteral("C:\\d.ovx"));
    EXPECT_EQ(entrees(l), (QStringList{"C:\\d.ovx", "C:\\a.ovx", "C:\\b.ovx", "C:\\c.ovx", "C:\\e.ovx", "C:\\f.ovx"}));
    EXPECT_EQ(l.Count(), 6);
    // The same letters in another case are another file: a new entry, the other one kept.
    l.Add(QStringLiteral("C:\\D.ovx"));
    EXPECT_EQ(entrees(l), (QStringList{"C:\\D.ovx", "C:\\d.ovx", "C:\\a.ovx", "C:\\b.ovx", "C:\\c.ovx", "C:\\e.ovx",
                                       "C:\\f.ovx"}));

    l.Remove(QStringLiteral("C:\\B.ovx")); // not in the list
    l.Remove(QStringLiteral("C:\\b.ovx"));
    // Remove takes a path or a position. With b gone the list is D, d, a, c, e, f, so position 2
    // is the lower-case d. An unknown path or a position past the end changes nothing.
    l.Remove(2);
    l.Remove(QStringLiteral("C:\\absent.ovx"));
    l.Remove(40);
    EXPECT_EQ(entrees(l), (QStringList{"C:\\D.ovx", "C:\\a.ovx", "C:\\c.ovx", "C:\\e.ovx", "C:\\f.ovx"}));
}

TEST_F(RecentList, SixteenEntriesAreWrittenAndFifteenReadBack)
{
    for (int n = 1; n <= 15; ++n)
        stocker(n, QStringLiteral("C:\\Sites\\p%1.ovx").arg(n));
    auto l = liste();
    l.ReadList();
    // Add does not trim: the fifteen entries read plus this one make sixteen, and WriteList stores
    // them all.
    l.Add(QStringLiteral("C:\\Sites\\nouveau.ovx"));
    EXPECT_EQ(l.Count(), 16);
    l.WriteList();
    EXPECT_EQ(stocke(1), QStringLiteral("C:\\Sites\\nouveau.ovx"));
    EXPECT_EQ(stocke(2), QStringLiteral("C:\\Sites\\p1.ovx"));
    EXPECT_EQ(stocke(16), QStringLiteral("C:\\Sites\\p15.ovx"));

    auto relue = liste();
    relue.ReadList();
    EXPECT_EQ(relue.Count(), 15);
    // The new path took key 1, so each pN moved to key N+1: p14 is at 15, and p15 at 16 is out of
    // reach of the reading.
    EXPECT_EQ(relue.GetName(15), QStringLiteral("C:\\Sites\\p14.ovx"));
    EXPECT_EQ(stocke(16), QStringLiteral("C:\\Sites\\p15.ovx")); // the sixteenth key stays

    // A shorter list leaves the keys above its length as they were.
    auto courte = liste();
    // This list was not read first, so it holds a single entry and WriteList touches key 1 alone.
    // The older paths from key 2 on would come back at the next ReadList.
    courte.Add(QStringLiteral("C:\\Sites\\seul.ovx"));
    courte.WriteList();
    EXPECT_EQ(stocke(1), QStringLiteral("C:\\Sites\\seul.ovx"));
    EXPECT_EQ(stocke(2), QStringLiteral("C:\\Sites\\p1.ovx"));
    EXPECT_TRUE(QFile::exists(Settings::ApplicationFile()));
}

TEST_F(RecentList, UpdateMenuCaptionsTheEntriesAndDropsThoseWhoseFileIsGone)
{
    const QString un = projet(QStringLiteral("Un/Un.ovx"));
    const QString deux = projet(QStringLiteral("Deux/Deux.ovx"));
    // 21 characters, over the limit of 15, so its caption is the bare file name; the other two, of
    // 9 and 13, are shown whole.
    const QString trois = projet(QStringLiteral("Sites/Trois/Trois.ovx"));
    MenuEnregistre menu;
    auto l = liste(&menu);
    for (const QString& chemin : {trois, deux, un})
        l.Add(chemin);
    l.UpdateMenu();
    ASSERT_EQ(menu.appels.size(), 1);
    EXPECT_EQ(menu.appels.last(), (QStringList{"&1 Un/Un.ovx", "&2 Deux/Deux.ovx", "&3 Trois.ovx"}));

    // The second file deleted: items 1 and 2 stand for the first and third projects.
    QFile::remove(deux);
    l.UpdateMenu();
    EXPECT_EQ(menu.appels.last(), (QStringList{"&1 Un/Un.ovx", "&2 Trois.ovx"}));
    // The list itself lost the entry, not just the menu, so the number in a caption still works as
    // a position for GetName.
    EXPECT_EQ(l.GetName(2), trois);

    // Ten entries and more: "&10 ..."
    for (int n = 1; n <= 9; ++n)
        l.Add(projet(QStringLiteral("p%1/p.ovx").arg(n)));
    l.UpdateMenu();
    ASSERT_EQ(menu.appels.last().size(), 11);
    // Nine projects added in front of the two left put p9 first and p1 ninth, so Un is tenth and
    // Trois eleventh.
    EXPECT_EQ(menu.appels.last().at(9), QStringLiteral("&10 Un/Un.ovx"));
    EXPECT_EQ(menu.appels.last().at(10), QStringLiteral("&11 Trois.ovx"));

    // Every file missing: no item, the list emptied in memory only.
    l.WriteList();
    QDir(m_travail.path()).removeRecursively();
    QDir().mkpath(m_travail.path());
    l.UpdateMenu();
    // The menu is still called, with an empty list, which is what clears captions shown earlier.
    EXPECT_EQ(menu.appels.last(), QStringList());
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(stocke(1), QStringLiteral("p9/p.ovx"));

    // No stored key: an empty menu.
    Settings::DeleteSetting(kSection);
    // Reading with no key stored gives an empty list and raises nothing, as on a first start.
    l.ReadList();
    l.UpdateMenu();
    EXPECT_EQ(menu.appels.last(), QStringList());
}

TEST_F(RecentList, DoesNothingUntilInitialisedAndInitEmptiesTheList)
{
    stocker(1, QStringLiteral("C:\\a.ovx"));
    clsRecentlyUsedList l;
    l.ReadList();
    l.Add(QStringLiteral("C:\\b.ovx"));
    l.WriteList();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.GetName(1), QString());
    // Had WriteList or Add worked before initialisation, key 1 would now hold b.ovx.
    EXPECT_EQ(stocke(1), QStringLiteral("C:\\a.ovx"));

    MenuEnregistre menu;
    l.Init(&menu, 15, 15, kSection, QStringLiteral("0"), true);
    l.ReadList();
    EXPECT_EQ(l.Count(), 1);
    // A second Init drops the entry just read and does not reload it; ReadList has to be called
    // again after each Init.
    l.Init(&menu, 15, 15, kSection, QStringLiteral("0"), true);
    EXPECT_EQ(l.Count(), 0);

    // The start screen's list has no menu: UpdateMenu touches nothing.
    auto sansMenu = liste();
    sansMenu.UpdateMenu();
    // The recorder is still empty although Init and ReadList ran with this menu: neither of them
    // displays anything, so UpdateMenu has to be called for that.
    EXPECT_TRUE(menu.appels.isEmpty());
}
