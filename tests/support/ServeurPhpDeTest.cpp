/*
 * Runs php as a child process from construction to destruction, leaving port choice, launch, wait
 * and stop to ServeursDeTest. m_port stays 0 until a launch has passed its checks, so a zero port
 * means that m_erreur holds the reason.
 */
#include "tests/support/ServeurPhpDeTest.h"

#include "tests/support/ServeursDeTest.h"

#include <QProcessEnvironment>

// The free port may be taken by another program before the server binds it: then the server
// ends at once and another port is tried.
ServeurPhpDeTest::ServeurPhpDeTest(const QString& dossier, const QStringList& options)
{
    m_processus.setStandardOutputFile(QProcess::nullDevice());
    m_processus.setStandardErrorFile(QProcess::nullDevice());
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // Must precede the launch: a child gets its environment when it starts.
    environnement.insert(QStringLiteral("TMPDIR"), m_temporaire.path());
    m_processus.setProcessEnvironment(environnement);
    int port = 0;
    for (int essai = 0; essai < 3; ++essai) {
        port = ServeursDeTest::PortLibre();
        ServeursDeTest::Demarrer(m_processus, ServeursDeTest::Programme(QStringLiteral("php")),
                                 options
                                     + QStringList{QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(port),
                                                   QStringLiteral("-t"), dossier});
        // An answer may come from another program that took the port first, so php gets 100 ms
        // more to exit on its failed bind.
        if (port > 0 && ServeursDeTest::AttendrePort(port, m_processus) && !m_processus.waitForFinished(100)
            && m_processus.state() == QProcess::Running) {
            m_port = port;
            return;
        }
        // QProcess refuses to start again while its process runs, so a failed try is ended first.
        ServeursDeTest::Arreter(m_processus);
    }
    m_erreur = QStringLiteral("Le serveur PHP ne démarre pas sur le port %1").arg(port);
}

ServeurPhpDeTest::~ServeurPhpDeTest()
{
    ServeursDeTest::Arreter(m_processus);
}

QString ServeurPhpDeTest::Adresse() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}
