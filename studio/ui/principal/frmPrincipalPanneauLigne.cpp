#include "studio/ui/principal/frmPrincipal.h"

#include "studio/ui/principal/PanneauLigne.h"

// The line panel (FrameLigne): the properties of the current line.

PanneauLigne& frmPrincipal::PanneauProprietesLigne()
{
    if (!m_panneauLigne)
        m_panneauLigne = new PanneauLigne(*this);
    return *m_panneauLigne;
}

void frmPrincipal::ChargerProprietesLigne()
{
    PanneauProprietesLigne().ChargerProprietesLigne();
}
