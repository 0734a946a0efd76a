#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <QStringList>

// The site tree of the main window as the regeneration commands see it: nodes named by their
// keys (studio/site/CleArbre.h). None installed: the commands have no selection and do nothing.
class ArbreSite : public Raccord<ArbreSite>
{
public:
    virtual ~ArbreSite() = default;

    // The selected node's key; empty when none is selected.
    virtual QString CleSelection() const = 0;
    virtual QString Texte(const QString& cle) const = 0;
    virtual void DefinirTexte(const QString& cle, const QString& texte) = 0;
    // The keys of a node's children, in tree order.
    virtual QStringList Enfants(const QString& cle) const = 0;
    virtual void Deplier(const QString& cle) = 0;
    // Rebuilds the tree from the database (charge_tree): every node expanded or folded and the
    // one selected as the user left them, by their keys.
    virtual void Recharger() = 0;
};
