#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// The image editor library's entry: each member opens one window modally and hands its result
// back through its return value and its by-reference arguments.
class OrvanePcls
{
public:
    // The page-template chooser on the project of `con`, `chemin` being the program folder.
    // True when a model page was chosen: `n` is its number, `chemdest` and `nomdest` the folder
    // and name of the project holding it, `condest` an open connection on that project's
    // database, the caller's from then on. False when cancelled, the four left as they were.
    bool OuvrirModelePage(Connexion& con, int32_t& n, const QString& chemin, QString& chemdest, QString& nomdest,
                          std::unique_ptr<Connexion>& condest);
};
