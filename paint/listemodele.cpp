/*
 * Builds a model from values the caller already has, without reading a database, and hands it to
 * the inherited Ajouter under the given key.
 */
#include "paint/listemodele.h"

std::shared_ptr<cModele> listemodele::Add(int32_t NumModele, const QString& NomModele, const QString& FichierImage,
                                          Connexion* ConnexionModele, std::shared_ptr<::ListeLigne> ListeLigne,
                                          const QString& sKey)
{
    auto modele = std::make_shared<cModele>();
    modele->NumModele = NumModele;
    modele->NomModele = NomModele;
    modele->FichierImage = FichierImage;
    modele->ConnexionModele = ConnexionModele;
    // A null list is accepted: the model makes an empty one at its first ListeLigne call.
    modele->SetListeLigne(std::move(ListeLigne));
    modele->PosLigneCourant = 1;
    return Ajouter(modele, sKey);
}
