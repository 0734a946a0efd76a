#pragma once

#include "tests/support/VariableDeTest.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder that an environment variable names for the life of the object; the
// variable gets its old value back at the end. The two the program reads:
//   DossierDeTest programme(DossierDeTest::Programme);  // $ORVANE_PROGRAM_DIR: templates, scripts
//   DossierDeTest config(DossierDeTest::Config);        // $XDG_CONFIG_HOME: the user's settings
//   programme.Ecrire("cfg/fonts.sps", "Arial\r\n");
class DossierDeTest
{
public:
    static constexpr const char* Programme = "ORVANE_PROGRAM_DIR";
    static constexpr const char* Config = "XDG_CONFIG_HOME";

    explicit DossierDeTest(const char* variable);

    bool isValid() const { return m_dossier.isValid(); }
    QString path() const { return m_dossier.path(); }
    QString filePath(const QString& relatif) const { return m_dossier.filePath(relatif); }

    // Writes a file of the folder (relative path with '/'), making its folders; false on failure.
    bool Ecrire(const QString& relatif, const QByteArray& octets) const;
    // Copies a file into the folder under the relative path given, making its folders.
    bool Copier(const QString& source, const QString& relatif) const;

private:
    QTemporaryDir m_dossier;
    VariableDeTest m_variable;
};
