#pragma once

#include <QString>

class ObjetFtp;

// What the connection tests read: the Transfert tab as it is shown, whether validated or not,
// and the project's dial-up entry.
struct ParametresConnexion
{
    // The Transfert tab.
    QString adresseFtp; // with or without "ftp://"
    QString portFtp; // empty: 21
    QString login;
    QString motDePasse;
    bool passifCoche = false;
    bool ascii = false;
    QString repertoireSaisi; // the site's folder on the server, from the login folder
    QString mysqlServeur;
    QString mysqlBase;
    QString mysqlLogin;
    QString mysqlMotDePasse;

    // The project record.
    QString entreeModem;
    QString loginModem;
    QString motDePasseModem;
};

// The options' two "Tester" buttons: the FTP account logs in (after dialling the modem when the
// studio connects by modem), and a dynamic site reaches its MySQL database through the set-up
// scripts sent by FTP and run over HTTP. Each returns whether it succeeded; the failures that the
// user must act on are told through the message service.
class TestsConnexion
{
public:
    // What the server's test script prints when the database answers.
    static constexpr const char* JetonSucces = "ORVANE_CONNEXION_OK";
    // What it prints when the database does not answer, followed, for this test's own account,
    // by a line with the database server's refusal.
    static constexpr const char* JetonEchec = "ORVANE_CONNEXION_ECHEC";

    // Whether the studio reaches the Internet by modem (provider/type; false when missing).
    static bool ModemChoisi();

    static bool TestFtp(const ParametresConnexion& parametres);
    // site: the Site tab's address, made ready (AdresseSite::Formater) once the scripts are sent.
    // A database that does not answer is told in French, with what to check (EchecTestMySQL).
    static bool TestMySQL(const ParametresConnexion& parametres, QString& site);

    // Dials the modem entry, hanging up its earlier connection first, and waits for the dial to
    // succeed or fail. True when the entry is connected. A dial that cannot start is told with
    // the text and title given, a dial that fails with the text given (the options test's by default).
    static bool ConnexionModem(const QString& entree, const QString& login, const QString& motDePasse,
                               const QString& texteEchecNumerotation = QStringLiteral("Impossible d'initialiser le modem !"),
                               const QString& titreEchecNumerotation = QStringLiteral("Erreur de connexion avec le modem"),
                               const QString& texteEchecConnexion = QStringLiteral("La connexion a échoué !"));

    // The FTP client set for the account; false when the port is no number.
    static bool ConfigurerFtp(ObjetFtp& ftp, const ParametresConnexion& parametres, bool passif);

    // The dial's status poll, and how long a dial may take before it counts as failed.
    static inline int IntervalleSondage = 1000;
    static inline int DelaiNumerotation = 120000;
};
