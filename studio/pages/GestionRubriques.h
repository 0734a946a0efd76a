#pragma once

#include "platform/base/Raccord.h"

class WebMenu;

// The category manager window "Gestion des rubriques" (frmWebMenu) as the menu sees it: shows
// the menu's categories modally and returns true once the user confirmed. With none installed
// nothing is shown and nothing is confirmed.
class GestionRubriques : public Raccord<GestionRubriques>
{
public:
    virtual ~GestionRubriques() = default;
    virtual bool Ouvrir(WebMenu& menu) = 0;
};
