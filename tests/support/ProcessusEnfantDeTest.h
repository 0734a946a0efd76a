#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// This test program started again on one test (a gtest filter), with the project and the output
// file the child works on named by two environment variables. A studio that must outlive its
// own window (quit, reopen, kill) is tested this way in a process of its own.
class ProcessusEnfant
{
public:
    static constexpr const char* VariableProjet = "ORVANE_TEST_ENFANT_PROJET";
    static constexpr const char* VariableSortie = "ORVANE_TEST_ENFANT_SORTIE";

    ProcessusEnfant(const QString& test, const QString& projet, const QString& sortie);
    // Waits until the child writes that file; false when it ends first or after two minutes.
    bool Attendre(const QString& fichier);

    // The child's temporary folder, removed once the child has ended: a child killed on purpose
    // cannot remove what it made. Its name has no blank, which some servers' scripts mishandle.
    QTemporaryDir temporaire{QDir::tempPath() + QStringLiteral("/enfant-XXXXXX")};
    QProcess processus;
};

// The child tests' fixture: skipped unless a ProcessusEnfant started them, whose project and
// output file they find in `fichier` and `sortie`.
class EnfantDeTest : public ::testing::Test
{
protected:
    void SetUp() override;

    QString fichier;
    QString sortie;
};
