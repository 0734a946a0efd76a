#pragma once

#include <QString>
#include <cstdint>

// What the export of a page hands down to its lines, cells and objects. Each kind of object
// reads only the values it takes; a cell fills the others with their defaults (see
// DescriptionType in RegistreObjets.h) and gives its own line number.
struct ParametresExport {
    QString mysql_serveur;
    QString mysql_base;
    QString mysql_login;
    // Left empty by the site's generation: generated server code connects through the site's
    // include/class_db.php, the password being in include/config_db.php only.
    QString mysql_password;
    bool Statique = false; // true in the two static modes, false in the dynamic mode
    int32_t numligne = -1;
    int32_t numpage = -1;
    int32_t numproduit = -1;

    // What an object's Exporter of the site's arguments hands down to the objects it holds.
    static ParametresExport Site(const QString& serveur, const QString& base, const QString& login,
                                 const QString& password, bool Statique, int32_t numligne, int32_t numpage)
    {
        ParametresExport p;
        p.mysql_serveur = serveur;
        p.mysql_base = base;
        p.mysql_login = login;
        p.mysql_password = password;
        p.Statique = Statique;
        p.numligne = numligne;
        p.numpage = numpage;
        return p;
    }
};
