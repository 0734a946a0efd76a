#pragma once

#include "studio/site/ChargementArbre.h"

#include <QStringList>

// Each node of a site tree's load as "key|text|image|selected image|parent key", with "+" after
// an expanded one.
inline QStringList LignesNoeuds(const QVector<ChargementArbre::Noeud>& noeuds)
{
    QStringList lignes;
    for (const ChargementArbre::Noeud& n : noeuds)
        lignes << n.Cle + u'|' + n.Texte + u'|' + n.Image + u'|' + n.ImageSel + u'|'
                + (n.Parent >= 0 ? noeuds.at(n.Parent).Cle : QString()) + (n.Ouvert ? QStringLiteral("+") : QString());
    return lignes;
}
