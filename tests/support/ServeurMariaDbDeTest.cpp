/*
 * Sets up a private MariaDB server in a temporary folder, with one database and one account for
 * the test. The constructor installs the system tables, starts mariadbd, then creates the database
 * and the account; m_port is set last, so it stays 0 if any step fails. Setup, Sql and Script all
 * go through Client, which runs the command-line client as root on the server's socket, while the
 * test's own account is made for connections to 127.0.0.1. The destructor stops the server.
 */
#include "tests/support/ServeurMariaDbDeTest.h"

#include "tests/support/ServeursDeTest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <unistd.h>

namespace {

// As root, mariadbd refuses to start unless told to stay root.
QStringList utilisateur()
{
    return ::geteuid() == 0 ? QStringList{QStringLiteral("--user=root")} : QStringList{};
}

// Writes a text as an SQL string: a'b\c becomes 'a\'b\\c'. Backslashes are doubled first; done
// second, that step would also double the one put before the quote, and the quote would then end
// the string.
QString litteral(QString texte)
{
    texte.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    texte.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + texte + QLatin1Char('\'');
}

} // namespace

// A short folder name: the socket's path must stay under the system's limit.
ServeurMariaDbDeTest::ServeurMariaDbDeTest(const QString& base, const QString& login, const QString& motDePasse)
    : m_base(base), m_login(login), m_motDePasse(motDePasse), m_dossier(QDir::tempPath() + QStringLiteral("/ovmdb-XXXXXX"))
{
    const QString donnees = m_dossier.filePath(QStringLiteral("data"));
    // Servers of tests running side by side keep their temporary tables apart.
    QDir(m_dossier.path()).mkpath(QStringLiteral("tmp"));
    const QString temporaire = QStringLiteral("--tmpdir=") + m_dossier.filePath(QStringLiteral("tmp"));
    QProcess installation;
    installation.setProcessChannelMode(QProcess::MergedChannels);
    // The "normal" method gives root an account without a password, which Client relies on when it
    // connects as root.
    ServeursDeTest::Demarrer(installation, ServeursDeTest::Programme(QStringLiteral("mariadb-install-db")),
                             QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + donnees, temporaire,
                                         QStringLiteral("--auth-root-authentication-method=normal"),
                                         QStringLiteral("--skip-test-db")}
                                 + utilisateur());
    if (!installation.waitForFinished(180000) || installation.exitCode() != 0) {
        m_erreur = QStringLiteral("mariadb-install-db : ") + QString::fromLocal8Bit(installation.readAll());
        ServeursDeTest::Arreter(installation);
        return;
    }

    // A port taken by another program between the choice and the start ends the server at once:
    // another port is tried.
    int port = 0;
    // A port of 0 means that the try failed, and keeps the loop going for up to three tries. The
    // failed server is stopped first, because the next try uses the same m_serveur and the same
    // data folder.
    for (int essai = 0; essai < 3 && port == 0; ++essai) {
        port = ServeursDeTest::PortLibre();
        if (!Lancer(donnees, port)) {
            ServeursDeTest::Arreter(m_serveur);
            port = 0;
        }
    }
    if (port == 0) {
        m_erreur = QStringLiteral("mariadbd ne démarre pas, voir ") + m_dossier.filePath(QStringLiteral("erreurs.log"));
        // The message names the log's path, so the folder is kept for someone to read it.
        m_dossier.setAutoRemove(false);
        return;
    }
    // The host is an address and not "localhost" because the server runs with --skip-name-resolve
    // and sees a TCP client by its address.
    const QString compte = litteral(login) + QStringLiteral("@'127.0.0.1'");
    if (!Client(QStringLiteral("CREATE DATABASE `%1`; CREATE USER %2 IDENTIFIED BY %3; GRANT ALL ON `%1`.* TO %2;")
                    .arg(base, compte, litteral(motDePasse))
                    .toUtf8())) {
        m_erreur = QStringLiteral("La base et le compte ne se créent pas");
        ServeursDeTest::Arreter(m_serveur);
        return;
    }
    m_port = port;
}

