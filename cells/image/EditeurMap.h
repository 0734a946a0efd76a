#pragma once

#include "platform/base/Raccord.h"

class CollectionMap;

// The image-map editor window (frmHtmlMap): edits the areas of one image's map in place,
// modally, and writes nothing to the database itself.
class EditeurMap : public Raccord<EditeurMap>
{
public:
    virtual ~EditeurMap() = default;
    // True when the user confirmed with "Valider" and every area has its link.
    virtual bool Ouvrir(CollectionMap& carte) = 0;
};
