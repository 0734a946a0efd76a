/*
 * Writes an Apache configuration into a temporary folder, starts the server on it and waits for
 * its port. The constructor builds the text in pieces: the base and port, the modules, the PHP
 * pool when asked, the account when root starts it, and last the served folder. A failure shows as
 * m_port left at 0, which Demarre() reads, with the reason or Apache's log in m_erreur. The
 * destructor stops the process before the temporary folder goes.
 */
#include "tests/support/ServeurApacheDeTest.h"

#include "tests/support/ServeursDeTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kModules = QStringLiteral("/usr/lib/apache2/modules/");

// Read and search rights for others on the folder and on each folder above it that lacks them,
// its other bits (a sticky /tmp) kept.
void ouvrirAuxAutres(const QString& dossier)
{
    // Climbs from the folder through its parents and stops short of the root; a single closed
    // folder on the way would be enough to keep other accounts out.
    for (QDir d(QFileInfo(dossier).absoluteFilePath()); !d.isRoot(); d.cdUp()) {
        const QByteArray chemin = QFile::encodeName(d.absolutePath());
        struct stat etat {};
        // 0700 becomes 0705 and 01770 becomes 01775; a folder that already has both rights is
        // skipped.
        if (::stat(chemin.constData(), &etat) == 0 && (etat.st_mode & (S_IROTH | S_IXOTH)) != (S_IROTH | S_IXOTH))
            ::chmod(chemin.constData(), (etat.st_mode & 07777) | S_IROTH | S_IXOTH);
    }
}

// The folder and everything in it given to "nobody".
void donnerANobody(const QString& dossier)
{
    // On a system without this account, the files keep their owner.
    const struct passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return;
    // lchown changes a symbolic link itself and not its target, which may lie outside the folder.
    const auto donner = [nobody](const QString& chemin) {
        ::lchown(QFile::encodeName(chemin).constData(), nobody->pw_uid, nobody->pw_gid);
    };
    donner(dossier);
    // The iterator does not return the folder it starts from, hence the separate call above.
    // Hidden brings in names such as .htaccess.
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        donner(it.next());
}

} // namespace

ServeurApacheDeTest::ServeurApacheDeTest(const QString& dossier, bool lireHtaccess, PHP php)
{
    const int port = ServeursDeTest::PortLibre();
    const QString fichier = m_config.filePath(QStringLiteral("apache2.conf"));
    QFile conf(fichier);
    if (!m_config.isValid() || port <= 0 || !conf.open(QIODevice::WriteOnly)) {
        m_erreur = QStringLiteral("La configuration d'Apache ne s'écrit pas");
        return;
    }
    QString texte = QStringLiteral("ServerRoot \"%1\"\n"
                                   "DefaultRuntimeDir \"%1\"\n"
                                   "PidFile \"%1/apache2.pid\"\n"
                                   "ErrorLog \"%1/erreurs.log\"\n"
                                   "Mutex file:%1 default\n"
                                   "Listen 127.0.0.1:%2\n"
                                   "ServerName 127.0.0.1\n")
                        .arg(m_config.path(), QString::number(port));
    const bool modPhp = php == PHP::ModPhp;
    // mod_php goes with prefork, where a process serves one request at a time; without PHP the
    // event model is used. The name "dir" gives "LoadModule dir_module
    // /usr/lib/apache2/modules/mod_dir.so".
    for (const char* module : {modPhp ? "mpm_prefork" : "mpm_event", "authz_core", "access_compat", "dir", "autoindex",
                               "mime", "headers"})
        texte += QStringLiteral("LoadModule %1_module %2mod_%1.so\n").arg(QLatin1String(module), kModules);
    const QString sessions = m_config.filePath(QStringLiteral("sessions"));
    // The directives share one number, 40, so the workers are there from the start and never
    // exceed it. The sessions folder is made here because PHP does not create its save path.
    if (modPhp) {
        QDir().mkpath(sessions);
        texte += QStringLiteral("LoadModule php_module %1libphp8.2.so\n"
                                "StartServers %2\nMinSpareServers %2\nMaxSpareServers %2\n"
                                "ServerLimit %2\nMaxRequestWorkers %2\n"
                                "<FilesMatch \"\\.php$\">\n  SetHandler application/x-httpd-php\n</FilesMatch>\n"
                                "php_admin_value session.save_path \"%3\"\n")
                     .arg(kModules, QString::number(Processus), sessions);
    }
    // Started by root, Apache hands requests to "nobody", who could not enter the 0700 folder that
    // QTemporaryDir makes. Ownership changes only with PHP, whose scripts may write beside the
    // pages and need to write their sessions; that folder must exist by now.
    if (::geteuid() == 0) {
        texte += QStringLiteral("User nobody\nGroup nogroup\n");
        ouvrirAuxAutres(dossier);
        ouvrirAuxAutres(m_config.path());
        if (modPhp) {
            donnerANobody(dossier);
            donnerANobody(sessions);
        }
    }
    texte += QStringLiteral("TypesConfig /etc/mime.types\n"
                            "DocumentRoot \"%1\"\n"
                            "<Directory \"%1\">\n"
                            "  Options Indexes\n"
                            "  AllowOverride %2\n"
                            "  Require all granted\n"
                            "</Directory>\n"
                            "DirectoryIndex index.html index.cgi index.pl index.php index.xhtml index.htm\n")
                 .arg(QFileInfo(dossier).absoluteFilePath(), lireHtaccess ? QStringLiteral("All") : QStringLiteral("None"));
    conf.write(texte.toUtf8());
    // Closing flushes the text to disk before Apache reads it.
    conf.close();
    m_processus.setStandardOutputFile(QProcess::nullDevice());
    m_processus.setStandardErrorFile(QProcess::nullDevice());
    // FOREGROUND keeps the server as the child process itself, so that stopping m_processus stops
    // Apache.
    ServeursDeTest::Demarrer(m_processus, ServeursDeTest::Programme(QStringLiteral("apache2")),
                             {QStringLiteral("-f"), fichier, QStringLiteral("-DFOREGROUND")});
    if (ServeursDeTest::AttendrePort(port, m_processus)) {
        m_port = port;
        return;
    }
    ServeursDeTest::Arreter(m_processus);
    // The log goes away with m_config, so its text is copied into the message now; it is empty if
    // Apache ended before writing one.
    QFile journal(m_config.filePath(QStringLiteral("erreurs.log")));
    journal.open(QIODevice::ReadOnly);
    m_erreur = QStringLiteral("Apache ne démarre pas sur le port %1\n").arg(port) + QString::fromUtf8(journal.readAll());
}

ServeurApacheDeTest::~ServeurApacheDeTest()
{
    ServeursDeTest::Arreter(m_processus);
}

QString ServeurApacheDeTest::Adresse() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}
