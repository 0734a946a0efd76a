#pragma once

#include "studio/ui/principal/frmPrincipal.h"

#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// What the user sees of the main window's tree: each node's key, "+" when expanded, "@" for the
// selected node and "#" for the commands' target.
inline QStringList VueArbre(const frmPrincipal& f)
{
    QStringList vue;
    for (QTreeWidgetItemIterator it(f.TreeGeneral); *it; ++it)
        vue << frmPrincipal::CleNoeud(*it) + ((*it)->isExpanded() ? QStringLiteral("+") : QString())
                + (*it == f.TreeGeneral->currentItem() ? QStringLiteral("@") : QString())
                + (*it == f.NodeSel ? QStringLiteral("#") : QString());
    return vue;
}
