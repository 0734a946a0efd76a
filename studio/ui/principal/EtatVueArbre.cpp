/*
 * Records a tree's expanded nodes and current node by key, then applies them to the rebuilt tree.
 */
#include "studio/ui/principal/EtatVueArbre.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

EtatVueArbre EtatVueArbre::Lire(const QTreeWidget& arbre, int roleCle)
{
    EtatVueArbre etat;
    etat.m_roleCle = roleCle;
    // The iterator accepts only a non-const tree; nothing is changed through it. If two nodes
    // share a key, the later one's state is kept.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&arbre)); *it; ++it)
        etat.m_ouverts.insert((*it)->data(0, roleCle).toString(), (*it)->isExpanded());
    if (const QTreeWidgetItem* courant = arbre.currentItem())
        etat.m_selection = courant->data(0, roleCle).toString();
    return etat;
}

QTreeWidgetItem* EtatVueArbre::Restaurer(QTreeWidget& arbre) const
{
    const bool bloque = arbre.blockSignals(true);
    QTreeWidgetItem* selection = nullptr;
    for (QTreeWidgetItemIterator it(&arbre); *it; ++it) {
        const QString cle = (*it)->data(0, m_roleCle).toString();
        const auto ouvert = m_ouverts.constFind(cle);
        if (ouvert != m_ouverts.constEnd() && (*it)->isExpanded() != *ouvert)
            (*it)->setExpanded(*ouvert);
        // An empty key means that nothing was selected, so nodes without a key are not matched.
        if (!m_selection.isEmpty() && cle == m_selection)
            selection = *it;
    }
    if (selection && arbre.currentItem() != selection)
        arbre.setCurrentItem(selection);
    // Puts back the former blocking state, which may already have been on.
    arbre.blockSignals(bloque);
    return selection;
}
