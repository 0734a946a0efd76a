/*
 * Passes the object manager's calls on to the grid editor in m_controle, and answers Objet with
 * the table that editor has open.
 */
#include "cells/tableau/ui/ControleTableauEditeur.h"

#include "cells/tableau/WebTableau.h"
#include "cells/tableau/ui/WebTableauCtr.h"

ControleTableauEditeur::ControleTableauEditeur(QWidget* parent) : AdaptateurEditeur(parent) {}

ControleTableauEditeur::~ControleTableauEditeur() = default;

bool ControleTableauEditeur::ModifierTableau()
{
    m_controle->ModifierTableau();
    return true;
}

ObjetPage* ControleTableauEditeur::Objet() const
{
    return m_controle->webtab;
}
