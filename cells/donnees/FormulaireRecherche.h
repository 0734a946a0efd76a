#pragma once

#include "cells/donnees/ContexteFormulaire.h"

#include <QString>

// The rows of one table's block in the search form: one row per field marked for the search,
// its label and its control. Every list starts with "(Tous)", which the search script reads as
// no condition on the field.
class FormulaireRecherche
{
public:
    explicit FormulaireRecherche(const ContexteFormulaire& contexte) : m_contexte(contexte) {}
    QString Lignes() const;

private:
    const ContexteFormulaire& m_contexte;
};
