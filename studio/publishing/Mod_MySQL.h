#pragma once

#include <QString>

class ObjetFtp;

// The MySQL set-up of a dynamic site over FTP and HTTP: the PHP file holding the database
// account, the set-up scripts sent into the remote folder "mysql", and the HTTP fetch that runs
// them through the site's own address.
class Mod_MySQL
{
public:
    static constexpr const char* DossierDistant = "mysql";
    static constexpr const char* ConfigPhp = "config.php";
    static constexpr int32_t PortParDefaut = 3306;

    // Writes config.php into the program's private temporary folder, readable by the user only,
    // and returns its path. The server may end with ":port" (3306 otherwise). The values are
    // written as PHP single-quoted strings, escaped. Raises Erreur when it cannot be written.
    static QString EcrireConfigPHP(const QString& serveur, const QString& base, const QString& login, const QString& motDePasse);
    // The same text written into `chemin`, readable by the user only: the one file of a
    // generated dynamic site that holds the account (include/config_db.php), which prints
    // nothing when requested. Raises Erreur when it cannot be written.
    static void EcrireConfigPHP(const QString& chemin, const QString& serveur, const QString& base, const QString& login,
                                const QString& motDePasse);
    static QString ConfigPhpTexte(const QString& serveur, const QString& base, const QString& login, const QString& motDePasse);

    // On a client standing in the site's remote folder: writes config.php, creates and enters
    // "mysql", sends config.php and the set-up files of the program's "cfg" folder that exist
    // (with avecSql also the SQL scripts), and comes back. Nothing is sent when "mysql" cannot be
    // entered. The local config.php is removed afterwards. True when every file present was sent.
    static bool EnvoieFichiersMySQL(ObjetFtp& ftp, const QString& serveur, const QString& base, const QString& login,
                                    const QString& motDePasse, bool avecSql);

    // The body of an HTTP GET on the URL; empty when the request fails. At most delaiSecondes.
    static QString LireURL(const QString& url, int delaiSecondes = 30);
};
