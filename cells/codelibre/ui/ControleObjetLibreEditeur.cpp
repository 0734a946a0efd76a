/*
 * Adapts the free-code editor to the object manager, answering for the edited object with the
 * editor's own weblibre pointer.
 */
#include "cells/codelibre/ui/ControleObjetLibreEditeur.h"

#include "cells/codelibre/WebObjLibre.h"
#include "cells/codelibre/ui/WebObjetLibre.h"

ControleObjetLibreEditeur::ControleObjetLibreEditeur(QWidget* parent) : AdaptateurEditeur(parent) {}

ControleObjetLibreEditeur::~ControleObjetLibreEditeur() = default;

ObjetPage* ControleObjetLibreEditeur::Objet() const
{
    return m_controle->weblibre;
}
