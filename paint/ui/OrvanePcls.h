#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// The image editor library's entry: each member shows one of its windows modally and returns its result.
class OrvanePcls
{
public:
    // Opti 1 edits the picture file `nom` (refused with a message when it does not exist); any
    // other value scans a picture to be saved as `nom`, without cut mode, leaving t_categ and
    // t_pages alone. In cut mode the accepted menu sizes are written to *t_categ and *t_pages.
    // True when the picture was saved.
    bool OuvrirOrvanePaint(const QString& nom, int16_t Opti, Connexion* con, bool decoupage = false,
                           int32_t* t_categ = nullptr, int32_t* t_pages = nullptr, int32_t p_categ = -1,
                           int32_t p_pages = -1);
};
