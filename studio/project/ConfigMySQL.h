#pragma once

#include <QString>
#include <cstdint>

// The PHP file that holds a dynamic site's database account: written by the generation as the
// site's include/config_db.php and by the publishing as the set-up scripts' config file.
class ConfigMySQL
{
public:
    static constexpr int32_t PortParDefaut = 3306;

    // A server as typed, "host" or "host:port", as the file gives it to PHP.
    struct Adresse {
        QString hote;
        int32_t port = PortParDefaut;
    };
    static Adresse Lire(const QString& serveur);

    // The file's text. The server may end with ":port" (3306 otherwise). Included, the file sets
    // $ovHost, $ovPort, $ovDbName, $ovLogin and $ovPasswd; requested, it prints nothing. The
    // values stand after the PHP code, past __halt_compiler(), so that no prefix of the file
    // (an upload cut off) shows any of them, even where the server displays PHP's errors.
    static QString Texte(const QString& serveur, const QString& base, const QString& login, const QString& motDePasse);
    // The text written into `chemin`, readable by the user only. Raises Erreur when it cannot be
    // written.
    static void Ecrire(const QString& chemin, const QString& serveur, const QString& base, const QString& login,
                       const QString& motDePasse);
};
