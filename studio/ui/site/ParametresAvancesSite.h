#pragma once

#include "platform/base/Raccord.h"

class frmPrincipal;

// The site settings dialog ("Paramètres avancés du site") as the main window's task link
// starts it; the dialog checks the administrator right itself. While none is installed the
// link is disabled.
class ParametresAvancesSite : public Raccord<ParametresAvancesSite>
{
public:
    virtual ~ParametresAvancesSite() = default;

    virtual void Inter_Site_Click(frmPrincipal& fenetre) = 0;
};
