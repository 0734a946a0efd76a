#pragma once

#include "studio/ui/site/ParametresAvancesSite.h"

// The main window's task link to the site settings: the same command as the tree menu's
// "&Assistant graphique avancé", with its administrator check.
class ParametresAvancesSiteStudio final : public ParametresAvancesSite
{
public:
    void Inter_Site_Click(frmPrincipal& fenetre) override;
};
