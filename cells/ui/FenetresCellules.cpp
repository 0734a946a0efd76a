#include "cells/ui/FenetresCellules.h"

#include "cells/ui/frmLargeurCase.h"

#include <QApplication>

int16_t FenetresCellules::Choisir(const QString& TypeObj)
{
    frmLargeurCase fenetre(QApplication::activeWindow());
    return fenetre.Ouvrir(TypeObj);
}

void FenetresCellules::Installer()
{
    ChoixCorrectionLargeur::Installer(this);
}