// Starts mariadbd on the port; true once it answers.
bool ServeurMariaDbDeTest::Lancer(const QString& donnees, int port)
{
    m_serveur.setStandardOutputFile(QProcess::nullDevice());
    // Append keeps the messages of earlier tries in the log when another port is tried.
    m_serveur.setStandardErrorFile(m_dossier.filePath(QStringLiteral("erreurs.log")), QIODevice::Append);
    ServeursDeTest::Demarrer(m_serveur, ServeursDeTest::Programme(QStringLiteral("mariadbd")),
                             QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + donnees,
                                         QStringLiteral("--tmpdir=") + m_dossier.filePath(QStringLiteral("tmp")),
                                         QStringLiteral("--socket=") + m_dossier.filePath(QStringLiteral("s")),
                                         QStringLiteral("--port=%1").arg(port), QStringLiteral("--bind-address=127.0.0.1"),
                                         QStringLiteral("--skip-name-resolve"), QStringLiteral("--innodb-buffer-pool-size=16M"),
                                         QStringLiteral("--performance-schema=OFF"),
                                         QStringLiteral("--pid-file=") + m_dossier.filePath(QStringLiteral("pid"))}
                                 + utilisateur());
    QDeadlineTimer limite(120000);
    // The server is polled with a trivial query until it answers. Each try has 5 seconds, and the
    // loop gives up when the process has ended or two minutes have passed.
    while (!Client(QByteArrayLiteral("SELECT 1;"), nullptr, 5000)) {
        if (limite.hasExpired() || m_serveur.state() != QProcess::Running)
            return false;
        QThread::msleep(200);
    }
    // The socket answers before the port is bound when the port is taken.
    return ServeursDeTest::AttendrePort(port, m_serveur) && m_serveur.state() == QProcess::Running;
}

ServeurMariaDbDeTest::~ServeurMariaDbDeTest()
{
    // This runs before the members are destroyed, so the server no longer uses the data folder
    // when it is removed.
    ServeursDeTest::Arreter(m_serveur, 30000);
}

QString ServeurMariaDbDeTest::Serveur() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

// An empty result means either no rows or a failed query. Otherwise rows end with a newline and
// their columns are separated by tabs, as the client's batch mode prints them.
QString ServeurMariaDbDeTest::Sql(const QString& sql)
{
    QString sortie;
    return Client(sql.toUtf8(), &sortie) ? sortie : QString();
}

// The bytes go to the client unchanged, so the script keeps its own encoding. The client stops at
// the first error, and the statements before it stay applied. A failure replaces m_erreur, while a
// success leaves the earlier text there.
bool ServeurMariaDbDeTest::Script(const QByteArray& octets)
{
    QString erreurs;
    if (Client(octets, nullptr, 30000, &erreurs))
        return true;
    m_erreur = erreurs;
    return false;
}

// The SQL goes on the client's input, so no password shows on a command line.
bool ServeurMariaDbDeTest::Client(const QByteArray& sql, QString* sortie, int delaiMs, QString* erreurs)
{
    QProcess client;
    ServeursDeTest::Demarrer(client, ServeursDeTest::Programme(QStringLiteral("mariadb")),
                             {QStringLiteral("--no-defaults"), QStringLiteral("--batch"), QStringLiteral("--skip-column-names"),
                              QStringLiteral("--socket=") + m_dossier.filePath(QStringLiteral("s")), QStringLiteral("--user=root")});
    client.write(sql);
    // The end of input is what makes the client finish; without it the wait below would run to its
    // limit.
    client.closeWriteChannel();
    if (!client.waitForFinished(delaiMs)) {
        ServeursDeTest::Arreter(client, 1000);
        return false;
    }
    // Both outputs are filled even when the SQL fails, which is how Script gets its error text;
    // after a timeout they are left untouched.
    if (sortie)
        *sortie = QString::fromUtf8(client.readAllStandardOutput());
    if (erreurs)
        *erreurs = QString::fromUtf8(client.readAllStandardError());
    // A client that crashed counts as a failure whatever its exit code.
    return client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
}
