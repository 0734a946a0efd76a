/*
 * Runs the Python FTP server script as a child process and learns its port from the first line it
 * prints. Both constructors turn their options into script arguments and hand them to Demarrer,
 * which leaves m_port at 0 and fills m_erreur when no valid port comes. The destructor stops the
 * server.
 */
#include "tests/support/ServeurFtpDeTest.h"

#include "tests/support/ServeursDeTest.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>

const QString ServeurFtpDeTest::Utilisateur = QStringLiteral("ovx");
const QString ServeurFtpDeTest::MotDePasse = QStringLiteral("m0t d'passe");

ServeurFtpDeTest::ServeurFtpDeTest(const QString& dossier, int coupure, int envoiCoupe, qint64 octetsEnvoi)
{
    QStringList arguments = {QStringLiteral(ORVANE_SERVEUR_FTP_SCRIPT), Utilisateur, MotDePasse, dossier};
    // These arguments go by position, so coupure is passed even at -1 when an upload cut follows:
    // coupure -1, envoiCoupe 2 and octetsEnvoi 500 end the list with -1 2 500.
    if (coupure >= 0 || envoiCoupe > 0)
        arguments << QString::number(coupure);
    if (envoiCoupe > 0)
        arguments << QString::number(envoiCoupe) << QString::number(octetsEnvoi);
    Demarrer(arguments);
}

ServeurFtpDeTest::ServeurFtpDeTest(const QString& dossier, const QStringList& pannes)
{
    Demarrer(QStringList{QStringLiteral(ORVANE_SERVEUR_FTP_SCRIPT), Utilisateur, MotDePasse, dossier} + pannes);
}

void ServeurFtpDeTest::Demarrer(const QStringList& arguments)
{
    if (m_journal.open())
        m_processus.setStandardErrorFile(m_journal.fileName());
    ServeursDeTest::Demarrer(m_processus, ServeursDeTest::Programme(QStringLiteral("python3")), arguments);
    // The first line is the port, once the server listens.
    QDeadlineTimer limite(120000); // only a guard: the wait ends with the line or the server
    // Waiting in slices of a second lets the loop notice a server that has ended without printing
    // a line.
    while (!m_processus.canReadLine() && m_processus.state() == QProcess::Running && !limite.hasExpired())
        m_processus.waitForReadyRead(1000);
    bool ok = false;
    const int port = QString::fromUtf8(m_processus.readLine()).trimmed().toInt(&ok);
    if (ok && port > 0) {
        m_port = port;
        return;
    }
    m_erreur = QStringLiteral("Le serveur FTP ne démarre pas : ") + Journal();
    ServeursDeTest::Arreter(m_processus);
}

ServeurFtpDeTest::~ServeurFtpDeTest()
{
    ServeursDeTest::Arreter(m_processus);
}

QString ServeurFtpDeTest::Journal()
{
    // The server writes each command down before it answers it.
    QFile fichier(m_journal.fileName());
    // A separate handle reads the file from its start, so each call returns the whole log so far.
    return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll()) : QString();
}
