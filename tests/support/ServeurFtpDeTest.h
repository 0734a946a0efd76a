#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// An FTP server (pyftpdlib) on 127.0.0.1 for the life of the object, with one account whose
// home is the folder given, passive and active modes allowed. With `coupure` 0 or more, every
// download's data connection is closed after that many bytes, as a link that breaks off. With
// `envoiCoupe` k above 0, the server stops dead once its k-th upload has received `octetsEnvoi`
// bytes (kept on disk), as a link that breaks off in the middle of a file. `pannes` are options
// of tests/support/serveur_ftp.py: {"--meurt-au-renommage", "2"} stops it dead on the second
// RNFR, {"--coupe-au-renommage", "4", "2"} closes the connection on the fourth RNFR and refuses
// the two logins that follow, as a link that breaks off and comes back, {"--lecture-seule",
// "pages"} makes the folder "pages" refuse writes, {"--sans-mlsd"} takes the machine listing
// away, {"--liste-max", "4"} lists only a folder's first 4 names, {"--sans-remplacement"} refuses
// to rename over an existing file, {"--sans-suppression"} refuses to delete any file,
// {"--meurt-a-la-suppression", "3.html"} stops it dead on a deletion of a file of that name,
// {"--port", "2121"} listens on that port, as the same server started again.
//   ServeurFtpDeTest ftp(dossier.path());
//   ASSERT_TRUE(ftp.Demarre()) << ftp.Erreur();
//   ... "127.0.0.1", ftp.Port(), ServeurFtpDeTest::Utilisateur, ServeurFtpDeTest::MotDePasse
class ServeurFtpDeTest
{
public:
    static const QString Utilisateur; // "ovx"
    static const QString MotDePasse; // "m0t d'passe"

    explicit ServeurFtpDeTest(const QString& dossier, int coupure = -1, int envoiCoupe = 0, qint64 octetsEnvoi = 0);
    ServeurFtpDeTest(const QString& dossier, const QStringList& pannes);
    ~ServeurFtpDeTest();

    bool Demarre() const { return m_port > 0; }
    QString Erreur() const { return m_erreur; }
    int Port() const { return m_port; }
    // The commands that the server received since it started, one a line ("PASV", "PORT ...",
    // "STOR ..."), passwords masked.
    QString Journal();

private:
    void Demarrer(const QStringList& arguments);

    QProcess m_processus;
    // The server's log goes to a file: a pipe that nobody reads while a test runs would fill up
    // and stop the server.
    QTemporaryFile m_journal;
    int m_port = 0;
    QString m_erreur;
};
