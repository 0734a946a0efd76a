#pragma once

#include "studio/ui/site/ChoixModeleSite.h"

// The template and theme chooser behind the new-project wizard and the main window's command:
// a new "Modèles de site" window for each opening.
class ChoixModeleSiteStudio final : public ChoixModeleSite
{
public:
    bool Ouvrir(Connexion& con, const QString& chem, int16_t gene, int32_t& sposcateg, int32_t& spospages,
                int32_t& staillecateg, int32_t& staillepages) override;
};
