/*
 * Gives the regeneration commands access to the window's site tree by node key. The object
 * installs itself as the current ArbreSite when built, and each call looks its node up again
 * through NoeudParCle, so no item pointer is kept across a rebuild of the tree.
 */
#include "studio/ui/principal/ArbreSitePrincipal.h"

#include "studio/ui/principal/frmPrincipal.h"

#include <QTreeWidget>

ArbreSitePrincipal::ArbreSitePrincipal(frmPrincipal& fenetre) : m_fenetre(fenetre)
{
    ArbreSite::Installer(this);
}

ArbreSitePrincipal::~ArbreSitePrincipal()
{
    // Another tree may have been installed since; only this one's own registration is removed.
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

// Gives the keys of the direct children, in tree order; an unknown key gives an empty list, just
// as a node without children does.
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
    m_fenetre.charge_tree();
}
