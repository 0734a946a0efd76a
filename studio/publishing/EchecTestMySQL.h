#pragma once

#include <QString>

// Why the options' MySQL test failed, in the user's words: from the server's test script's
// answer (the failure token, then the database client's error number and text), what the database
// server refused (the login or its password, the base, the host, the port) and what to check.
// The account as typed names the login, base, host and port; the password never shows.
class EchecTestMySQL
{
public:
    static inline const QString Debut = QStringLiteral("La connexion à la base MySQL a échoué : ");

    // The account the test sent.
    struct Compte {
        QString serveur; // "host" or "host:port"
        QString base;
        QString login;
        QString motDePasse;
    };

    // The message for the script's answer `reponse`: a first line saying what failed, a second
    // one what to check.
    static QString Message(const QString& reponse, const Compte& compte);
};
