#pragma once

#include "paint/CLigneModele.h"
#include "paint/ListeRecords.h"

#include <QString>

// The lines of one page model, in position order.
class ListeLigne : public ListeRecords<CLigneModele>
{
public:
    // The object list is kept by reference, not copied.
    std::shared_ptr<CLigneModele> Add(int32_t largeur, int32_t hauteur, std::shared_ptr<::ListeObjet> ListeObjet,
                                      const QString& sKey = QString());
};
