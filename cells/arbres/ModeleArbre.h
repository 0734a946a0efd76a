#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// One node of an object tree.
struct NoeudArbre {
    QString cle;
    QString texte;
    QString icone;
    QString iconeSelection;
    QString parent;      // empty for a root
    QStringList enfants; // keys, in order
    bool developpe = false;
};

// An object tree held by key, which the window's tree view mirrors. Keys are unique: a key already
// in the tree is never added a second time. Object nodes are also indexed by (parent, key kind,
// number), the test by which a loader lists an object once under one parent, and by (key kind,
// number) alone, by which a tree lists an object once in the whole tree.
class ModeleArbre
{
public:
    // What the view needs to follow the model.
    struct Observateur {
        std::function<void(const NoeudArbre&)> ajoute;   // after the node is in the tree
        std::function<void(const QString&)> retire;      // before the node leaves (children first)
        std::function<void(const QString&, bool)> developpe;
        std::function<void(const QString&)> selectionne;
        std::function<void()> vide;
        std::function<void(const NoeudArbre&)> renomme; // after its text changed
    };

    void SetObservateur(Observateur observateur) { m_observateur = std::move(observateur); }

    // Adds a node as the last child of `parent` (a root when empty). False, and nothing added, when
    // the key is taken or the parent is not in the tree.
    bool Ajouter(const QString& parent, const QString& cle, const QString& texte, const QString& icone,
                 const QString& iconeSelection = QString());
    // Removes the node and everything below it; false when the key is not in the tree.
    bool Retirer(const QString& cle);
    void Vider();
    // Gives the node a new text; nothing when the key is not in the tree.
    void ChangerTexte(const QString& cle, const QString& texte);

    bool Contient(const QString& cle) const { return m_noeuds.find(cle) != m_noeuds.end(); }
    const NoeudArbre* Noeud(const QString& cle) const;
    QStringList Racines() const { return m_racines; }
    QStringList Enfants(const QString& cle) const;
    QString PremierEnfant(const QString& cle) const;
    QString Parent(const QString& cle) const;
    int Taille() const { return int(m_noeuds.size()); }

    // True when a node under `parent` has field 3 equal to genre and field 4 to numero. A root
    // never matches.
    bool EnfantExiste(const QString& genre, const QString& numero, const QString& parent) const;
    // The key of that node; empty when there is none.
    QString Enfant(const QString& genre, const QString& numero, const QString& parent) const;
    // True when a node anywhere below the roots has field 3 equal to genre and field 4 to numero.
    bool DansArbre(const QString& genre, const QString& numero) const;

    void Developper(const QString& cle, bool developpe = true);
    bool EstDeveloppe(const QString& cle) const;
    // Selects the node of this key; an empty key leaves no node selected.
    void Selectionner(const QString& cle);
    QString Selection() const { return m_selection; }

    // Every key in the order of the tree (depth first).
    QStringList Cles() const;

private:
    // An object shown in the tree: its key kind and number (fields 3 and 4 of its key), and the
    // node it is under, empty when the tree as a whole is meant.
    struct CleObjet {
        QString parent;
        QString genre;
        QString numero;
        bool operator==(const CleObjet&) const = default;
        friend size_t qHash(const CleObjet& c, size_t graine = 0)
        {
            return qHashMulti(graine, c.parent, c.genre, c.numero);
        }
    };
    // The object of a node's key, under `parent`; empty fields for a key that names none.
    static CleObjet cleObjet(const QString& parent, const QString& cle);
    void retirerRecursif(const QString& cle);

    // Nodes stay where they were put while others come and go: loaders add thousands at a time.
    std::unordered_map<QString, NoeudArbre> m_noeuds;
    QStringList m_racines;
    QHash<CleObjet, QString> m_index; // (parent, kind, number) -> key
    QHash<CleObjet, int> m_objets;    // (kind, number) -> how many nodes below the roots show it
    QString m_selection;
    Observateur m_observateur;
};
