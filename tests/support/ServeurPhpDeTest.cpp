#include "tests/support/ServeurPhpDeTest.h"

#include "tests/support/ServeursDeTest.h"

ServeurPhpDeTest::ServeurPhpDeTest(const QString& dossier)
{
    const int port = ServeursDeTest::PortLibre();
    m_processus.setStandardOutputFile(QProcess::nullDevice());
    m_processus.setStandardErrorFile(QProcess::nullDevice());
    ServeursDeTest::Demarrer(m_processus, ServeursDeTest::Programme(QStringLiteral("php")),
                             {QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("-t"), dossier});
    if (port > 0 && ServeursDeTest::AttendrePort(port, 15000)) {
        m_port = port;
        return;
    }
    m_erreur = QStringLiteral("Le serveur PHP ne démarre pas sur le port %1").arg(port);
    ServeursDeTest::Arreter(m_processus);
}

ServeurPhpDeTest::~ServeurPhpDeTest()
{
    ServeursDeTest::Arreter(m_processus);
}

QString ServeurPhpDeTest::Adresse() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}
