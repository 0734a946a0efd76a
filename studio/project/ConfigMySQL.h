#pragma once

#include <QString>
#include <cstdint>

// The PHP file that holds a dynamic site's database account: written by the generation as the
// site's include/config_db.php and by the publishing as the set-up scripts' config file.
class ConfigMySQL
{
public:
    static constexpr int32_t PortParDefaut = 3306;

    // The file's text. The server may end with ":port" (3306 otherwise). The values are written
    // as PHP single-quoted strings, escaped; requested, the file prints nothing.
    static QString Texte(const QString& serveur, const QString& base, const QString& login, const QString& motDePasse);
    // The text written into `chemin`, readable by the user only. Raises Erreur when it cannot be
    // written.
    static void Ecrire(const QString& chemin, const QString& serveur, const QString& base, const QString& login,
                       const QString& motDePasse);
};
