#pragma once

#include "studio/publishing/ResultatMiseEnPlace.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>

class Connexion;
class ObjetFtp;

// The MySQL set-up of a dynamic site over FTP and HTTP: the PHP file holding the database
// account, the set-up scripts sent into the remote folder "mysql", and the HTTP fetch that runs
// them through the site's own address.
class Mod_MySQL
{
public:
    static constexpr const char* DossierDistant = "mysql";
    static constexpr const char* ConfigPhp = "config.php";
    static constexpr const char* DataUpdateSql = "data_update.sql";
    // The designed data tables' script (backslash escapes, unlike the studio's rows).
    static constexpr const char* TablesSiteSql = "tables_site.sql";
    // The column of the site's tables that tells the rows the studio published (the value of the
    // run that last wrote them) from the rows entered on the site (0).
    static constexpr const char* ColonneMarque = "ovx_studio";
    // The first bytes of the data files that a run sends into "mysql": requested, such a file
    // answers 404 and nothing else, PHP reading no further. The scripts read the data after them.
    static constexpr const char* EnteteDonnees = "<?php http_response_code(404); __halt_compiler();\r\n";

    // One run of the set-up scripts: the random part of the names of the files it sends into
    // "mysql" beside them, and the token that its requests carry and the scripts check first.
    struct Envoi {
        QString numero; // 32 hexadecimal digits
        QString jeton; // 64 hexadecimal digits

        // Raises Erreur when the random generator is not available.
        static Envoi Nouveau();
        // The run's file `base` of "mysql": "<base>_<numero>.php".
        QString Nom(const QString& base) const;
        // The query that names the run and carries its token: "envoi=...&jeton=...".
        QString Requete() const;
    };

    // Writes config.php (ConfigMySQL) into the program's private temporary folder, readable by
    // the user only, and returns its path. Raises Erreur when it cannot be written.
    static QString EcrireConfigPHP(const QString& serveur, const QString& base, const QString& login, const QString& motDePasse);

    // A fresh random token of 64 hexadecimal digits, good for one run of the scripts.
    static QString NouveauJeton();
    // `octets` behind EnteteDonnees in the file `nom` of the private temporary folder, readable by
    // the user only; returns its path. Raises Erreur on failure.
    static QString EcrireDonnees(const QString& nom, const QByteArray& octets);

    // On a client standing in "mysql": deletes what set-ups left there, the files of a run cut
    // off, under their names or temporary ones, and the fixed names of earlier versions, and
    // nothing else (the folder's index.html stays). Without a listing from the server, only the
    // fixed names go.
    static void NettoyerDossierMysql(ObjetFtp& ftp);

    // On a client standing in the site's remote folder: creates and enters "mysql", deletes what
    // earlier runs left there, gives it its empty index.html, sends the account as the run's
    // config file, the run's token and the test scripts of the program's "cfg" folder, each under
    // its name only once whole (TransfertSite::EnvoyerEntier), and comes back. Nothing is sent
    // when "mysql" cannot be entered. The local copies are removed afterwards. True when every
    // file present was sent.
    static bool EnvoieFichiersMySQL(ObjetFtp& ftp, const QString& serveur, const QString& base, const QString& login,
                                    const QString& motDePasse, const Envoi& envoi);

    // The body of an HTTP GET on the URL; empty when the request fails. At most delaiSecondes.
    static QString LireURL(const QString& url, int delaiSecondes = 30);

    // Writes data_update.sql (Windows-1252, readable by the user only) into the private temporary
    // folder from the site tables of VezuzIde.mdb and returns its path. Counters are added when
    // the server lacks them and otherwise keep the server's value; the rows of the six other
    // tables are added or replaced and marked with `marque` (above 0), after which the marked
    // rows of an earlier run that the studio no longer has are removed. A table missing from
    // VezuzIde.mdb leaves its server table as it is. Raises Erreur when a table cannot be read
    // or the file cannot be written.
    static QString GenereDataUpdateSql(Connexion& vezuzIde, int64_t marque);
    // The same with a fresh random mark.
    static QString GenereDataUpdateSql(Connexion& vezuzIde);
    // The text of data_update.sql, before its encoding.
    static QString DataUpdateSqlTexte(Connexion& vezuzIde, int64_t marque);

    // Sets the counters of VezuzIde.mdb from the answer of data_retrieve.php, pieces of
    // "number=value" each closed by ";". Pieces without "=", without their ";", or whose two
    // sides are not both integers are skipped. Raises Erreur when an update fails.
    static void MajCompteurs(Connexion& vezuzIde, const QString& reponse);

    // The set-up of a dynamic site's database before its pages are sent, on a client standing in
    // the site's remote folder (where it stands again on return): "include" and "mysql" each
    // given its empty index.html before anything else is sent there, what earlier runs left in
    // "mysql" and under temporary names in "include" deleted, include/config_db.php and
    // include/class_db.php sent, the set-up scripts, a one-time token and the run's data files
    // sent into "mysql", each under its name only once whole (TransfertSite::EnvoyerEntier), the
    // connection tested, the server's counters read back into VezuzIde.mdb, the tables created or
    // completed and brought up to date from VezuzIde.mdb. Every file sent into "mysql" is deleted at the end,
    // whatever the outcome. `adresseSite` ends with "/". With `conProjet`,
    // the data tables designed in the project's database are created or completed on the site
    // and given the project's records, their files named as `nomsFichiers` renames them
    // (ScriptTablesSite). `etape` is told the steps shown to the user.
    static ResultatMiseEnPlace MiseEnPlaceMySQL(ObjetFtp& ftp, const QString& serveur, const QString& base,
                                                const QString& login, const QString& motDePasse,
                                                const QString& adresseSite, Connexion& vezuzIde,
                                                Connexion* conProjet = nullptr,
                                                const std::function<void(const QString&)>& etape = {},
                                                const QHash<QString, QString>& nomsFichiers = {});

    // Told each file the set-up sends, each request and its deletions at the end, for the tests
    // that kill a studio there; nothing when unset.
    static inline std::function<void(const QString& etape)> Temoin;
};
