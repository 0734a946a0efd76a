#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>

class Connexion;

// The move dialog ("Déplacement d'objets"): a page to another category, a line to another page,
// or a copy of a line to another page. The dialog does the database work itself (CommandesPages
// holds it). While none is installed the commands that open it are disabled.
class DeplacementObjets : public Raccord<DeplacementObjets>
{
public:
    virtual ~DeplacementObjets() = default;

    // `genre` "Ligne" moves (or with `copie` copies) line `numero` named `nom`; any other kind
    // moves page `numero`, whose category is `categorie`. A page move answers the chosen
    // category label; a line move or copy answers the destination page number as text, with
    // "$" appended for a category home page. Empty when the user cancels.
    virtual QString Ouvrir(const QString& nom, int32_t numero, Connexion& con, const QString& categorie,
                           const QString& genre, bool copie) = 0;
};
