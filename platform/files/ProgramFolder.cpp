/*
 * Finds the program's folders by trying candidates in order, and makes the user's folders when
 * they are missing. The configuration and data folders take one path: an XDG base, the
 * application's name joined to it, then creation with owner rights. The temporary folder is the
 * one result kept between calls. A folder that cannot be made raises an error.
 */
#include "platform/files/ProgramFolder.h"
#include "platform/files/Chemin.h"
#include "platform/base/Erreur.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace {

const QString kApplicationFolder = QStringLiteral("Orvane Studio");

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// An XDG base folder: the variable when it names an absolute path, else the home fallback.
QString xdgFolder(const char* variable, const QString& homeFallback)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return Chemin::Joindre(QDir::homePath(), homeFallback);
}

QString userFolder(const char* variable, const QString& homeFallback)
{
    const QString path = Chemin::Joindre(xdgFolder(variable, homeFallback), kApplicationFolder);
    // A folder already there keeps its permissions as they are; one made below is narrowed to its
    // owner.
    if (QFileInfo(path).isDir())
        return path;
    if (!QDir().mkpath(path))
        throw Erreur::Standard(Erreur::CheminIntrouvable, path);
    // Private to the user: it holds the secret key, settings with encrypted passwords and
    // server set-up files.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

QString ProgramFolder::Path()
{
    const QString fromEnvironment = qEnvironmentVariable("ORVANE_PROGRAM_DIR");
    // Not checked for existence, unlike the two candidates that follow.
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);

    // The program's own path needs the application object; a call made before it exists goes on to
    // the installed folder. A program in /usr/bin gives /usr/share/orvane-studio here.
    if (QCoreApplication::instance()) {
        const QString besideProgram = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                                      + QStringLiteral("/../share/orvane-studio"));
        if (isFolder(besideProgram))
            return besideProgram;
    }
    const QString installed = QStringLiteral(ORVANE_INSTALLED_RESOURCES_DIR);
    if (isFolder(installed))
        return installed;
    return QStringLiteral(ORVANE_RESOURCES_DIR);
}

QString ProgramFolder::ConfigPath()
{
    return userFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString ProgramFolder::UserDataPath()
{
    return userFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString ProgramFolder::TempPath()
{
    // Made on first use; QTemporaryDir creates it mode 0700 and removes it at exit.
    static std::unique_ptr<QTemporaryDir> folder;
    // Made again if the folder was removed during the run, so the path can change between two
    // calls.
    if (!folder || !folder->isValid() || !QFileInfo::exists(folder->path())) {
        folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orvane-studio-XXXXXX"));
        if (!folder->isValid())
            throw Erreur::Standard(Erreur::CheminIntrouvable, QDir::tempPath());
    }
    return folder->path();
}

QString ProgramFolder::Fichier(const QString& relativePath)
{
    return Chemin::Resoudre(Path(), relativePath);
}
