#pragma once

#include "studio/generation/ArbreSite.h"

class frmPrincipal;

// The main window's site tree as the regeneration commands see it: the node the commands act on
// (NodeSel), texts and children by key, expansion and the rebuild. A member
// of the window, current from the window's construction to its destruction.
class ArbreSitePrincipal : public ArbreSite
{
public:
    explicit ArbreSitePrincipal(frmPrincipal& fenetre);
    ~ArbreSitePrincipal() override;
    ArbreSitePrincipal(const ArbreSitePrincipal&) = delete;
    ArbreSitePrincipal& operator=(const ArbreSitePrincipal&) = delete;

    QString CleSelection() const override;
    QString Texte(const QString& cle) const override;
    void DefinirTexte(const QString& cle, const QString& texte) override;
    QStringList Enfants(const QString& cle) const override;
    void Deplier(const QString& cle) override;
    void Recharger() override;

private:
    frmPrincipal& m_fenetre;
};
