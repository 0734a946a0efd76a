/*
 * Ties the counter's editor to the object manager's adapter: construction gives the editor its
 * folder of picture sets, and the object handed back is the counter the editor currently holds,
 * null until one is opened.
 */
#include "cells/compteur/ui/ControleCompteurEditeur.h"

#include "cells/compteur/WebCompteur.h"
#include "cells/compteur/ui/WebCompteurCtr.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"

ControleCompteurEditeur::ControleCompteurEditeur(QWidget* parent) : AdaptateurEditeur(parent)
{
    m_controle->SetRepertoire(Chemin::Joindre(ProgramFolder::Path(), QStringLiteral("Compteurs")) + QLatin1Char('/'));
}

ControleCompteurEditeur::~ControleCompteurEditeur() = default;

ObjetPage* ControleCompteurEditeur::Objet() const
{
    return m_controle->webcmpt;
}
