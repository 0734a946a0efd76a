/*
 * Hands the settings link's click to the main window's own command.
 */
#include "studio/ui/site/ParametresAvancesSiteStudio.h"

#include "studio/ui/principal/frmPrincipal.h"

void ParametresAvancesSiteStudio::Inter_Site_Click(frmPrincipal& fenetre) { fenetre.Inter_Site_Click(); }
