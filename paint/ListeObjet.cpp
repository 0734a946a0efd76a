/*
 * Copies the slot's attributes into a fresh record, then appends it under its optional key through
 * Ajouter, so a duplicate key raises and leaves the list as it was.
 */
#include "paint/ListeObjet.h"

std::shared_ptr<CobjetModele> ListeObjet::Add(const QString& TypeObjet, int32_t largeur, const QString& Align,
                                              const QString& VAlign, const QString& AlignObjet,
                                              int32_t CouleurFondCase, const QString& sKey)
{
    auto objet = std::make_shared<CobjetModele>();
    objet->TypeObjet = TypeObjet;
    objet->largeur = largeur;
    objet->Align = Align;
    objet->VAlign = VAlign;
    objet->AlignObj = AlignObjet;
    objet->CouleurFondCase = CouleurFondCase;
    return Ajouter(objet, sKey);
}
