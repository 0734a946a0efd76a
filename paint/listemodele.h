#pragma once

#include "paint/ListeRecords.h"
#include "paint/cModele.h"

// The models of one category as the page-template chooser lists them.
class listemodele : public ListeRecords<cModele>
{
public:
    // The connection and the line list are kept by reference; the new model shows from line 1.
    std::shared_ptr<cModele> Add(int32_t NumModele, const QString& NomModele, const QString& FichierImage,
                                 Connexion* ConnexionModele, std::shared_ptr<::ListeLigne> ListeLigne,
                                 const QString& sKey = QString());
};
