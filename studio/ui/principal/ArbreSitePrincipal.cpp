#include "studio/ui/principal/ArbreSitePrincipal.h"

#include "cells/WebLigne.h"
#include "studio/ui/principal/frmPrincipal.h"

#include <QTreeWidget>

ArbreSitePrincipal::ArbreSitePrincipal(frmPrincipal& fenetre) : m_fenetre(fenetre)
{
    ArbreSite::Installer(this);
}

ArbreSitePrincipal::~ArbreSitePrincipal()
{
    if (ArbreSite::Courant() == this)
        ArbreSite::Installer(nullptr);
}

QString ArbreSitePrincipal::CleSelection() const
{
    return frmPrincipal::CleNoeud(m_fenetre.NodeSel);
}

QString ArbreSitePrincipal::Texte(const QString& cle) const
{
    const QTreeWidgetItem* noeud = m_fenetre.NoeudParCle(cle);
    return noeud ? noeud->text(0) : QString();
}

void ArbreSitePrincipal::DefinirTexte(const QString& cle, const QString& texte)
{
    if (QTreeWidgetItem* noeud = m_fenetre.NoeudParCle(cle))
        noeud->setText(0, texte);
}

QStringList ArbreSitePrincipal::Enfants(const QString& cle) const
{
    QStringList cles;
    if (const QTreeWidgetItem* noeud = m_fenetre.NoeudParCle(cle)) {
        for (int i = 0; i < noeud->childCount(); ++i)
            cles << frmPrincipal::CleNoeud(noeud->child(i));
    }
    return cles;
}

void ArbreSitePrincipal::Deplier(const QString& cle)
{
    if (QTreeWidgetItem* noeud = m_fenetre.NoeudParCle(cle))
        noeud->setExpanded(true);
}

void ArbreSitePrincipal::Recharger()
{
    // No line stays selected: the rebuild selects the node asked for afterwards.
    if (WebLigne* ligne = m_fenetre.Ligne())
        ligne->numligne = -1;
    // What the user had open and selected in the tree stays so.
    m_fenetre.RafraichirArbre();
}

void ArbreSitePrincipal::Selectionner(const QString& cle)
{
    // The node the rebuild kept selected stays as the user left it, folded or not.
    QTreeWidgetItem* noeud = m_fenetre.NoeudParCle(cle);
    if (noeud && noeud == m_fenetre.NodeSel && noeud == m_fenetre.TreeGeneral->currentItem())
        return;
    m_fenetre.SelectionnerNoeud(cle);
}
