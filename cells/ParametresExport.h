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
};
