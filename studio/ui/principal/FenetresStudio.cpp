/*
 * Opens the web menu window on a menu and installs itself in GestionRubriques.
 */
#include "studio/ui/principal/FenetresStudio.h"

#include "studio/ui/site/frmWebMenu.h"

bool FenetresStudio::Ouvrir(WebMenu& menu)
{
    frmWebMenu fenetre;
    return fenetre.Ouvrir(menu);
}

void FenetresStudio::Installer()
{
    GestionRubriques::Installer(this);
}
