/*
 * Gives the object manager the text held by the editor control, null until one is set.
 */
#include "cells/texte/ui/ControleTexteEditeur.h"

#include "cells/texte/WebTexte.h"
#include "cells/texte/ui/OrvaneWebTexte.h"

ControleTexteEditeur::ControleTexteEditeur(QWidget* parent) : AdaptateurEditeur(parent) {}

ControleTexteEditeur::~ControleTexteEditeur() = default;

ObjetPage* ControleTexteEditeur::Objet() const
{
    return m_controle->webtxt();
}
