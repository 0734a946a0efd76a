#pragma once

#include "platform/base/Raccord.h"

class QTreeWidgetItem;
class frmPrincipal;

// The site tree of the main window, as the project opening and the tree reload reach it: fills
// TreeGeneral from the open project, and runs the click on a node. With none installed the tree
// stays empty.
class ArbreFenetre : public Raccord<ArbreFenetre>
{
public:
    virtual ~ArbreFenetre() = default;

    virtual void charge_tree(frmPrincipal& fenetre) = 0;
    virtual void TreeGeneral_NodeClick(frmPrincipal& fenetre, QTreeWidgetItem* noeud) = 0;
};
