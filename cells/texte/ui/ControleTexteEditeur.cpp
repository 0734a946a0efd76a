#include "cells/texte/ui/ControleTexteEditeur.h"

#include "cells/texte/WebTexte.h"
#include "cells/texte/ui/OrvaneWebTexte.h"

ControleTexteEditeur::ControleTexteEditeur(QWidget* parent) : AdaptateurEditeur(parent) {}

void ControleTexteEditeur::Initialize(Connexion* con, int32_t, Tessera*)
{
    m_controle->Initialize(con);
}

void ControleTexteEditeur::Ouvrir(ObjetPage* objet, ValidationTessera* hote)
{
    m_controle->Ouvrir(dynamic_cast<WebTexte*>(objet), hote);
}

int16_t ControleTexteEditeur::Valider(bool ModeApercu)
{
    return m_controle->Valider(ModeApercu);
}

int16_t ControleTexteEditeur::Modifie() const
{
    return m_controle->Modifie();
}

void ControleTexteEditeur::SetModifie(int16_t valeur)
{
    m_controle->setModifie(valeur);
}

ObjetPage* ControleTexteEditeur::Objet() const
{
    return m_controle->webtxt();
}

void ControleTexteEditeur::Positionner(int16_t mode, int32_t largeur)
{
    m_controle->Positionner(mode, largeur);
}
