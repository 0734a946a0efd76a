#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// PHP's built-in web server on 127.0.0.1 over a folder, for the life of the object, with a
// temporary folder of its own (what the pages keep in sys_get_temp_dir() goes with it).
//   ServeurPhpDeTest http(dossier.path());
//   ASSERT_TRUE(http.Demarre()) << http.Erreur();
//   http.Adresse() // "http://127.0.0.1:<port>/"
// `options` go to php before -S, such as {"-d", "sendmail_path=..."}.
class ServeurPhpDeTest
{
public:
    explicit ServeurPhpDeTest(const QString& dossier, const QStringList& options = {});
    ~ServeurPhpDeTest();

    bool Demarre() const { return m_port > 0; }
    QString Erreur() const { return m_erreur; }
    int Port() const { return m_port; }
    QString Adresse() const;

private:
    QTemporaryDir m_temporaire;
    QProcess m_processus;
    int m_port = 0;
    QString m_erreur;
};
