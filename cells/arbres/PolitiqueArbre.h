#pragma once

#include "cells/arbres/CriteresRecherche.h"

#include <QString>
#include <QStringList>

// What differs between the object trees that one loader fills: which kinds each branch lists, the
// texts that differ by tree, how duplicates and loaded branches are told, and the criteria.
struct PolitiqueArbre {
    enum class Arbre { ObjetsExistants, Resultats };
    Arbre arbre = Arbre::ObjetsExistants;

    QStringList typesAutres;     // kinds of the objects in no cell, in the order they are read
    QStringList typesCatalogue;  // kinds listed under the catalogue root
    QStringList typesPage;       // kinds listed under a page
    QString prefixeTexteAvancePage;    // an advanced text under a page
    QString prefixeTableauAvancePage;  // an advanced table under a page
    bool brancheUnique = true;   // "autres" and pages read once per opening (NoeudsCharges)
    bool doublonsCatalogue = false; // the catalogue lists an object once, as the pages do
    bool avecCriteres = false;   // matching rules and kind filter apply
    CriteresRecherche criteres = CriteresRecherche::AOuverture();

    // The tree "Objets existants".
    static PolitiqueArbre ObjetsExistants();
    // The search-result tree with the panel's criteria.
    static PolitiqueArbre Resultats(const CriteresRecherche& criteres);

    // The kind filter of the cell queries ("" when no criterion applies).
    QString FiltreTypes() const { return avecCriteres ? criteres.FiltreTypesRecherche() : QString(); }
};
