/*
 * Looks up and changes a tree node's expanded flag by scanning the table in order; an unknown key
 * adds no entry.
 */
#include "studio/site/GestionTree.h"

bool GestionTree::LireEtatNoeud(const QString& cle) const
{
    for (const Entree& entree : m_entrees) {
        if (entree.Cle == cle)
            return entree.Ouvert;
    }
    return false;
}

void GestionTree::EcrireEtatNoeud(const QString& cle, bool ouvert)
{
    for (Entree& entree : m_entrees) {
        if (entree.Cle == cle) {
            entree.Ouvert = ouvert;
            return;
        }
    }
}
