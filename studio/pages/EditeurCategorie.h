#pragma once

#include "platform/base/Raccord.h"

class Connexion;
class WebCategorie;

// The category properties dialog as the category record sees it. WebCategorie shows the
// installed one (the studio installs frmCategorie); with none installed the category is saved
// as it stands. Tests install a fake.
class EditeurCategorie : public Raccord<EditeurCategorie>
{
public:
    virtual ~EditeurCategorie() = default;

    // Edits `categorie` in place while shown; on confirmation a non-empty label field is copied
    // into Libellecategorie. `modification` is false while the category is being created.
    // Returns false when the user confirmed, true when the user cancelled.
    virtual bool Ouvrir(WebCategorie& categorie, bool modification, Connexion* connexion) = 0;

};
