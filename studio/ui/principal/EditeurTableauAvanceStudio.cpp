/*
 * Lends its own table object to the main window for as long as it lives, and opens the line
 * editor's tables in it.
 */
#include "studio/ui/principal/EditeurTableauAvanceStudio.h"

#include "studio/ui/principal/frmPrincipal.h"

EditeurTableauAvanceStudio::EditeurTableauAvanceStudio(frmPrincipal& fenetre) : m_fenetre(fenetre)
{
    m_fenetre.tabprinc = &m_tableau;
}

EditeurTableauAvanceStudio::~EditeurTableauAvanceStudio()
{
    // Cleared before m_tableau is destroyed, so the window keeps no dangling pointer; a table
    // object set by someone else stays.
    if (m_fenetre.tabprinc == &m_tableau)
        m_fenetre.tabprinc = nullptr;
}

void EditeurTableauAvanceStudio::Ouvrir(int32_t num, Connexion& con)
{
    // Taken afresh at each opening, so the table gets the window's present connection.
    m_tableau.ConnexionAdvancedTabWeb = m_fenetre.ConVezuzIde.get();
    m_tableau.Ouvrir(num, &con, 1, 1, true, false, QString());
}

int32_t EditeurTableauAvanceStudio::TailleObjet()
{
    return m_tableau.TailleObjet();
}
