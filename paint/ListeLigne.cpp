/*
 * Fills a new line record and files it through the base list's Ajouter, which refuses a key
 * already present.
 */
#include "paint/ListeLigne.h"

std::shared_ptr<CLigneModele> ListeLigne::Add(int32_t largeur, int32_t hauteur,
                                              std::shared_ptr<::ListeObjet> ListeObjet, const QString& sKey)
{
    auto ligne = std::make_shared<CLigneModele>();
    ligne->largeur = largeur;
    ligne->hauteur = hauteur;
    ligne->SetListeObjet(std::move(ListeObjet));
    return Ajouter(ligne, sKey);
}
