#pragma once

#include "platform/base/Raccord.h"

class CollectionStyle;

// The style library window (frmCollectionStyle) as a collection sees it: shows the collection
// modally and leaves the choice in numstyle. With none installed the choice stays as it is.
class BibliothequeStyles : public Raccord<BibliothequeStyles>
{
public:
    virtual ~BibliothequeStyles() = default;
    virtual void Ouvrir(CollectionStyle& collection) = 0;
};
