/*
 * Wraps the news editor for the object manager and answers with the box the editor holds.
 */
#include "cells/news/ui/ControleNewsEditeur.h"

#include "cells/news/ui/WebNewsCtr.h"
#include "cells/news/webnews.h"

ControleNewsEditeur::ControleNewsEditeur(QWidget* parent) : AdaptateurEditeur(parent) {}

ControleNewsEditeur::~ControleNewsEditeur() = default;

ObjetPage* ControleNewsEditeur::Objet() const
{
    return m_controle->objet;
}
