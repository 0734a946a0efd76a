/*
 * Starts the running test program again on one test and passes it two paths through the
 * environment. The parent launches it in the constructor and polls with Attendre; in the child,
 * SetUp reads the same variables back.
 */
#include "tests/support/ProcessusEnfantDeTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QtCore/qtestsupport_core.h>

ProcessusEnfant::ProcessusEnfant(const QString& test, const QString& projet, const QString& sortie)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(VariableProjet), projet);
    env.insert(QString::fromLatin1(VariableSortie), sortie);
    env.insert(QStringLiteral("TMPDIR"), temporaire.path());
    processus.setProcessEnvironment(env);
    processus.setProcessChannelMode(QProcess::MergedChannels);
    processus.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
}

bool ProcessusEnfant::Attendre(const QString& fichier)
{
    // 1200 rounds of 100 ms make the two minutes.
    for (int k = 0; k < 1200 && !QFile::exists(fichier); ++k) {
        if (processus.state() == QProcess::NotRunning)
            break;
        // qWait keeps events running, so the process state can change between rounds.
        QTest::qWait(100);
    }
    // Looked at once more, since the child may write the file just before it ends.
    return QFile::exists(fichier);
}

void EnfantDeTest::SetUp()
{
    fichier = qEnvironmentVariable(ProcessusEnfant::VariableProjet);
    sortie = qEnvironmentVariable(ProcessusEnfant::VariableSortie);
    // An empty project variable counts as unset; skipping here keeps the test body from running.
    if (fichier.isEmpty())
        GTEST_SKIP() << "run as a child process by its parent test";
}
