#pragma once

#include <QString>

// The folders the program works with.
//  - Path(): the program folder (templates, schema scripts, models): $ORVANE_PROGRAM_DIR when set,
//    else the installed share folder, else the build tree's resources/.
//  - ConfigPath(): the user's configuration folder, $XDG_CONFIG_HOME/Orvane Studio (settings, key).
//  - UserDataPath(): the user's data folder, $XDG_DATA_HOME/Orvane Studio, for the files that must
//    never go into the program folder.
//  - TempPath(): a private temporary folder of the running program, removed when it ends.
// The environment is read at every call, so a test may point these folders elsewhere.
class ProgramFolder
{
public:
    static QString Path();
    static QString ConfigPath();
    static QString UserDataPath();
    static QString TempPath();

    // A file of the program folder named as the templates name them ("\cfg\fonts.sps"),
    // found without regard to case.
    static QString Fichier(const QString& relativePath);
};
