/*
 * Builds a StructObjet from the values given and hands it to the collection, which owns it from
 * then on.
 */
#include "cells/ListeObj.h"

StructObjet& ListeObj::Add(int32_t IndexObj, int32_t IndexObjGlobale, const QString& TypeObj, int32_t numobj,
                           int32_t CouleurFond, int32_t Largeur, const QString& AlignCase,
                           const QString& AlignObjCase, const QString& AlignObjVertical, int32_t Position,
                           const QString& sKey)
{
    auto objet = std::make_unique<StructObjet>();
    objet->IndexObj = IndexObj;
    objet->IndexObjGlobale = IndexObjGlobale;
    objet->TypeObj = TypeObj;
    objet->numobj = numobj;
    objet->CouleurFond = CouleurFond;
    objet->Largeur = Largeur;
    objet->AlignCase = AlignCase;
    objet->AlignObjCase = AlignObjCase;
    objet->AlignObjVertical = AlignObjVertical;
    objet->Position = Position;
    // Taken before the move empties `objet`. It stays valid because only the pointer moves, not
    // the object on the heap.
    StructObjet& ajoute = *objet;
    m_items.Add(std::move(objet), sKey);
    return ajoute;
}
