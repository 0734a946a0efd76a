#pragma once

#include <QHash>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// What the user sees of a tree's nodes, by their keys (the text each node holds under a data
// role): which are expanded and which one is selected. Read before the tree is built again and
// given back after, the view comes back whatever places the nodes take in the new tree.
class EtatVueArbre
{
public:
    static EtatVueArbre Lire(const QTreeWidget& arbre, int roleCle);

    // Each node of the rebuilt tree whose key was there before takes its expanded state again; a
    // node new to the tree keeps what the rebuild gave it. The node of the selected key becomes
    // the current one again; with that key gone, the rebuild's selection stays. Nothing of this
    // is the user's: the tree's signals stay quiet. Returns the node selected again, or null.
    QTreeWidgetItem* Restaurer(QTreeWidget& arbre) const;

private:
    int m_roleCle = 0;
    QHash<QString, bool> m_ouverts; // by key: expanded or not
    QString m_selection;
};
