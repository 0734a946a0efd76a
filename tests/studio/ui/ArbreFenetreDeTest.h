/*
 * Lets code written against ArbreSite work on the real tree widget of a live frmPrincipal. Nodes
 * are named by string keys, and each call that takes a key asks the window for the item again, so
 * no item pointer is kept while the tree is rebuilt. For a key that matches no node, the text and
 * child reads return empty values, and the text and expansion changes do nothing.
 */
#pragma once

#include "studio/generation/ArbreSite.h"
#include "studio/ui/frmPrincipal.h"

#include <QTreeWidget>

// The main window's site tree as the regeneration commands see it, for tests that need the
// marks those commands put on the selected node.
class ArbreFenetreDeTest final : public ArbreSite
{
public:
    explicit ArbreFenetreDeTest(frmPrincipal& fenetre) : m_fenetre(fenetre) {}

    QString CleSelection() const override { return frmPrincipal::CleNoeud(m_fenetre.NodeSel); }
    QString Texte(const QString& cle) const override
    {
        const QTreeWidgetItem* noeud = m_fenetre.NoeudParCle(cle);
        return noeud ? noeud->text(0) : QString();
    }
    void DefinirTexte(const QString& cle, const QString& texte) override
    {
        if (QTreeWidgetItem* noeud = m_fenetre.NoeudParCle(cle))
            noeud->setText(0, texte);
    }
    QStringList Enfants(const QString& cle) const override
    {
        QStringList cles;
        if (const QTreeWidgetItem* noeud = m_fenetre.NoeudParCle(cle)) {
            for (int i = 0; i < noeud->childCount(); ++i)
                cles << frmPrincipal::CleNoeud(noeud->child(i));
        }
        return cles;
    }
    void Deplier(const QString& cle) override
    {
        if (QTreeWidgetItem* noeud = m_fenetre.NoeudParCle(cle))
            noeud->setExpanded(true);
    }
    void Recharger() override { m_fenetre.charge_tree(); }
    void Selectionner(const QString& cle) override { m_fenetre.SelectionnerNoeud(cle); }

private:
    // Kept by reference: the window must outlive this object.
    frmPrincipal& m_fenetre;
};
