/*
 * Holds a tree as a map from key to node, where parents and children refer to each other by key.
 * Ajouter and Retirer keep four things in step: the map, the ordered child and root lists, the
 * index by parent and object, and the count by object for the whole tree. Lookups by object read
 * only the last two, so a node must not enter or leave by another way. Changes are passed on
 * through the observer's callbacks, each called only if set.
 */
#include "cells/arbres/ModeleArbre.h"

#include "cells/arbres/ChampCleNoeud.h"

ModeleArbre::CleObjet ModeleArbre::cleObjet(const QString& parent, const QString& cle)
{
    return {parent, ChampCleNoeud(cle, 3), ChampCleNoeud(cle, 4)};
}

bool ModeleArbre::Ajouter(const QString& parent, const QString& cle, const QString& texte, const QString& icone,
                          const QString& iconeSelection)
{
    if (cle.isEmpty())
        return false;
    // A pointer, not the iterator, is kept: the insertion below may rehash the map, which
    // invalidates iterators but leaves the nodes in place.
    NoeudArbre* pere = nullptr;
    if (!parent.isEmpty()) {
        const auto trouve = m_noeuds.find(parent);
        if (trouve == m_noeuds.end())
            return false;
        pere = &trouve->second;
    }
    // Inserts and tests for a taken key in one step. The parent was checked first, so a refusal
    // leaves the tree unchanged.
    const auto [place, ajoute] = m_noeuds.try_emplace(cle);
    if (!ajoute)
        return false;
    NoeudArbre& noeud = place->second;
    noeud.cle = cle;
    noeud.texte = texte;
    noeud.icone = icone;
    noeud.iconeSelection = iconeSelection.isEmpty() ? icone : iconeSelection;
    noeud.parent = parent;
    if (!pere) {
        m_racines << cle;
    } else {
        pere->enfants << cle;
        CleObjet objet = cleObjet(parent, cle);
        if (!objet.genre.isEmpty() && !objet.numero.isEmpty()) {
            m_index.insert(objet, cle);
            // Clearing the parent turns the same value into the whole-tree key that DansArbre
            // looks up.
            objet.parent.clear();
            ++m_objets[objet];
        }
    }
    if (m_observateur.ajoute)
        m_observateur.ajoute(noeud);
    return true;
}

void ModeleArbre::retirerRecursif(const QString& cle)
{
    // Works on a copy of the node, so the loop over its children does not depend on the map while
    // they are erased.
    const auto trouve = m_noeuds.find(cle);
    const NoeudArbre noeud = trouve == m_noeuds.end() ? NoeudArbre() : trouve->second;
    for (const QString& enfant : noeud.enfants)
        retirerRecursif(enfant);
    if (m_observateur.retire)
        m_observateur.retire(cle);
    if (!noeud.parent.isEmpty()) {
        CleObjet objet = cleObjet(noeud.parent, cle);
        // A sibling added later with the same kind and number takes over the entry, so it is
        // removed only while it still names this key.
        if (m_index.value(objet) == cle)
            m_index.remove(objet);
        objet.parent.clear();
        // An entry must go at zero, because DansArbre tests only its presence. With an object
        // shown by two nodes, the first removal leaves 1 and the second erases it.
        if (auto it = m_objets.find(objet); it != m_objets.end() && --it.value() == 0)
            m_objets.erase(it);
    }
    if (m_selection == cle)
        m_selection.clear();
    // Erased last, so the retire callback can still look the node up by its key.
    m_noeuds.erase(cle);
}

bool ModeleArbre::Retirer(const QString& cle)
{
    const auto trouve = m_noeuds.find(cle);
    if (trouve == m_noeuds.end())
        return false;
    // Read before the removal, which destroys the node. Only the topmost node needs unlinking from
    // its parent's list; the lists below vanish with their nodes.
    const QString parent = trouve->second.parent;
    retirerRecursif(cle);
    if (parent.isEmpty())
        m_racines.removeAll(cle);
    else if (const auto pere = m_noeuds.find(parent); pere != m_noeuds.end())
        pere->second.enfants.removeAll(cle);
    return true;
}

void ModeleArbre::Vider()
{
    m_noeuds.clear();
    m_racines.clear();
    m_index.clear();
    m_objets.clear();
    m_selection.clear();
    if (m_observateur.vide)
        m_observateur.vide();
}

void ModeleArbre::ChangerTexte(const QString& cle, const QString& texte)
{
    const auto it = m_noeuds.find(cle);
    // An unchanged text returns early, so renomme is not called for it. Developper and
    // Selectionner do call their callbacks when the value stays the same.
    if (it == m_noeuds.end() || it->second.texte == texte)
        return;
    it->second.texte = texte;
    if (m_observateur.renomme)
        m_observateur.renomme(it->second);
}

const NoeudArbre* ModeleArbre::Noeud(const QString& cle) const
{
    const auto it = m_noeuds.find(cle);
    return it == m_noeuds.end() ? nullptr : &it->second;
}

QStringList ModeleArbre::Enfants(const QString& cle) const
{
    const NoeudArbre* noeud = Noeud(cle);
    return noeud ? noeud->enfants : QStringList();
}

QString ModeleArbre::PremierEnfant(const QString& cle) const
{
    const NoeudArbre* noeud = Noeud(cle);
    return noeud && !noeud->enfants.isEmpty() ? noeud->enfants.first() : QString();
}

QString ModeleArbre::Parent(const QString& cle) const
{
    const NoeudArbre* noeud = Noeud(cle);
    return noeud ? noeud->parent : QString();
}

bool ModeleArbre::EnfantExiste(const QString& genre, const QString& numero, const QString& parent) const
{
    return !Enfant(genre, numero, parent).isEmpty();
}

QString ModeleArbre::Enfant(const QString& genre, const QString& numero, const QString& parent) const
{
    // Roots are never indexed, so an empty parent cannot match.
    if (parent.isEmpty() || genre.isEmpty() || numero.isEmpty())
        return QString();
    return m_index.value(CleObjet{parent, genre, numero});
}

bool ModeleArbre::DansArbre(const QString& genre, const QString& numero) const
{
    if (genre.isEmpty() || numero.isEmpty())
        return false;
    return m_objets.contains(CleObjet{QString(), genre, numero});
}

void ModeleArbre::Developper(const QString& cle, bool developpe)
{
    const auto it = m_noeuds.find(cle);
    if (it == m_noeuds.end())
        return;
    it->second.developpe = developpe;
    if (m_observateur.developpe)
        m_observateur.developpe(cle, developpe);
}

bool ModeleArbre::EstDeveloppe(const QString& cle) const
{
    const NoeudArbre* noeud = Noeud(cle);
    return noeud && noeud->developpe;
}

void ModeleArbre::Selectionner(const QString& cle)
{
    // An unknown key leaves the current selection as it was.
    if (!cle.isEmpty() && !Contient(cle))
        return;
    m_selection = cle;
    if (m_observateur.selectionne)
        m_observateur.selectionne(cle);
}

QStringList ModeleArbre::Cles() const
{
    QStringList cles;
    // A std::function, because the lambda has to call itself. Roots A and B, with A1 and A2 under
    // A, give A, A1, A2, B.
    std::function<void(const QString&)> parcourir = [&](const QString& cle) {
        cles << cle;
        for (const QString& enfant : Enfants(cle))
            parcourir(enfant);
    };
    for (const QString& racine : m_racines)
        parcourir(racine);
    return cles;
}
