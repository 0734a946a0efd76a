#include "cells/ui/FenetresCellules.h"

#include "cells/ui/frmLargeurCase.h"
#include "platform/ui/FenetreOuvrante.h"

int16_t FenetresCellules::Choisir(const QString& TypeObj)
{
    frmLargeurCase fenetre(FenetreOuvrante());
    return fenetre.Ouvrir(TypeObj);
}

void FenetresCellules::Installer()
{
    ChoixCorrectionLargeur::Installer(this);
}
