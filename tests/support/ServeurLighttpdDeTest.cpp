/*
 * Writes a small lighttpd configuration into a temporary folder, starts the server on it and waits
 * for its port. The constructor does all the work and sets m_port only once the port answers, so
 * Demarre() is false after any earlier return and m_erreur says which step failed. The destructor
 * stops the server before its configuration folder is removed.
 */
#include "tests/support/ServeurLighttpdDeTest.h"

#include "tests/support/ServeursDeTest.h"

#include <QFile>

ServeurLighttpdDeTest::ServeurLighttpdDeTest(const QString& dossier, bool listage)
{
    const int port = ServeursDeTest::PortLibre();
    const QString fichier = m_config.filePath(QStringLiteral("lighttpd.conf"));
    QFile conf(fichier);
    if (!m_config.isValid() || port <= 0 || !conf.open(QIODevice::WriteOnly)) {
        m_erreur = QStringLiteral("La configuration de lighttpd ne s'écrit pas");
        return;
    }
    // %4 and %5 go together: with listage the modules read ("mod_ssi", "mod_dirlisting") and the
    // last line turns listing on; without it both are empty and the list is ("mod_ssi"). A single
    // arg call fills all the places in one pass, so a "%2" inside the folder's path is not
    // replaced in turn.
    conf.write(QStringLiteral("server.document-root = \"%1\"\n"
                              "server.bind = \"127.0.0.1\"\n"
                              "server.port = %2\n"
                              "server.modules = (\"mod_ssi\"%4)\n"
                              "ssi.extension = (\".shtml\")\n"
                              "index-file.names = (\"index.shtml\", \"index.html\")\n"
                              "mimetype.assign = (\".html\" => \"text/html\", \".shtml\" => \"text/html\", "
                              "\".css\" => \"text/css\", \".png\" => \"image/png\", \".gif\" => \"image/gif\", "
                              "\".jpg\" => \"image/jpeg\")\n"
                              "server.errorlog = \"%3\"\n"
                              "%5")
                   .arg(dossier, QString::number(port), m_config.filePath(QStringLiteral("erreurs.log")),
                        listage ? QStringLiteral(", \"mod_dirlisting\"") : QString(),
                        listage ? QStringLiteral("dir-listing.activate = \"enable\"\n") : QString())
                   .toUtf8());
    // The file must be complete on disk before lighttpd reads it.
    conf.close();
    m_processus.setStandardOutputFile(QProcess::nullDevice());
    m_processus.setStandardErrorFile(QProcess::nullDevice());
    // -D keeps lighttpd in the foreground, so m_processus is the server itself and can be watched
    // and stopped.
    ServeursDeTest::Demarrer(m_processus, ServeursDeTest::Programme(QStringLiteral("lighttpd")),
                             {QStringLiteral("-D"), QStringLiteral("-f"), fichier});
    if (ServeursDeTest::AttendrePort(port, m_processus)) {
        m_port = port;
        return;
    }
    m_erreur = QStringLiteral("lighttpd ne démarre pas sur le port %1").arg(port);
    ServeursDeTest::Arreter(m_processus);
}

ServeurLighttpdDeTest::~ServeurLighttpdDeTest()
{
    ServeursDeTest::Arreter(m_processus);
}

QString ServeurLighttpdDeTest::Adresse() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}
