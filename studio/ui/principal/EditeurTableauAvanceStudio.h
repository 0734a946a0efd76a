#pragma once

#include "cells/tableauavance/WebAdvancedTab.h"
#include "studio/ui/principal/EditeurTableauAvance.h"

class frmPrincipal;

// The line editor's advanced-table editor: the main window's one table object (tabprinc), opened
// on the cell's table with its editor and the project's VezuzIde connection.
class EditeurTableauAvanceStudio final : public EditeurTableauAvance
{
public:
    // Gives the window its table object.
    explicit EditeurTableauAvanceStudio(frmPrincipal& fenetre);
    ~EditeurTableauAvanceStudio();

    void Ouvrir(int32_t num, Connexion& con) override;
    int32_t TailleObjet() override;

private:
    frmPrincipal& m_fenetre;
    WebAdvancedTab m_tableau;
};
