#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Apache 2.4 on 127.0.0.1 over a folder, for the life of the object, as a shared host sets it up:
// folders listed when they hold no index page (Debian's list of names), .htaccess files honoured
// (AllowOverride All) with mod_headers loaded; or, lireHtaccess false, as Debian's default for
// /var/www: folders listed and .htaccess files ignored (AllowOverride None).
// Started by root, as the tests may be, its workers serve as "nobody": the folder and the
// folders above it are then opened to others for reading.
// With PHP::ModPhp it runs .php files through mod_php in ServeurApacheDeTest::Processus worker
// processes ready at once (prefork), as many hosts do: their sessions kept in its own folder;
// started by root, the folder is given to "nobody", as a host runs PHP as the site's owner.
//   ServeurApacheDeTest http(dossier.path());
//   ASSERT_TRUE(http.Demarre()) << http.Erreur();
//   http.Adresse() // "http://127.0.0.1:<port>/"
class ServeurApacheDeTest
{
public:
    enum class PHP { Sans, ModPhp };
    static constexpr int Processus = 40;

    explicit ServeurApacheDeTest(const QString& dossier, bool lireHtaccess = true, PHP php = PHP::Sans);
    ~ServeurApacheDeTest();

    bool Demarre() const { return m_port > 0; }
    QString Erreur() const { return m_erreur; }
    int Port() const { return m_port; }
    QString Adresse() const;

private:
    // Its own files; a path without spaces, which the Mutex directive cannot hold.
    QTemporaryDir m_config{QDir::tempPath() + QStringLiteral("/apache2-XXXXXX")};
    QProcess m_processus;
    int m_port = 0;
    QString m_erreur;
};
