/*
 * Adapts the data-table editor to the object manager's base class and returns the object that the
 * inner control holds.
 */
#include "cells/donnees/ui/ControleConfigObjetEditeur.h"

#include "cells/donnees/ui/WebConfigObjetCtr.h"
#include "cells/donnees/webConfigObjet.h"

ControleConfigObjetEditeur::ControleConfigObjetEditeur(QWidget* parent) : AdaptateurEditeur(parent) {}

ControleConfigObjetEditeur::~ControleConfigObjetEditeur() = default;

ObjetPage* ControleConfigObjetEditeur::Objet() const
{
    return m_controle->objet;
}
