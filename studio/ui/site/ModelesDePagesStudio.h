#pragma once

#include "studio/ui/site/ModelesDePages.h"

// The page-template chooser of the image editor's library, as the studio's page wizard opens it.
class ModelesDePagesStudio final : public ModelesDePages
{
public:
    // The one the program installs.
    static ModelesDePages* Raccordement();

    bool OuvrirModelePage(Connexion& con, int32_t& numPage, const QString& dossierProgramme, QString& dossierModele,
                          QString& nomModele, std::unique_ptr<Connexion>& conModele) override;
};
