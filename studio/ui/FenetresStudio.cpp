/*
 * Opens frmWebMenu on a menu, and hands this object to GestionRubriques::Installer.
 */
#include "studio/ui/FenetresStudio.h"

#include "studio/ui/frmWebMenu.h"

bool FenetresStudio::Ouvrir(WebMenu& menu)
{
    frmWebMenu fenetre;
    return fenetre.Ouvrir(menu);
}

void FenetresStudio::Installer()
{
    GestionRubriques::Installer(this);
}
