#include "studio/ui/frmPrincipal.h"

#include "studio/ui/PanneauLigne.h"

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
