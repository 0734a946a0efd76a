#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>

class Connexion;

// The site template and theme chooser as the project wizard opens it. The chooser installs
// itself; with none installed the wizard keeps the appearance the creation gave the site.
class ChoixModeleSite : public Raccord<ChoixModeleSite>
{
public:
    virtual ~ChoixModeleSite() = default;

    // Shows the chooser on the site of `con`; `chem` is the program folder and `gene` the flag of
    // its caller. The menu positions and sizes are read and given back. True when a choice was
    // validated and applied to the site.
    virtual bool Ouvrir(Connexion& con, const QString& chem, int16_t gene, int32_t& sposcateg, int32_t& spospages,
                        int32_t& staillecateg, int32_t& staillepages) = 0;
};
