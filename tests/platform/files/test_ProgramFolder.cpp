/*
 * Checks where the program finds its own files and where it puts the user's settings, data and
 * temporary files. The tests that depend on an environment variable set or clear it before asking
 * for a path, because the answer follows from it.
 */
#include "platform/files/ProgramFolder.h"
#include "tests/support/Fichiers.h"
#include "tests/support/VariableDeTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProgramFolderTest, TheEnvironmentNamesTheProgramFolder)
{
    VariableDeTest saved("ORVANE_PROGRAM_DIR");
    qputenv("ORVANE_PROGRAM_DIR", "/opt/orvane/");
    // The final slash is dropped, so that a caller can append "/cfg" without doubling it.
    EXPECT_EQ(ProgramFolder::Path(), "/opt/orvane");
}

TEST(ProgramFolderTest, WithoutTheEnvironmentTheProgramFolderHoldsTheTemplates)
{
    VariableDeTest saved("ORVANE_PROGRAM_DIR");
    qunsetenv("ORVANE_PROGRAM_DIR");
    EXPECT_TRUE(QFileInfo(ProgramFolder::Path() + QStringLiteral("/cfg")).isDir()) << qPrintable(ProgramFolder::Path());
}

TEST(ProgramFolderTest, ProgramFilesAreFoundWhateverTheCaseTheTemplatesWrite)
{
    VariableDeTest saved("ORVANE_PROGRAM_DIR");
    QTemporaryDir program;
    QDir(program.path()).mkpath(QStringLiteral("Cfg"));
    QFile(program.path() + QStringLiteral("/Cfg/Fonts.sps")).open(QIODevice::WriteOnly);
    qputenv("ORVANE_PROGRAM_DIR", program.path().toUtf8());
    // The request differs from the disk in its backslashes and its case; the path returned has the
    // spelling found on disk, which a case-sensitive file system needs to open it.
    EXPECT_EQ(ProgramFolder::Fichier(QStringLiteral("\\cfg\\fonts.sps")), program.path() + QStringLiteral("/Cfg/Fonts.sps"));
}

TEST(ProgramFolderTest, UserFoldersAreUnderTheXdgFoldersAndPrivate)
{
    VariableDeTest config("XDG_CONFIG_HOME");
    VariableDeTest data("XDG_DATA_HOME");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());

    EXPECT_EQ(ProgramFolder::ConfigPath(), home.path() + QStringLiteral("/config/Orvane Studio"));
    EXPECT_EQ(ProgramFolder::UserDataPath(), home.path() + QStringLiteral("/data/Orvane Studio"));
    // The home folder starts empty, so asking for a path must also make its folder, with access
    // for the user alone.
    for (const QString& folder : {ProgramFolder::ConfigPath(), ProgramFolder::UserDataPath()}) {
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(ModeDe(folder), 0700u);
    }
}

TEST(ProgramFolderTest, TheTemporaryFolderIsPrivateStableAndOutsideTheProgramFolder)
{
    const QString temp = ProgramFolder::TempPath();
    EXPECT_TRUE(QFileInfo(temp).isDir());
    // A second call must give the same folder, or files put there earlier would be out of reach.
    EXPECT_EQ(ProgramFolder::TempPath(), temp);
    EXPECT_TRUE(temp.startsWith(QDir::tempPath()));
    EXPECT_FALSE(temp.startsWith(ProgramFolder::Path()));
    EXPECT_EQ(ModeDe(temp), 0700u);
}

} // namespace
