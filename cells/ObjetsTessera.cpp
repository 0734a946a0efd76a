#include "cells/ObjetsTessera.h"

#include "cells/RegistreObjets.h"
#include "cells/texte/WebTexte.h"

void EnregistrerObjetsTessera()
{
    RegistreObjets::Enregistrer(QStringLiteral("Texte"), [] { return std::make_unique<WebTexte>(); });
}
