#pragma once

#include "platform/base/Raccord.h"

#include <cstdint>

class frmPrincipal;
class WebLigne;

// The main window's property panels and line editor as the tree's clicks and the structure
// commands drive them: filling the page panel from the current page, loading a line into the
// line panel and editor, and rebuilding the preview of the current page. While none is
// installed the clicks load the page and line and leave the panels as they are.
class PanneauxEdition : public Raccord<PanneauxEdition>
{
public:
    virtual ~PanneauxEdition() = default;

    virtual void ChargerProprietesPage(frmPrincipal& fenetre) = 0;
    // `modification` false: the line was only opened; `numTable` -1 outside a data table.
    virtual void OuvrirLigne(frmPrincipal& fenetre, WebLigne& ligne, bool modification, int32_t numTable) = 0;
    // `garderPointeur`: the mouse pointer is not turned into the busy one meanwhile.
    virtual void RafraichirApercu(frmPrincipal& fenetre, bool garderPointeur) = 0;
};
