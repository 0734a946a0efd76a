#include "cells/arbres/ModeleArbre.h"

#include "cells/arbres/ChampCleNoeud.h"

QString ModeleArbre::cleIndex(const QString& parent, const QString& genre, const QString& numero)
{
    return parent + QLatin1Char('\x1f') + genre + QLatin1Char('\x1f') + numero;
}

bool ModeleArbre::Ajouter(const QString& parent, const QString& cle, const QString& texte, const QString& icone,
                          const QString& iconeSelection)
{
    if (cle.isEmpty() || m_noeuds.contains(cle) || (!parent.isEmpty() && !m_noeuds.contains(parent)))
        return false;
    NoeudArbre noeud;
    noeud.cle = cle;
    noeud.texte = texte;
    noeud.icone = icone;
    noeud.iconeSelection = iconeSelection.isEmpty() ? icone : iconeSelection;
    noeud.parent = parent;
    if (parent.isEmpty()) {
        m_racines << cle;
    } else {
        m_noeuds[parent].enfants << cle;
        const QString genre = ChampCleNoeud(cle, 3);
        const QString numero = ChampCleNoeud(cle, 4);
        if (!genre.isEmpty() && !numero.isEmpty()) {
            m_index.insert(cleIndex(parent, genre, numero), cle);
            ++m_objets[cleIndex(QString(), genre, numero)];
        }
    }
    const NoeudArbre& ajoute = *m_noeuds.insert(cle, noeud);
    if (m_observateur.ajoute)
        m_observateur.ajoute(ajoute);
    return true;
}

void ModeleArbre::retirerRecursif(const QString& cle)
{
    const NoeudArbre noeud = m_noeuds.value(cle);
    for (const QString& enfant : noeud.enfants)
        retirerRecursif(enfant);
    if (m_observateur.retire)
        m_observateur.retire(cle);
    if (!noeud.parent.isEmpty()) {
        const QString genre = ChampCleNoeud(cle, 3);
        const QString numero = ChampCleNoeud(cle, 4);
        const QString index = cleIndex(noeud.parent, genre, numero);
        if (m_index.value(index) == cle)
            m_index.remove(index);
        const QString objet = cleIndex(QString(), genre, numero);
        if (auto it = m_objets.find(objet); it != m_objets.end() && --it.value() == 0)
            m_objets.erase(it);
    }
    if (m_selection == cle)
        m_selection.clear();
    m_noeuds.remove(cle);
}

bool ModeleArbre::Retirer(const QString& cle)
{
    if (!m_noeuds.contains(cle))
        return false;
    const QString parent = m_noeuds.value(cle).parent;
    retirerRecursif(cle);
    if (parent.isEmpty())
        m_racines.removeAll(cle);
    else if (m_noeuds.contains(parent))
        m_noeuds[parent].enfants.removeAll(cle);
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
    auto it = m_noeuds.find(cle);
    if (it == m_noeuds.end() || it->texte == texte)
        return;
    it->texte = texte;
    if (m_observateur.renomme)
        m_observateur.renomme(*it);
}

const NoeudArbre* ModeleArbre::Noeud(const QString& cle) const
{
    auto it = m_noeuds.constFind(cle);
    return it == m_noeuds.constEnd() ? nullptr : &it.value();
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
    if (parent.isEmpty() || genre.isEmpty() || numero.isEmpty())
        return QString();
    return m_index.value(cleIndex(parent, genre, numero));
}

bool ModeleArbre::DansArbre(const QString& genre, const QString& numero) const
{
    if (genre.isEmpty() || numero.isEmpty())
        return false;
    return m_objets.contains(cleIndex(QString(), genre, numero));
}

void ModeleArbre::Developper(const QString& cle, bool developpe)
{
    auto it = m_noeuds.find(cle);
    if (it == m_noeuds.end())
        return;
    it->developpe = developpe;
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
    if (!cle.isEmpty() && !m_noeuds.contains(cle))
        return;
    m_selection = cle;
    if (m_observateur.selectionne)
        m_observateur.selectionne(cle);
}

QStringList ModeleArbre::Cles() const
{
    QStringList cles;
    std::function<void(const QString&)> parcourir = [&](const QString& cle) {
        cles << cle;
        for (const QString& enfant : Enfants(cle))
            parcourir(enfant);
    };
    for (const QString& racine : m_racines)
        parcourir(racine);
    return cles;
}
