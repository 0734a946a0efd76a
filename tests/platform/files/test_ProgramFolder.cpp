#include "platform/files/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The permission bits of a file, as ls shows them in octal.
unsigned modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? unsigned(info.st_mode & 07777) : 0u;
}

// Restores an environment variable when the test ends.
class EnvironmentVariable
{
public:
    explicit EnvironmentVariable(const char* name) : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name)) {}
    ~EnvironmentVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_value;
};

TEST(ProgramFolderTest, TheEnvironmentNamesTheProgramFolder)
{
    EnvironmentVariable saved("ORVANE_PROGRAM_DIR");
    qputenv("ORVANE_PROGRAM_DIR", "/opt/orvane/");
    EXPECT_EQ(ProgramFolder::Path(), "/opt/orvane");
}

TEST(ProgramFolderTest, WithoutTheEnvironmentTheProgramFolderHoldsTheTemplates)
{
    EnvironmentVariable saved("ORVANE_PROGRAM_DIR");
    qunsetenv("ORVANE_PROGRAM_DIR");
    EXPECT_TRUE(QFileInfo(ProgramFolder::Path() + QStringLiteral("/cfg")).isDir()) << qPrintable(ProgramFolder::Path());
}

TEST(ProgramFolderTest, ProgramFilesAreFoundWhateverTheCaseTheTemplatesWrite)
{
    EnvironmentVariable saved("ORVANE_PROGRAM_DIR");
    QTemporaryDir program;
    QDir(program.path()).mkpath(QStringLiteral("Cfg"));
    QFile(program.path() + QStringLiteral("/Cfg/Fonts.sps")).open(QIODevice::WriteOnly);
    qputenv("ORVANE_PROGRAM_DIR", program.path().toUtf8());
    EXPECT_EQ(ProgramFolder::Fichier(QStringLiteral("\\cfg\\fonts.sps")), program.path() + QStringLiteral("/Cfg/Fonts.sps"));
}

TEST(ProgramFolderTest, UserFoldersAreUnderTheXdgFoldersAndPrivate)
{
    EnvironmentVariable config("XDG_CONFIG_HOME");
    EnvironmentVariable data("XDG_DATA_HOME");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());

    EXPECT_EQ(ProgramFolder::ConfigPath(), home.path() + QStringLiteral("/config/Orvane Studio"));
    EXPECT_EQ(ProgramFolder::UserDataPath(), home.path() + QStringLiteral("/data/Orvane Studio"));
    for (const QString& folder : {ProgramFolder::ConfigPath(), ProgramFolder::UserDataPath()}) {
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(modeOf(folder), 0700u);
    }
}

TEST(ProgramFolderTest, TheTemporaryFolderIsPrivateStableAndOutsideTheProgramFolder)
{
    const QString temp = ProgramFolder::TempPath();
    EXPECT_TRUE(QFileInfo(temp).isDir());
    EXPECT_EQ(ProgramFolder::TempPath(), temp);
    EXPECT_TRUE(temp.startsWith(QDir::tempPath()));
    EXPECT_FALSE(temp.startsWith(ProgramFolder::Path()));
    EXPECT_EQ(modeOf(temp), 0700u);
}

} // namespace
