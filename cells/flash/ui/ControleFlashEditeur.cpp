/*
 * Tells the object manager which object the Flash editor holds, asking the editor afresh at each
 * call.
 */
#include "cells/flash/ui/ControleFlashEditeur.h"

#include "cells/flash/webFlash.h"
#include "cells/flash/ui/WebFlashCtr.h"

ControleFlashEditeur::ControleFlashEditeur(QWidget* parent) : AdaptateurEditeur(parent) {}

ControleFlashEditeur::~ControleFlashEditeur() = default;

ObjetPage* ControleFlashEditeur::Objet() const
{
    return m_controle->edite;
}
