#pragma once

#include "studio/site/ConcepteurDonnees.h"

// The data command of the main window as the studio installs it: the designer of the metabase
// library, opened with its window on the studio's two connections.
class ConcepteurMetaBase : public ConcepteurDonnees
{
public:
    bool Ouvrir(Connexion* con, Connexion* conVezuzIde, const QString& fichierProjet, const QString& serveur,
                const QString& base, const QString& login, const QString& motDePasse) override;
};
