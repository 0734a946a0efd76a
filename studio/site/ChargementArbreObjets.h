#pragma once

#include "studio/site/ChargementArbre.h"

#include <QSet>
#include <QString>
#include <QVector>

class Connexion;

// The data-objects branch of the site tree as the project database gives it: one top-level node
// per data object (row of Objet, expanded), its groupings under it and each grouping's data
// tables under the grouping, by name. The database is only read. Keys already in the tree are
// not added again, and a data table whose grouping has no node here is left out.
class ChargementArbreObjets
{
public:
    using Noeud = ChargementArbre::Noeud;

    QVector<Noeud> Noeuds; // Parent indexes this vector; -1 for a top-level node

    // Builds the nodes; `clesPrises` are the keys the tree holds already. A statement that fails
    // leaves its nodes out and the rest is built. The command time-out is 15 seconds meanwhile
    // and 30 afterwards.
    void Charger(Connexion& con, const QSet<QString>& clesPrises = {});

private:
    int ajouter(const QString& cle, const QString& texte, const QString& image, const QString& imageSel, int parent);

    const QSet<QString>* m_prises = nullptr; // the caller's, read only: never copied
    QSet<QString> m_cles; // the keys added here
};
