#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A MariaDB server of its own for the life of the object: a data folder made in a temporary
// folder by mariadb-install-db, mariadbd on a free port of 127.0.0.1 and a socket of that folder,
// one database and one account (from 127.0.0.1) that owns it. Runs as the user running the test;
// as root, mariadbd is told so (--user=root). Making the server takes a few seconds: share one
// per test suite.
class ServeurMariaDbDeTest
{
public:
    ServeurMariaDbDeTest(const QString& base, const QString& login, const QString& motDePasse);
    ~ServeurMariaDbDeTest();

    bool Demarre() const { return m_port > 0; }
    QString Erreur() const { return m_erreur; }
    int Port() const { return m_port; }
    // "127.0.0.1:<port>", as a server is typed in the options.
    QString Serveur() const;
    // The database and its account.
    QString Base() const { return m_base; }
    QString Login() const { return m_login; }
    QString MotDePasse() const { return m_motDePasse; }

    // Runs SQL as the server's administrator; the client's output, or an empty text on failure.
    QString Sql(const QString& sql);
    // Runs a script as the bytes a file holds (its own SET NAMES tells the server how to read
    // them); false, with the client's error output in Erreur(), when the client fails.
    bool Script(const QByteArray& octets);

private:
    bool Lancer(const QString& donnees, int port);
    bool Client(const QByteArray& sql, QString* sortie = nullptr, int delaiMs = 30000, QString* erreurs = nullptr);

    const QString m_base;
    const QString m_login;
    const QString m_motDePasse;
    QTemporaryDir m_dossier;
    QProcess m_serveur;
    int m_port = 0;
    QString m_erreur;
};
