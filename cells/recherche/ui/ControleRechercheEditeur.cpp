/*
 * Hands the object manager the search box that the wrapped editor currently holds, null until its
 * Ouvrir receives one.
 */
#include "cells/recherche/ui/ControleRechercheEditeur.h"

#include "cells/recherche/WebRecherche.h"
#include "cells/recherche/ui/WebRechercheCtr.h"

ControleRechercheEditeur::ControleRechercheEditeur(QWidget* parent) : AdaptateurEditeur(parent) {}

ControleRechercheEditeur::~ControleRechercheEditeur() = default;

ObjetPage* ControleRechercheEditeur::Objet() const
{
    return m_controle->webrech;
}
