#include "cells/ui/FenetresCellules.h"

#include "cells/image/ui/frmHtmlMap.h"
#include "cells/image/ui/frmImgLib.h"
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

QString FenetresCellules::Display(const QString& dossier)
{
    frmImgLib fenetre(FenetreOuvrante());
    return fenetre.Display(dossier);
}

void FenetresCellules::Installer()
{
    ChoixCorrectionLargeur::Installer(this);
    EditeurMap::Installer(this);
    BibliothequeImages::Installer(this);
}
