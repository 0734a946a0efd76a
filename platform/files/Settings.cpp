/*
 * Reads and writes texts in three INI files of the configuration folder. The public methods pick a
 * file and build a key, then hand both to read or write. While a MemoireReglages lives on the
 * thread, its QSettings objects and folder serve these calls; otherwise the file is opened for the
 * one call. Writes are synced and checked at once, so a failure reaches the caller as an error.
 */
#include "platform/files/Settings.h"
#include "platform/files/Chemin.h"
#include "platform/base/Erreur.h"
#include "platform/files/MemoireReglages.h"
#include "platform/files/ProgramFolder.h"

#include <QFile>
#include <QSettings>
#include <optional>

namespace {

const QString kRegistreSection = QStringLiteral("Settings");

QString settingKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

// '/' separates groups in a QSettings key, so parts that hold paths are percent-encoded.
QString encodedPart(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString schemaKey(const QString& databasePath, const QString& name)
{
    // Both paths are encoded as one group: "/a|/b.db" becomes "%2Fa%7C%2Fb.db", where raw slashes
    // would open groups of their own. A version recorded under one program folder is not found
    // from another.
    return settingKey(encodedPart(ProgramFolder::Path() + QLatin1Char('|') + databasePath), encodedPart(name));
}

QString read(const QString& file, const QString& key, const QString& defaultValue)
{
    std::optional<QSettings> ouvert;
    MemoireReglages* memoire = MemoireReglages::Courante();
    // The optional holds a local QSettings until the function returns, and stays empty when the
    // kept object serves.
    const QSettings& settings = memoire ? memoire->Fichier(file) : ouvert.emplace(file, QSettings::IniFormat);
    // A list is joined again with a comma and a space, so a line "key=a,b" comes back as "a, b".
    const QVariant value = settings.value(key, defaultValue);
    // A hand-edited line "key=a, b" reads as a list; it is still one text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

// Writes one key (removes it when value is null) and keeps the file private to the user.
void write(const QString& file, const QString& key, const QString* value)
{
    {
        std::optional<QSettings> ouvert;
        MemoireReglages* memoire = MemoireReglages::Courante();
        QSettings& settings = memoire ? memoire->Fichier(file) : ouvert.emplace(file, QSettings::IniFormat);
        if (value)
            settings.setValue(key, *value);
        else
            settings.remove(key);
        // Without this the change could wait in memory, and the status tested next would not yet
        // tell of a failed write.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(file));
    }
    // Set after each write, as QSettings may have created the file or replaced it with a new one.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

// The settings folder; read once while settings are kept for a run.
QString dossierConfiguration()
{
    if (MemoireReglages* memoire = MemoireReglages::Courante())
        return memoire->DossierConfiguration();
    return ProgramFolder::ConfigPath();
}

} // namespace

QString Settings::ApplicationFile()
{
    return Chemin::Joindre(dossierConfiguration(), QStringLiteral("parametres.ini"));
}

QString Settings::RegistreFile()
{
    return Chemin::Joindre(dossierConfiguration(), QStringLiteral("registre.ini"));
}

QString Settings::SchemaVersionFile()
{
    return Chemin::Joindre(dossierConfiguration(), QStringLiteral("versions-schema.ini"));
}

QString Settings::GetSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    return read(ApplicationFile(), settingKey(section, key), defaultValue);
}

void Settings::SaveSetting(const QString& section, const QString& key, const QString& value)
{
    write(ApplicationFile(), settingKey(section, key), &value);
}

void Settings::DeleteSetting(const QString& section, const QString& key)
{
    // The null pointer asks for removal. Removing a group name takes the keys under it:
    // "RecentFiles" alone also removes RecentFiles/MRUFile1.
    write(ApplicationFile(), key.isEmpty() ? section : settingKey(section, key), nullptr);
}

QString Settings::GetRegistre(const QString& key, const QString& defaultValue)
{
    return read(RegistreFile(), settingKey(kRegistreSection, key), defaultValue);
}

void Settings::SaveRegistre(const QString& key, const QString& value)
{
    write(RegistreFile(), settingKey(kRegistreSection, key), &value);
}

void Settings::SaveSchemaVersion(const QString& databasePath, const QString& name, const QString& version)
{
    write(SchemaVersionFile(), schemaKey(databasePath, name), &version);
}

QString Settings::SchemaVersion(const QString& databasePath, const QString& name)
{
    return read(SchemaVersionFile(), schemaKey(databasePath, name), QString());
}
