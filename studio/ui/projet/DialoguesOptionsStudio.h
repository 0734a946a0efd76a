#pragma once

#include "studio/ui/projet/DialoguesOptions.h"

class frmPrincipal;

// The options dialog and the forum administrator dialog on the main window's open project: its
// record and project file. Both are for an administrator only, whichever link or entry opens
// them, as the options command is; a project record changed by them marks the project unsaved.
class DialoguesOptionsStudio final : public DialoguesOptions
{
public:
    explicit DialoguesOptionsStudio(frmPrincipal& fenetre) : m_fenetre(fenetre) {}

    void Ouvrir(Connexion* con, int onglet) override;
    void AdministrationForum() override;

private:
    bool Autorise() const;

    frmPrincipal& m_fenetre;
};
