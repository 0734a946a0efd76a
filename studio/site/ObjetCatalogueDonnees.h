#pragma once

#include "studio/site/ObjetCatalogue.h"

// The catalogue commands' new object: a data-table object made with its creation values, renamed
// and stored again.
class ObjetCatalogueDonnees : public ObjetCatalogue
{
public:
    int32_t Creer(int32_t numObjet, Connexion* con, Connexion* conVezuzIde, const QString& type,
                  const QString& nom) override;
};
