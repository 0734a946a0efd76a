/*
 * Link operations of a text are handed to a LiensObjet built for NumTexte at each call; where link
 * values are read or filled, the text passes itself.
 */
#include "cells/texte/WebTexte.h"

LiensObjet WebTexte::Liens(const QString& TypeObj) const
{
    return LiensObjet(ConnexionTexte, TypeObj, NumTexte);
}

int32_t WebTexte::AjouterLien(int32_t& numlien, const QString& TypeObj)
{
    return Liens(TypeObj).Ecrire(numlien, *this);
}

void WebTexte::SupprimerLien(int32_t numlien)
{
    Liens().Supprimer(numlien, *this);
}

void WebTexte::MajLien(int32_t Pos, int sens)
{
    Liens().Decaler(Pos, sens);
}

bool WebTexte::VerifModifLien(int32_t liensel)
{
    return Liens().Identique(liensel, *this);
}
