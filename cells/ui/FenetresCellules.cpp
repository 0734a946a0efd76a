#include "cells/ui/FenetresCellules.h"

#include "cells/image/ui/frmHtmlMap.h"
#include "cells/ui/frmLargeurCase.h"
#include "platform/ui/FenetreOuvrante.h"

int16_t FenetresCellules::Choisir(const QString& TypeObj)
{
    frmLargeurCase fenetre(FenetreOuvrante());
    return fenetre.Ouvrir(TypeObj);
}

bool FenetresCellules::Ouvrir(CollectionMap& carte)
{
    frmHtmlMap fenetre(FenetreOuvrante());
    return fenetre.Ouvrir(carte);
}

void FenetresCellules::Installer()
{
    ChoixCorrectionLargeur::Installer(this);
    EditeurMap::Installer(this);
}
