#pragma once

#include "cells/arbres/PolitiqueArbre.h"

#include <QString>
#include <cstdint>
#include <optional>

class ModeleArbre;
struct ContexteArbres;
struct GenreArbre;
struct InfoObjet;

// The one lazy loader of the object trees: given a node's key it adds what belongs below it (the
// objects in no cell, the catalogue's, a page's, a table's or an advanced table's contents) as the
// tree's policy says, once. Every query runs on the context's connection; an object whose row is
// gone yields no node. Database errors reach the caller, with the nodes added so far kept.
class ChargeurArbre
{
public:
    ChargeurArbre(ModeleArbre& modele, ContexteArbres& contexte, PolitiqueArbre politique);

    // Loads the branch of the node that has this key (the node of this tree with that key).
    void Charger(const QString& cle);
    // Clears the tree and builds its first level: "Non référencé", "Catalogue" for a cell on a
    // page's line bound to a data table, the cell's page with its objects (the cell's own object
    // selected), then every other page in category and page order, each with its placeholder.
    void ChargerArbreInitial();

    // Object nodes added since the count was last set.
    int NbObjetsTrouves = 0;
    // The node that a load gave the cell's current object while "Choisir un autre objet" was
    // ticked; empty when none.
    QString NoeudCourant;

    const PolitiqueArbre& Politique() const { return m_politique; }

private:
    void chargerAutres();
    void chargerCatalogue();
    void chargerPage(int32_t numpage);
    void chargerTableau(const QString& cle);
    void chargerTableauAvance(const QString& cle);
    // Adds the object node and, for a table or an advanced table, its placeholder.
    bool ajouterObjet(const QString& parent, const QString& cle, const QString& texte, const QString& type,
                      const QString& cellule, const QString& icone, int32_t numero);
    QString requeteCellules(const QString& condition) const;

    // What a node shows before the object's name, and its icon.
    struct Etiquette {
        QString prefixe;
        QString icone;
    };
    // The kind's, or for a text bound to a data table `prefixeTexteAvance` with its own icon.
    static Etiquette etiquette(const GenreArbre& genre, const InfoObjet& info, const QString& prefixeTexteAvance);
    // True when the tree lists every object or the object meets the search criteria; texts in no
    // cell (`nonReference`) are matched on their plain text in their own way.
    bool correspond(const QString& type, const InfoObjet& info, bool nonReference) const;
    // The number of the table or advanced table whose node has this key, its placeholder (made by
    // `attenteDe`) taken away; nothing when the key holds no number or the branch is loaded.
    std::optional<int32_t> retirerAttente(const QString& cle, QString (*attenteDe)(int32_t, const QString&));
    // Adds one object of a table's contents below the table's node, unless it is there already.
    void ajouterContenu(const QString& cle, int32_t numTableau, const QString& type, const InfoObjet& info);

    ModeleArbre& m_modele;
    ContexteArbres& m_contexte;
    PolitiqueArbre m_politique;
};
