/*
 * Checks that settings come back as saved, from three files in the user's configuration folder:
 * registry values, application settings and database schema versions. The folder is looked up from
 * the environment at each call, so a test that changes XDG_CONFIG_HOME between two calls moves to
 * other files. A MemoireReglages object changes when the disk is read: while it lives, what was
 * read from a file is kept, though the program's own writes still go through to it.
 */
#include "platform/files/Settings.h"
#include "platform/files/MemoireReglages.h"
#include "tests/support/Fichiers.h"
#include "tests/support/DossierDeTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test
{
protected:
    // Its path is what the tests put back in XDG_CONFIG_HOME after trying another folder.
    DossierDeTest config{DossierDeTest::Config};
};

struct Valeur {
    const char* section;
    const char* key;
    QString value;
};

TEST_F(SettingsTest, ValuesComeBackExactlyAsSaved)
{
    // Many of these values clash with the INI syntax of QSettings: a backslash begins an escape, a
    // leading @ marks a typed value, a semicolon starts a comment, a comma separates a list and
    // outer blanks are trimmed. Each must be escaped on writing, or it would come back altered.
    const QList<Valeur> valeurs = {
        {"Parametres", "sauvegarde", QStringLiteral("/home/marie/Mes sites")},
        {"Parametres", "stockage", QStringLiteral("C:\\Sites\\Export")},
        {"Generation", "OptionGen", QStringLiteral("Statique_ssl")},
        {"provider", "psw", QStringLiteral("ovx1:AbC+/=")},
        {"RecentFiles", "MRUFile1", QStringLiteral("/home/marie/Mes sites/Été, 2024/Été.ovx")},
        {"RecentFiles", "MRUFile2", QStringLiteral("  blancs autour  ")},
        {"Divers", "arobase", QStringLiteral("@Variant(faux)")},
        {"Divers", "commentaire", QStringLiteral("; pas un commentaire # ni ceci")},
        {"Divers", "lignes", QStringLiteral("un\r\ndeux")},
        {"Divers", "vide", QString()},
        {"Divers", "euro", QStringLiteral("5 € Œuvre")},
    };
    // The whole table is saved before the first read, so a save that damages an earlier key is
    // caught.
    for (const Valeur& v : valeurs)
        Settings::SaveSetting(QString::fromLatin1(v.section), QString::fromLatin1(v.key), v.value);
    // The default differs from the values saved, so the empty value of "vide" is told apart from a
    // missing one.
    for (const Valeur& v : valeurs)
        EXPECT_EQ(Settings::GetSetting(QString::fromLatin1(v.section), QString::fromLatin1(v.key),
                                       QStringLiteral("absent")),
                  v.value)
            << v.section << "/" << v.key;
}

TEST_F(SettingsTest, MissingValuesGiveTheDefault)
{
    EXPECT_EQ(Settings::GetSetting("Generation", "OptionGen", "Statique"), "Statique");
    // With no default given, a missing value is an empty text; a missing schema version is always
    // one, as its call takes no default.
    EXPECT_EQ(Settings::GetSetting("Generation", "OptionGen"), QString());
    EXPECT_EQ(Settings::GetRegistre("lang", "fr"), "fr");
    EXPECT_EQ(Settings::SchemaVersion("/p/Database/site.mdb", "site"), QString());
}

TEST_F(SettingsTest, DeleteRemovesAKeyOrAWholeSection)
{
    Settings::SaveSetting("RecentFiles", "MRUFile1", "a.ovx");
    Settings::SaveSetting("RecentFiles", "MRUFile2", "b.ovx");
    Settings::SaveSetting("Parametres", "sauvegarde", "/p");

    Settings::DeleteSetting("RecentFiles", "MRUFile1");
    EXPECT_EQ(Settings::GetSetting("RecentFiles", "MRUFile1", "-"), "-");
    EXPECT_EQ(Settings::GetSetting("RecentFiles", "MRUFile2", "-"), "b.ovx");

    // Without a key the whole section goes. Parametres is in the same file and must stay.
    Settings::DeleteSetting("RecentFiles");
    EXPECT_EQ(Settings::GetSetting("RecentFiles", "MRUFile2", "-"), "-");
    EXPECT_EQ(Settings::GetSetting("Parametres", "sauvegarde"), "/p");
}

TEST_F(SettingsTest, RegistryApplicationAndSchemaVersionsAreSeparateFilesOfTheConfigFolder)
{
    // The name "lang" goes into each of the three stores, so that two of them sharing a place
    // would show as one value written over the other.
    Settings::SaveRegistre("lang", "fr");
    Settings::SaveSetting("Settings", "lang", "en");
    Settings::SaveSchemaVersion("/p/Database/site.mdb", "lang", "3.16");

    EXPECT_EQ(Settings::GetRegistre("lang"), "fr");
    EXPECT_EQ(Settings::GetSetting("Settings", "lang"), "en");

    const QString folder = config.path() + QStringLiteral("/Orvane Studio");
    for (const QString& file : {Settings::RegistreFile(), Settings::ApplicationFile(), Settings::SchemaVersionFile()}) {
        EXPECT_EQ(QFileInfo(file).absolutePath(), folder);
        EXPECT_TRUE(QFileInfo::exists(file)) << qPrintable(file);
        // Settings may hold encrypted passwords: private to the user.
        EXPECT_EQ(ModeDe(file), 0600u) << qPrintable(file);
    }
}

