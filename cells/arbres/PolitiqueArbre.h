#pragma once

#include "cells/arbres/CriteresRecherche.h"

#include <QString>
#include <QStringList>

// What differs between the object trees that one loader fills: which kinds each branch lists, the
// texts that differ by tree, how duplicates and loaded branches are told, and the criteria.
struct PolitiqueArbre {
    enum class Arbre { ObjetsExistants, Resultats, Choix };
    Arbre arbre = Arbre::ObjetsExistants;

    QStringList typesAutres;     // kinds of the objects in no cell, in the order they are read
    QStringList typesCatalogue;  // kinds listed under the catalogue root
    QStringList typesPage;       // kinds listed under a page
    QStringList typesContenus;   // kinds listed in a table's contents; all it can hold when empty
    QString prefixeTexteAvancePage;    // an advanced text under a page
    QString prefixeTableauAvancePage;  // an advanced table under a page
    bool brancheUnique = true;   // "autres" and pages read once per opening (NoeudsCharges)
    bool doublonsCatalogue = false; // the catalogue lists an object once, as the pages do
    bool avecCriteres = false;   // matching rules and kind filter apply
    // "autres", the catalogue and pages load while their placeholder is their first child
    // (instead of NoeudsCharges), and the current page, which has none, never loads again.
    bool brancheParAttente = false;
    // An object shows once in the whole tree (below the roots), tables' contents included.
    bool uneFoisDansArbre = false;
    // Once the cell's own table is found inside another table (TableauImbrique), no table is
    // listed any more under pages, the catalogue or "autres".
    bool tableauImbrique = false;
    // "autres" lists what no cell shows, whatever advanced tables and slides hold.
    bool autresHorsCellulesSeules = false;
    CriteresRecherche criteres = CriteresRecherche::AOuverture();

    // The tree "Objets existants".
    static PolitiqueArbre ObjetsExistants();
    // The search-result tree with the panel's criteria.
    static PolitiqueArbre Resultats(const CriteresRecherche& criteres);
    // The object picker's tree: eight kinds that a cell can be given, each object once.
    static PolitiqueArbre Choix();

    // The kind filter of the cell queries ("" when no criterion applies).
    QString FiltreTypes() const { return avecCriteres ? criteres.FiltreTypesRecherche() : QString(); }
};
