/*
 * Gives the test servers their common life cycle on the loopback address: pick a port, launch the
 * program, poll until it accepts a connection, and stop it. The functions keep no state of their
 * own; the caller's QProcess carries it from Demarrer to AttendrePort and Arreter.
 */
#include "tests/support/ServeursDeTest.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in adresse(int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

} // namespace

int ServeursDeTest::PortLibre()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    // Binding to port 0 makes the kernel choose a free port, which getsockname then reads back.
    sockaddr_in a = adresse(0);
    int port = 0;
    socklen_t taille = sizeof a;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &taille) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    // 0 when a call failed. The socket is closed by now, so nothing reserves the port.
    return port;
}

bool ServeursDeTest::AttendrePort(int port, QProcess& serveur)
{
    QDeadlineTimer limite(60000);
    // A program that failed to start is not Running, so the wait ends at once with false.
    while (!limite.hasExpired() && serveur.state() == QProcess::Running) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = adresse(port);
        const bool ouvert = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(s);
        if (ouvert)
            return true;
        // Between two tries, the server's end is watched for.
        if (serveur.waitForFinished(50))
            return false;
    }
    return false;
}

// Linux ties the parent-death signal to the thread that forked, so call this from a thread that
// outlives the server.
void ServeursDeTest::Demarrer(QProcess& processus, const QString& programme, const QStringList& arguments)
{
    // Its own process group: a server that signals its group on stopping (Apache's prefork
    // does) reaches its own processes only.
    processus.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    processus.start(programme, arguments);
    processus.waitForStarted(10000);
}

void ServeursDeTest::Arreter(QProcess& processus, int delaiMs)
{
    if (processus.state() == QProcess::NotRunning)
        return;
    processus.terminate();
    if (!processus.waitForFinished(delaiMs)) {
        processus.kill();
        processus.waitForFinished(5000);
    }
}

QString ServeursDeTest::Programme(const QString& nom)
{
    for (const char* dossier : {"/usr/bin/", "/usr/sbin/"}) {
        const QString chemin = QLatin1String(dossier) + nom;
        if (QFileInfo(chemin).isExecutable())
            return chemin;
    }
    const QString trouve = QStandardPaths::findExecutable(nom);
    // With nothing found the bare name is returned, and the launch then fails in Demarrer.
    return trouve.isEmpty() ? nom : trouve;
}
