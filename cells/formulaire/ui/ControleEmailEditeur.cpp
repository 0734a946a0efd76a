/*
 * Reports the form that the wrapped editor is working on.
 */
#include "cells/formulaire/ui/ControleEmailEditeur.h"

#include "cells/formulaire/ui/WebEmailCtr.h"
#include "cells/formulaire/webemail.h"

ControleEmailEditeur::ControleEmailEditeur(QWidget* parent) : AdaptateurEditeur(parent) {}

ControleEmailEditeur::~ControleEmailEditeur() = default;

ObjetPage* ControleEmailEditeur::Objet() const
{
    // The conversion to ObjetPage needs the full definition of webemail.
    return m_controle->objet;
}
