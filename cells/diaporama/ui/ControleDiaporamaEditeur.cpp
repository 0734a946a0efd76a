/*
 * Gives the object manager the slideshow that the wrapped editor holds, null until
 * WebDiaporamaCtr::Ouvrir has been given one.
 */
#include "cells/diaporama/ui/ControleDiaporamaEditeur.h"

#include "cells/diaporama/webdiaporama.h"
#include "cells/diaporama/ui/WebDiaporamaCtr.h"

ControleDiaporamaEditeur::ControleDiaporamaEditeur(QWidget* parent) : AdaptateurEditeur(parent) {}

ControleDiaporamaEditeur::~ControleDiaporamaEditeur() = default;

ObjetPage* ControleDiaporamaEditeur::Objet() const
{
    return m_controle->diaporama;
}
