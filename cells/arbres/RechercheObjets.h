#pragma once

#include "cells/arbres/CriteresRecherche.h"

#include <functional>

class ModeleArbre;
struct ContexteArbres;

// The search run of the object manager: clears the result tree and builds its first two levels
// with the criteria ("Non référencé" when it holds anything, "Catalogue" for a cell on a page's
// line bound to a data table, then the pages holding a match in category and page order).
class RechercheObjets
{
public:
    // Called after each page with its position and the number of pages.
    using Progression = std::function<void(int position, int maximum)>;

    // Runs a search and returns the number of objects found; a call made while a search runs (from
    // the progress callback) does nothing and returns -1.
    int Lancer(ModeleArbre& resultats, ContexteArbres& contexte, const CriteresRecherche& criteres,
               const Progression& progression = {});
    bool EnCours() const { return m_enCours; }

private:
    bool m_enCours = false;
};
