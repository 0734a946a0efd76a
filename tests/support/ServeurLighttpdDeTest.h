#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// lighttpd on 127.0.0.1 over a folder, for the life of the object, with server-side includes
// (mod_ssi with its defaults: no nested includes) in .shtml pages; with `listage`, a folder without index file is
// listed (mod_dirlisting), as many hosts do.
//   ServeurLighttpdDeTest http(dossier.path());
//   ASSERT_TRUE(http.Demarre()) << http.Erreur();
//   http.Adresse() // "http://127.0.0.1:<port>/"
class ServeurLighttpdDeTest
{
public:
    explicit ServeurLighttpdDeTest(const QString& dossier, bool listage = false);
    ~ServeurLighttpdDeTest();

    bool Demarre() const { return m_port > 0; }
    QString Erreur() const { return m_erreur; }
    int Port() const { return m_port; }
    QString Adresse() const;

private:
    QTemporaryDir m_config;
    QProcess m_processus;
    int m_port = 0;
    QString m_erreur;
};
