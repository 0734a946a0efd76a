#pragma once

#include <QString>

// The per-user settings, in INI files of the user's configuration folder:
//  - the registry values (lang, repbiblio, EcranDem);
//  - the application settings of "Orvane Studio", by section and key (Parametres/sauvegarde,
//    Generation/OptionGen, provider/psw, RecentFiles/MRUFile1, ...);
//  - the schema versions recorded per program folder, database path and name.
// Every call opens the current file, so a change of XDG_CONFIG_HOME is seen at once. The files are
// private to the user (mode 0600): settings may hold encrypted passwords.
class Settings
{
public:
    static QString GetSetting(const QString& section, const QString& key, const QString& defaultValue = QString());
    static void SaveSetting(const QString& section, const QString& key, const QString& value);
    // Removes one key, or the whole section when key is empty.
    static void DeleteSetting(const QString& section, const QString& key = QString());

    static QString GetRegistre(const QString& key, const QString& defaultValue = QString());
    static void SaveRegistre(const QString& key, const QString& value);

    // Keyed by the program folder, the database's full path and the name given to the upgrade.
    static void SaveSchemaVersion(const QString& databasePath, const QString& name, const QString& version);
    static QString SchemaVersion(const QString& databasePath, const QString& name);

    // The files, for tests and for the options that show them.
    static QString ApplicationFile();
    static QString RegistreFile();
    static QString SchemaVersionFile();
};
