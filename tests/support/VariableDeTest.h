#pragma once

#include <QByteArray>
#include <QString>

// An environment variable set (or removed) for the life of the object, then put back as it was:
//   VariableDeTest programme("ORVANE_PROGRAM_DIR", dossier.path());
// Set() changes it again while the object lives; the destructor still restores the first value.
class VariableDeTest
{
public:
    explicit VariableDeTest(const char* nom);
    VariableDeTest(const char* nom, const QString& valeur);
    ~VariableDeTest();
    VariableDeTest(const VariableDeTest&) = delete;
    VariableDeTest& operator=(const VariableDeTest&) = delete;

    void Set(const QString& valeur);
    void Unset();

private:
    const char* m_nom;
    bool m_existait;
    QByteArray m_avant;
};