TEST_F(SettingsTest, SchemaVersionsAreKeptPerProgramFolderDatabasePathAndName)
{
    // Kept to be put back below, where the first version has to be found again.
    const QByteArray programFolder = qgetenv("ORVANE_PROGRAM_DIR");
    // The first two databases share a folder and the first and third share a name, so neither part
    // is enough to find a version.
    Settings::SaveSchemaVersion("/home/u/Site/Database/Site.mdb", "Site", "3.16");
    Settings::SaveSchemaVersion("/home/u/Site/Database/VezuzIde.mdb", "VezuzIde", "3.15");
    Settings::SaveSchemaVersion("/home/u/Autre/Database/Site.mdb", "Site", "3.01");

    EXPECT_EQ(Settings::SchemaVersion("/home/u/Site/Database/Site.mdb", "Site"), "3.16");
    EXPECT_EQ(Settings::SchemaVersion("/home/u/Site/Database/VezuzIde.mdb", "VezuzIde"), "3.15");
    EXPECT_EQ(Settings::SchemaVersion("/home/u/Autre/Database/Site.mdb", "Site"), "3.01");
    // The path is known but was saved under another name, so nothing is found.
    EXPECT_EQ(Settings::SchemaVersion("/home/u/Site/Database/Site.mdb", "VezuzIde"), QString());

    // Another program folder sees none of these versions. Returning to the first one shows that
    // they were hidden, not lost.
    qputenv("ORVANE_PROGRAM_DIR", "/opt/autre-installation");
    EXPECT_EQ(Settings::SchemaVersion("/home/u/Site/Database/Site.mdb", "Site"), QString());
    qputenv("ORVANE_PROGRAM_DIR", programFolder);
    EXPECT_EQ(Settings::SchemaVersion("/home/u/Site/Database/Site.mdb", "Site"), "3.16");
}

TEST_F(SettingsTest, EveryCallSeesTheCurrentConfigFolder)
{
    Settings::SaveSetting("Generation", "OptionGen", "Dynamique");
    QTemporaryDir other;
    qputenv("XDG_CONFIG_HOME", other.path().toUtf8());
    // The new folder is empty, so the default comes back; a value remembered from the first folder
    // would give "Dynamique".
    EXPECT_EQ(Settings::GetSetting("Generation", "OptionGen", "Statique"), "Statique");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    EXPECT_EQ(Settings::GetSetting("Generation", "OptionGen", "Statique"), "Dynamique");
}

// Within a memory the file is read once: a change made behind the program's back is not seen
// until the program writes the file again or the memory ends; the program's own writes reach the
// file at once and are read back; other files and folders are kept apart.
TEST_F(SettingsTest, WithinAMemoryEachFileIsReadOnce)
{
    Settings::SaveSetting("Parametres", "stockage", "/sites/avant");
    {
        // Lives until the end of the block; the reads after it go to the disk again.
        MemoireReglages memoire;
        EXPECT_EQ(Settings::GetSetting("Parametres", "stockage"), "/sites/avant");
        // Written straight to the disk, without going through Settings, as another program or an
        // editor would do.
        EcrireOctets(Settings::ApplicationFile(), "[Parametres]\nstockage=/sites/ailleurs\n");
        EXPECT_EQ(Settings::GetSetting("Parametres", "stockage"), "/sites/avant");

        // The save must add its key to the file as it now stands on disk, not write back the
        // remembered contents: "/sites/ailleurs" is still expected once the block ends.
        Settings::SaveSetting("Generation", "OptionGen", "Dynamique");
        EXPECT_EQ(Settings::GetSetting("Generation", "OptionGen"), "Dynamique");
        Settings::SaveRegistre("lang", "fr");
        EXPECT_EQ(Settings::GetRegistre("lang"), "fr");
        // "lang" was saved in the registry file just before; the application's file, remembered
        // beside it, must not answer for it.
        EXPECT_EQ(Settings::GetSetting("Generation", "lang", "aucun"), "aucun");

        QTemporaryDir autreDossier;
        qputenv("XDG_CONFIG_HOME", autreDossier.path().toUtf8());
        // What is remembered belongs to one file path, so the same key in another folder gives the
        // default.
        EXPECT_EQ(Settings::GetSetting("Generation", "OptionGen", "Statique"), "Statique");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    EXPECT_EQ(Settings::GetSetting("Generation", "OptionGen"), "Dynamique");
    EXPECT_EQ(Settings::GetSetting("Parametres", "stockage"), "/sites/ailleurs");
    // Read through QSettings itself, to show that the value is in the file and not just in what
    // Settings returns.
    QSettings fichier(Settings::ApplicationFile(), QSettings::IniFormat);
    EXPECT_EQ(fichier.value("Generation/OptionGen").toString(), "Dynamique");
    EXPECT_EQ(ModeDe(Settings::ApplicationFile()), 0600u);
}

TEST_F(SettingsTest, AHandEditedValueWithACommaIsOneText)
{
    // Nothing has been saved yet in this test, so the folder must be made before the file can be
    // opened.
    QDir().mkpath(config.path() + QStringLiteral("/Orvane Studio"));
    QFile file(Settings::ApplicationFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // QSettings splits a value at an unquoted comma, and a list of two turned into a string is
    // empty. The value must come back whole, with its comma and the blank after it.
    file.write("[Parametres]\nsauvegarde=/home/u/Sites, anciens\n");
    file.close();
    EXPECT_EQ(Settings::GetSetting("Parametres", "sauvegarde"), "/home/u/Sites, anciens");
}

} // namespace
