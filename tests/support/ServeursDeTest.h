#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What the servers started by the tests share: a free port of 127.0.0.1, the wait for a port to
// answer, and child processes that end with the test (also when it is killed) and are stopped
// cleanly.
namespace ServeursDeTest
{
// A port of 127.0.0.1 that nothing listens on now.
int PortLibre();
// True once something accepts connections on the port while `serveur` runs; false once it has
// ended, or after a minute (only a guard: a server on a busy machine may be slow to listen).
bool AttendrePort(int port, QProcess& serveur);
// Starts the program in a process group of its own; the child gets SIGTERM when the test
// process dies.
void Demarrer(QProcess& processus, const QString& programme, const QStringList& arguments);
// Asks the process to end (SIGTERM), kills it after delaiMs.
void Arreter(QProcess& processus, int delaiMs = 10000);
// The program's path: /usr/bin or /usr/sbin first (the system's own python3), else the PATH.
QString Programme(const QString& nom);
}
