/*
 * Hands each panel or editor request to the frmPrincipal passed with the call, keeping no window
 * or state of its own.
 */
#include "studio/ui/principal/PanneauxEditionStudio.h"

#include "studio/ui/principal/frmPrincipal.h"

PanneauxEdition* PanneauxEditionStudio::Raccordement()
{
    // Built at the first call and the same at each later one, so its address can identify it when
    // the seam is taken back.
    static PanneauxEditionStudio panneaux;
    return &panneaux;
}

void PanneauxEditionStudio::ChargerProprietesPage(frmPrincipal& fenetre) { fenetre.ChargerProprietesPage(); }

void PanneauxEditionStudio::OuvrirLigne(frmPrincipal& fenetre, WebLigne& ligne, bool modification, int32_t numTable)
{
    fenetre.OuvrirLigne(ligne, modification, numTable);
}

void PanneauxEditionStudio::RafraichirApercu(frmPrincipal& fenetre, bool garderPointeur)
{
    fenetre.RafraichirApercu(garderPointeur);
}
