#include "cells/image/ui/ControleImageEditeur.h"

#include "cells/image/WebImage.h"
#include "cells/image/ui/WebImageCtr.h"

ControleImageEditeur::ControleImageEditeur(QWidget* parent) : AdaptateurEditeur(parent) {}

void ControleImageEditeur::Initialize(Connexion* con, int32_t numpage, Tessera*)
{
    m_controle->Initialize(con, numpage);
}

void ControleImageEditeur::Ouvrir(ObjetPage* objet, ValidationTessera*)
{
    m_controle->Ouvrir(dynamic_cast<WebImage*>(objet));
}

int16_t ControleImageEditeur::Valider(bool)
{
    return m_controle->Valider();
}

int16_t ControleImageEditeur::Modifie() const
{
    return m_controle->Modifie;
}

void ControleImageEditeur::SetModifie(int16_t valeur)
{
    m_controle->Modifie = valeur;
}

ObjetPage* ControleImageEditeur::Objet() const
{
    return m_controle->webimg;
}

bool ControleImageEditeur::MustGen() const
{
    return m_controle->MustGen;
}
